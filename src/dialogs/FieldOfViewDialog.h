#pragma once
// The fields of view of setups window.
#include "platform/Form.h"

namespace morvane {

class TForm10 : public platform::Form {
public:
    explicit TForm10(QWidget* parent = nullptr);
};

extern TForm10* Form10;

} // namespace morvane
