#pragma once
// The fields of view of setups window.
#include "platform/Form.h"

#include <QPushButton>

namespace morvane {

class TForm10 : public platform::Form {
public:
    explicit TForm10(QWidget* parent = nullptr);

    QPushButton* BitBtn1;   // "&Zavřít", the close button
    void BitBtn1Click();
    void FormClose();
};

extern TForm10* Form10;

} // namespace morvane
