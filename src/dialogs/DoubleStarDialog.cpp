#include "dialogs/DoubleStarDialog.h"

#include "app/ToolWindows.h"

namespace morvane {

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Minimální zvětšení pro rozlišení dvojhvězdy"));
    SetClientSize(324, 101);
    BitBtn1 = new QPushButton(QStringLiteral("Zavřít"), Client());
    BitBtn1->setGeometry(239, 68, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm5::BitBtn1Click, &TForm5::FormClose);
}

void TForm5::BitBtn1Click()
{
    CloseToolWindow(this);
}

void TForm5::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
