/*
 * Builds the guiding-parameters window: three groups, each an independent calculator with its own
 * input fields and a red result line. ConnectHandlers ties every input of a group to that group's
 * handler only, so editing a field recomputes just its own group through the optics functions. The
 * magnification and error handlers first reset their result to the bare caption, then fill in the
 * number inside a guarded computation. The tolerance handler also updates a verdict bar. Key
 * presses in all seven edits pass through one numeric filter.
 */
#include "dialogs/GuidingDialog.h"

#include "common/FieldText.h"
#include "common/GuidingVerdict.h"
#include "dialogs/DialogControls.h"
#include "kit/Controls.h"
#include "optics/Optics.h"
#include "platform/KeyFilter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

namespace morvane {

// The one window object the rest of the program reaches through this global.
Lazy<TForm11> Form11;

namespace {

// Group columns: the magnification and error groups on the left, the tolerance group right.
constexpr int kLeftX = 4, kLeftW = 304;
// The columns fit the client width: the right group ends at 312 + 301 = 613 of the 617 pixels.
constexpr int kRightX = 312, kRightW = 301;
// Left inset of captions and results inside a group; a result spans the group width minus both
// insets, e.g. 304 − 2·8 = 288 pixels.
constexpr int lx = 8;

} // namespace

TForm11::TForm11(QWidget* parent) : ToolDialog(parent)
{
    setWindowTitle(QStringLiteral("Parametry pointace"));
    UseNarrowWindowFont(this);
    // The left groups stack as 0–124 and 128–246, so 257 leaves a small bottom margin; the buttons
    // at y 224 sit under the right group, which ends at 216.
    SetClientSize(617, 257);
    // Created in keyboard order.
    CreateMagnificationGroup();
    CreateErrorGroup();
    CreateToleranceGroup();
    SpeedButton1 = MakeCalculatorButton(Client(), 500, 224);
    BitBtn1 = MakeCloseButton(Client(), QStringLiteral("&Zavřít"), 532, 224);
    ColourGroupCaptions(this);
    // Must come last: it takes the pointers of every control, and those are only set by the
    // Create… calls above.
    ConnectHandlers();
}

void TForm11::CreateMagnificationGroup()
{
    using namespace dialogs;
    GroupBox1 =
        MakeGroup(Client(), QStringLiteral(" Minimální zvětšení pointačního dalekohledu "), kLeftX, 0, kLeftW, 124);
    QWidget* g = GroupBox1;
    Label1 = MakeRowCaption(g, QStringLiteral("Ohnisková vzdál. fotografujícího objektivu (mm):"), lx, 0);
    Edit1 = MakeRowEdit(g, Label1, 252, 0, 44);
    // The caption starts 4 pixels above row 1 and is 28 high, so it wraps to two lines beside the
    // list at x 66.
    Label3 = MakeWrappedCaption(g, QStringLiteral("Přesnost pointace:"), lx, RowY(1) - 4, 56, 28);
    ComboBox1 = MakeRowList(g, 66, 1, 230, false);
    // Links the caption to the list so keyboard focus from the caption lands on the list.
    Label3->setBuddy(ComboBox1);
    for (const char* item :
         {"Odpovídající 4mm okuláru (vysoká)", "Odpovídající 6mm okuláru", "Odpovídající 8mm okuláru",
          "Odpovídající 10mm okuláru", "Odpovídající 12mm okuláru (obvyklá)", "Odpovídající 15mm okuláru",
          "Odpovídající 20mm okuláru (nízká)"})
        ComboBox1->AddItem(QString::fromUtf8(item));
    // No accuracy is chosen until the window is shown.
    ComboBox1->SetItemIndex(-1);
    // The result sits 6 pixels below row 2, and the note 18 pixels below it.
    Label2 = MakeRedResult(g, QStringLiteral("Minimální zvětšení:"), lx, RowY(2) + 6, kLeftW - 2 * lx);
    Memo1 = MakeNote(g,
                     {"Pozor, nezapomeňte při použití Barlowova či redukčního členu ",
                      "vynásobit ohniskovou délku patřičným koeficientem."},
                     4, RowY(2) + 24, kLeftW - 8, 30);
}

void TForm11::CreateErrorGroup()
{
    using namespace dialogs;
    GroupBox2 = MakeGroup(Client(), QStringLiteral(" Maximální chyba při pointaci ('') "), kLeftX, 128, kLeftW, 118);
    QWidget* g = GroupBox2;
    Label4 = MakeRowCaption(g, QStringLiteral("Ohnisková vzdál. fotografujícího objektivu (mm):"), lx, 0);
    Edit2 = MakeRowEdit(g, Label4, 252, 0, 44);
    Label5 = MakeRowCaption(g, QStringLiteral("Zvětšení filmu (x):"), lx, 1);
    // Starts at 3, the enlargement the note below calls usual for 35 mm film.
    Edit3 = MakeRowEdit(g, Label5, 252, 1, 44, QStringLiteral("3"));
    Label6 = MakeRedResult(g, QStringLiteral("Maximální chyba:"), lx, RowY(2) + 2, kLeftW - 2 * lx);
    Memo2 = MakeNote(g,
                     {"Zvětšením filmu rozumějte, kolikrát bude film zvětšen ve ",
                      "fotolabu. Pro 35mm film se běžně používá zvětšení 3x."},
                     4, RowY(2) + 22, kLeftW - 8, 30);
}

void TForm11::CreateToleranceGroup()
{
    using namespace dialogs;
    GroupBox6 = MakeGroup(Client(), QStringLiteral(" Tolerance při pointování point. okulárem (mm) "), kRightX, 0,
                          kRightW, 216);
    QWidget* g = GroupBox6;
    // The edits of this group sit at x 258 and are 38 wide, against 252 and 44 in the left groups.
    constexpr int ex = 258, ew = 38;
    Label16 = MakeRowCaption(g, QStringLiteral("Rozměr zám. čtverce v pointačním okuláru (mm):"), lx, 0);
    CtverecEdit = MakeRowEdit(g, Label16, ex, 0, ew, QStringLiteral("0,2"));
    Label17 = MakeRowCaption(g, QStringLiteral("Ohnisková vzdál. pointačního dalekohledu (mm):"), lx, 1);
    PointEdit = MakeRowEdit(g, Label17, ex, 1, ew);
    Label18 = MakeRowCaption(g, QStringLiteral("Ohnisková vzdál. fotografujícího objektivu (mm):"), lx, 2);
    FfotEdit5 = MakeRowEdit(g, Label18, ex, 2, ew);
    for (QLineEdit* edit : {CtverecEdit, PointEdit, FfotEdit5})
        edit->setToolTip(kValueHint);
    Label7 = MakeRowCaption(g, QStringLiteral("Povolený drift hvězdy po filmu (mm):"), lx, 3);
    draha = MakeRowEdit(g, Label7, ex, 3, ew, QStringLiteral("0,035"));
    Tolerance = MakeRedResult(g, QStringLiteral("Tolerance:"), lx, RowY(4) + 2, kRightW - 2 * lx);

    // The bar takes the width of its text.
    Potvrzeni = common::MakeGuidingVerdict(g);
    // Placed 20 pixels under the tolerance line; the note starts a further 20 pixels down.
    Potvrzeni->move(lx, RowY(4) + 20);
    Potvrzeni->adjustSize();

    Memo3 = MakeNote(g,
                     {"Tolerance   je   uvedena  v  násobcích velikosti ",
                      "záměrného čtverce.  O tento  násobek může hvězda ",
                      "maximálně vyjet ze záměrného čtverce, aniž se vyjetí ",
                      "záporně projeví na výsledné fotografii \"ocáskem\" u každé ",
                      "hvězdy. Standardní hodnota driftu hvězdy je 0,035mm."},
                     4, RowY(4) + 40, kRightW - 8, 68);
}

void TForm11::ConnectHandlers()
{
    using platform::OnChange;
    // Runs on every showing, not only the first.
    onShow = [this] { FormShow(); };
    OnChange(Edit1, this, &TForm11::Edit1Change);
    // Both the focal length and the accuracy feed the magnification, so a user's choice in the
    // list recomputes it too.
    platform::OnUserChoice(ComboBox1, this, &TForm11::Edit1Change);
    for (QLineEdit* edit : {Edit2, Edit3})
        OnChange(edit, this, &TForm11::Edit2Change);
    // Any of the four fields recomputes the tolerance from all four.
    for (QLineEdit* edit : {CtverecEdit, PointEdit, FfotEdit5, draha})
        OnChange(edit, this, &TForm11::CtverecEditChange);
    // Every edit except the list shares one key filter.
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, CtverecEdit, PointEdit, FfotEdit5, draha})
        platform::OnKeyPress(edit, this, &TForm11::Edit1KeyPress);
}

// Nothing is recomputed: the result may still stand for the accuracy chosen before.
void TForm11::FormShow()
{
    Edit1->setFocus();
    // Index 4 is the fifth entry, "Odpovídající 12mm okuláru (obvyklá)", the accuracy the list
    // marks as usual.
    ComboBox1->SetItemIndex(4);
}

void TForm11::Edit1Change()
{
    // Reset first, so if the computation below stops early the label shows only the caption, not a
    // value left over from earlier input.
    Label2->setText(QStringLiteral("Minimální zvětšení:"));
    optics::GuardedPassingNoMathError([&] {
        const double fe = optics::GuideScopeEyepiece(ComboBox1->currentIndex());
        // The focal length is parsed as a whole number here, while the other fields are read
        // through FieldValue.
        const std::int32_t F = optics::ParseInteger(Edit1->text().toStdString());
        const double M = optics::GuideScopeMinMagnification(F, fe);
        Label2->setText(QStringLiteral("Minimální zvětšení: ") + common::NumberText(M) + QStringLiteral("x"));
    });
}

void TForm11::Edit2Change()
{
    // Same reset-then-fill order as the magnification: an unfinished computation leaves only the
    // caption.
    Label6->setText(QStringLiteral("Maximální chyba:"));
    optics::GuardedPassingNoMathError([&] {
        const double F = common::FieldValue(Edit2);
        const double Z = common::FieldValue(Edit3);
        const double e = optics::MaxGuidingError(F, Z);
        Label6->setText(QStringLiteral("Maximální chyba: ") + common::NumberText(e) + QStringLiteral("''"));
    });
}

// The labels are not reset first. A conversion error, a division by zero or 0/0 shows the blank
// verdict; an overflow ends the handler with the error box and leaves both labels as they were.
void TForm11::CtverecEditChange()
{
    common::ShowGuidingTolerance(Tolerance, Potvrzeni, [&] {
        const double q = common::FieldValue(CtverecEdit);
        const double Fg = common::FieldValue(PointEdit);
        const double Ff = common::FieldValue(FfotEdit5);
        const double d = common::FieldValue(draha);
        return optics::GuidingTolerance(q, Fg, Ff, d);
    });
    // The verdict text can change length, so the bar is resized to it after each recomputation.
    Potvrzeni->adjustSize();
}

bool TForm11::Edit1KeyPress(char32_t key)
{
    // Returns the numeric filter's answer unchanged; the same method serves all seven edits.
    return optics::NumericKeyFilter(key);
}

} // namespace morvane
