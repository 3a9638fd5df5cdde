#pragma once
// The wizard's connection check (step 1).
#include "update/WizardPage.h"

namespace wizard {

class TForm1 : public WizardPage {
public:
    explicit TForm1(QWidget* parent = nullptr);
};

extern TForm1* Form1;

} // namespace wizard
