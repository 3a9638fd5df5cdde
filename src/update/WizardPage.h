#pragma once
// What the five windows of the update wizard share: a 512 x 373 client area with a fixed
// border and no title-bar buttons, the side picture Image1 and the white panel Panel1.
#include "platform/Form.h"

class QLabel;
class QFrame;

namespace wizard {

class WizardPage : public platform::Form {
public:
    explicit WizardPage(QWidget* parent = nullptr);

    QLabel* Image1;   // 160 x 330, "pics\update.bmp"
    QFrame* Panel1;   // 345 x 330, white
    QFrame* Bevel1;   // the line above the buttons
};

} // namespace wizard
