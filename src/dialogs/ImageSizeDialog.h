#pragma once
// The image sizes on the negative window.
#include "platform/Form.h"

#include <QPushButton>

namespace morvane {

class TForm13 : public platform::Form {
public:
    explicit TForm13(QWidget* parent = nullptr);

    QPushButton* BitBtn1;   // "&Zavřít", the close button
    void BitBtn1Click();
    void FormClose();
};

extern TForm13* Form13;

} // namespace morvane
