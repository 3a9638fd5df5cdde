#pragma once
// The settings window window.
#include "platform/Form.h"

namespace morvane {

class TForm15 : public platform::Form {
public:
    explicit TForm15(QWidget* parent = nullptr);
};

extern TForm15* Form15;

} // namespace morvane
