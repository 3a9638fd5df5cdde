/*
 * Computes and shows the fields of view of three setups: a camera lens over a film frame, a
 * telescope with an eyepiece, and a lens over a CCD chip. The three edits of each group share one
 * change handler, which rewrites that group's result label and starts from the bare caption.
 * Showing the window fills the four catalogue lists and runs each look-up once, so the edits start
 * from the lists' current choices. Each result label and its button hand the group's three edit
 * texts, unparsed, to showField when it is set, together with the viewer tab for that group.
 */
#include "dialogs/FieldOfViewDialog.h"

#include "catalogue/CatalogueLists.h"
#include "common/FieldText.h"
#include "dialogs/DialogControls.h"
#include "kit/Controls.h"
#include "optics/Optics.h"
#include "platform/Icons.h"
#include "platform/KeyFilter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace morvane {

Lazy<TForm10> Form10;

namespace {

// Within a group: captions, edits, lists beside the first edits, the result with its button.
constexpr int kGroupX = 4, kGroupW = 361;
// Worked out for kGroupW 361: the first edit runs from x 210 to 252, the second side edit starts
// at 264 after the "x" caption, and the lists start at 258 with a width of 95. Lists stand only on
// row 0 of the film and CCD groups and the side edits only on row 1, so the two columns never
// share a row.
constexpr int lx = 8, ex = 210, ew = 42, sideX = ex + ew + 12, listX = ex + ew + 6, listW = kGroupW - listX - 8;
// The result is 361 − 16 − 24 = 321 wide, which leaves room for the 19-pixel button at x 333.
constexpr int resultW = kGroupW - 2 * lx - 24, buttonX = kGroupW - 28;

// This is the caption with no value. It is shown before every computation and after any input that
// fails.
const QString kBareField = QStringLiteral("Zorné pole:");
constexpr int kFieldButtonSize = 19;

// A lens with a frame or chip of two sides: "Zorné pole: " and both angles, unrounded before
// the text. Every failure leaves the bare caption.
void ShowLensField(QLabel* label, const QLineEdit* side1, const QLineEdit* side2, const QLineEdit* focal)
{
    label->setText(kBareField);
    optics::GuardedPassingNoMathError([&] {
        const double s1 = common::FieldValue(side1);
        const double s2 = common::FieldValue(side2);
        const double f = common::FieldValue(focal);
        const QString w = common::AngleText(optics::LensFieldOfView(s1, f));
        const QString h = common::AngleText(optics::LensFieldOfView(s2, f));
        // The text is built only after both angles are computed, so a failure on the second side
        // never leaves half a result.
        label->setText(QStringLiteral("Zorné pole: ") + w + common::OpticsText(optics::kAngleJoin) + h);
    });
}

} // namespace

// ConnectHandlers runs last because it reads the member pointers that the group and button
// builders have just set.
TForm10::TForm10(QWidget* parent) : ToolDialog(parent)
{
    setWindowTitle(QStringLiteral("Zorná pole různých sestav"));
    // The groups start at x 4 and are 361 wide, which leaves 4 pixels on each side of the
    // 369-pixel client.
    SetClientSize(369, 325);

    CreateGroups();
    SpeedButton2 = MakeCalculatorButton(Client(), 253, 296);
    BitBtn1 = MakeCloseButton(Client(), QStringLiteral("&Zavřít"), 284, 296);

    ConnectHandlers();
}

// The groups stack at y 4–90, 94–202 and 206–292, 4 pixels apart, above the buttons at y 296.
// Within each group, rows are placed by row index through the dialogs helpers.
void TForm10::CreateGroups()
{
    using namespace dialogs;

    GroupBox1 = MakeGreenGroup(Client(), QStringLiteral(" Zorné pole fotoaparátu "), kGroupX, 4, kGroupW, 86);
    QWidget* g = GroupBox1;
    Label1 = MakeRowCaption(g, QStringLiteral("f objektivu (mm):"), lx, 0);
    ffotedit = MakeRowEdit(g, Label1, ex, 0, ew);
    Film = MakeRowList(g, listX, 0, listW, true);
    Label2 = MakeRowCaption(g, QStringLiteral("Rozměr použ. filmu (mm x mm):"), lx, 1);
    ff1 = MakeRowEdit(g, Label2, ex, 1, ew);
    // The "x" caption sits 3 pixels right of the first side edit, in the gap before the second
    // side edit.
    Label3 = MakeRowCaption(g, QStringLiteral("x"), ex + ew + 3, 1);
    // The second side edit has no caption of its own, so it gets no buddy.
    ff2 = MakeRowEdit(g, nullptr, sideX, 1, ew);
    // The result sits 4 pixels below the top of row 2, level with its viewer button, which is
    // placed at the row's own top.
    zorpole = MakeRedClickResult(g, kBareField, lx, RowY(2) + 4, resultW, kShowFieldHint);
    Speed1 = MakeShowFieldButton(g, buttonX, RowY(2), kFieldButtonSize);

    GroupBox2 = MakeGreenGroup(Client(), QStringLiteral(" Zorné pole dalekohledu "), kGroupX, 94, kGroupW, 108);
    g = GroupBox2;
    Label4 = MakeRowCaption(g, QStringLiteral("F (mm):"), lx, 0);
    fdaledit = MakeRowEdit(g, Label4, ex, 0, ew);
    ComboBox1 = MakeRowList(g, listX, 0, listW, true);
    Label5 = MakeRowCaption(g, QStringLiteral("f okuláru (mm):"), lx, 1);
    fokedit = MakeRowEdit(g, Label5, ex, 1, ew);
    ComboBox2 = MakeRowList(g, listX, 1, listW, true);
    Label6 = MakeRowCaption(g, QStringLiteral("Zorný úhel okuláru (°):"), lx, 2);
    uheledit = MakeRowEdit(g, Label6, ex, 2, ew);
    Label7 = MakeRedClickResult(g, kBareField, lx, RowY(3) + 4, resultW, kShowFieldHint);
    Speed2 = MakeShowFieldButton(g, buttonX, RowY(3), kFieldButtonSize);

    GroupBox3 = MakeGreenGroup(Client(), QStringLiteral(" Zorné pole CCD čipu "), kGroupX, 206, kGroupW, 86);
    g = GroupBox3;
    Label12 = MakeRowCaption(g, QStringLiteral("f použitého objektivu (mm):"), lx, 0);
    Edit1 = MakeRowEdit(g, Label12, ex, 0, ew);
    CCD = MakeRowList(g, listX, 0, listW, true);
    Label9 = MakeRowCaption(g, QStringLiteral("Rozměr CCD čipu (mm x mm):"), lx, 1);
    ccd1 = MakeRowEdit(g, Label9, ex, 1, ew);
    Label11 = MakeRowCaption(g, QStringLiteral("x"), ex + ew + 3, 1);
    ccd2 = MakeRowEdit(g, nullptr, sideX, 1, ew);
    Label8 = MakeRedClickResult(g, kBareField, lx, RowY(2) + 4, resultW, kShowFieldHint);
    Speed3 = MakeShowFieldButton(g, buttonX, RowY(2), kFieldButtonSize);
}

void TForm10::ConnectHandlers()
{
    using platform::OnChange;
    using platform::OnClick;
    using platform::OnUserChoice;

    onShow = [this] { FormShow(); };

    // Any of the three edits in a group recomputes the whole field of that group.
    for (QLineEdit* edit : {ffotedit, ff1, ff2})
        OnChange(edit, this, &TForm10::ffoteditChange);
    for (QLineEdit* edit : {fdaledit, fokedit, uheledit})
        OnChange(edit, this, &TForm10::fdaleditChange);
    for (QLineEdit* edit : {Edit1, ccd1, ccd2})
        OnChange(edit, this, &TForm10::Edit1Change);

    // The lists are wired through OnUserChoice, unlike the edits, which use OnChange.
    OnUserChoice(Film, this, &TForm10::FilmChange);
    OnUserChoice(ComboBox1, this, &TForm10::ComboBox1Change);
    OnUserChoice(ComboBox2, this, &TForm10::ComboBox2Change);
    OnUserChoice(CCD, this, &TForm10::CCDChange);

    // Both the viewer button and the result label of a group open the viewer.
    OnClick(Speed1, this, &TForm10::Speed1Click);
    OnClick(zorpole, this, &TForm10::zorpoleClick);
    OnClick(Speed2, this, &TForm10::Speed2Click);
    OnClick(Label7, this, &TForm10::Label7Click);
    OnClick(Speed3, this, &TForm10::Speed3Click);
    OnClick(Label8, this, &TForm10::Label8Click);

    // All nine edits share one key filter.
    for (QLineEdit* edit : {ffotedit, ff1, ff2, fdaledit, fokedit, uheledit, Edit1, ccd1, ccd2})
        platform::OnKeyPress(edit, this, &TForm10::ffoteditKeyPress);
}

void TForm10::FormShow()
{
    ffotedit->setFocus();
    // A catalogue that cannot be read ends the show here, before any look-up.
    catalogue::FillLists(catalogue::CatalogueKind::FilmFormats, {Film});
    // Each catalogue kind fills exactly one list in this window.
    catalogue::FillLists(catalogue::CatalogueKind::Telescopes, {ComboBox1});
    catalogue::FillLists(catalogue::CatalogueKind::Eyepieces, {ComboBox2});
    catalogue::FillLists(catalogue::CatalogueKind::CcdChips, {CCD});
    // Each look-up runs once so that the edits start from the lists' current choices.
    FilmChange();
    ComboBox1Change();
    ComboBox2Change();
    CCDChange();
}

// ---- Catalogue look-ups ----

void TForm10::FilmChange()
{
    // A film format fills both frame sides. It is the only look-up here that uses
    // Entry::CharByChar.
    catalogue::LookUp(Film, catalogue::CatalogueKind::FilmFormats, {ff1, ff2}, catalogue::Entry::CharByChar);
}

// The focal length only: the aperture is not shown in this window.
void TForm10::ComboBox1Change()
{
    // The nullptr keeps the aperture's place in the target list, so the catalogue's second value
    // lands in fdaledit.
    catalogue::LookUp(ComboBox1, catalogue::CatalogueKind::Telescopes, {nullptr, fdaledit}, catalogue::Entry::AtOnce);
}

void TForm10::ComboBox2Change()
{
    // An eyepiece fills both its focal length and its apparent field.
    catalogue::LookUp(ComboBox2, catalogue::CatalogueKind::Eyepieces, {fokedit, uheledit}, catalogue::Entry::AtOnce);
}

// The chip's sides only, written over what the edits hold (with nothing after a failure).
void TForm10::CCDChange()
{
    catalogue::LookUp(CCD, catalogue::CatalogueKind::CcdChips, {ccd1, ccd2}, catalogue::Entry::AtOnce,
                      catalogue::Clearing::Keep);
}

// ---- Fields of view ----

void TForm10::ffoteditChange()
{
    // After ShowLensField, a negative side or focal length resets the label to the bare caption.
    // This check runs inside its own guard, separate from the computation.
    ShowLensField(zorpole, ff1, ff2, ffotedit);
    optics::GuardedPassingOverflow([&] {
        if (common::AnyNegative({ff1, ff2, ffotedit}))
            zorpole->setText(kBareField);
    });
}

void TForm10::fdaleditChange()
{
    // The text set on success begins "Velikost zorného pole: " rather than the bare caption's
    // words.
    Label7->setText(kBareField);
    optics::GuardedPassingNoMathError([&] {
        const double fe = common::FieldValue(fokedit);
        const double F = common::FieldValue(fdaledit);
        const double u = common::FieldValue(uheledit);
        // The eyepiece focal length, the apparent field and the telescope focal length are passed
        // in that order.
        Label7->setText(QStringLiteral("Velikost zorného pole: ") +
                        common::AngleText(optics::TelescopeFieldOfView(fe, u, F)));
    });
}

// No negative guard: negative sides give negative angles.
void TForm10::Edit1Change()
{
    ShowLensField(Label8, ccd1, ccd2, Edit1);
}

// ---- The viewer ----

void TForm10::Speed1Click()
{
    // The texts go in the order focal length, first side, second side, exactly as the edits hold
    // them.
    if (showField)
        showField(this, ViewerTab::Film, ffotedit->text(), ff1->text(), ff2->text());
}

void TForm10::zorpoleClick()
{
    // Clicking the result label does the same as clicking its button.
    Speed1Click();
}

void TForm10::Speed2Click()
{
    // Here the telescope focal length comes first, then the eyepiece focal length, then the
    // apparent field.
    if (showField)
        showField(this, ViewerTab::Telescope, fdaledit->text(), fokedit->text(), uheledit->text());
}

void TForm10::Label7Click()
{
    Speed2Click();
}

void TForm10::Speed3Click()
{
    if (showField)
        showField(this, ViewerTab::Ccd, Edit1->text(), ccd1->text(), ccd2->text());
}

void TForm10::Label8Click()
{
    Speed3Click();
}

// ---- Keys and buttons ----

bool TForm10::ffoteditKeyPress(char32_t key)
{
    // Returning true lets the key through. All nine edits use this filter.
    return optics::NumericKeyFilter(key);
}

} // namespace morvane
