#pragma once
// The telescope parameters window.
#include "platform/Form.h"

namespace morvane {

class TForm6 : public platform::Form {
public:
    explicit TForm6(QWidget* parent = nullptr);
};

extern TForm6* Form6;

} // namespace morvane
