#pragma once
// The wizard's version evaluation (step 2).
#include "update/WizardPage.h"

namespace wizard {

class TForm2 : public WizardPage {
public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;

} // namespace wizard
