#pragma once
// The graphs window.
#include "platform/Form.h"

namespace morvane {

class TForm12 : public platform::Form {
public:
    explicit TForm12(QWidget* parent = nullptr);
};

extern TForm12* Form12;

} // namespace morvane
