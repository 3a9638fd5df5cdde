// The basic-mode window's controls: the menu, the eight groups in keyboard order, the buttons and
// the status bar, each control created together with its handlers.
#include "app/BasicModeWindow.h"

#include "common/ProductAddresses.h"
#include "kit/Controls.h"
#include "platform/Icons.h"
#include "platform/KeyFilter.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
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
constexpr KeyHandler kSignedKeys = &TForm1::D1KeyPress;
constexpr KeyHandler kDigitKeys = &TForm1::D2KeyPress;

const QString kOwnValueHint = QStringLiteral("Zde můžete zadat vlastní hodnotu");
const QString kValueHint = QStringLiteral("Zadejte hodnotu");
const QString kDeclinationHint = QStringLiteral("Zadejte deklinaci od -90° do 90°");

// The kit's builders, each control connected to its handlers as it is created.

// An input field with its caption label as buddy; the label stands left of it in the same row.
// Every change of its text runs onChange; onKey, where given, decides on each typed character.
QLineEdit* MakeEdit(QWidget* parent, QLabel* caption, const QString& text, int x, int y, int w, const QString& hint,
                    TForm1* form, Handler onChange, KeyHandler onKey)
{
    QLineEdit* edit = morvane::MakeEdit(parent, caption, text, x, y, w, hint);
    platform::OnChange(edit, form, onChange);
    if (onKey)
        platform::OnKeyPress(edit, form, onKey);
    return edit;
}

// A sorted list that takes no typing; the user's choice of an entry runs onChoice.
platform::ComboBox* MakeList(QWidget* parent, QLabel* caption, int x, int y, int w, const QString& hint, TForm1* form,
                             Handler onChoice)
{
    platform::ComboBox* list = morvane::MakeList(parent, caption, x, y, w, hint);
    platform::OnUserChoice(list, form, onChoice);
    return list;
}

// The small reset button of a group ("Vynulovat pole").
QToolButton* MakeResetButton(QWidget* parent, int x, int y, TForm1* form, Handler onClick)
{
    QToolButton* button = morvane::MakeResetButton(parent, x, y);
    platform::OnClick(button, form, onClick);
    return button;
}

// The flat button beside a field-of-view result that shows the field.
QToolButton* MakeShowFieldButton(QWidget* parent, int x, int y, TForm1* form, Handler onClick)
{
    QToolButton* button = morvane::MakeShowFieldButton(parent, x, y);
    platform::OnClick(button, form, onClick);
    return button;
}

// A field-of-view result: a click on it shows the field.
platform::ClickLabel* MakeClickResult(QWidget* parent, const QString& text, int x, int y, int w, TForm1* form,
                                      Handler onClick)
{
    platform::ClickLabel* label = morvane::MakeClickResult(parent, text, x, y, w);
    platform::OnClick(label, form, onClick);
    return label;
}

// Tabs on their first tab; a change of the tab runs onChange.
QTabBar* MakeTabs(QWidget* parent, std::initializer_list<QString> captions, int x, int y, int w, TForm1* form,
                  Handler onChange)
{
    auto* tabs = new QTabBar(parent);
    // Flat, close-set tabs so that the three captions fit the group's width whole.
    tabs->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 1px 3px; margin-right: 1px; background: palette(button); }"
                       "QTabBar::tab:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setUsesScrollButtons(false);
    tabs->setElideMode(Qt::ElideNone);
    for (const QString& caption : captions)
        tabs->addTab(caption);
    tabs->setGeometry(x, y, w, 19);
    tabs->setCurrentIndex(0);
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

// An item of a menu or of the menu bar with its picture and shortcut (none for a null icon or an
// empty sequence).
QAction* MakeItem(QWidget* menu, const QIcon& icon, const QString& caption, const QKeySequence& shortcut, TForm1* form,
                  Handler onTrigger)
{
    QAction* item = menu->addAction(icon, caption);
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    platform::OnTrigger(item, form, onTrigger);
    return item;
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
constexpr int kMiddleX = 288, kMiddleW = 374;
constexpr int kRightX = 666, kRightW = 334;
constexpr int kStatusY = 503, kStatusH = 20;

} // namespace

TForm1::TForm1(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Morvane 1.4 (základní režim)"));
    // The groups are laid out for an 8-point text, as the window's captions were drawn for.
    UseWindowFont(this);
    SetClientSize(1004, 523);

    CreateMenu();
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
    CreateStatusBar();

    Timer1 = MakeTimer(this, 1, this, &TForm1::Timer1Timer);
    Pamet = MakeTimer(this, 60000, this, &TForm1::PametTimer);

    // Esc presses the first cancel button in control order: the telescope group's reset.
    SetCancelButton(BitBtn9);
    onShow = [this] { FormShow(); };
    listening_.Listen(qApp, &QApplication::focusChanged,
                      [this](QWidget*, QWidget* now) { platform::GuardedPassingNothing([&] { FocusMoved(now); }); });
    Pamet->start();
    platform::GuardedPassingNothing([this] { FormCreate(); });
}

void TForm1::CreateMenu()
{
    QMenuBar* bar = menuBar();
    const QIcon none;
    const QKeySequence noKey;

    Soubor1 = bar->addMenu(QStringLiteral("Soubor"));
    Konec1 = MakeItem(Soubor1, platform::StandardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Konec"),
                      QKeySequence(Qt::ALT | Qt::Key_F4), this, &TForm1::Konec1Click);

    Sprvadatabz1 = bar->addMenu(QStringLiteral("Správa databází"));
    Dalekohledy1 = MakeItem(Sprvadatabz1, none, QStringLiteral("Dalekohledy"), QKeySequence(Qt::Key_F2), this,
                            &TForm1::Dalekohledy1Click);
    Okulry1 =
        MakeItem(Sprvadatabz1, none, QStringLiteral("Okuláry"), QKeySequence(Qt::Key_F3), this, &TForm1::Okulry1Click);
    Jasnostiobjekt1 = MakeItem(Sprvadatabz1, none, QStringLiteral("Jasnosti objektů"), QKeySequence(Qt::Key_F4), this,
                               &TForm1::Jasnostiobjekt1Click);
    Rozmryobjekt1 = MakeItem(Sprvadatabz1, none, QStringLiteral("Rozměry objektů"), QKeySequence(Qt::Key_F5), this,
                             &TForm1::Rozmryobjekt1Click);
    Formtyfilm1 = MakeItem(Sprvadatabz1, none, QStringLiteral("Formáty filmů"), QKeySequence(Qt::Key_F6), this,
                           &TForm1::Formtyfilm1Click);
    CCDipy1 =
        MakeItem(Sprvadatabz1, none, QStringLiteral("CCD čipy"), QKeySequence(Qt::Key_F7), this, &TForm1::CCDipy1Click);

    Reim1 = bar->addMenu(QStringLiteral("Režim"));
    Zkladnvpoty1 = Reim1->addAction(QStringLiteral("Základní výpočty"));
    Zkladnvpoty1->setShortcut(QKeySequence(Qt::Key_F8));
    // The check marks this window's own mode; it never changes.
    Zkladnvpoty1->setCheckable(true);
    Zkladnvpoty1->setChecked(true);
    connect(Zkladnvpoty1, &QAction::triggered, Zkladnvpoty1, [item = Zkladnvpoty1] { item->setChecked(true); });
    Rozenvpoty1 = MakeItem(Reim1, none, QStringLiteral("Rozšířené výpočty"), QKeySequence(Qt::Key_F9), this,
                           &TForm1::Rozenvpoty1Click);

    Vpoty1 = MakeItem(bar, none, QStringLiteral("Nastavení..."), noKey, this, &TForm1::Vpoty1Click);

    Npovda1 = bar->addMenu(QStringLiteral("Nápověda"));
    Oaplikaci1 = MakeItem(Npovda1, platform::StandardIcon(QStyle::SP_MessageBoxInformation),
                          QStringLiteral("O aplikaci ..."), QKeySequence(Qt::Key_F1), this, &TForm1::Oaplikaci1Click);
    PopisprogramuIE1 =
        Npovda1->addMenu(platform::StandardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("Manuál (offline)"));
    Index1 = MakeItem(PopisprogramuIE1, platform::StandardIcon(QStyle::SP_FileDialogListView), QStringLiteral("Index"),
                      noKey, this, &TForm1::Index1Click);
    Popisprogramuoffline1 =
        MakeItem(PopisprogramuIE1, platform::StandardIcon(QStyle::SP_FileIcon), QStringLiteral("Popis programu"), noKey,
                 this, &TForm1::Popisprogramuoffline1Click);
    Vzorce1 = MakeItem(PopisprogramuIE1, platform::StandardIcon(QStyle::SP_FileDialogDetailedView),
                       QStringLiteral("Výpočetní vzorce"), noKey, this, &TForm1::Vzorce1Click);
    Oaplikaci2 = MakeItem(PopisprogramuIE1, platform::StandardIcon(QStyle::SP_MessageBoxInformation),
                          QStringLiteral("O aplikaci ..."), noKey, this, &TForm1::Oaplikaci2Click);
    Npovdaonline1 =
        Npovda1->addMenu(platform::StandardIcon(QStyle::SP_DriveNetIcon), QStringLiteral("WWW stránky (online)"));
    wwwmorvane1 = MakeItem(Npovdaonline1, platform::StandardIcon(QStyle::SP_DirHomeIcon), common::ProductWebAddress(),
                           noKey, this, &TForm1::wwwmorvane1Click);
    Aktualizaceonline1 =
        MakeItem(Npovda1, platform::StandardIcon(QStyle::SP_BrowserReload), QStringLiteral("Aktualizace (online)"),
                 noKey, this, &TForm1::Aktualizaceonline1Click);
    Email1 = MakeItem(Npovda1, platform::StandardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("E-mail"), noKey,
                      this, &TForm1::Email1Click);
}

void TForm1::CreateTelescopeGroup()
{
    GroupBox1 = MakeGroup(Client(), QStringLiteral(" Zadání hlavních parametrů "), kLeftX, 0, kLeftW, 501);
    QWidget* g = GroupBox1;
    constexpr int lx = 6, ex = 218, ew = 54;
    constexpr Handler change = &TForm1::DdalEditChange;

    Label11 = MakeLabel(g, QStringLiteral("Dalekohled:"), lx, 22 + kLabelDrop);
    Dalekohled =
        MakeList(g, Label11, 78, 22, ex + ew - 78, QStringLiteral("Vyber dalekohled"), this, &TForm1::DalekohledChange);
    Ddal = MakeLabel(g, QStringLiteral("Průměr objektivu D (mm):"), lx, 48 + kLabelDrop);
    DdalEdit = MakeEdit(g, Ddal, QStringLiteral("0"), ex, 48, ew, kOwnValueHint, this, change, kNumericKeys);
    Fdal = MakeLabel(g, QStringLiteral("Ohnisková vzdálenost f (mm):"), lx, 70 + kLabelDrop);
    FdalEdit = MakeEdit(g, Fdal, QStringLiteral("0"), ex, 70, ew, kOwnValueHint, this, change, kNumericKeys);

    Label8 = MakeLabel(g, QStringLiteral("Okulár:"), lx, 104 + kLabelDrop);
    Okular = MakeList(g, Label8, 78, 104, ex + ew - 78, QStringLiteral("Vyber okulár"), this, &TForm1::OkularChange);
    Fok = MakeLabel(g, QStringLiteral("Ohnisková vzdálenost okuláru f (mm):"), lx, 130 + kLabelDrop);
    FokEdit = MakeEdit(g, Fok, QStringLiteral("0"), ex, 130, ew, kOwnValueHint, this, change, kNumericKeys);
    Uhel = MakeLabel(g, QStringLiteral("Zorný úhel okuláru (°):"), lx, 152 + kLabelDrop);
    UhelEdit = MakeEdit(g, Uhel, QStringLiteral("0"), ex, 152, ew, kOwnValueHint, this, change, kNumericKeys);

    BitBtn9 = MakeResetButton(g, kLeftW - 25, 190, this, &TForm1::BitBtn9Click);

    constexpr int ry = 192, step = 26, rw = kLeftW - 2 * lx;
    Svetelnost = MakeResult(g, QStringLiteral("Světelnost:"), lx, ry, rw - 24);
    Zvetseni = MakeResult(g, QStringLiteral("Zvětšení:"), lx, ry + step, rw);
    Max = MakeResult(g, QStringLiteral("Maximální rozlišovací schopnost:"), lx, ry + 2 * step, rw);
    ZP = MakeClickResult(g, QStringLiteral("Velikost zorného pole:"), lx, ry + 3 * step, rw - 24, this,
                         &TForm1::ZPClick);
    SpeedButton1 = MakeShowFieldButton(g, kLeftW - 25, ry + 3 * step - 1, this, &TForm1::SpeedButton1Click);
    VP = MakeResult(g, QStringLiteral("Velikost výstupní pupily:"), lx, ry + 4 * step, rw);
    Maxroz = MakeResult(g, QStringLiteral("Maximální použitelné zvětšení:"), lx, ry + 5 * step, rw);
    Minroz = MakeResult(g, QStringLiteral("Minimální použitelné zvětšení:"), lx, ry + 6 * step, rw);
    Tmag = MakeResult(g, QStringLiteral("Teoretická mezní magnituda:"), lx, ry + 7 * step, rw);
    Pmag = MakeResult(g, QStringLiteral("Praktická mezní magnituda:"), lx, ry + 8 * step, rw);
    Mesic = MakeResult(g, QStringLiteral("Teor. mezní detail viděný na Měsíci:"), lx, ry + 9 * step, rw);
    for (QLabel* result : {Svetelnost, Zvetseni, Max, static_cast<QLabel*>(ZP), VP, Maxroz, Minroz, Tmag, Pmag, Mesic})
        SetRed(result);
}

void TForm1::CreateExposureGroup()
{
    GroupBox2 = MakeGroup(Client(), QStringLiteral(" Výpočet expozičního času "), kMiddleX, 0, kMiddleW, 183);
    QWidget* g = GroupBox2;
    constexpr int lx = 8, ex = 152, ex2 = 264, ew = 50, rw = kMiddleW - 2 * lx - 26;
    constexpr Handler change = &TForm1::JasEditChange;

    TabControl1 = MakeTabs(g,
                           {QStringLiteral("Objektiv fotoaparátu"), QStringLiteral("Objektiv dalekohledu"),
                            QStringLiteral("Afokální konfigurace")},
                           4, 16, kMiddleW - 8, this, &TForm1::TabControl1Change);
    Info = MakeLabel(g, QStringLiteral("D = mm, F = mm, f(okuláru) = mm"), lx, 36, kMiddleW - 2 * lx);
    SetBold(Info);
    Info->hide();

    Jas = MakeLabel(g, QStringLiteral("Poměrná jasnost objektu:"), lx, 53 + kLabelDrop);
    // The brightness field is wider: catalogue values such as 0,00000251 and 1096,478 show whole.
    constexpr int jw = 72;
    JasEdit = MakeEdit(g, Jas, QStringLiteral("0"), ex, 53, jw, kOwnValueHint, this, change, kNumericKeys);
    Jasnosti = MakeList(g, nullptr, ex + jw + 6, 53, kMiddleW - lx - (ex + jw + 6), QStringLiteral("Vyber objekt"),
                        this, &TForm1::JasnostiChange);
    ASA = MakeLabel(g, QStringLiteral("Citlivost filmu (ASA):"), lx, 74 + kLabelDrop);
    ASAEdit = MakeEdit(g, ASA, QStringLiteral("0"), ex, 74, ew, kValueHint, this, change, kNumericKeys);
    clona = MakeLabel(g, QStringLiteral("Clonové číslo:"), lx, 95 + kLabelDrop);
    ClonaEdit = MakeEdit(g, clona, QStringLiteral("0"), ex, 95, ew, kValueHint, this, change, kNumericKeys);
    Fok2 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. okuláru (mm):"), lx, 95 + kLabelDrop);
    FokEdit2 = MakeEdit(g, Fok2, QStringLiteral("0"), ex2, 95, ew, kValueHint, this, change, kNumericKeys);
    Ffot = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 116 + kLabelDrop);
    FfotEdit = MakeEdit(g, Ffot, QStringLiteral("0"), ex2, 116, ew, kValueHint, this, change, kNumericKeys);
    for (QWidget* w : {static_cast<QWidget*>(Fok2), static_cast<QWidget*>(FokEdit2), static_cast<QWidget*>(Ffot),
                       static_cast<QWidget*>(FfotEdit)})
        w->hide();

    Svet = MakeResult(g, QStringLiteral("Světelnost:"), lx, 138, rw);
    Svet->hide();
    Exp = MakeResult(g, QStringLiteral("Expoziční čas:"), lx, 152, rw);
    Dopor = MakeResult(g, QStringLiteral("Doporučená expozice:"), lx, 166, rw);
    BitBtn3 = MakeResetButton(g, kMiddleW - 25, 160, this, &TForm1::BitBtn3Click);
}

void TForm1::CreateImageSizeGroup()
{
    GroupBox4 = MakeGroup(Client(), QStringLiteral(" Rozměr obrazu objektu na negativu pořízeném "), kMiddleX, 185,
                          kMiddleW, 155);
    QWidget* g = GroupBox4;
    constexpr int lx = 8, ex = 264, ew = 50;
    constexpr Handler change = &TForm1::RozmerEditChange;

    TabControl2 = MakeTabs(
        g, {QStringLiteral("Fotoaparátem"), QStringLiteral("Dalekohledem"), QStringLiteral("Afokální konfigurací")}, 4,
        16, kMiddleW - 8, this, &TForm1::TabControl2Change);
    info2 = MakeLabel(g, QStringLiteral("D = mm"), lx, 36, kMiddleW - 2 * lx);
    SetBold(info2);
    info2->hide();

    Label9 = MakeLabel(g, QStringLiteral("Úhlový rozměr objektu na obloze ( ' ):"), lx, 53 + kLabelDrop);
    RozmerEdit = MakeEdit(g, Label9, QStringLiteral("0"), ex, 53, ew, kOwnValueHint, this, change, kNumericKeys);
    Objekt = MakeList(g, nullptr, lx, 74, ex + ew - lx, QStringLiteral("Vyber objekt"), this, &TForm1::ObjektChange);
    Label12 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 95 + kLabelDrop);
    FfotEdit3 = MakeEdit(g, Label12, QStringLiteral("0"), ex, 95, ew, kValueHint, this, change, kNumericKeys);
    Label29 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. okuláru (mm):"), lx, 116 + kLabelDrop);
    // The eyepiece field takes every character.
    ffokedit3 = MakeEdit(g, Label29, QStringLiteral("0"), ex, 116, ew, QString(), this, change, nullptr);
    Label29->hide();
    ffokedit3->hide();

    Rozmer = MakeResult(g, QStringLiteral("Rozměr:"), lx, 138, kMiddleW - 2 * lx - 26);
    BitBtn4 = MakeResetButton(g, kMiddleW - 25, 134, this, &TForm1::BitBtn4Click);
}

void TForm1::CreatePointExposureGroup()
{
    GroupBox8 = MakeGroup(Client(), QStringLiteral(" Maximální délka expozice pro bodové zobrazení "), kMiddleX, 342,
                          kMiddleW, 78);
    QWidget* g = GroupBox8;
    constexpr int lx = 8, ex = 264, ew = 50;
    constexpr Handler change = &TForm1::D4Change;

    // Degrees, minutes and seconds all take "-" in place of the comma.
    Label20 = MakeLabel(g, QStringLiteral("Deklinace:"), lx, 16 + kLabelDrop);
    D4 = MakeEdit(g, Label20, QStringLiteral("0"), 70, 16, 34, kDeclinationHint, this, change, kSignedKeys);
    D4->setMaxLength(3);
    Label27 = MakeLabel(g, QStringLiteral("°"), 106, 16 + kLabelDrop);
    D5 = MakeEdit(g, nullptr, QStringLiteral("0"), 116, 16, 28, kDeclinationHint, this, change, kSignedKeys);
    D5->setMaxLength(2);
    Label28 = MakeLabel(g, QStringLiteral("'"), 146, 16 + kLabelDrop);
    D6 = MakeEdit(g, nullptr, QStringLiteral("0"), 154, 16, 28, kDeclinationHint, this, change, kSignedKeys);
    D6->setMaxLength(2);
    Label30 = MakeLabel(g, QStringLiteral("''"), 184, 16 + kLabelDrop);
    Label26 = MakeLabel(g, QStringLiteral("Ohnisková vzdálenost použitého objektivu (mm):"), lx, 37 + kLabelDrop);
    F = MakeEdit(g, Label26, QStringLiteral("0"), ex + 24, 37, ew, kValueHint, this, change, kNumericKeys);
    Label31 = MakeResult(g, QStringLiteral("Expoziční čas:"), lx, 60, kMiddleW - 2 * lx - 26);
    BitBtn2 = MakeResetButton(g, kMiddleW - 25, 57, this, &TForm1::BitBtn2Click);
}

void TForm1::CreateCameraFieldGroup()
{
    GroupBox5 = MakeGroup(Client(), QStringLiteral(" Zorné pole objektivu fotoaparátu "), kMiddleX, 422, kMiddleW, 79);
    QWidget* g = GroupBox5;
    constexpr int lx = 8, ex = 264, ew = 50;
    constexpr Handler change = &TForm1::FF1Change;

    Label13 = MakeLabel(g, QStringLiteral("Formát filmu (mm x mm):"), lx, 16 + kLabelDrop);
    FF1 = MakeEdit(g, Label13, QStringLiteral("0"), 154, 16, 36, kOwnValueHint, this, change, kNumericKeys);
    Label14 = MakeLabel(g, QStringLiteral("x"), 193, 16 + kLabelDrop);
    FF2 = MakeEdit(g, nullptr, QStringLiteral("0"), 202, 16, 36, kOwnValueHint, this, change, kNumericKeys);
    Film = MakeList(g, nullptr, 244, 16, kMiddleW - lx - 244, QStringLiteral("Vyber druh filmu"), this,
                    &TForm1::FilmChange);
    Label10 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 37 + kLabelDrop);
    FfotEdit4 = MakeEdit(g, Label10, QStringLiteral("0"), ex, 37, ew, kValueHint, this, change, kNumericKeys);
    ZorPole =
        MakeClickResult(g, QStringLiteral("Zorné pole:"), lx, 60, kMiddleW - 2 * lx - 48, this, &TForm1::ZorPoleClick);
    SpeedButton2 = MakeShowFieldButton(g, kMiddleW - 46, 58, this, &TForm1::SpeedButton2Click);
    BitBtn6 = MakeResetButton(g, kMiddleW - 25, 58, this, &TForm1::BitBtn6Click);
}

void TForm1::CreateCcdGroup()
{
    GroupBox7 = MakeGroup(Client(), QStringLiteral(" CCD "), kRightX, 0, kRightW, 140);
    QWidget* g = GroupBox7;
    constexpr int lx = 8, ex = 204, ew = 50, ex2 = ex + ew + 14;
    constexpr Handler change = &TForm1::CCD1Change;

    Label15 = MakeLabel(g, QStringLiteral("Výběr CCD:"), lx, 17 + kLabelDrop);
    CCD = MakeList(g, Label15, 80, 17, kRightW - lx - 80, QStringLiteral("Vyber CCD čip"), this, &TForm1::CCDChange);
    Label21 = MakeLabel(g, QStringLiteral("Rozměry CCD čipu (mm):"), lx, 40 + kLabelDrop);
    CCD1 = MakeEdit(g, Label21, QStringLiteral("0"), ex, 40, ew, kOwnValueHint, this, change, kNumericKeys);
    Label22 = MakeLabel(g, QStringLiteral("x"), ex + ew + 4, 40 + kLabelDrop);
    CCD2 = MakeEdit(g, nullptr, QStringLiteral("0"), ex2, 40, ew, kOwnValueHint, this, change, kNumericKeys);
    // The pixel counts take every character.
    Label23 = MakeLabel(g, QStringLiteral("Rozlišení CCD čipu (px):"), lx, 62 + kLabelDrop);
    CCD3 = MakeEdit(g, Label23, QStringLiteral("0"), ex, 62, ew, kOwnValueHint, this, change, nullptr);
    Label24 = MakeLabel(g, QStringLiteral("x"), ex + ew + 4, 62 + kLabelDrop);
    CCD4 = MakeEdit(g, nullptr, QStringLiteral("0"), ex2, 62, ew, kOwnValueHint, this, change, nullptr);
    Label25 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu (mm):"), lx, 84 + kLabelDrop);
    FobjEdit = MakeEdit(g, Label25, QStringLiteral("0"), ex, 84, ew, kValueHint, this, change, kNumericKeys);
    UhlZvetseni = MakeResult(g, QStringLiteral("Úhlové zvětšení na pixel:"), lx, 107, kRightW - 2 * lx - 26);
    ZorPole2 =
        MakeClickResult(g, QStringLiteral("Zorné pole:"), lx, 122, kRightW - 2 * lx - 48, this, &TForm1::ZorPole2Click);
    SpeedButton3 = MakeShowFieldButton(g, kRightW - 46, 120, this, &TForm1::SpeedButton3Click);
    BitBtn5 = MakeResetButton(g, kRightW - 25, 120, this, &TForm1::BitBtn5Click);
}

void TForm1::CreateStarTrailGroup()
{
    GroupBox3 =
        MakeGroup(Client(), QStringLiteral(" Dráha hvězdy na nepointované fotografii "), kRightX, 144, kRightW, 104);
    QWidget* g = GroupBox3;
    constexpr int lx = 8, ex = 276, ew = 50;
    constexpr Handler change = &TForm1::D1Change;

    // Degrees take "-" in place of the comma, minutes and seconds digits only.
    Label1 = MakeLabel(g, QStringLiteral("Deklinace:"), lx, 17 + kLabelDrop);
    D1 = MakeEdit(g, Label1, QStringLiteral("0"), 70, 17, 34, kDeclinationHint, this, change, kSignedKeys);
    D1->setMaxLength(3);
    Label2 = MakeLabel(g, QStringLiteral("°"), 106, 17 + kLabelDrop);
    D2 = MakeEdit(g, nullptr, QStringLiteral("0"), 116, 17, 28, kDeclinationHint, this, change, kDigitKeys);
    D2->setMaxLength(2);
    Label3 = MakeLabel(g, QStringLiteral("'"), 146, 17 + kLabelDrop);
    D3 = MakeEdit(g, nullptr, QStringLiteral("0"), 154, 17, 28, kDeclinationHint, this, change, kDigitKeys);
    D3->setMaxLength(2);
    Label4 = MakeLabel(g, QStringLiteral("''"), 184, 17 + kLabelDrop);
    Label6 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 40 + kLabelDrop);
    FfotEdit2 = MakeEdit(g, Label6, QStringLiteral("0"), ex, 40, ew, kValueHint, this, change, kNumericKeys);
    Label5 = MakeLabel(g, QStringLiteral("Čas expozice (s):"), lx, 62 + kLabelDrop);
    CasEdit = MakeEdit(g, Label5, QStringLiteral("0"), ex, 62, ew, kValueHint, this, change, kNumericKeys);
    Draha = MakeResult(g, QStringLiteral("Délka dráhy:"), lx, 86, kRightW - 2 * lx - 26);
    BitBtn7 = MakeResetButton(g, kRightW - 25, 84, this, &TForm1::BitBtn7Click);
}

void TForm1::CreateGuidingGroup()
{
    GroupBox6 =
        MakeGroup(Client(), QStringLiteral(" Tolerance při pointování point. okulárem "), kRightX, 252, kRightW, 178);
    QWidget* g = GroupBox6;
    constexpr int lx = 8, ex = 284, ew = kRightW - lx - 284;
    constexpr Handler change = &TForm1::CtverecEditChange;

    Memo1 = new QPlainTextEdit(g);
    Memo1->setPlainText(QStringLiteral("        Tolerance   je   uvedena  v  násobcích velikosti\n"
                                       "         záměrného čtverce.  O tento  násobek může\n"
                                       "        hvězda maximálně vyjet ze záměrného čtverce."));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->viewport()->setAutoFillBackground(false);
    Memo1->setGeometry(lx - 4, 17, kRightW - 2 * lx + 4, 50);

    Label16 = MakeLabel(g, QStringLiteral("Rozměr zám. čtverce v pointačním okuláru (mm):"), lx, 70 + kLabelDrop);
    CtverecEdit = MakeEdit(g, Label16, QStringLiteral("0,2"), ex, 70, ew, kValueHint, this, change, kNumericKeys);
    Label17 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. pointačního dalekohledu (mm):"), lx, 92 + kLabelDrop);
    PointEdit = MakeEdit(g, Label17, QStringLiteral("0"), ex, 92, ew, kValueHint, this, change, kNumericKeys);
    Label18 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. fotografujícího objektivu (mm):"), lx, 114 + kLabelDrop);
    FfotEdit5 = MakeEdit(g, Label18, QStringLiteral("0"), ex, 114, ew, kValueHint, this, change, kNumericKeys);
    Tolerance = MakeResult(g, QStringLiteral("Tolerance:"), lx, 139, kRightW - 2 * lx - 26);
    BitBtn8 = MakeResetButton(g, kRightW - 25, 137, this, &TForm1::BitBtn8Click);

    Potvrzeni =
        MakeLabel(g, QString(28, u' ') + QStringLiteral("Potvrzení") + QString(28, u' '), lx, 157, kRightW - 2 * lx);
    Potvrzeni->setAlignment(Qt::AlignCenter);
    Potvrzeni->setToolTip(QStringLiteral("Pouze pro objektiv fotoaparátu."));
    SetBold(Potvrzeni);
    Potvrzeni->setAutoFillBackground(true);
    QPalette palette = Potvrzeni->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 0));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    Potvrzeni->setPalette(palette);
}

void TForm1::CreateButtons()
{
    BitBtn10 = MakeButton(Client(), platform::StandardIcon(QStyle::SP_ArrowRight),
                          QStringLiteral("Přepnout do rozšířeného režimu"), kRightX, 438, kRightW, 30, this,
                          &TForm1::Rozenvpoty1Click);
    BitBtn10->setToolTip(QStringLiteral("Přepne na režim rozšířených výpočtů"));
    BitBtn12 = MakeButton(Client(), platform::StandardIcon(QStyle::SP_MessageBoxInformation),
                          QStringLiteral("O aplikaci ..."), kRightX, 474, 110, 30, this, &TForm1::Oaplikaci1Click);
    BitBtn11 = MakeButton(Client(), platform::StandardIcon(QStyle::SP_DirIcon), QStringLiteral("Správa databází"),
                          kRightX + 114, 474, 130, 30, this, &TForm1::Dalekohledy1Click);
    BitBtn1 = MakeButton(Client(), QIcon(), QStringLiteral("&Konec"), kRightX + 248, 474, kRightW - 248, 30, this,
                         &TForm1::BitBtn1Click);
}

void TForm1::CreateStatusBar()
{
    StatusBar1 = new QStatusBar(Client());
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, kStatusY, kMiddleX + kMiddleW, kStatusH);
    Panel0 = new QLabel(QStringLiteral("Morvane 1.4"));
    Panel0->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel0->setFixedWidth(360);
    Panel1 = new QLabel(QStringLiteral("--- KONSTANTY ---"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFixedWidth(180);
    Panel2 = new QLabel(QStringLiteral("--- ROZLIŠENÍ ---"));
    Panel2->setAlignment(Qt::AlignCenter);
    for (QLabel* panel : {Panel0, Panel1, Panel2})
        panel->setFrameShape(QFrame::StyledPanel);
    StatusBar1->addWidget(Panel0);
    StatusBar1->addWidget(Panel1);
    StatusBar1->addWidget(Panel2, 1);
}

} // namespace morvane
