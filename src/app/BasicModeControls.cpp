// The basic-mode window's controls: the menu bar, the eight groups in keyboard order, the buttons and
// the status bar, each control created together with its handlers.
#include "app/BasicModeWindow.h"

#include "app/BasicModeGroups.h"
#include "common/FieldText.h"
#include "common/GuidingVerdict.h"
#include "kit/Controls.h"
#include "platform/Icons.h"
#include "platform/KeyFilter.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace morvane {

namespace {

using Handler = void (TForm1::*)();
using KeyHandler = bool (TForm1::*)(char32_t);

// The key handlers of the fields; a field without one takes every character.
constexpr KeyHandler kNumericKeys = &TForm1::DdalEditKeyPress;
// Used for the degree fields of both declination rows (D1, D4) and for the minutes and seconds of
// the point-exposure row (D5, D6).
constexpr KeyHandler kSignedKeys = &TForm1::D1KeyPress;
// Used only for the minutes and seconds of the star-trail row, D2 and D3.
constexpr KeyHandler kDigitKeys = &TForm1::D2KeyPress;

// Each of these connects a control that the kit has built to the form's handlers and returns it.

// Every change of the field's text runs onChange; onKey, where given, decides on each typed
// character.
QLineEdit* WithChange(QLineEdit* edit, TForm1* form, Handler onChange, KeyHandler onKey)
{
    platform::OnChange(edit, form, onChange);
    // The eyepiece field of the image-size group and the two CCD pixel counts pass nullptr here,
    // so no key filter is attached to them; their changes still run onChange.
    if (onKey)
        platform::OnKeyPress(edit, form, onKey);
    return edit;
}

// The user's choice of an entry runs onChoice.
platform::ComboBox* WithChoice(platform::ComboBox* list, TForm1* form, Handler onChoice)
{
    platform::OnUserChoice(list, form, onChoice);
    return list;
}

// A click on the button or the result runs onClick.
template <class Control>
Control* WithClick(Control* control, TForm1* form, Handler onClick)
{
    // One template serves the push buttons and also the clickable result labels such as ZP and
    // ZorPole, as long as platform::OnClick accepts the control type.
    platform::OnClick(control, form, onClick);
    return control;
}

// Tabs on their first tab; a change of the tab runs onChange.
QTabBar* MakeTabs(QWidget* parent, const QStringList& captions, int x, int y, int w, TForm1* form, Handler onChange)
{
    // Flat, close-set tabs so that the three captions fit the group's width whole.
    QTabBar* tabs = MakeFlatTabs(parent, captions, {"1px 3px", "margin-right: 1px", FlatTabs::Highlighted, false});
    // Both callers give w = kMiddleW - 8 = 366, the group's width less 4 on each side. The bar is
    // 19 high from y 16, ending at 35, just above the hidden info line at 36.
    tabs->setGeometry(x, y, w, 19);
    // Connected once the tabs stand: adding the first tab is no change of the user's.
    platform::Connect(tabs, &QTabBar::currentChanged, form, onChange);
    return tabs;
}

// A button of the window's frame with its picture (none for a null icon).
QPushButton* MakeButton(QWidget* parent, const QIcon& icon, const QString& caption, int x, int y, int w, int h,
                        TForm1* form, Handler onClick)
{
    auto* button = new QPushButton(icon, caption, parent);
    button->setGeometry(x, y, w, h);
    platform::OnClick(button, form, onClick);
    return button;
}

QTimer* MakeTimer(QObject* parent, int interval, TForm1* form, Handler onTimer)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(interval);
    platform::OnTimer(timer, form, onTimer);
    return timer;
}

// Column geometry of the client area (1004 x 523).
constexpr int kLeftX = 4, kLeftW = 280;
// The left column spans 4 to 284, the middle 288 to 662 and the right 666 to 1000, leaving 4
// pixels between columns and at both edges of the 1004-wide client.
constexpr int kMiddleX = 288, kMiddleW = 374;
constexpr int kRightX = 666, kRightW = 334;
// 503 + 20 = 523, so the status bar ends on the client's bottom edge; the left and middle groups
// end at 501, two pixels above it.
constexpr int kStatusY = 503, kStatusH = 20;

} // namespace

TForm1::TForm1(QWidget* parent) : MainWindow(parent)
{
    setWindowTitle(MainWindowCaption(QStringLiteral("základní režim")));
    // The groups are laid out for an 8-point text, as the window's captions were drawn for.
    UseWindowFont(this);
    SetClientSize(1004, 523);

    CreateMenu({Mode::Basic,
                [this] { Konec1Click(); },
                [this] { Rozenvpoty1Click(); },
                /*chipsItem=*/true,
                {PopisprogramuIE1, Popisprogramuoffline1, Vzorce1, Npovdaonline1}});
    // Created in keyboard order: the groups, then the buttons.
    CreateTelescopeGroup();
    CreateExposureGroup();
    CreateImageSizeGroup();
    CreatePointExposureGroup();
    CreateCameraFieldGroup();
    CreateCcdGroup();
    CreateStarTrailGroup();
    CreateGuidingGroup();
    CreateButtons();
    // The bar spans x 0 to 662, under the left and middle columns only. The right column's buttons
    // reach down to 474 + 30 = 504 beside it, which a full-width bar starting at 503 would
    // overlap.
    const std::vector<QLabel*> panels =
        CreateStatusBar(QRect(0, kStatusY, kMiddleX + kMiddleW, kStatusH), 360,
                        {{kNoConstants, 180, Qt::AlignCenter}, {kScreenSizeCaption, 0, Qt::AlignCenter}});
    Panel1 = panels[0];
    Panel2 = panels[1];

    // Timer1 gets a 1 ms interval and is not started here; a QTimer fires only once it is started.
    Timer1 = MakeTimer(this, 1, this, &TForm1::Timer1Timer);

    // Esc presses the first cancel button in control order: the telescope group's reset.
    SetCancelButton(BitBtn9);
    onShow = [this] { FormShow(); };
    // Only the newly focused widget goes to FocusMoved. Qt passes null for it when focus leaves
    // the application's widgets, so FocusMoved is reached with null too.
    listening_.Listen(qApp, &QApplication::focusChanged,
                      [this](QWidget*, QWidget* now) { platform::GuardedPassingNothing([&] { FocusMoved(now); }); });
    StartMemoryTimer();
    // FormCreate runs last, after every control, handler, the cancel button and the focus listener
    // exist, so nothing it touches is still unbuilt.
    platform::GuardedPassingNothing([this] { FormCreate(); });
}

void TForm1::CreateTelescopeGroup()
{
    // At 501 high the group fills the left column from the top down to two pixels above the status
    // bar.
    GroupBox1 = MakeGroup(Client(), QStringLiteral(" Zadání hlavních parametrů "), kLeftX, 0, kLeftW, 501);
    QWidget* g = GroupBox1;
    // Edits start at x 218 and are 54 wide, so they end at 272, 8 pixels inside the 280-wide
    // group.
    constexpr int lx = 6, ex = 218, ew = 54;
    constexpr Handler change = &TForm1::DdalEditChange;

    Label11 = MakeLabel(g, QStringLiteral("Dalekohled:"), lx, 22 + kLabelDrop);
    // The list starts at x 78, right after its label, and is 218 + 54 - 78 = 194 wide, so that it
    // ends at 272 with the edits below.
    Dalekohled = WithChoice(MakeList(g, Label11, 78, 22, ex + ew - 78, QStringLiteral("Vyber dalekohled")), this,
                            &TForm1::DalekohledChange);
    Ddal = MakeLabel(g, QStringLiteral("Průměr objektivu D (mm):"), lx, 48 + kLabelDrop);
    DdalEdit =
        WithChange(MakeEdit(g, Ddal, QStringLiteral("0"), ex, 48, ew, kOwnValueHint), this, change, kNumericKeys);
    Fdal = MakeLabel(g, QStringLiteral("Ohnisková vzdálenost f (mm):"), lx, 70 + kLabelDrop);
    FdalEdit =
        WithChange(MakeEdit(g, Fdal, QStringLiteral("0"), ex, 70, ew, kOwnValueHint), this, change, kNumericKeys);

    Label8 = MakeLabel(g, QStringLiteral("Okulár:"), lx, 104 + kLabelDrop);
    Okular = WithChoice(MakeList(g, Label8, 78, 104, ex + ew - 78, QStringLiteral("Vyber okulár")), this,
                        &TForm1::OkularChange);
    Fok = MakeLabel(g, QStringLiteral("Ohnisková vzdálenost okuláru f (mm):"), lx, 130 + kLabelDrop);
    FokEdit = WithChange(MakeEdit(g, Fok, QStringLiteral("0"), ex, 130, ew, kOwnValueHint), this, change, kNumericKeys);
    Uhel = MakeLabel(g, QStringLiteral("Zorný úhel okuláru (°):"), lx, 152 + kLabelDrop);
    UhelEdit =
        WithChange(MakeEdit(g, Uhel, QStringLiteral("0"), ex, 152, ew, kOwnValueHint), this, change, kNumericKeys);

    BitBtn9 = WithClick(MakeResetButton(g, kLeftW - 25, 190), this, &TForm1::BitBtn9Click);

    // The results, a line each in the order of their table.
    constexpr int ry = 192, step = 26, rw = kLeftW - 2 * lx;
    using Line = basicmode::TelescopeLine;
    // Each result row is placed by its enum value: a line of value 2 sits at 192 + 2 * 26 = 244.
    // The caption also comes from the line, so row order and captions both follow the enum.
    const auto y = [&](Line line) { return ry + static_cast<int>(line) * step; };
    const auto result = [&](Line line, int w) { return MakeResult(g, basicmode::Caption(line), lx, y(line), w); };
    // rw is 280 - 12 = 268. This line and the true-field line are 24 shorter, ending at x 250,
    // clear of the buttons placed at x 255.
    Svetelnost = result(Line::FocalRatio, rw - 24);
    Zvetseni = result(Line::Magnification, rw);
    Max = result(Line::ResolvingPower, rw);
    ZP = WithClick(MakeClickResult(g, basicmode::Caption(Line::TrueField), lx, y(Line::TrueField), rw - 24), this,
                   &TForm1::ZPClick);
    // The show-field button sits one pixel above the true-field row, at the same x as the reset
    // button above it.
    SpeedButton1 =
        WithClick(MakeShowFieldButton(g, kLeftW - 25, y(Line::TrueField) - 1), this, &TForm1::SpeedButton1Click);
    VP = result(Line::ExitPupil, rw);
    Maxroz = result(Line::LargestUsefulMagnification, rw);
    Minroz = result(Line::SmallestUsefulMagnification, rw);
    Tmag = result(Line::TheoreticalMagnitude, rw);
    Pmag = result(Line::PracticalMagnitude, rw);
    Mesic = result(Line::LunarDetail, rw);
    // The cast gives the list one element type; it compiles only because MakeClickResult's result
    // derives from QLabel, so the clickable field turns red like the rest.
    for (QLabel* result : {Svetelnost, Zvetseni, Max, static_cast<QLabel*>(ZP), VP, Maxroz, Minroz, Tmag, Pmag, Mesic})
        SetRed(result);
}

void TForm1::CreateExposureGroup()
{
    // At 183 high the group ends at 183; the image-size group starts two pixels lower at 185.
    GroupBox2 = MakeGroup(Client(), QStringLiteral(" Výpočet expozičního času "), kMiddleX, 0, kMiddleW, 183);
    QWidget* g = GroupBox2;
    // ex2 = 264 is a second edit column for the focal-length rows, and rw = 374 - 16 - 26 = 332
    // leaves room for the reset button at the right.
    constexpr int lx = 8, ex = 152, ex2 = 264, ew = 50, rw = kMiddleW - 2 * lx - 26;
    constexpr Handler change = &TForm1::JasEditChange;

    TabControl1 = MakeTabs(g,
                           {QStringLiteral("Objektiv fotoaparátu"), QStringLiteral("Objektiv dalekohledu"),
                            QStringLiteral("Afokální konfigurace")},
                           4, 16, kMiddleW - 8, this, &TForm1::TabControl1Change);
    Info = MakeBoldLabel(g, QStringLiteral("D = mm, F = mm, f(okuláru) = mm"), lx, 36, kMiddleW - 2 * lx);
    Info->hide();

    Jas = MakeLabel(g, QStringLiteral("Poměrná jasnost objektu:"), lx, 53 + kLabelDrop);
    // The brightness field is wider: catalogue values such as 0,00000251 and 1096,478 show whole.
    constexpr int jw = 72;
    JasEdit = WithChange(MakeEdit(g, Jas, QStringLiteral("0"), ex, 53, jw, kOwnValueHint), this, change, kNumericKeys);
    // The list starts at 152 + 72 + 6 = 230 and is 374 - 8 - 230 = 136 wide, ending 8 pixels
    // inside the group; it has no buddy label.
    Jasnosti =
        WithChoice(MakeList(g, nullptr, ex + jw + 6, 53, kMiddleW - lx - (ex + jw + 6), QStringLiteral("Vyber objekt")),
                   this, &TForm1::JasnostiChange);
    ASA = MakeLabel(g, QStringLiteral("Citlivost filmu (ASA):"), lx, 74 + kLabelDrop);
    ASAEdit = WithChange(MakeEdit(g, ASA, QStringLiteral("0"), ex, 74, ew, kValueHint), this, change, kNumericKeys);
    clona = MakeLabel(g, QStringLiteral("Clonové číslo:"), lx, 95 + kLabelDrop);
    ClonaEdit = WithChange(MakeEdit(g, clona, QStringLiteral("0"), ex, 95, ew, kValueHint), this, change, kNumericKeys);
    // This label shares row 95 with the aperture label and starts hidden, as do its field and the
    // camera-lens pair below, so at first only the aperture row shows there.
    Fok2 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. okuláru (mm):"), lx, 95 + kLabelDrop);
    FokEdit2 = WithChange(MakeEdit(g, Fok2, QStringLiteral("0"), ex2, 95, ew, kValueHint), this, change, kNumericKeys);
    Ffot = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 116 + kLabelDrop);
    FfotEdit = WithChange(MakeEdit(g, Ffot, QStringLiteral("0"), ex2, 116, ew, kValueHint), this, change, kNumericKeys);
    for (QWidget* w : {static_cast<QWidget*>(Fok2), static_cast<QWidget*>(FokEdit2), static_cast<QWidget*>(Ffot),
                       static_cast<QWidget*>(FfotEdit)})
        w->hide();

    // The three result lines sit 14 apart at 138, 152 and 166; the first starts hidden, so only
    // the exposure and recommendation lines show at first.
    Svet = MakeResult(g, QStringLiteral("Světelnost:"), lx, 138, rw);
    Svet->hide();
    Exp = MakeResult(g, common::OpticsText(optics::kExposureCaption), lx, 152, rw);
    Dopor = MakeResult(g, common::OpticsText(optics::kRecommendationCaption), lx, 166, rw);
    BitBtn3 = WithClick(MakeResetButton(g, kMiddleW - 25, 160), this, &TForm1::BitBtn3Click);
}

void TForm1::CreateImageSizeGroup()
{
    // The group ends at 185 + 155 = 340, two pixels above the point-exposure group at 342.
    GroupBox4 = MakeGroup(Client(), QStringLiteral(" Rozměr obrazu objektu na negativu pořízeném "), kMiddleX, 185,
                          kMiddleW, 155);
    QWidget* g = GroupBox4;
    constexpr int lx = 8, ex = 264, ew = 50;
    constexpr Handler change = &TForm1::RozmerEditChange;

    TabControl2 = MakeTabs(
        g, {QStringLiteral("Fotoaparátem"), QStringLiteral("Dalekohledem"), QStringLiteral("Afokální konfigurací")}, 4,
        16, kMiddleW - 8, this, &TForm1::TabControl2Change);
    info2 = MakeBoldLabel(g, QStringLiteral("D = mm"), lx, 36, kMiddleW - 2 * lx);
    info2->hide();

    Label9 = MakeLabel(g, QStringLiteral("Úhlový rozměr objektu na obloze ( ' ):"), lx, 53 + kLabelDrop);
    RozmerEdit =
        WithChange(MakeEdit(g, Label9, QStringLiteral("0"), ex, 53, ew, kOwnValueHint), this, change, kNumericKeys);
    Objekt = WithChoice(MakeList(g, nullptr, lx, 74, ex + ew - lx, QStringLiteral("Vyber objekt")), this,
                        &TForm1::ObjektChange);
    Label12 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 95 + kLabelDrop);
    FfotEdit3 =
        WithChange(MakeEdit(g, Label12, QStringLiteral("0"), ex, 95, ew, kValueHint), this, change, kNumericKeys);
    Label29 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. okuláru (mm):"), lx, 116 + kLabelDrop);
    // The eyepiece field takes every character.
    ffokedit3 = WithChange(MakeEdit(g, Label29, QStringLiteral("0"), ex, 116, ew), this, change, nullptr);
    Label29->hide();
    ffokedit3->hide();

    Rozmer = MakeResult(g, QStringLiteral("Rozměr:"), lx, 138, kMiddleW - 2 * lx - 26);
    BitBtn4 = WithClick(MakeResetButton(g, kMiddleW - 25, 134), this, &TForm1::BitBtn4Click);
}

void TForm1::CreatePointExposureGroup()
{
    // 342 + 78 = 420, two pixels above the camera-field group at 422.
    GroupBox8 = MakeGroup(Client(), QStringLiteral(" Maximální délka expozice pro bodové zobrazení "), kMiddleX, 342,
                          kMiddleW, 78);
    QWidget* g = GroupBox8;
    constexpr int lx = 8, ex = 264, ew = 50;
    constexpr Handler change = &TForm1::D4Change;

    // The loop below connects D4, D5 and D6 right after this call, so the call must leave those
    // members set.
    MakeDeclinationRow(g, lx, 70, 16, kDeclinationHint, {Label20, D4, Label27, D5, Label28, D6, Label30});
    // Degrees, minutes and seconds all take "-" in place of the comma.
    for (QLineEdit* field : {D4, D5, D6})
        WithChange(field, this, change, kSignedKeys);
    Label26 = MakeLabel(g, QStringLiteral("Ohnisková vzdálenost použitého objektivu (mm):"), lx, 37 + kLabelDrop);
    // This field sits at 288, 24 to the right of the group's edit column, and ends at 338, still
    // left of the reset button at 349.
    F = WithChange(MakeEdit(g, Label26, QStringLiteral("0"), ex + 24, 37, ew, kValueHint), this, change, kNumericKeys);
    Label31 = MakeResult(g, common::OpticsText(optics::kExposureCaption), lx, 60, kMiddleW - 2 * lx - 26);
    BitBtn2 = WithClick(MakeResetButton(g, kMiddleW - 25, 57), this, &TForm1::BitBtn2Click);
}

void TForm1::CreateCameraFieldGroup()
{
    // 422 + 79 = 501, the same bottom as the left column.
    GroupBox5 = MakeGroup(Client(), QStringLiteral(" Zorné pole objektivu fotoaparátu "), kMiddleX, 422, kMiddleW, 79);
    QWidget* g = GroupBox5;
    constexpr int lx = 8, ex = 264, ew = 50;
    constexpr Handler change = &TForm1::FF1Change;

    Label13 = MakeLabel(g, QStringLiteral("Formát filmu (mm x mm):"), lx, 16 + kLabelDrop);
    // The two format fields are 36 wide at 154 and 202, with the "x" label at 193 between them;
    // the film list fills 244 to 366.
    FF1 = WithChange(MakeEdit(g, Label13, QStringLiteral("0"), 154, 16, 36, kOwnValueHint), this, change, kNumericKeys);
    Label14 = MakeLabel(g, QStringLiteral("x"), 193, 16 + kLabelDrop);
    FF2 = WithChange(MakeEdit(g, nullptr, QStringLiteral("0"), 202, 16, 36, kOwnValueHint), this, change, kNumericKeys);
    Film = WithChoice(MakeList(g, nullptr, 244, 16, kMiddleW - lx - 244, QStringLiteral("Vyber druh filmu")), this,
                      &TForm1::FilmChange);
    Label10 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 37 + kLabelDrop);
    FfotEdit4 =
        WithChange(MakeEdit(g, Label10, QStringLiteral("0"), ex, 37, ew, kValueHint), this, change, kNumericKeys);
    // 374 - 16 - 48 = 310 wide, ending at 318, which leaves room beside it for the show-field
    // button at 328 and the reset button at 349.
    ZorPole = WithClick(MakeClickResult(g, QStringLiteral("Zorné pole:"), lx, 60, kMiddleW - 2 * lx - 48), this,
                        &TForm1::ZorPoleClick);
    SpeedButton2 = WithClick(MakeShowFieldButton(g, kMiddleW - 46, 58), this, &TForm1::SpeedButton2Click);
    BitBtn6 = WithClick(MakeResetButton(g, kMiddleW - 25, 58), this, &TForm1::BitBtn6Click);
}

void TForm1::CreateCcdGroup()
{
    // At 140 high the group ends four pixels above the star-trail group at 144.
    GroupBox7 = MakeGroup(Client(), QStringLiteral(" CCD "), kRightX, 0, kRightW, 140);
    QWidget* g = GroupBox7;
    // ex2 = 204 + 50 + 14 = 268 puts the second field of each pair 14 pixels after the end of the
    // first, with the "x" label at 258 between them.
    constexpr int lx = 8, ex = 204, ew = 50, ex2 = ex + ew + 14;
    constexpr Handler change = &TForm1::CCD1Change;

    Label15 = MakeLabel(g, QStringLiteral("Výběr CCD:"), lx, 17 + kLabelDrop);
    CCD = WithChoice(MakeList(g, Label15, 80, 17, kRightW - lx - 80, QStringLiteral("Vyber CCD čip")), this,
                     &TForm1::CCDChange);
    Label21 = MakeLabel(g, QStringLiteral("Rozměry CCD čipu (mm):"), lx, 40 + kLabelDrop);
    CCD1 = WithChange(MakeEdit(g, Label21, QStringLiteral("0"), ex, 40, ew, kOwnValueHint), this, change, kNumericKeys);
    Label22 = MakeLabel(g, QStringLiteral("x"), ex + ew + 4, 40 + kLabelDrop);
    CCD2 =
        WithChange(MakeEdit(g, nullptr, QStringLiteral("0"), ex2, 40, ew, kOwnValueHint), this, change, kNumericKeys);
    // The pixel counts take every character.
    Label23 = MakeLabel(g, QStringLiteral("Rozlišení CCD čipu (px):"), lx, 62 + kLabelDrop);
    // Both pixel counts still run CCD1Change on every change of their text.
    CCD3 = WithChange(MakeEdit(g, Label23, QStringLiteral("0"), ex, 62, ew, kOwnValueHint), this, change, nullptr);
    Label24 = MakeLabel(g, QStringLiteral("x"), ex + ew + 4, 62 + kLabelDrop);
    CCD4 = WithChange(MakeEdit(g, nullptr, QStringLiteral("0"), ex2, 62, ew, kOwnValueHint), this, change, nullptr);
    Label25 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu (mm):"), lx, 84 + kLabelDrop);
    FobjEdit =
        WithChange(MakeEdit(g, Label25, QStringLiteral("0"), ex, 84, ew, kValueHint), this, change, kNumericKeys);
    UhlZvetseni = MakeResult(g, QStringLiteral("Úhlové zvětšení na pixel:"), lx, 107, kRightW - 2 * lx - 26);
    // 334 - 16 - 48 = 270 wide, so the field ends at 278, before the show-field button at 288 and
    // the reset button at 309.
    ZorPole2 = WithClick(MakeClickResult(g, QStringLiteral("Zorné pole:"), lx, 122, kRightW - 2 * lx - 48), this,
                         &TForm1::ZorPole2Click);
    SpeedButton3 = WithClick(MakeShowFieldButton(g, kRightW - 46, 120), this, &TForm1::SpeedButton3Click);
    BitBtn5 = WithClick(MakeResetButton(g, kRightW - 25, 120), this, &TForm1::BitBtn5Click);
}

void TForm1::CreateStarTrailGroup()
{
    // 144 + 104 = 248, four pixels above the guiding group at 252.
    GroupBox3 =
        MakeGroup(Client(), QStringLiteral(" Dráha hvězdy na nepointované fotografii "), kRightX, 144, kRightW, 104);
    QWidget* g = GroupBox3;
    constexpr int lx = 8, ex = 276, ew = 50;
    constexpr Handler change = &TForm1::D1Change;

    MakeDeclinationRow(g, lx, 70, 17, kDeclinationHint, {Label1, D1, Label2, D2, Label3, D3, Label4});
    // Degrees take "-" in place of the comma, minutes and seconds digits only.
    WithChange(D1, this, change, kSignedKeys);
    for (QLineEdit* field : {D2, D3})
        WithChange(field, this, change, kDigitKeys);
    Label6 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 40 + kLabelDrop);
    FfotEdit2 =
        WithChange(MakeEdit(g, Label6, QStringLiteral("0"), ex, 40, ew, kValueHint), this, change, kNumericKeys);
    Label5 = MakeLabel(g, QStringLiteral("Čas expozice (s):"), lx, 62 + kLabelDrop);
    CasEdit = WithChange(MakeEdit(g, Label5, QStringLiteral("0"), ex, 62, ew, kValueHint), this, change, kNumericKeys);
    Draha = MakeResult(g, common::kStarTrailCaption, lx, 86, kRightW - 2 * lx - 26);
    BitBtn7 = WithClick(MakeResetButton(g, kRightW - 25, 84), this, &TForm1::BitBtn7Click);
}

void TForm1::CreateGuidingGroup()
{
    // 252 + 178 = 430, eight pixels above the mode button at 438.
    GroupBox6 =
        MakeGroup(Client(), QStringLiteral(" Tolerance při pointování point. okulárem "), kRightX, 252, kRightW, 178);
    QWidget* g = GroupBox6;
    // The edits are 334 - 8 - 284 = 42 wide, so they end 8 pixels inside the group.
    constexpr int lx = 8, ex = 284, ew = kRightW - lx - 284;
    constexpr Handler change = &TForm1::CtverecEditChange;

    // The runs of spaces are kept as given and shape the text in the 322-wide memo from x 4. The
    // memo covers 17 to 67, above the first field row at 70.
    Memo1 = MakeFlatMemo(g,
                         {"        Tolerance   je   uvedena  v  násobcích velikosti",
                          "         záměrného čtverce.  O tento  násobek může",
                          "        hvězda maximálně vyjet ze záměrného čtverce."},
                         lx - 4, 17, kRightW - 2 * lx + 4, 50);

    Label16 = MakeLabel(g, QStringLiteral("Rozměr zám. čtverce v pointačním okuláru (mm):"), lx, 70 + kLabelDrop);
    // Unlike the other fields this one starts at 0,2, written with a decimal comma.
    CtverecEdit =
        WithChange(MakeEdit(g, Label16, QStringLiteral("0,2"), ex, 70, ew, kValueHint), this, change, kNumericKeys);
    Label17 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. pointačního dalekohledu (mm):"), lx, 92 + kLabelDrop);
    PointEdit =
        WithChange(MakeEdit(g, Label17, QStringLiteral("0"), ex, 92, ew, kValueHint), this, change, kNumericKeys);
    Label18 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. fotografujícího objektivu (mm):"), lx, 114 + kLabelDrop);
    FfotEdit5 =
        WithChange(MakeEdit(g, Label18, QStringLiteral("0"), ex, 114, ew, kValueHint), this, change, kNumericKeys);
    Tolerance = MakeResult(g, QStringLiteral("Tolerance:"), lx, 139, kRightW - 2 * lx - 26);
    BitBtn8 = WithClick(MakeResetButton(g, kRightW - 25, 137), this, &TForm1::BitBtn8Click);

    // The verdict label comes from a shared helper. Here it is only placed on the group's last row
    // at 157, 318 wide, and centred.
    Potvrzeni = common::MakeGuidingVerdict(g);
    Potvrzeni->setGeometry(lx, 157, kRightW - 2 * lx, kLabelHeight);
    Potvrzeni->setAlignment(Qt::AlignCenter);
}

void TForm1::CreateButtons()
{
    // This button runs the same handler as the mode entry passed to CreateMenu, and it fills the
    // right column's width at y 438.
    BitBtn10 = MakeButton(Client(), platform::StandardIcon(QStyle::SP_ArrowRight),
                          QStringLiteral("Přepnout do rozšířeného režimu"), kRightX, 438, kRightW, 30, this,
                          &TForm1::Rozenvpoty1Click);
    BitBtn10->setToolTip(QStringLiteral("Přepne na režim rozšířených výpočtů"));
    // The row below divides 666 to 1000 into three buttons of 110, 130 and 86 pixels with 4-pixel
    // gaps: 666 to 776, 780 to 910 and 914 to 1000.
    BitBtn12 = MakeButton(Client(), platform::StandardIcon(QStyle::SP_MessageBoxInformation),
                          QStringLiteral("O aplikaci ..."), kRightX, 474, 110, 30, this, &TForm1::Oaplikaci1Click);
    BitBtn11 = MakeButton(Client(), platform::StandardIcon(QStyle::SP_DirIcon), QStringLiteral("Správa databází"),
                          kRightX + 114, 474, 130, 30, this, &TForm1::Dalekohledy1Click);
    // A null QIcon leaves this button without a picture; the & in its caption makes K its
    // mnemonic, so Alt+K presses it.
    BitBtn1 = MakeButton(Client(), QIcon(), QStringLiteral("&Konec"), kRightX + 248, 474, kRightW - 248, 30, this,
                         &TForm1::BitBtn1Click);
}

} // namespace morvane
