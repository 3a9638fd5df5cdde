/*
 * Builds the telescope-parameters window: the main parameters group, the magnification tabs, the
 * Airy disc group, the limiting magnitude group and the light-gain group. Choosing a telescope or
 * eyepiece fills D, F, f and u in the main group. ddaleditChange then recomputes the main results
 * and copies D into the aperture edits of the other three groups and the focal ratio into the Airy
 * group. Those copies set off the groups' own handlers. Every tab switch copies the main values
 * into the visible method's inputs. The catalogue lists must be filled before the look-ups, which
 * is the order FormShow keeps.
 */
#include "dialogs/TelescopeDialog.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLists.h"
#include "common/FieldText.h"
#include "dialogs/DialogControls.h"
#include "kit/Controls.h"
#include "kit/ToolWindows.h"
#include "optics/Optics.h"
#include "platform/Application.h"
#include "platform/Icons.h"
#include "platform/KeyFilter.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <string_view>

namespace morvane {

Lazy<TForm6> Form6;

// The callback runs before the list opens, so colours it sets are in place while the popup is
// shown.
void DropDownComboBox::showPopup()
{
    if (onDropDown)
        platform::GuardedPassingNothing(onDropDown);
    platform::ComboBox::showPopup();
}

namespace {

const QString kEyePupilHint = QStringLiteral("Průměr oční pupily oka adaptovaného na tmu je zhruba 7,5mm.");

// The bare captions of the results, as designed and as the handlers reset them.
const QString kFocalRatioCaption = QStringLiteral("Světelnost dalekohledu:");
const QString kDawesCaption = QStringLiteral("Maximální rozlišovací schopnost - Dawesův limit:");
const QString kExitPupilCaption = QStringLiteral("Velikost výstupní pupily:");
const QString kFieldCaption = QStringLiteral("Velikost zorného pole:");
const QString kMinMagnificationCaption = QStringLiteral("Minimální použitelné zvětšení:");
const QString kMaxMagnificationCaption = QStringLiteral("Maximální použitelné zvětšení:");
const QString kLunarCaption = QStringLiteral("Teoretický mezní detail viděný na Měsíci:");
const QString kMagnificationCaption = QStringLiteral("Zvětšení:");
const QString kTheoreticalCaption = QStringLiteral("Teoretická mezní magnituda:");
const QString kPracticalCaption = QStringLiteral("Praktická mezní magnituda:");
const QString kAiryAngleCaption = QStringLiteral("Úhlový průměr:");
const QString kAiryDiameterCaption = QStringLiteral("Lineární průměr:");
const QString kDepthTheoreticalCaption = QStringLiteral("Teor. hloubka ostrosti:");
const QString kDepthPracticalCaption = QStringLiteral("Prakt. hloubka ostrosti:");
const QString kLightGainCaption = QStringLiteral("Světelný zisk:");

// Memo2 stands here on tab 0 and here on tab 1, in the place of the other method's inputs.
constexpr int kMemoTopFocalLengths = 65;
constexpr int kMemoTopExitPupil = 38;

// The wavelength presets and the colours of the list while each is selected, recognised by
// the entry's first three characters (the nanometres). A null ground is the window colour.
struct WavelengthEntry {
    const char* text;
    QColor font;
    QColor ground;
};
// Matched by their first three characters rather than by index, since the list is sorted. For
// "590nm - žluté světlo" the prefix is "590", which selects yellow text on a grey ground.
const WavelengthEntry kWavelengths[] = {
    {"410nm - fialové světlo", QColor(128, 0, 128), QColor()},
    {"470nm - modré světlo", QColor(0, 0, 255), QColor()},
    {"540nm - zelené světlo", QColor(0, 128, 0), QColor()},
    {"590nm - žluté světlo", QColor(255, 255, 0), QColor(128, 128, 128)},
    {"610nm - oranžové světlo", QColor(255, 0, 0), QColor()},
    {"680nm - červené světlo", QColor(128, 0, 0), QColor()},
};
constexpr int kWavelengthPrefix = 3;

QColor WindowColour()
{
    // The Base role stands in for every entry without its own ground and for the open list.
    return QApplication::palette().color(QPalette::Base);
}

// Font and ground of a drop-down list, closed and open.
void SetListColours(QComboBox* list, const QColor& font, const QColor& ground)
{
    QPalette palette = list->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, font);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, ground);
    list->setPalette(palette);
}

// A caption sized to its text, standing beside the top of an edit in the row y.
QLabel* MakeCaption(QWidget* parent, const QString& text, int x, int y)
{
    return MakeLabel(parent, text, x, y + kLabelDrop);
}

// The catalogue lists of this window are two pixels higher than its edits.
platform::ComboBox* MakeCatalogueList(QWidget* parent, QLabel* caption, int x, int y, int w)
{
    platform::ComboBox* list = MakeList(parent, caption, x, y, w);
    list->resize(w, kEditHeight + 2);
    return list;
}

// The first row of the magnitude and light-gain groups: the aperture D and the eye pupil,
// which shows its tool tip on caption and field.
void MakeApertureAndPupilRow(QWidget* group, QLabel** apertureCaption, QLineEdit** aperture, QLabel** pupilCaption,
                             QLineEdit** pupil)
{
    *apertureCaption = MakeCaption(group, QStringLiteral("D (mm):"), 8, 18);
    *aperture = MakeEdit(group, *apertureCaption, QStringLiteral("0"), 56, 18, 60);
    *pupilCaption = MakeCaption(group, QStringLiteral("Průměr oční pupily (mm):"), 130, 18);
    *pupil = MakeEdit(group, *pupilCaption, QStringLiteral("7,5"), (*pupilCaption)->x() + (*pupilCaption)->width() + 6,
                      18, 50);
    (*pupilCaption)->setToolTip(kEyePupilHint);
    (*pupil)->setToolTip(kEyePupilHint);
}

} // namespace

TForm6::TForm6(QWidget* parent) : ToolDialog(parent)
{
    setWindowTitle(QStringLiteral("Parametry dalekohledu"));
    SetClientSize(737, 418);

    // Created in keyboard order.
    CreateMainGroup();
    CreateMagnificationGroup();
    CreateAiryGroup();
    CreateMagnitudeGroup();
    CreateLightGainGroup();

    // The calculator and close buttons share the bottom-right corner under the light-gain group.
    SpeedButton1 = MakeCalculatorButton(Client(), 620, 385);
    BitBtn1 = MakeCloseButton(Client(), QStringLiteral("Zavřít"), 652, 385);
    // Set before the handlers are connected, so FormShow runs on every show.
    onShow = [this] { FormShow(); };
    ConnectHandlers();
    FormCreate();
}

void TForm6::CreateMainGroup()
{
    GroupBox1 = MakeGroup(Client(), QStringLiteral(" Zadání hlavních parametrů "), 2, 2, 360, 264);
    QWidget* g = GroupBox1;

    QLabel* telescopeCaption = MakeCaption(g, QStringLiteral("Dalekohled:"), 8, 18);
    Dalekohled = MakeCatalogueList(g, telescopeCaption, 76, 17, 276);
    QLabel* eyepieceCaption = MakeCaption(g, QStringLiteral("Okulár:"), 8, 42);
    Okular = MakeCatalogueList(g, eyepieceCaption, 76, 41, 276);

    // D, F and the quality of the optics in one row, f, u in the next, each value with its unit
    // behind it. The quality list stands in the first row, so that the largest useful
    // magnification has the whole width of the group for its value.
    struct Row {
        const char* caption;
        const char* unit;
        QLineEdit** edit;
        int x, y;
    };
    // Each row puts its caption at x, a 46-wide edit at x + 24 and the unit at x + 74. For D this
    // gives a caption at 8, an edit from 32 to 78 and "mm" at 82.
    const Row rows[] = {
        {"D =", "mm", &ddaledit, 8, 66},
        {"F =", "mm", &fdaledit, 108, 66},
        {"f =", "mm", &fokedit, 8, 90},
        {"u =", "°", &uheledit, 108, 90},
    };
    // The right end of the widest unit label, found as the labels are laid out, so that the
    // quality list can start just past it.
    int unitsEnd = 0;
    for (const Row& row : rows) {
        QLabel* caption = MakeCaption(g, QString::fromUtf8(row.caption), row.x, row.y);
        *row.edit = MakeEdit(g, caption, QStringLiteral("0"), row.x + 24, row.y, 46);
        const QLabel* unit = MakeCaption(g, QString::fromUtf8(row.unit), row.x + 74, row.y);
        unitsEnd = std::max(unitsEnd, unit->x() + unit->width());
    }
    ComboBox1 = new platform::ComboBox(g);
    for (const char* quality : {"Kvalitní optika", "Průměrná optika", "Podprůměrná optika"})
        ComboBox1->AddItem(QString::fromUtf8(quality));
    const int qualityLeft = unitsEnd + 6;
    // Its width ends the list at x 352, inside the 360-pixel group, whatever width the unit labels
    // take.
    ComboBox1->setGeometry(qualityLeft, 65, 352 - qualityLeft, kEditHeight + 2);
    // In keyboard order after F, before the eyepiece's row.
    QWidget::setTabOrder(fdaledit, ComboBox1);
    QWidget::setTabOrder(ComboBox1, fokedit);

    Label37 = MakeCaption(g, QStringLiteral("Centrální zastínění sekundárem v % průměru:"), 8, 114);
    SpinEdit1 = new QSpinBox(g);
    // Central obstruction as a whole percentage of the diameter, from 0 to 99.
    SpinEdit1->setRange(0, 99);
    SpinEdit1->setValue(0);
    SpinEdit1->setGeometry(Label37->x() + Label37->width() + 6, 114, 48, kEditHeight + 2);
    Label37->setBuddy(SpinEdit1);

    constexpr int w = 344;
    Label14 = MakeResult(g, kFocalRatioCaption, 8, 142, w);
    Label16 = MakeResult(g, kDawesCaption, 8, 158, w);
    Label15 = MakeResult(g, kExitPupilCaption, 8, 174, w);
    // A clickable label: a click opens the field view through Label36Click, as SpeedButton2 does.
    Label36 = new platform::ClickLabel(g);
    Label36->setText(kFieldCaption);
    Label36->setGeometry(8, 192, 310, kLabelHeight);
    Label36->setToolTip(kShowFieldHint);
    SpeedButton2 = MakeShowFieldButton(g, 331, 190, 19);
    Label18 = MakeResult(g, kMinMagnificationCaption, 8, 210, w);
    Label17 = MakeResult(g, kMaxMagnificationCaption, 8, 228, w);
    // The largest magnification depends on the quality list, so the result label points to it as
    // its buddy.
    Label17->setBuddy(ComboBox1);
    Label24 = MakeResult(g, kLunarCaption, 8, 246, w);
}

void TForm6::CreateMagnificationGroup()
{
    GroupBox2 = MakeGroup(Client(), QStringLiteral(" Zvětšení "), 365, 2, 370, 114);
    QWidget* g = GroupBox2;

    // Flat tabs like buttons, set close so that both captions fit the group's width whole.
    TabControl1 = MakeFlatTabs(
        g, {QStringLiteral("Z ohniskových vzdáleností"), QStringLiteral("Z průměru objektivu a výstupní pupily")},
        {"1px 1px", "margin-right: 1px", FlatTabs::Highlighted, false});
    TabControl1->setGeometry(3, 16, 364, 18);

    // Tab 0 in the upper row, tab 1 in the lower; Memo2 covers the row of the other tab.
    Label11 = MakeCaption(g, QStringLiteral("F (mm):"), 8, 40);
    Edit6 = MakeEdit(g, Label11, QStringLiteral("0"), 56, 40, 60);
    Label30 = MakeCaption(g, QStringLiteral("f (mm):"), 130, 40);
    Edit7 = MakeEdit(g, Label30, QStringLiteral("0"), 178, 40, 60);
    Label31 = MakeCaption(g, QStringLiteral("D (mm):"), 8, 67);
    Edit8 = MakeEdit(g, Label31, QStringLiteral("0"), 56, 67, 60);
    Label13 = MakeCaption(g, QStringLiteral("Průměr výstupní pupily (mm):"), 130, 67);
    Edit1 = MakeEdit(g, Label13, QStringLiteral("0"), 300, 67, 60);
    // Starts at the tab-0 height because tab 0 is the one selected, and the tab-1 inputs are
    // hidden just below.
    Memo2 = MakeMemo(g,
                     {"Menší rozdíly ve výsledcích těchto dvou výpočtů spočívají v ",
                      "zaokrouhlení velikosti výstupní pupily jen na 4 desetinná místa."},
                     true, 6, kMemoTopFocalLengths, 358, 27);
    for (QWidget* input : {static_cast<QWidget*>(Label31), static_cast<QWidget*>(Edit8), static_cast<QWidget*>(Label13),
                           static_cast<QWidget*>(Edit1)})
        input->hide();
    Label12 = MakeResult(g, kMagnificationCaption, 8, 94, 354);
}

void TForm6::CreateAiryGroup()
{
    GroupBox4 = MakeGroup(Client(), QStringLiteral(" Průměr Airyho disku a hloubka ostrosti "), 365, 119, 370, 147);
    QWidget* g = GroupBox4;

    Label26 = MakeCaption(g, QStringLiteral("D (mm):"), 8, 18);
    Edit5 = MakeEdit(g, Label26, QStringLiteral("0"), 56, 18, 60);
    Label27 = MakeCaption(g, QStringLiteral("Světelnost:"), 130, 18);
    Edit4 = MakeEdit(g, Label27, QStringLiteral("0"), 196, 18, 60);
    Label25 = MakeCaption(g, QStringLiteral("Vlnová délka světla (nm):"), 8, 44);
    // The default 590 agrees with the preset FormShow selects. The sorted list keeps the table's
    // order, so index 3 is the 590 nm entry.
    Edit13 = MakeEdit(g, Label25, QStringLiteral("590"), 154, 44, 40);
    ComboBox2 = new DropDownComboBox(g);
    ComboBox2->SetSorted(true);
    for (const WavelengthEntry& entry : kWavelengths)
        ComboBox2->AddItem(QString::fromUtf8(entry.text));
    ComboBox2->setGeometry(200, 43, 162, kEditHeight + 2);
    // The list has no caption bound to it, so it takes the caption's text as its accessible name.
    ComboBox2->setAccessibleName(Label25->text());

    constexpr int w = 354;
    Label28 = MakeResult(g, kAiryAngleCaption, 8, 72, w);
    Label29 = MakeResult(g, kAiryDiameterCaption, 8, 88, w);
    Label38 = MakeResult(g, kDepthTheoreticalCaption, 8, 108, w);
    Label39 = MakeResult(g, kDepthPracticalCaption, 8, 124, w);
}

void TForm6::CreateMagnitudeGroup()
{
    GroupBox3 = MakeGroup(Client(), QStringLiteral(" Mezní magnitudy "), 2, 269, 392, 147);
    QWidget* g = GroupBox3;

    // In this group Edit9 is the aperture and Edit2 the eye pupil. Edit3 below holds the limiting
    // magnitude seen by eye.
    MakeApertureAndPupilRow(g, &Label20, &Edit9, &Label19, &Edit2);
    Label23 = MakeCaption(g, QStringLiteral("Mezní okem viditelná magnituda (m):"), 8, 42);
    Edit3 = MakeEdit(g, Label23, QStringLiteral("6,5"), Label23->x() + Label23->width() + 6, 42, 50);

    Label21 = MakeResult(g, kTheoreticalCaption, 8, 68, 376);
    Label22 = MakeResult(g, kPracticalCaption, 8, 84, 376);
    Memo1 = MakeMemo(g,
                     {"Mezní okem viditelná magnituda je nejvyšší hodnota jasnosti ",
                      "(odhadem), kterou jste schopni za dané noci pozorovat svým okem ",
                      "(větš. kolem 6,5). Průměr oční pupily adapt. oka je přibližně 7,5 mm."},
                     false, 4, 102, 384, 41);
}

void TForm6::CreateLightGainGroup()
{
    GroupBox5 = MakeGroup(Client(), QStringLiteral(" Světelný zisk "), 397, 269, 338, 98);
    QWidget* g = GroupBox5;

    MakeApertureAndPupilRow(g, &Label32, &Edit10, &Label33, &Edit11);

    Label34 = MakeResult(g, kLightGainCaption, 8, 46, 322);
    // The note's blanks widen its white ground to both sides; what does not fit is blank.
    Label35 = new QLabel(QString(16, u' ') + QStringLiteral("Slouží k porovnání optických vlastností dalekohledů.") +
                             QString(14, u' '),
                         g);
    Label35->setAlignment(Qt::AlignCenter);
    Label35->setAutoFillBackground(true);
    QPalette palette = Label35->palette();
    palette.setColor(QPalette::Window, Qt::white);
    Label35->setPalette(palette);
    Label35->setGeometry(6, 70, 326, 18);
}

void TForm6::ConnectHandlers()
{
    using platform::OnChange;
    using platform::OnClick;
    using platform::OnUserChoice;

    // ComboBox1 shares ddaleditChange, since the quality factor enters the largest useful
    // magnification.
    OnUserChoice(Dalekohled, this, &TForm6::DalekohledChange);
    OnUserChoice(Okular, this, &TForm6::OkularChange);
    for (QLineEdit* edit : {ddaledit, fdaledit, fokedit, uheledit})
        OnChange(edit, this, &TForm6::ddaleditChange);
    OnUserChoice(ComboBox1, this, &TForm6::ddaleditChange);
    // A change of obstruction recomputes the magnitude and light-gain groups.
    platform::Connect(SpinEdit1, &QSpinBox::textChanged, this, &TForm6::SpinEdit1Change);
    OnClick(Label36, this, &TForm6::Label36Click);
    OnClick(SpeedButton2, this, &TForm6::SpeedButton2Click);

    platform::Connect(TabControl1, &QTabBar::currentChanged, this, &TForm6::TabControl1Change);
    for (QLineEdit* edit : {Edit6, Edit7})
        OnChange(edit, this, &TForm6::Edit6Change);
    for (QLineEdit* edit : {Edit8, Edit1})
        OnChange(edit, this, &TForm6::Edit1Change);

    for (QLineEdit* edit : {Edit9, Edit2, Edit3})
        OnChange(edit, this, &TForm6::Edit2Change);

    for (QLineEdit* edit : {Edit5, Edit4, Edit13})
        OnChange(edit, this, &TForm6::Edit5Change);
    OnUserChoice(ComboBox2, this, &TForm6::ComboBox2Change);
    // Called from DropDownComboBox::showPopup each time the list opens.
    ComboBox2->onDropDown = [this] { ComboBox2DropDown(); };

    for (QLineEdit* edit : {Edit10, Edit11})
        OnChange(edit, this, &TForm6::Edit10Change);

    // All sixteen numeric edits of the window share one key filter.
    for (QLineEdit* edit : {ddaledit, fdaledit, fokedit, uheledit, Edit6, Edit7, Edit8, Edit1, Edit9, Edit2, Edit3,
                            Edit5, Edit4, Edit13, Edit10, Edit11})
        platform::OnKeyPress(edit, this, &TForm6::ddaleditKeyPress);
}

void TForm6::FormCreate()
{
    platform::SetHintHidePause(kHintHidePause);
}

void TForm6::FormShow()
{
    Dalekohled->setFocus();
    // Presets only: no handler runs, so Edit13 keeps the wavelength chosen before.
    ComboBox1->SetItemIndex(1);
    ComboBox2->SetItemIndex(3);
    // A catalogue that cannot be read ends the show here, before the look-ups.
    catalogue::FillLists(catalogue::CatalogueKind::Telescopes, {Dalekohled});
    catalogue::FillLists(catalogue::CatalogueKind::Eyepieces, {Okular});
    // The telescope goes first, because its look-up also refreshes the magnification tab from F
    // and the eyepiece edit.
    DalekohledChange();
    OkularChange();
}

void TForm6::DalekohledChange()
{
    // The first two record fields go to D and F. The tab is then refreshed so that its copies of F
    // and f follow the new telescope.
    catalogue::LookUp(Dalekohled, catalogue::CatalogueKind::Telescopes, {ddaledit, fdaledit}, catalogue::Entry::AtOnce);
    TabControl1Change();
}

void TForm6::OkularChange()
{
    catalogue::LookUp(Okular, catalogue::CatalogueKind::Eyepieces, {fokedit, uheledit}, catalogue::Entry::AtOnce);
}

// Resets no label: a step that fails leaves its label as it was. D stays 0 for the later steps
// when it does not parse.
void TForm6::ddaleditChange()
{
    // Runs first, so the magnification tab reflects the main edits before the other results.
    TabControl1Change();

    double D = 0;
    optics::GuardedPassingOverflow([&] {
        // D is set before F is read, so a bad F still leaves a valid D for the Dawes,
        // magnification and lunar steps.
        D = common::FieldValue(ddaledit);
        const double F = common::FieldValue(fdaledit);
        Label14->setText(kFocalRatioCaption + QStringLiteral(" f/") + common::NumberText(optics::FocalRatio(F, D, 1)));
    });
    optics::GuardedPassingOverflow([&] {
        Label16->setText(kDawesCaption + u' ' + common::NumberText(optics::DawesLimit(D)) + QStringLiteral("''"));
    });
    optics::GuardedPassingOverflow([&] {
        const double f = common::FieldValue(fokedit);
        const double d = common::FieldValue(ddaledit);
        const double F = common::FieldValue(fdaledit);
        Label15->setText(kExitPupilCaption + u' ' + common::NumberText(optics::ExitPupil(f, d, F, 4)) +
                         QStringLiteral(" mm"));
    });
    optics::GuardedPassingOverflow([&] {
        // The quality factor comes from the selected index of ComboBox1, from 0 for good optics to
        // 2 for below-average optics.
        const double k = optics::OpticsQualityFactor(ComboBox1->currentIndex());
        Label17->setText(kMaxMagnificationCaption + u' ' + common::NumberText(optics::MaxUsefulMagnification(D, k)) +
                         u'x');
        Label18->setText(kMinMagnificationCaption + u' ' + common::NumberText(optics::MinUsefulMagnification(D)) +
                         u'x');
    });

    // Each copy that changes its edit recomputes that group.
    Edit9->setText(ddaledit->text());
    Edit5->setText(ddaledit->text());
    Edit10->setText(ddaledit->text());

    optics::GuardedPassingOverflow([&] {
        Label24->setText(kLunarCaption + u' ' + common::NumberText(optics::LunarDetail(D)) + QStringLiteral(" km"));
    });
    optics::GuardedPassingOverflow([&] {
        const double F = common::FieldValue(fdaledit);
        // The focal ratio goes into the Airy group's "Světelnost" edit, which then recomputes that
        // group.
        Edit4->setText(common::NumberText(optics::FocalRatio(F, D, 1)));
    });
    optics::GuardedPassingOverflow([&] {
        const double f = common::FieldValue(fokedit);
        const double u = common::FieldValue(uheledit);
        const double F = common::FieldValue(fdaledit);
        // Needs f, u and F together. A bad field in any of them leaves the field-of-view label as
        // it was.
        Label36->setText(kFieldCaption + u' ' + common::AngleText(optics::TelescopeFieldOfView(f, u, F)));
    });
}

void TForm6::ShowMethodInputs()
{
    // Only the current tab's four widgets are visible. The other tab's four are hidden so that
    // Memo2 can cover their row.
    const bool focalLengths = TabControl1->currentIndex() == 0;
    for (QWidget* input : {static_cast<QWidget*>(Label11), static_cast<QWidget*>(Edit6), static_cast<QWidget*>(Label30),
                           static_cast<QWidget*>(Edit7)})
        input->setVisible(focalLengths);
    for (QWidget* input : {static_cast<QWidget*>(Label13), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Label31),
                           static_cast<QWidget*>(Edit8)})
        input->setVisible(!focalLengths);
}

void TForm6::TabControl1Change()
{
    if (TabControl1->currentIndex() == 0) {
        // On tab 0 the note moves down to 65, over row 67, which holds the hidden tab-1 inputs. On
        // tab 1 it moves up to 38, over the tab-0 row at 40.
        Memo2->move(Memo2->x(), kMemoTopFocalLengths);
        ShowMethodInputs();
        Edit6->setText(fdaledit->text());
        Edit7->setText(fokedit->text());
        optics::GuardedPassingOverflow([&] {
            const double F = common::FieldValue(Edit6);
            const double f = common::FieldValue(Edit7);
            Label12->setText(kMagnificationCaption + u' ' + common::NumberText(optics::Magnification(F, f)) +
                             QStringLiteral(" x"));
            Edit6Change();
        });
    } else {
        Memo2->move(Memo2->x(), kMemoTopExitPupil);
        ShowMethodInputs();
        // The exit pupil is written with 4 decimals, the rounding that the note in Memo2 gives as
        // the cause of small differences between the two methods.
        Edit8->setText(ddaledit->text());
        optics::GuardedPassingOverflow([&] {
            const double f = common::FieldValue(fokedit);
            const double D = common::FieldValue(ddaledit);
            const double F = common::FieldValue(fdaledit);
            Edit1->setText(common::NumberText(optics::ExitPupil(f, D, F, 4)));
            Edit1Change();
        });
    }
}

void TForm6::Edit6Change()
{
    // Reset first, so a parse failure leaves the bare caption. It reads whichever pair of inputs
    // the current tab shows.
    Label12->setText(kMagnificationCaption);
    ShowMethodInputs();
    optics::GuardedPassingOverflow([&] {
        const bool focalLengths = TabControl1->currentIndex() == 0;
        const double a = common::FieldValue(focalLengths ? Edit6 : Edit8);
        const double b = common::FieldValue(focalLengths ? Edit7 : Edit1);
        Label12->setText(kMagnificationCaption + u' ' + common::NumberText(optics::Magnification(a, b)) +
                         QStringLiteral(" x"));
    });
}

// D over the exit pupil; a failure keeps the previous text.
void TForm6::Edit1Change()
{
    optics::GuardedPassingOverflow([&] {
        const double D = common::FieldValue(Edit8);
        const double p = common::FieldValue(Edit1);
        Label12->setText(kMagnificationCaption + u' ' + common::NumberText(optics::Magnification(D, p)) +
                         QStringLiteral(" x"));
    });
}

void TForm6::Edit2Change()
{
    Label21->setText(kTheoreticalCaption);
    Label22->setText(kPracticalCaption);
    optics::GuardedPassingOverflow([&] {
        const double m = common::FieldValue(Edit3);
        const double p = common::FieldValue(Edit2);
        const double D = common::FieldValue(Edit9);
        // The spin edit's text as a whole number, 0 when it is none.
        double s = 0;
        // A nested guard, so an unparsable spin text leaves s at 0 without skipping the magnitude
        // calculation.
        optics::GuardedPassingOverflow([&] { s = optics::ParseInteger(common::U16(SpinEdit1->cleanText())); });
        // The theoretical value feeds the practical one, so the two labels always come from the
        // same inputs.
        const double mt = optics::LimitingMagnitude(m, p, D, s);
        Label21->setText(kTheoreticalCaption + u' ' + common::NumberText(mt) + QStringLiteral(" m"));
        Label22->setText(kPracticalCaption + u' ' + common::NumberText(optics::PracticalLimitingMagnitude(mt)) +
                         QStringLiteral(" m"));
    });
}

void TForm6::SpinEdit1Change()
{
    Edit2Change();
    Edit10Change();
}

void TForm6::Edit5Change()
{
    // The colour follows the list's current item, not Edit13. A text with no matching prefix
    // leaves the colours as they were.
    const QString nanometres = ComboBox2->currentText().left(kWavelengthPrefix);
    for (const WavelengthEntry& entry : kWavelengths) {
        if (QString::fromUtf8(entry.text).left(kWavelengthPrefix) == nanometres) {
            SetListColours(ComboBox2, entry.font, entry.ground.isValid() ? entry.ground : WindowColour());
            break;
        }
    }

    Label28->setText(kAiryAngleCaption);
    Label29->setText(kAiryDiameterCaption);
    optics::GuardedPassingOverflow([&] {
        const double D = common::FieldValue(Edit5);
        const double nm = common::FieldValue(Edit13);
        Label28->setText(kAiryAngleCaption + u' ' + common::NumberText(optics::AiryDiskAngle(D, nm)) +
                         QStringLiteral("''"));
        // The focal ratio is read after the angle, so a bad Edit4 keeps the new angle but leaves
        // the diameter and both depths unchanged.
        const double N = common::FieldValue(Edit4);
        Label29->setText(kAiryDiameterCaption + u' ' + common::NumberText(optics::AiryDiskDiameter(N, nm)) +
                         QStringLiteral(" mm"));
        Label38->setText(kDepthTheoreticalCaption + u' ' +
                         common::NumberText(optics::DepthOfFocus(N, nm, optics::DepthOfFocusKind::Theoretical)) +
                         QStringLiteral(" mm"));
        Label39->setText(kDepthPracticalCaption + u' ' +
                         common::NumberText(optics::DepthOfFocus(N, nm, optics::DepthOfFocusKind::Practical)) +
                         QStringLiteral(" mm"));
    });
}

void TForm6::ComboBox2DropDown()
{
    // While the list is open, every entry shows black on the window colour. Edit5Change puts back
    // the colours of the selected wavelength.
    SetListColours(ComboBox2, Qt::black, WindowColour());
}

void TForm6::ComboBox2Change()
{
    // Only the three-digit nanometre prefix goes to the edit, for example "590".
    Edit13->setText(ComboBox2->currentText().left(kWavelengthPrefix));
}

void TForm6::Edit10Change()
{
    Label34->setText(kLightGainCaption);
    optics::GuardedPassingOverflow([&] {
        const double D = common::FieldValue(Edit10);
        const double p = common::FieldValue(Edit11);
        Label34->setText(kLightGainCaption + u' ' + common::NumberText(optics::LightGain(D, p)));
    });
}

void TForm6::SpeedButton2Click()
{
    Label36Click();
}

void TForm6::Label36Click()
{
    // showField may be unset, and the call is then skipped. F, f and u are passed as their raw
    // edit text.
    if (showField)
        showField(this, ViewerTab::Telescope, fdaledit->text(), fokedit->text(), uheledit->text());
}

bool TForm6::ddaleditKeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

} // namespace morvane
