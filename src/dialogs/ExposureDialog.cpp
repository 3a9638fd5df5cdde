#include "dialogs/ExposureDialog.h"

#include "app/ToolWindows.h"
#include "platform/Application.h"

namespace morvane {

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Expoziční časy"));
    SetClientSize(838, 577);
    BitBtn1 = new QPushButton(QStringLiteral("&Zavřít"), Client());
    BitBtn1->setGeometry(753, 544, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm8::BitBtn1Click, &TForm8::FormClose);
    FormCreate();
}

void TForm8::FormCreate()
{
    platform::SetHintHidePause(kHintHidePause);
}

void TForm8::BitBtn1Click()
{
    CloseToolWindow(this);
}

void TForm8::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
