#pragma once
// The wizard's download and replacement.
#include "update/WizardPage.h"

namespace wizard {

class TForm4 : public WizardPage {
public:
    explicit TForm4(QWidget* parent = nullptr);
};

extern TForm4* Form4;

} // namespace wizard
