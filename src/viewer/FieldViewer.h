#pragma once
// The field-of-view viewer window.
#include "platform/Form.h"

#include <QPushButton>

namespace morvane {

class TForm16 : public platform::Form {
public:
    explicit TForm16(QWidget* parent = nullptr);

    QPushButton* BitBtn1;   // "Zavřít", the close button
    void BitBtn1Click();
    void FormClose();
};

extern TForm16* Form16;

} // namespace morvane
