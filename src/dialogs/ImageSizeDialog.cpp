#include "dialogs/ImageSizeDialog.h"

#include "app/ToolWindows.h"

namespace morvane {

TForm13* Form13 = nullptr;

TForm13::TForm13(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Rozměry obrazů na negativu"));
    SetClientSize(484, 337);
    BitBtn1 = new QPushButton(QStringLiteral("&Zavřít"), Client());
    BitBtn1->setGeometry(399, 304, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm13::BitBtn1Click, &TForm13::FormClose);
}

void TForm13::BitBtn1Click()
{
    CloseToolWindow(this);
}

void TForm13::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
