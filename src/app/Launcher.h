#pragma once
// The extended-mode launcher window.
#include "platform/Form.h"

namespace morvane {

class TForm4 : public platform::Form {
public:
    explicit TForm4(QWidget* parent = nullptr);
};

extern TForm4* Form4;

} // namespace morvane
