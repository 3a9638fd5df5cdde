#include "update/ConnectionStep.h"

namespace wizard {

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : WizardPage(parent)
{
    setWindowTitle(QStringLiteral("Průvodce aktualizací pro Morvane (krok 1)"));
}

} // namespace wizard
