#pragma once
// The double-star magnification window.
#include "platform/Form.h"

#include <QPushButton>

namespace morvane {

class TForm5 : public platform::Form {
public:
    explicit TForm5(QWidget* parent = nullptr);

    QPushButton* BitBtn1;   // "Zavřít", the close button
    void BitBtn1Click();
    void FormClose();
};

extern TForm5* Form5;

} // namespace morvane
