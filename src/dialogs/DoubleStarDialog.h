#pragma once
// The double-star magnification window.
#include "platform/Form.h"

namespace morvane {

class TForm5 : public platform::Form {
public:
    explicit TForm5(QWidget* parent = nullptr);
};

extern TForm5* Form5;

} // namespace morvane
