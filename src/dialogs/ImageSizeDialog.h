#pragma once
// The image sizes on the negative window.
#include "platform/Form.h"

namespace morvane {

class TForm13 : public platform::Form {
public:
    explicit TForm13(QWidget* parent = nullptr);
};

extern TForm13* Form13;

} // namespace morvane
