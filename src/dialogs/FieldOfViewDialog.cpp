#include "dialogs/FieldOfViewDialog.h"

#include "app/ToolWindows.h"

namespace morvane {

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Zorná pole různých sestav"));
    SetClientSize(369, 325);
    BitBtn1 = new QPushButton(QStringLiteral("&Zavřít"), Client());
    BitBtn1->setGeometry(284, 292, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm10::BitBtn1Click, &TForm10::FormClose);
}

void TForm10::BitBtn1Click()
{
    CloseToolWindow(this);
}

void TForm10::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
