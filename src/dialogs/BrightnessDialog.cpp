#include "dialogs/BrightnessDialog.h"

#include "app/ToolWindows.h"

namespace morvane {

TForm14* Form14 = nullptr;

TForm14::TForm14(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Výpočet poměrných jasností"));
    SetClientSize(320, 156);
    BitBtn1 = new QPushButton(QStringLiteral("&Zavřít"), Client());
    BitBtn1->setGeometry(235, 123, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm14::BitBtn1Click, &TForm14::FormClose);
}

void TForm14::BitBtn1Click()
{
    CloseToolWindow(this);
}

void TForm14::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
