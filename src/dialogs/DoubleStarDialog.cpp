/*
 * Computes the smallest magnification that resolves a double star. Two edits take the separation
 * and the brightness difference. Both edits share one change handler, Edit1Change, which reads
 * both fields and rewrites the result label. Both edits also share one key handler, which passes
 * each key to optics::NumericKeyFilter.
 */
#include "dialogs/DoubleStarDialog.h"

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

Lazy<TForm5> Form5;

TForm5::TForm5(QWidget* parent) : ToolDialog(parent)
{
    using namespace dialogs;
    setWindowTitle(QStringLiteral("Minimální zvětšení pro rozlišení dvojhvězdy"));
    SetClientSize(324, 101);
    QWidget* c = Client();
    constexpr int lx = 8, ex = 232, ew = 84;
    Label1 = MakeRowCaption(c, QStringLiteral("Vzdálenost složek dvojhvězdy (''):"), lx, 0);
    Edit1 = MakeRowEdit(c, Label1, ex, 0, ew);
    Label3 = MakeRowCaption(c, QStringLiteral("Rozdíl jasností složek dvojhvězdy (m):"), lx, 1);
    Edit2 = MakeRowEdit(c, Label3, ex, 1, ew);
    Label2 = MakeRedResult(c, QStringLiteral("Minimální zvětšení:"), lx, 74, 190);
    SpeedButton1 = MakeCalculatorButton(c, 206, 68);
    SpeedButton1->setAutoRaise(true);
    BitBtn1 = MakeCloseButton(c, QStringLiteral("Zavřít"), 239, 68);

    // Each time the window is shown, FormShow puts the caret in the separation edit.
    onShow = [this] { FormShow(); };
    for (QLineEdit* edit : {Edit1, Edit2}) {
        // Because both edits share this handler, editing either one recomputes the result from
        // both values.
        platform::OnChange(edit, this, &TForm5::Edit1Change);
        platform::OnKeyPress(edit, this, &TForm5::Edit1KeyPress);
    }
}

void TForm5::FormShow()
{
    Edit1->setFocus();
}

void TForm5::Edit1Change()
{
    // The label goes back to its bare caption before the guarded computation, so a computation
    // that stops inside the guard leaves that caption instead of the previous magnification.
    Label2->setText(QStringLiteral("Minimální zvětšení:"));
    optics::GuardedPassingOverflow([&] {
        const double dm = common::FieldValue(Edit2);
        const double rho = common::FieldValue(Edit1);
        const double M = optics::MinMagnificationDoubleStar(rho, dm);
        Label2->setText(QStringLiteral("Minimální zvětšení: ") + common::NumberText(M) + QStringLiteral("x"));
    });
}

bool TForm5::Edit1KeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

} // namespace morvane
