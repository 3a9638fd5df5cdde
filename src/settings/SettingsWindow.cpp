/*
 * A settings window holding only a Storno button. InstallToolWindowHabits wires that button to
 * BitBtn2Click and the window's closing to FormClose, so that closing releases the main windows.
 */
#include "settings/SettingsWindow.h"

#include "app/ToolWindows.h"

namespace morvane {

TForm15* Form15 = nullptr;

TForm15::TForm15(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Nastavení ..."));
    SetClientSize(420, 330);
    BitBtn2 = new QPushButton(QStringLiteral("Storno"), Client());
    BitBtn2->setGeometry(335, 297, 75, 25);
    InstallToolWindowHabits(this, BitBtn2, &TForm15::BitBtn2Click, &TForm15::FormClose);
}

void TForm15::BitBtn2Click()
{
    CloseToolWindow(this);
}

void TForm15::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
