#pragma once
// The wizard's choice of files (step 3).
#include "update/WizardPage.h"

namespace wizard {

class TForm3 : public WizardPage {
public:
    explicit TForm3(QWidget* parent = nullptr);
};

extern TForm3* Form3;

} // namespace wizard
