/*
 * Builds the image-size window's three groups and connects their inputs to the handlers that fill
 * the red result labels. Each group has its own handler: RozmerEditChange for the prime focus,
 * Edit2Change for the afocal setup and D1Change for the star trail, and every input edit of a
 * group is bound to it. On show, the object and telescope lists are filled from the catalogue, and
 * the three look-up handlers then write the selected entries into the angular-size and
 * focal-length edits.
 */
#include "dialogs/ImageSizeDialog.h"

#include "catalogue/Catalogue.h"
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

Lazy<TForm13> Form13;

namespace {

// Columns of the groups: captions, edits, lists (and the image-size results under the lists).
constexpr int kGroupX = 4, kGroupW = 476;
// Positions inside a group: captions at x 8, edits at 266 and 56 wide, lists at 328. The list
// width fills the rest of the 476-pixel group less an 8-pixel margin, so 476 - 8 - 328 = 140.
constexpr int lx = 8, ex = 266, ew = 56, listX = 328, listW = kGroupW - 8 - listX;


// An image size as its label shows it: a size that prints as 0 leaves the bare caption.
QString SizeText(double size)
{
    // The test is on the formatted text, not on the number, so a tiny size that NumberText rounds
    // to 0 also shows the bare caption.
    const QString text = QStringLiteral("Rozměr: ") + common::NumberText(size) + QStringLiteral(" mm");
    return text == QStringLiteral("Rozměr: 0 mm") ? QStringLiteral("Rozměr:") : text;
}

} // namespace

TForm13::TForm13(QWidget* parent) : ToolDialog(parent)
{
    setWindowTitle(QStringLiteral("Rozměry obrazů na negativu"));
    // The close button at y 304 sits below the last group, which spans 188 to 296.
    SetClientSize(484, 337);
    // Created in keyboard order.
    CreatePrimeFocusGroup();
    CreateAfocalGroup();
    CreateStarTrailGroup();
    BitBtn1 = MakeCloseButton(Client(), QStringLiteral("&Zavřít"), 399, 304);
    // Runs after all three groups exist, so that every group caption gets its colour.
    ColourGroupCaptions(this);
    // Connected last, because the handlers read widgets from every group.
    ConnectHandlers();
}

void TForm13::CreatePrimeFocusGroup()
{
    using namespace dialogs;
    GroupBox4 =
        MakeGroup(Client(), QStringLiteral(" Rozměr obrazu na negativu pořízeném dalekohledem popř. fotoaparátem "),
                  kGroupX, 0, kGroupW, 68);
    QWidget* g = GroupBox4;
    Label9 = MakeRowCaption(g, QStringLiteral("Úhlový rozměr objektu na obloze ( ' ):"), lx, 0);
    RozmerEdit = MakeRowEdit(g, Label9, ex, 0, ew);
    RozmerEdit->setToolTip(kOwnValueHint);
    Objekt = MakeRowList(g, listX, 0, listW, true);
    Objekt->setToolTip(QStringLiteral("Vyber objekt"));
    Label12 = MakeRowCaption(g, QStringLiteral("Ohnisková vzdál. objektivu (mm):"), lx, 1);
    FfotEdit3 = MakeRowEdit(g, Label12, ex, 1, ew);
    FfotEdit3->setToolTip(kValueHint);
    // Sits under the object list at the height of row 1. kLabelDrop lines its text up with the
    // captions of that row.
    rozmer = MakeRedResult(g, QStringLiteral("Rozměr:"), listX, RowY(1) + kLabelDrop, listW);
}

void TForm13::CreateAfocalGroup()
{
    using namespace dialogs;
    GroupBox1 = MakeGroup(Client(), QStringLiteral(" Rozměr obrazu na negativu pořízeném afokálně "), kGroupX, 72,
                          kGroupW, 112);
    QWidget* g = GroupBox1;
    Label7 = MakeRowCaption(g, QStringLiteral("Úhlový rozměr objektu na obloze ( ' ):"), lx, 0);
    Edit2 = MakeRowEdit(g, Label7, ex, 0, ew);
    Edit2->setToolTip(kOwnValueHint);
    ComboBox1 = MakeRowList(g, listX, 0, listW, true);
    ComboBox1->setToolTip(QStringLiteral("Vyber objekt"));
    Label13 = MakeRowCaption(g, QStringLiteral("Ohnisková vzdál. dalekohledu (mm):"), lx, 1);
    fdaledit = MakeRowEdit(g, Label13, ex, 1, ew);
    // The telescopes keep the order of their file.
    Dalekohled = MakeRowList(g, listX, 1, listW, false);
    Dalekohled->setToolTip(QStringLiteral("Vyber dalekohled"));
    Label8 = MakeRowCaption(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 2);
    ffotedit = MakeRowEdit(g, Label8, ex, 2, ew);
    ffotedit->setToolTip(kValueHint);
    Label11 = MakeRowCaption(g, QStringLiteral("Ohnisková vzdál. okuláru (mm):"), lx, 3);
    fokedit = MakeRowEdit(g, Label11, ex, 3, ew);
    rozmer1 = MakeRedResult(g, QStringLiteral("Rozměr:"), listX, RowY(3) + kLabelDrop, listW);
}

void TForm13::CreateStarTrailGroup()
{
    using namespace dialogs;
    GroupBox3 =
        MakeGroup(Client(), QStringLiteral(" Dráha hvězdy na nepointované fotografii "), kGroupX, 188, kGroupW, 108);
    QWidget* g = GroupBox3;
    MakeDeclinationRow(g, lx, 70, RowY(0), kDeclinationHint, {Label1, D1, Label2, D2, Label3, D3, Label4});
    Label6 = MakeRowCaption(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 1);
    FfotEdit2 = MakeRowEdit(g, Label6, ex, 1, ew);
    FfotEdit2->setToolTip(kValueHint);
    Label5 = MakeRowCaption(g, QStringLiteral("Čas expozice (s):"), lx, 2);
    CasEdit = MakeRowEdit(g, Label5, ex, 2, ew);
    CasEdit->setToolTip(kValueHint);
    // Spans from the caption column to the start of the list column, 328 - 8 = 320 pixels, leaving
    // the right end of the row free for the calculator button.
    Draha = MakeRedResult(g, common::kStarTrailCaption, lx, RowY(3) + 2, listX - lx);
    // Right-aligned in the group: 476 - 8 - 25 = 443.
    SpeedButton1 = MakeCalculatorButton(g, kGroupW - 8 - 25, RowY(3) - 4);
    SpeedButton1->setAutoRaise(true);
}

void TForm13::ConnectHandlers()
{
    using platform::OnChange;
    using platform::OnKeyPress;
    using platform::OnUserChoice;
    onShow = [this] { FormShow(); };
    // Any input of a group reruns that group's whole calculation, so the order of typing doesn't
    // matter.
    for (QLineEdit* edit : {RozmerEdit, FfotEdit3})
        OnChange(edit, this, &TForm13::RozmerEditChange);
    for (QLineEdit* edit : {Edit2, fdaledit, ffotedit, fokedit})
        OnChange(edit, this, &TForm13::Edit2Change);
    for (QLineEdit* edit : {D1, D2, D3, FfotEdit2, CasEdit})
        OnChange(edit, this, &TForm13::D1Change);
    OnUserChoice(Objekt, this, &TForm13::ObjektChange);
    OnUserChoice(ComboBox1, this, &TForm13::ComboBox1Change);
    OnUserChoice(Dalekohled, this, &TForm13::DalekohledChange);
    // Declination degrees get their own filter, minutes and seconds share another, and the eight
    // measurement edits share the numeric one.
    OnKeyPress(D1, this, &TForm13::D1KeyPress);
    for (QLineEdit* edit : {D2, D3})
        OnKeyPress(edit, this, &TForm13::D2KeyPress);
    for (QLineEdit* edit : {RozmerEdit, FfotEdit3, Edit2, fdaledit, ffotedit, fokedit, FfotEdit2, CasEdit})
        OnKeyPress(edit, this, &TForm13::RozmerEditKeyPress);
}

// A catalogue that cannot be read ends the show with the error box, before any look-up; the
// star-trail group is not recomputed.
void TForm13::FormShow()
{
    // One call fills both object lists from the same catalogue, so they hold the same entries.
    catalogue::FillLists(catalogue::CatalogueKind::ObjectSizes, {Objekt, ComboBox1});
    catalogue::FillLists(catalogue::CatalogueKind::Telescopes, {Dalekohled});
    // Without these calls the edits would not show the entries selected after filling until the
    // user picks one.
    ObjektChange();
    ComboBox1Change();
    DalekohledChange();
}

// ---- Image sizes: the labels are not reset, so a failure keeps the last result ----

void TForm13::RozmerEditChange()
{
    optics::GuardedPassingNoMathError([&] {
        const double F = common::FieldValue(FfotEdit3);
        const double a = common::FieldValue(RozmerEdit);
        // The prime-focus overload takes only the angular size and one focal length. The afocal
        // one below also takes the camera-lens and eyepiece focal lengths.
        rozmer->setText(SizeText(optics::ImageSizeOnNegative(a, F, 2)));
    });
}

void TForm13::Edit2Change()
{
    optics::GuardedPassingNoMathError([&] {
        const double F = common::FieldValue(fdaledit);
        const double a = common::FieldValue(Edit2);
        const double fc = common::FieldValue(ffotedit);
        const double fe = common::FieldValue(fokedit);
        rozmer1->setText(SizeText(optics::ImageSizeOnNegative(a, F, fc, fe, 2)));
    });
}

// ---- Star trail ----

void TForm13::D1Change()
{
    // All five star-trail inputs come to this one call, which reads every field itself.
    common::ShowStarTrail(Draha, D1, D2, D3, FfotEdit2, CasEdit);
}

// ---- Catalogue look-ups ----

void TForm13::ObjektChange()
{
    catalogue::LookUp(Objekt, catalogue::CatalogueKind::ObjectSizes, {RozmerEdit}, catalogue::Entry::CharByChar);
}

void TForm13::ComboBox1Change()
{
    catalogue::LookUp(ComboBox1, catalogue::CatalogueKind::ObjectSizes, {Edit2}, catalogue::Entry::CharByChar);
}

// Only the focal length, the record's second field.
void TForm13::DalekohledChange()
{
    // nullptr holds the place of the first field, so that fdaledit still lines up with the second.
    catalogue::LookUp(Dalekohled, catalogue::CatalogueKind::Telescopes, {nullptr, fdaledit}, catalogue::Entry::AtOnce);
}

// ---- Key filters ----

bool TForm13::D1KeyPress(char32_t key)
{
    return optics::SignedKeyFilter(key);
}

bool TForm13::D2KeyPress(char32_t key)
{
    return optics::DigitsKeyFilter(key);
}

bool TForm13::RozmerEditKeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

} // namespace morvane
