#include "dialogs/GraphsDialog.h"

#include "app/ToolWindows.h"

namespace morvane {

TForm12* Form12 = nullptr;

TForm12::TForm12(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Grafy"));
    SetClientSize(450, 505);
    BitBtn1 = new QPushButton(QStringLiteral("&Zavřít"), Client());
    BitBtn1->setGeometry(365, 472, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm12::BitBtn1Click, &TForm12::FormClose);
}

void TForm12::BitBtn1Click()
{
    CloseToolWindow(this);
}

void TForm12::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
