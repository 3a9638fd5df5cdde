#pragma once
// The graphs window.
#include "platform/Form.h"

#include <QPushButton>

namespace morvane {

class TForm12 : public platform::Form {
public:
    explicit TForm12(QWidget* parent = nullptr);

    QPushButton* BitBtn1;   // "&Zavřít", the close button
    void BitBtn1Click();
    void FormClose();
};

extern TForm12* Form12;

} // namespace morvane
