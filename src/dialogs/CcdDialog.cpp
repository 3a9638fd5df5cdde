#include "dialogs/CcdDialog.h"

#include "app/ToolWindows.h"

namespace morvane {

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Parametry CCD kamery"));
    SetClientSize(227, 254);
    BitBtn1 = new QPushButton(QStringLiteral("Zavřít"), Client());
    BitBtn1->setGeometry(142, 221, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm7::BitBtn1Click, &TForm7::FormClose);
}

void TForm7::BitBtn1Click()
{
    CloseToolWindow(this);
}

void TForm7::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
