#pragma once
// The telescope parameters window.
#include "platform/Form.h"

#include <QPushButton>

namespace morvane {

class TForm6 : public platform::Form {
public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormCreate();
    QPushButton* BitBtn1;   // "Zavřít", the close button
    void BitBtn1Click();
    void FormClose();
};

extern TForm6* Form6;

} // namespace morvane
