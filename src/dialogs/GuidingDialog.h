#pragma once
// The guiding parameters window.
#include "platform/Form.h"

namespace morvane {

class TForm11 : public platform::Form {
public:
    explicit TForm11(QWidget* parent = nullptr);
};

extern TForm11* Form11;

} // namespace morvane
