/*
 * The CCD camera window. The user picks a chip from the sorted catalogue list or types its size,
 * its resolution, the focal length and the peak sensitivity. Any edit recomputes four results in
 * separate guarded blocks: pixel size, arcseconds per pixel, field of view and optimal focal
 * ratio. The results then stack again, because a longer text can wrap to two lines. Clicking the
 * field result or its button passes the focal length and chip size to the showField callback.
 */
#include "dialogs/CcdDialog.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLists.h"
#include "common/FieldText.h"
#include "dialogs/DialogControls.h"
#include "kit/Controls.h"
#include "optics/Optics.h"
#include "platform/Icons.h"
#include "platform/KeyFilter.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

#include <string_view>

namespace morvane {

Lazy<TForm7> Form7;

namespace {

constexpr int kLineHeight = 14;
// A height above kLineHeight + 1 turns on wrapping in MakeBoxLabel.
constexpr int kWrappedHeight = 27; // a result that may take two lines

// The results stand one below the other from here, each on as many lines as its text takes.
constexpr int kResultsLeft = 3, kResultsTop = 135, kResultsWidth = 222;
// The square button beside the field-of-view result; that result is narrowed to leave room for it.
constexpr int kFieldButtonSize = 19;

const QString kAngleCaption = QStringLiteral("Úhlové zvětšení na pixel:");
const QString kFieldCaption = QStringLiteral("Zorné pole:");
const QString kFocalRatioCaption = QStringLiteral("Optimální světelnost pro CCD čip:");
const QString kPixelCaption = QStringLiteral("Rozměry pixelu:");

// A label in a box of its own: one line centred in it, or lines from its top when it is higher.
QLabel* MakeBoxLabel(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    // A box of 14 holds one line centred vertically; a box of 27 wraps and starts at its top.
    label->setWordWrap(h > kLineHeight + 1);
    label->setAlignment(Qt::AlignLeft | (h > kLineHeight + 1 ? Qt::AlignTop : Qt::AlignVCenter));
    return label;
}

} // namespace

TForm7::TForm7(QWidget* parent) : ToolDialog(parent)
{
    setWindowTitle(QStringLiteral("Parametry CCD kamery"));
    SetClientSize(227, 254);
    QWidget* c = Client();

    Label1 = MakeBoxLabel(c, QStringLiteral("Výběr CCD čipu:"), 4, 1, 219, kLineHeight);
    CCD = new platform::ComboBox(c);
    CCD->SetSorted(true);
    CCD->setGeometry(4, 15, 219, kEditHeight + 1);
    Label1->setBuddy(CCD);

    // Width and height in one row, "x" between them.
    const struct {
        const char* caption;
        QLabel** label;
        QLineEdit** first;
        QLabel** between;
        QLineEdit** second;
        int y;
    } pairs[] = {
        {"Rozměr CCD čipu (mm):", &Label2, &ccd1, &Label4, &ccd2, 38},
        {"Rozlišení CCD čipu (px):", &Label3, &ccd3, &Label5, &ccd4, 59},
    };
    // Each row has a caption at x 4, the first edit at 139, "x" at 178 and the second edit at 187.
    for (const auto& pair : pairs) {
        *pair.label = MakeBoxLabel(c, QString::fromUtf8(pair.caption), 4, pair.y, 134, kEditHeight);
        *pair.first = MakeEdit(c, *pair.label, QStringLiteral("0"), 139, pair.y, 36);
        *pair.between = MakeBoxLabel(c, QStringLiteral("x"), 178, pair.y, 8, kEditHeight);
        *pair.second = MakeEdit(c, *pair.between, QStringLiteral("0"), 187, pair.y, 36);
    }

    Label6 = MakeBoxLabel(c, QStringLiteral("Ohnisková vzdálenost objektivu (mm):"), 4, 80, 150, kWrappedHeight);
    fok = MakeEdit(c, Label6, QStringLiteral("0"), 163, 83, 60);
    Label9 = MakeBoxLabel(c, QStringLiteral("Maximální spektrální citlivost čipu (nm):"), 4, 107, 150, kWrappedHeight);
    cit = MakeEdit(c, Label9, QStringLiteral("0"), 163, 110, 60);

    // All four results start at the same place; ArrangeResults stacks them in the order pixel
    // size, angle, field, focal ratio.
    Label11 = MakeBoxLabel(c, kPixelCaption, kResultsLeft, kResultsTop, kResultsWidth, kWrappedHeight);
    Label7 = MakeBoxLabel(c, kAngleCaption, kResultsLeft, kResultsTop, kResultsWidth, kWrappedHeight);
    Label8 = new platform::ClickLabel(c);
    Label8->setText(kFieldCaption);
    Label8->setWordWrap(true);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label8->setToolTip(kShowFieldHint);
    SpeedButton3 = MakeShowFieldButton(c, 0, 0, kFieldButtonSize);
    Label10 = MakeBoxLabel(c, kFocalRatioCaption, kResultsLeft, kResultsTop, kResultsWidth, kWrappedHeight);
    for (QLabel* result : {Label11, Label7, static_cast<QLabel*>(Label8), Label10})
        SetRed(result);
    ArrangeResults();

    SpeedButton1 = MakeCalculatorButton(c, 4, 229);
    BitBtn1 = MakeCloseButton(c, QStringLiteral("Zavřít"), 142, 229, 81, 25);
    // FormShow runs on each showing, so the chip list is read again every time.
    onShow = [this] { FormShow(); };

    // Only a choice by the user triggers the look-up, not a change made by the code.
    platform::OnUserChoice(CCD, this, &TForm7::CCDChange);
    for (QLineEdit* edit : {ccd1, ccd2, ccd3, ccd4, fok, cit}) {
        // All six edits share one change handler, so any edit recomputes all four results.
        platform::OnChange(edit, this, &TForm7::ccd1Change);
        platform::OnKeyPress(edit, this, &TForm7::ccd1KeyPress);
    }
    platform::OnClick(Label8, this, &TForm7::Label8Click);
    platform::OnClick(SpeedButton3, this, &TForm7::SpeedButton3Click);
}

// A catalogue that cannot be read ends the show with the platform's error box, before the look-up.
void TForm7::FormShow()
{
    CCD->setFocus();
    // The chip list is filled before the look-up so that the edits take the values of the
    // selection just made.
    catalogue::FillLists(catalogue::CatalogueKind::CcdChips, {CCD});
    CCDChange();
}

// The edits are not emptied first; all four are written after the read, also after a failed one.
void TForm7::CCDChange()
{
    // The record's stored values go into ccd1 to ccd4 in that order: width, height, horizontal and
    // vertical pixels.
    catalogue::LookUp(CCD, catalogue::CatalogueKind::CcdChips, {ccd1, ccd2, ccd3, ccd4}, catalogue::Entry::AtOnce,
                      catalogue::Clearing::Keep);
}

// Each result by itself: a failure leaves only its own label at the bare caption.
void TForm7::ccd1Change()
{
    // Every result falls back to its bare caption first; a block that completes then writes its
    // value.
    Label7->setText(kAngleCaption);
    Label8->setText(kFieldCaption);
    Label10->setText(kFocalRatioCaption);
    Label11->setText(kPixelCaption);

    optics::GuardedPassingOverflow([&] {
        const double w = common::FieldValue(ccd1);
        const double h = common::FieldValue(ccd2);
        const double nx = common::FieldValue(ccd3);
        const double ny = common::FieldValue(ccd4);
        const double f = common::FieldValue(fok);
        // Width goes with the horizontal pixel count and height with the vertical count, both at
        // the same focal length.
        Label7->setText(kAngleCaption + u' ' + common::NumberText(optics::CcdArcsecPerPixel(w, nx, f)) +
                        QStringLiteral("'' x ") + common::NumberText(optics::CcdArcsecPerPixel(h, ny, f)) +
                        QStringLiteral("''"));
    });
    // The pixel counts take no part in the field, but one that does not parse ends it too.
    optics::GuardedPassingOverflow([&] {
        const double w = common::FieldValue(ccd1);
        const double h = common::FieldValue(ccd2);
        common::FieldValue(ccd3);
        common::FieldValue(ccd4);
        const double f = common::FieldValue(fok);
        Label8->setText(kFieldCaption + u' ' + common::AngleText(optics::LensFieldOfView(w, f)) +
                        common::OpticsText(optics::kAngleJoin) + common::AngleText(optics::LensFieldOfView(h, f)));
    });
    // Needs neither the focal length nor the sensitivity, so it still shows when those do not
    // parse.
    optics::GuardedPassingOverflow([&] {
        const double w = common::FieldValue(ccd1);
        const double h = common::FieldValue(ccd2);
        const double nx = common::FieldValue(ccd3);
        const double ny = common::FieldValue(ccd4);
        Label11->setText(kPixelCaption + u' ' + common::NumberText(optics::CcdPixelSize(w, nx)) +
                         QStringLiteral(" mm x ") + common::NumberText(optics::CcdPixelSize(h, ny)) +
                         QStringLiteral(" mm"));
    });
    // Uses all four chip fields and the sensitivity, but not the focal length.
    optics::GuardedPassingOverflow([&] {
        const double w = common::FieldValue(ccd1);
        const double h = common::FieldValue(ccd2);
        const double nx = common::FieldValue(ccd3);
        const double ny = common::FieldValue(ccd4);
        const double nm = common::FieldValue(cit);
        Label10->setText(kFocalRatioCaption + QStringLiteral(" f/") +
                         common::NumberText(optics::CcdOptimalFocalRatio(w, h, nx, ny, nm)));
    });
    // Heights depend on the new texts, so the results are stacked again after every recompute.
    ArrangeResults();
}

void TForm7::ArrangeResults()
{
    int y = kResultsTop;
    for (QLabel* result : {Label11, Label7, static_cast<QLabel*>(Label8), Label10}) {
        // The field result is 201 px wide (222 − 19 − 2) so the button fits to its right.
        const int width = result == Label8 ? kResultsWidth - kFieldButtonSize - 2 : kResultsWidth;
        // Each result takes at least one line; y then moves by its height plus 1, so a one-line
        // result at 135 puts the next at 150.
        const int height = std::max(kLineHeight, result->heightForWidth(width));
        result->setGeometry(kResultsLeft, y, width, height);
        y += height + 1;
    }
    // The button sits at the right edge of the results column, 2 px above the top of the field
    // result.
    SpeedButton3->move(kResultsLeft + kResultsWidth - kFieldButtonSize, Label8->y() - 2);
}

bool TForm7::ccd1KeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

void TForm7::Label8Click()
{
    // Without a callback the click does nothing; with one, the texts go as typed, unparsed.
    if (showField)
        showField(this, ViewerTab::Ccd, fok->text(), ccd1->text(), ccd2->text());
}

void TForm7::SpeedButton3Click()
{
    // The button does the same as clicking the field result.
    Label8Click();
}

} // namespace morvane
