#include "update/FileChoiceStep.h"

namespace wizard {

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : WizardPage(parent)
{
    setWindowTitle(QStringLiteral("Průvodce aktualizací pro Morvane (krok 3)"));
}

} // namespace wizard
