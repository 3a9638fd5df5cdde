#pragma once
// The wizard's welcome window.
#include "update/WizardPage.h"

namespace wizard {

class TForm0 : public WizardPage {
public:
    explicit TForm0(QWidget* parent = nullptr);
};

extern TForm0* Form0;

} // namespace wizard
