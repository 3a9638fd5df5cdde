#pragma once
// The exposure times window.
#include "platform/Form.h"

#include <QPushButton>

namespace morvane {

class TForm8 : public platform::Form {
public:
    explicit TForm8(QWidget* parent = nullptr);

    void FormCreate();
    QPushButton* BitBtn1;   // "&Zavřít", the close button
    void BitBtn1Click();
    void FormClose();
};

extern TForm8* Form8;

} // namespace morvane
