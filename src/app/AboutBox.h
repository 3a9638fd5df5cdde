#pragma once
// The about box window.
#include "platform/Form.h"

namespace morvane {

class TForm2 : public platform::Form {
public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;

} // namespace morvane
