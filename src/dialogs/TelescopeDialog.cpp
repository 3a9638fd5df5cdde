#include "dialogs/TelescopeDialog.h"

#include "app/ToolWindows.h"
#include "platform/Application.h"

namespace morvane {

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Parametry dalekohledu"));
    SetClientSize(737, 418);
    BitBtn1 = new QPushButton(QStringLiteral("Zavřít"), Client());
    BitBtn1->setGeometry(652, 385, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm6::BitBtn1Click, &TForm6::FormClose);
    FormCreate();
}

void TForm6::FormCreate()
{
    platform::SetHintHidePause(kHintHidePause);
}

void TForm6::BitBtn1Click()
{
    CloseToolWindow(this);
}

void TForm6::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
