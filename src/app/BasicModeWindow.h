#pragma once
// The basic-mode window window.
#include "platform/Form.h"

namespace morvane {

class TForm1 : public platform::Form {
public:
    explicit TForm1(QWidget* parent = nullptr);
};

extern TForm1* Form1;

} // namespace morvane
