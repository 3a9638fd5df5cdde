#pragma once
// The wizard's connection check (step 1): three dots a quarter of a second apart, then the
// online test.
#include "update/WizardPage.h"

class QTimer;

namespace wizard {

class TForm1 : public WizardPage {
public:
    explicit TForm1(QWidget* parent = nullptr);

    QLabel* Label3; // "Průvodce nyní zjistí stav připojení " and the dots
    QLabel* Label1; // the connection state
    QLabel* Image2; // the online sign
    QLabel* Image3; // the offline sign, at the same place
    QLabel* Label2; // what to do next
    QLabel* Label8; // thirteen blanks
    QTimer* Timer1; // 250 ms

    void FormShow();
    void Timer1Timer();
    // "Další >": on to step 2.
    void Button2Click();
    // "< Zpět": back to the welcome window; the texts and signs go back to their first state.
    void Button3Click();
};

extern TForm1* Form1;

} // namespace wizard
