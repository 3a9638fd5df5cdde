#pragma once
// The guiding parameters window.
#include "platform/Form.h"

#include <QPushButton>

namespace morvane {

class TForm11 : public platform::Form {
public:
    explicit TForm11(QWidget* parent = nullptr);

    QPushButton* BitBtn1;   // "&Zavřít", the close button
    void BitBtn1Click();
    void FormClose();
};

extern TForm11* Form11;

} // namespace morvane
