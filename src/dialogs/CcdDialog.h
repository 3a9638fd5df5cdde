#pragma once
// The CCD camera parameters window.
#include "platform/Form.h"

#include <QPushButton>

namespace morvane {

class TForm7 : public platform::Form {
public:
    explicit TForm7(QWidget* parent = nullptr);

    QPushButton* BitBtn1;   // "Zavřít", the close button
    void BitBtn1Click();
    void FormClose();
};

extern TForm7* Form7;

} // namespace morvane
