#include "dialogs/GuidingDialog.h"

#include "app/ToolWindows.h"

namespace morvane {

TForm11* Form11 = nullptr;

TForm11::TForm11(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Parametry pointace"));
    SetClientSize(617, 257);
    BitBtn1 = new QPushButton(QStringLiteral("&Zavřít"), Client());
    BitBtn1->setGeometry(532, 224, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm11::BitBtn1Click, &TForm11::FormClose);
}

void TForm11::BitBtn1Click()
{
    CloseToolWindow(this);
}

void TForm11::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
