#pragma once
// The wizard's welcome window, the main form.
#include "update/WizardPage.h"

namespace wizard {

class TForm0 : public WizardPage {
public:
    explicit TForm0(QWidget* parent = nullptr);

    QLabel* Label1; // heading: the welcome
    QLabel* Label2; // heading: the program's name, red
    QLabel* Label3; // what the wizard does, two lines
    QLabel* Label4; // the second line of Label3
    QLabel* Label5; // the other files, two lines
    QLabel* Label6; // the second line of Label5
    QLabel* Label7; // the connection it needs, two lines
    QLabel* Label8; // the second line of Label7
    QLabel* Image2; // the wizard's sign beside the heading

    // "Další >": on to step 1.
    void Button2Click();
};

extern TForm0* Form0;

} // namespace wizard
