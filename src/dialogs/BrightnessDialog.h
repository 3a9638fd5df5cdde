#pragma once
// The relative brightness window.
#include "platform/Form.h"

#include <QPushButton>

namespace morvane {

class TForm14 : public platform::Form {
public:
    explicit TForm14(QWidget* parent = nullptr);

    QPushButton* BitBtn1;   // "&Zavřít", the close button
    void BitBtn1Click();
    void FormClose();
};

extern TForm14* Form14;

} // namespace morvane
