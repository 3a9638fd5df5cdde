#pragma once
// The focal ratios of setups window.
#include "platform/Form.h"

#include <QPushButton>

namespace morvane {

class TForm9 : public platform::Form {
public:
    explicit TForm9(QWidget* parent = nullptr);

    QPushButton* BitBtn1;   // "&Zavřít", the close button
    void BitBtn1Click();
    void FormClose();
};

extern TForm9* Form9;

} // namespace morvane
