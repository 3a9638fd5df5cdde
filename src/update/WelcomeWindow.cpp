#include "update/WelcomeWindow.h"

namespace wizard {

TForm0* Form0 = nullptr;

TForm0::TForm0(QWidget* parent) : WizardPage(parent)
{
    setWindowTitle(QStringLiteral("Aktualizace pro Morvane"));
}

} // namespace wizard
