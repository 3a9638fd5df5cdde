#include "update/DownloadWindow.h"

namespace wizard {

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : WizardPage(parent)
{
    setWindowTitle(QStringLiteral("Průvodce aktualizací pro Morvane (krok 3)"));
}

} // namespace wizard
