#pragma once
// The settings window window.
#include "platform/Form.h"

#include <QPushButton>

namespace morvane {

class TForm15 : public platform::Form {
public:
    explicit TForm15(QWidget* parent = nullptr);

    QPushButton* BitBtn2;   // "Storno", the close button
    void BitBtn2Click();
    void FormClose();
};

extern TForm15* Form15;

} // namespace morvane
