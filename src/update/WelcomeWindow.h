#pragma once
// The wizard's welcome window, the main form.
#include "update/WizardPage.h"

namespace wizard {

class TForm0 : public WizardPage {
public:
    explicit TForm0(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Image2;

    // "Další >": on to step 1.
    void Button2Click();
};

extern TForm0* Form0;

} // namespace wizard
