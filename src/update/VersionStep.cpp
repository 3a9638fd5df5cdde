#include "update/VersionStep.h"

namespace wizard {

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : WizardPage(parent)
{
    setWindowTitle(QStringLiteral("Průvodce aktualizací pro Morvane (krok 2)"));
}

} // namespace wizard
