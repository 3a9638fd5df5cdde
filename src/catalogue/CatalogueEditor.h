#pragma once
// The catalogue editor window.
#include "platform/Form.h"

namespace morvane {

class TForm3 : public platform::Form {
public:
    explicit TForm3(QWidget* parent = nullptr);
};

extern TForm3* Form3;

} // namespace morvane
