#pragma once
// The focal ratios of setups window.
#include "platform/Form.h"

namespace morvane {

class TForm9 : public platform::Form {
public:
    explicit TForm9(QWidget* parent = nullptr);
};

extern TForm9* Form9;

} // namespace morvane
