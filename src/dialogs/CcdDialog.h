#pragma once
// The CCD camera parameters window.
#include "platform/Form.h"

namespace morvane {

class TForm7 : public platform::Form {
public:
    explicit TForm7(QWidget* parent = nullptr);
};

extern TForm7* Form7;

} // namespace morvane
