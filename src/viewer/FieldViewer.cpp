#include "viewer/FieldViewer.h"

#include "app/BasicModeWindow.h"
#include "app/ToolWindows.h"
#include "dialogs/CcdDialog.h"
#include "dialogs/FieldOfViewDialog.h"
#include "dialogs/TelescopeDialog.h"
#include "platform/System.h"

namespace morvane {

TForm16* Form16 = nullptr;

namespace {
// The viewer frees the windows that can open it; the launcher stays as the open dialog keeps it.
void ReleaseOpeners()
{
    platform::EnableWindow(Form1, true);
    platform::EnableWindow(Form6, true);
    platform::EnableWindow(Form7, true);
    platform::EnableWindow(Form10, true);
}
} // namespace

TForm16::TForm16(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Ukaž zorné pole"));
    SetClientSize(651, 662);
    BitBtn1 = new QPushButton(QStringLiteral("Zavřít"), Client());
    BitBtn1->setGeometry(566, 629, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm16::BitBtn1Click, &TForm16::FormClose);
}

void TForm16::BitBtn1Click()
{
    ReleaseOpeners();
    Close();
}

void TForm16::FormClose()
{
    ReleaseOpeners();
}

} // namespace morvane
