/*
 * Computes the focal ratios of three setups: a telescope or lens from D and F, an afocal setup
 * from D, F and the eyepiece and camera-lens focal lengths, and an afocal setup from a
 * magnification, D and the camera-lens focal length. The edits of each group share one change
 * handler. That handler gives ShowFocalRatio a lambda that reads the fields and computes the
 * ratio, and ShowFocalRatio turns the result into the label's text. Showing the window fills three
 * telescope lists from one catalogue and one eyepiece list, then runs every look-up once.
 */
#include "dialogs/FocalRatioDialog.h"

#include "catalogue/CatalogueLists.h"
#include "common/FieldText.h"
#include "dialogs/DialogControls.h"
#include "kit/Controls.h"
#include "optics/Optics.h"
#include "platform/KeyFilter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace morvane {

Lazy<TForm9> Form9;

namespace {

// Within a group: captions, edits, lists beside the edits, the result below the rows.
constexpr int kGroupX = 4, kGroupW = 369;
// Worked out for kGroupW 369: the edits span x 136–196, the lists start at 202 with a width of
// 159, and results are 353 wide.
constexpr int lx = 8, ex = 136, ew = 60, listX = ex + ew + 6, listW = kGroupW - listX - 8, resultW = kGroupW - 2 * lx;

const QString kBareRatio = QStringLiteral("Světelnost:");

// The result label: the bare caption, then the value with 2 decimals unless the inputs fail
// (a field that does not parse, a zero divisor); a value of 0 shows the bare caption too.
template <class Compute>
void ShowFocalRatio(QLabel* label, Compute compute)
{
    // The caption is set first, so an exception thrown by compute inside the guard leaves the bare
    // caption.
    label->setText(kBareRatio);
    optics::GuardedPassingOverflow(
        [&] { label->setText(QStringLiteral("Světelnost: ") + common::NumberText(compute())); });
    // This compares the finished text, so it catches any value that NumberText writes as "0", not
    // only an exact zero.
    if (label->text() == QStringLiteral("Světelnost: 0"))
        label->setText(kBareRatio);
}

} // namespace

// ConnectHandlers runs after every widget exists because it reads their member pointers.
TForm9::TForm9(QWidget* parent) : ToolDialog(parent)
{
    setWindowTitle(QStringLiteral("Světelnosti různých sestav"));
    // The groups sit at y 4–94, 98–232 and 236–348 inside x 4–373, above the buttons at y 356.
    SetClientSize(377, 389);

    CreateGroups();
    SpeedButton1 = MakeCalculatorButton(Client(), 261, 356);
    BitBtn1 = MakeCloseButton(Client(), QStringLiteral("&Zavřít"), 292, 356);

    ConnectHandlers();
}

void TForm9::CreateGroups()
{
    using namespace dialogs;

    GroupBox1 = MakeGreenGroup(Client(), QStringLiteral(" Světelnost dalekohledu (popř. fotoaparátu) "), kGroupX, 4,
                               kGroupW, 90);
    QWidget* g = GroupBox1;
    Label1 = MakeRowCaption(g, QStringLiteral("D (mm):"), lx, 0);
    ddaledit = MakeRowEdit(g, Label1, ex, 0, ew);
    ComboBox1 = MakeRowList(g, listX, 0, listW, true);
    Label2 = MakeRowCaption(g, QStringLiteral("F (mm):"), lx, 1);
    fdaledit = MakeRowEdit(g, Label2, ex, 1, ew);
    // Each result sits 4 pixels below the top of the row after its group's last edit row.
    Label3 = MakeRedResult(g, kBareRatio, lx, RowY(2) + 4, resultW);

    GroupBox2 = MakeGreenGroup(Client(), QStringLiteral(" Světelnost afokální konfigurace (z parametrů D a F) "),
                               kGroupX, 98, kGroupW, 134);
    g = GroupBox2;
    label4 = MakeRowCaption(g, QStringLiteral("D (mm):"), lx, 0);
    ddaledit2 = MakeRowEdit(g, label4, ex, 0, ew);
    ComboBox2 = MakeRowList(g, listX, 0, listW, true);
    Label5 = MakeRowCaption(g, QStringLiteral("F (mm):"), lx, 1);
    fdaledit2 = MakeRowEdit(g, Label5, ex, 1, ew);
    Label6 = MakeRowCaption(g, QStringLiteral("f okuláru (mm):"), lx, 2);
    fokedit = MakeRowEdit(g, Label6, ex, 2, ew);
    ComboBox3 = MakeRowList(g, listX, 2, listW, true);
    Label7 = MakeRowCaption(g, QStringLiteral("f fotoaparátu (mm):"), lx, 3);
    ffotedit = MakeRowEdit(g, Label7, ex, 3, ew);
    Label8 = MakeRedResult(g, kBareRatio, lx, RowY(4) + 4, resultW);

    GroupBox3 = MakeGreenGroup(Client(), QStringLiteral(" Světelnost afokální konfigurace (ze zvětšení) "), kGroupX,
                               236, kGroupW, 112);
    g = GroupBox3;
    Label9 = MakeRowCaption(g, QStringLiteral("Zvětšení (x):"), lx, 0);
    Edit3 = MakeRowEdit(g, Label9, ex, 0, ew);
    Label10 = MakeRowCaption(g, QStringLiteral("D (mm):"), lx, 1);
    Edit2 = MakeRowEdit(g, Label10, ex, 1, ew);
    ComboBox4 = MakeRowList(g, listX, 1, listW, true);
    Label11 = MakeRowCaption(g, QStringLiteral("f fotoaparátu (mm):"), lx, 2);
    Edit1 = MakeRowEdit(g, Label11, ex, 2, ew);
    Label12 = MakeRedResult(g, kBareRatio, lx, RowY(3) + 4, resultW);
}

void TForm9::ConnectHandlers()
{
    using platform::OnChange;
    using platform::OnUserChoice;

    onShow = [this] { FormShow(); };

    // Each group's edits share one handler, so a change in any one of them recomputes that group's
    // ratio.
    for (QLineEdit* edit : {ddaledit, fdaledit})
        OnChange(edit, this, &TForm9::ddaleditChange);
    for (QLineEdit* edit : {ddaledit2, fdaledit2, fokedit, ffotedit})
        OnChange(edit, this, &TForm9::ddaledit2Change);
    for (QLineEdit* edit : {Edit3, Edit2, Edit1})
        OnChange(edit, this, &TForm9::Edit3Change);

    OnUserChoice(ComboBox1, this, &TForm9::ComboBox1Change);
    OnUserChoice(ComboBox2, this, &TForm9::ComboBox2Change);
    OnUserChoice(ComboBox3, this, &TForm9::ComboBox3Change);
    OnUserChoice(ComboBox4, this, &TForm9::ComboBox4Change);

    // All nine edits share one key filter.
    for (QLineEdit* edit : {ddaledit, fdaledit, ddaledit2, fdaledit2, fokedit, ffotedit, Edit3, Edit2, Edit1})
        platform::OnKeyPress(edit, this, &TForm9::ddaleditKeyPress);
}

void TForm9::FormShow()
{
    ddaledit->setFocus();
    // A catalogue that cannot be read ends the show here, before any look-up.
    catalogue::FillLists(catalogue::CatalogueKind::Telescopes, {ComboBox1, ComboBox2, ComboBox4});
    catalogue::FillLists(catalogue::CatalogueKind::Eyepieces, {ComboBox3});
    // Each look-up runs once so that the edits start from the lists' current choices.
    ComboBox1Change();
    ComboBox2Change();
    ComboBox3Change();
    ComboBox4Change();
}

// ---- Catalogue look-ups ----

void TForm9::ComboBox1Change()
{
    // The telescope's two values go to D and F in that order.
    catalogue::LookUp(ComboBox1, catalogue::CatalogueKind::Telescopes, {ddaledit, fdaledit}, catalogue::Entry::AtOnce);
}

void TForm9::ComboBox2Change()
{
    catalogue::LookUp(ComboBox2, catalogue::CatalogueKind::Telescopes, {ddaledit2, fdaledit2},
                      catalogue::Entry::AtOnce);
}

void TForm9::ComboBox3Change()
{
    // An eyepiece list fills a single target, the eyepiece focal length.
    catalogue::LookUp(ComboBox3, catalogue::CatalogueKind::Eyepieces, {fokedit}, catalogue::Entry::AtOnce);
}

void TForm9::ComboBox4Change()
{
    // Only the first catalogue value, D, is written here, because this group takes no telescope
    // focal length.
    catalogue::LookUp(ComboBox4, catalogue::CatalogueKind::Telescopes, {Edit2}, catalogue::Entry::AtOnce);
}

// ---- Focal ratios ----

void TForm9::ddaleditChange()
{
    ShowFocalRatio(Label3, [&] {
        const double D = common::FieldValue(ddaledit);
        const double F = common::FieldValue(fdaledit);
        // F is passed before D. The trailing 2 matches the two decimals that ShowFocalRatio's
        // result shows.
        return optics::FocalRatio(F, D, 2);
    });
}

void TForm9::ddaledit2Change()
{
    // The fields are read in turn, and a field that fails stops the lambda inside ShowFocalRatio's
    // guard.
    ShowFocalRatio(Label8, [&] {
        const double D = common::FieldValue(ddaledit2);
        const double F = common::FieldValue(fdaledit2);
        const double fe = common::FieldValue(fokedit);
        const double fc = common::FieldValue(ffotedit);
        // The argument order differs from the edit order: F, D, eyepiece, then camera lens.
        return optics::AfocalFocalRatio(F, D, fe, fc, 2);
    });
}

void TForm9::Edit3Change()
{
    ShowFocalRatio(Label12, [&] {
        const double M = common::FieldValue(Edit3);
        const double D = common::FieldValue(Edit2);
        const double fc = common::FieldValue(Edit1);
        // The magnification, aperture and camera-lens focal length are passed in field order.
        return optics::AfocalFocalRatioFromMagnification(M, D, fc, 2);
    });
}

// ---- Keys and buttons ----

bool TForm9::ddaleditKeyPress(char32_t key)
{
    // Returning true lets the key through.
    return optics::NumericKeyFilter(key);
}

} // namespace morvane
