#include "dialogs/FocalRatioDialog.h"

#include "app/ToolWindows.h"

namespace morvane {

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Světelnosti různých sestav"));
    SetClientSize(377, 389);
    BitBtn1 = new QPushButton(QStringLiteral("&Zavřít"), Client());
    BitBtn1->setGeometry(292, 356, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm9::BitBtn1Click, &TForm9::FormClose);
}

void TForm9::BitBtn1Click()
{
    CloseToolWindow(this);
}

void TForm9::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
