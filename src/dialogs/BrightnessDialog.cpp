#include "dialogs/BrightnessDialog.h"

#include "app/ToolWindows.h"
#include "dialogs/ExposureDialog.h"
#include "dialogs/GuidingDialog.h"
#include "optics/Optics.h"
#include "platform/KeyFilter.h"
#include "settings/CalculatorLauncher.h"
#include "platform/Widgets.h"

namespace morvane {

TForm14* Form14 = nullptr;

TForm14::TForm14(QWidget* parent) : platform::Form(parent)
{
    using namespace dialogs;
    setWindowTitle(QStringLiteral("Výpočet poměrných jasností"));
    UseNarrowDialogFont(this);
    SetClientSize(320, 156);
    QWidget* c = Client();

    Memo1 = MakeNote(c,
                     {"Magnituda na čtvereční sekundu je standardní fotometrickou ",
                      " veličinou. Udává, jakou magnitudu by objekt měl při rozměrech  ",
                      "1\" x 1\". Její hodnoty pro některé objekty můžete najít například v ",
                      "Sky Catalogue 2000.0, Volume 2 nebo Astrophotography for the ",
                      "Amateur, appendix A."},
                     2, 4, 316, 70);
    Label1 = MakeCaption(c, QStringLiteral("Magnituda objektu na čtvereční sekundu (m / \"^2):"), 8, 0);
    Edit1 = MakeEdit(c, Label1, 266, 0, 46);
    Label1->move(Label1->x(), 87);
    Edit1->move(Edit1->x(), 84);
    Label3 = MakeResult(c, QStringLiteral("Jasnost:"), 8, 128, 190);
    SpeedButton1 = MakeCalculatorButton(c, 202, 123);
    BitBtn1 = new QPushButton(QStringLiteral("&Zavřít"), c);
    BitBtn1->setGeometry(235, 123, 75, 25);
    InstallToolWindowHabits(this, BitBtn1, &TForm14::BitBtn1Click, &TForm14::FormClose);

    platform::OnChange(Edit1, this, &TForm14::Edit1Change);
    platform::OnKeyPress(Edit1, this, &TForm14::Edit1KeyPress);
    platform::OnClick(SpeedButton1, this, &TForm14::SpeedButton1Click);
}

void TForm14::Edit1Change()
{
    Label3->setText(QStringLiteral("Jasnost:"));
    optics::Guarded([&] {
        const double m = dialogs::FieldValue(Edit1);
        Label3->setText(QStringLiteral("Jasnost: ") + dialogs::NumberText(optics::RelativeBrightness(m)));
    });
}

// Negative magnitudes can be typed.
bool TForm14::Edit1KeyPress(char32_t key)
{
    return optics::SignedNumericKeyFilter(key);
}

void TForm14::SpeedButton1Click()
{
    LaunchCalculator();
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
