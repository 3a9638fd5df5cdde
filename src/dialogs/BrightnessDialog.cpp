/*
 * The relative brightness window. The constructor lays out a fixed note, one input row, the red
 * result, the calculator button and the close button. It then ties the edit's change and key
 * handlers to this window. Each change of the edit recomputes the brightness from the typed
 * magnitude, and the key filter allows a sign so negative values can be entered.
 */
#include "dialogs/BrightnessDialog.h"

#include "common/FieldText.h"
#include "dialogs/DialogControls.h"
#include "kit/Controls.h"
#include "optics/Optics.h"
#include "platform/KeyFilter.h"
#include "platform/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace morvane {

// The window is built the first time it is needed.
Lazy<TForm14> Form14;

TForm14::TForm14(QWidget* parent) : ToolDialog(parent)
{
    using namespace dialogs;
    setWindowTitle(QStringLiteral("Výpočet poměrných jasností"));
    UseNarrowWindowFont(this);
    SetClientSize(320, 156);
    QWidget* c = Client();

    Memo1 = MakeNote(c,
                     {"Magnituda na čtvereční sekundu je standardní fotometrickou ",
                      " veličinou. Udává, jakou magnitudu by objekt měl při rozměrech  ",
                      "1\" x 1\". Její hodnoty pro některé objekty můžete najít například v ",
                      "Sky Catalogue 2000.0, Volume 2 nebo Astrophotography for the ", "Amateur, appendix A."},
                     2, 4, 316, 70);
    // The row is built at the top and then moved to its own heights below the note, which ends at
    // y 74; the caption and the edit get different heights.
    Label1 = MakeRowCaption(c, QStringLiteral("Magnituda objektu na čtvereční sekundu (m / \"^2):"), 8, 0);
    Edit1 = MakeRowEdit(c, Label1, 266, 0, 46);
    Label1->move(Label1->x(), 87);
    Edit1->move(Edit1->x(), 84);
    Label3 = MakeRedResult(c, QStringLiteral("Jasnost:"), 8, 128, 190);
    SpeedButton1 = MakeCalculatorButton(c, 202, 123);
    BitBtn1 = MakeCloseButton(c, QStringLiteral("&Zavřít"), 235, 123);

    platform::OnChange(Edit1, this, &TForm14::Edit1Change);
    platform::OnKeyPress(Edit1, this, &TForm14::Edit1KeyPress);
}

void TForm14::Edit1Change()
{
    // The bare caption goes on first, so text that does not parse leaves only "Jasnost:"; an
    // overflow goes on past the guard.
    Label3->setText(QStringLiteral("Jasnost:"));
    optics::GuardedPassingOverflow([&] {
        const double m = common::FieldValue(Edit1);
        Label3->setText(QStringLiteral("Jasnost: ") + common::NumberText(optics::RelativeBrightness(m)));
    });
}

// Negative magnitudes can be typed.
bool TForm14::Edit1KeyPress(char32_t key)
{
    return optics::SignedNumericKeyFilter(key);
}

} // namespace morvane
