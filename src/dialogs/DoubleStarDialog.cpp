#include "dialogs/DoubleStarDialog.h"

#include "app/ToolWindows.h"
#include "dialogs/ExposureDialog.h"
#include "optics/Optics.h"
#include "platform/KeyFilter.h"
#include "settings/CalculatorLauncher.h"
#include "platform/Widgets.h"

namespace morvane {

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : platform::Form(parent)
{
    using namespace dialogs;
    setWindowTitle(QStringLiteral("Minimální zvětšení pro rozlišení dvojhvězdy"));
    UseDialogFont(this);
    SetClientSize(324, 101);
    QWidget* c = Client();
    constexpr int lx = 8, ex = 232, ew = 84;
    Label1 = MakeCaption(c, QStringLiteral("Vzdálenost složek dvojhvězdy (''):"), lx, 0);
    Edit1 = MakeEdit(c, Label1, ex, 0, ew);
    Label3 = MakeCaption(c, QStringLiteral("Rozdíl jasností složek dvojhvězdy (m):"), lx, 1);
    Edit2 = MakeEdit(c, Label3, ex, 1, ew);
    Label2 = MakeResult(c, QStringLiteral("Minimální zvětšení:"), lx, 74, 190);
    SpeedButton1 = MakeCalculatorButton(c, 206, 68);
    SpeedButton1->setAutoRaise(true);
    BitBtn1 = new QPushButton(QStringLiteral("Zavřít"), c);
    BitBtn1->setGeometry(239, 68, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm5::BitBtn1Click, &TForm5::FormClose);

    onShow = [this] { FormShow(); };
    for (QLineEdit* edit : {Edit1, Edit2}) {
        platform::OnChange(edit, this, &TForm5::Edit1Change);
        platform::OnKeyPress(edit, this, &TForm5::Edit1KeyPress);
    }
    platform::OnClick(SpeedButton1, this, &TForm5::SpeedButton1Click);
}

void TForm5::FormShow()
{
    Edit1->setFocus();
}

void TForm5::Edit1Change()
{
    Label2->setText(QStringLiteral("Minimální zvětšení:"));
    optics::Guarded([&] {
        const double dm = dialogs::FieldValue(Edit2);
        const double rho = dialogs::FieldValue(Edit1);
        const double M = optics::MinMagnificationDoubleStar(rho, dm);
        Label2->setText(QStringLiteral("Minimální zvětšení: ") + dialogs::NumberText(M) + QStringLiteral("x"));
    });
}

bool TForm5::Edit1KeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

void TForm5::SpeedButton1Click()
{
    LaunchCalculator();
}

void TForm5::BitBtn1Click()
{
    CloseToolWindow(this);
}

void TForm5::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
