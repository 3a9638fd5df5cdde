#include "app/BasicModeWindow.h"

#include "app/Links.h"
#include "app/ModeSwitch.h"
#include "app/ToolWindows.h"
#include "app/UpdateCheck.h"
#include "catalogue/Catalogue.h"
#include "dialogs/DialogControls.h"
#include "optics/Optics.h"
#include "optics/Memory.h"
#include "platform/Icons.h"
#include "platform/KeyFilter.h"
#include "platform/Network.h"
#include "platform/System.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsWindow.h"
#include "viewer/FieldViewer.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace morvane {

TForm1* Form1 = nullptr;
std::int32_t ShowCount = 0;

namespace {

// Row geometry of the groups: edits and lists 20 pixels high, 21 pixels from row to row,
// result lines 14 pixels apart; a label stands 3 pixels below the top of its edit.
constexpr int kEditHeight = 20;
constexpr int kLabelHeight = 15;
constexpr int kLabelDrop = 3;

const QString kOwnValueHint = QStringLiteral("Zde můžete zadat vlastní hodnotu");
const QString kValueHint = QStringLiteral("Zadejte hodnotu");
const QString kDeclinationHint = QStringLiteral("Zadejte deklinaci od -90° do 90°");
const QString kResetHint = QStringLiteral("Vynulovat pole");
const QString kShowFieldHint = QStringLiteral("Ukaž zorné pole");

QGroupBox* MakeGroup(QWidget* parent, const QString& caption, int x, int y, int w, int h)
{
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(x, y, w, h);
    return group;
}

// A label that sizes itself to its text (w < 0) or takes the given width.
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w = -1)
{
    auto* label = new QLabel(text, parent);
    if (w < 0) {
        label->adjustSize();
        label->move(x, y);
    } else {
        label->setGeometry(x, y, w, kLabelHeight);
    }
    return label;
}

// An input field with its caption label as buddy; the label stands left of it in the same row.
QLineEdit* MakeEdit(QWidget* parent, QLabel* caption, const QString& text, int x, int y, int w,
                    const QString& hint = QString())
{
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(x, y, w, kEditHeight);
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    if (caption)
        caption->setBuddy(edit);
    return edit;
}

platform::ComboBox* MakeList(QWidget* parent, QLabel* caption, int x, int y, int w, const QString& hint)
{
    auto* list = new platform::ComboBox(parent);
    list->SetSorted(true);
    list->setEditable(false);
    list->setGeometry(x, y, w, kEditHeight);
    list->setToolTip(hint);
    if (caption)
        caption->setBuddy(list);
    return list;
}

QToolButton* MakeGlyphButton(QWidget* parent, QStyle::StandardPixmap glyph, const QString& hint, int x, int y)
{
    auto* button = new QToolButton(parent);
    button->setIcon(platform::StandardIcon(glyph));
    button->setIconSize(QSize(13, 13));
    button->setGeometry(x, y, 17, 17);
    button->setToolTip(hint);
    return button;
}

// The small reset button of a group ("Vynulovat pole").
QToolButton* MakeResetButton(QWidget* parent, int x, int y)
{
    return MakeGlyphButton(parent, QStyle::SP_DialogResetButton, kResetHint, x, y);
}

// The flat button beside a field-of-view result that shows the field.
QToolButton* MakeShowFieldButton(QWidget* parent, int x, int y)
{
    QToolButton* button = MakeGlyphButton(parent, QStyle::SP_FileDialogContentsView, kShowFieldHint, x, y);
    button->setAutoRaise(true);
    return button;
}

QLabel* MakeResult(QWidget* parent, const QString& text, int x, int y, int w)
{
    return MakeLabel(parent, text, x, y, w);
}

platform::ClickLabel* MakeClickResult(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* label = new platform::ClickLabel(parent);
    label->setText(text);
    label->setGeometry(x, y, w, kLabelHeight);
    label->setToolTip(kShowFieldHint);
    return label;
}

QTabBar* MakeTabs(QWidget* parent, std::initializer_list<QString> captions, int x, int y, int w)
{
    auto* tabs = new QTabBar(parent);
    // Flat, close-set tabs so that the three captions fit the group's width whole.
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 1px 3px; margin-right: 1px; background: palette(button); }"
                                       "QTabBar::tab:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setUsesScrollButtons(false);
    tabs->setElideMode(Qt::ElideNone);
    for (const QString& caption : captions)
        tabs->addTab(caption);
    tabs->setGeometry(x, y, w, 19);
    tabs->setCurrentIndex(0);
    return tabs;
}

void SetBold(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

void SetTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// Empties the field, then appends the value's characters one by one; every character runs
// the field's change handler.
void PutCharByChar(QLineEdit* edit, const QString& value)
{
    QString text = edit->text();
    for (const QChar c : value) {
        text += c;
        edit->setText(text);
    }
}

// A constants line of config.ini as the status bar shows it: "k1=2,5" reads "k1 = 2,5".
QString SpacedConstantLine(QString line)
{
    line.insert(2, u' ');
    line.insert(4, u' ');
    return line;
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
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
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

    Timer1 = new QTimer(this);
    Timer1->setInterval(1);
    Pamet = new QTimer(this);
    Pamet->setInterval(60000);

    // Esc presses the first cancel button in control order: the telescope group's reset.
    SetCancelButton(BitBtn9);
    ConnectHandlers();
    Pamet->start();
    platform::Guarded([this] { FormCreate(); });
}

void TForm1::FormCreate()
{
    StartUpdateCheck();
}

void TForm1::CreateMenu()
{
    QMenuBar* bar = menuBar();

    Soubor1 = bar->addMenu(QStringLiteral("Soubor"));
    Konec1 = Soubor1->addAction(platform::StandardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Konec"));
    Konec1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    Sprvadatabz1 = bar->addMenu(QStringLiteral("Správa databází"));
    Dalekohledy1 = Sprvadatabz1->addAction(QStringLiteral("Dalekohledy"));
    Dalekohledy1->setShortcut(QKeySequence(Qt::Key_F2));
    Okulry1 = Sprvadatabz1->addAction(QStringLiteral("Okuláry"));
    Okulry1->setShortcut(QKeySequence(Qt::Key_F3));
    Jasnostiobjekt1 = Sprvadatabz1->addAction(QStringLiteral("Jasnosti objektů"));
    Jasnostiobjekt1->setShortcut(QKeySequence(Qt::Key_F4));
    Rozmryobjekt1 = Sprvadatabz1->addAction(QStringLiteral("Rozměry objektů"));
    Rozmryobjekt1->setShortcut(QKeySequence(Qt::Key_F5));
    Formtyfilm1 = Sprvadatabz1->addAction(QStringLiteral("Formáty filmů"));
    Formtyfilm1->setShortcut(QKeySequence(Qt::Key_F6));
    CCDipy1 = Sprvadatabz1->addAction(QStringLiteral("CCD čipy"));
    CCDipy1->setShortcut(QKeySequence(Qt::Key_F7));

    Reim1 = bar->addMenu(QStringLiteral("Režim"));
    Zkladnvpoty1 = Reim1->addAction(QStringLiteral("Základní výpočty"));
    Zkladnvpoty1->setShortcut(QKeySequence(Qt::Key_F8));
    // The check marks this window's own mode; it never changes.
    Zkladnvpoty1->setCheckable(true);
    Zkladnvpoty1->setChecked(true);
    connect(Zkladnvpoty1, &QAction::triggered, Zkladnvpoty1, [item = Zkladnvpoty1] { item->setChecked(true); });
    Rozenvpoty1 = Reim1->addAction(QStringLiteral("Rozšířené výpočty"));
    Rozenvpoty1->setShortcut(QKeySequence(Qt::Key_F9));

    Vpoty1 = bar->addAction(QStringLiteral("Nastavení..."));

    Npovda1 = bar->addMenu(QStringLiteral("Nápověda"));
    Oaplikaci1 = Npovda1->addAction(platform::StandardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("O aplikaci ..."));
    Oaplikaci1->setShortcut(QKeySequence(Qt::Key_F1));
    PopisprogramuIE1 = Npovda1->addMenu(platform::StandardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("Manuál (offline)"));
    Index1 = PopisprogramuIE1->addAction(platform::StandardIcon(QStyle::SP_FileDialogListView), QStringLiteral("Index"));
    Popisprogramuoffline1 = PopisprogramuIE1->addAction(platform::StandardIcon(QStyle::SP_FileIcon), QStringLiteral("Popis programu"));
    Vzorce1 = PopisprogramuIE1->addAction(platform::StandardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Výpočetní vzorce"));
    Oaplikaci2 = PopisprogramuIE1->addAction(platform::StandardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("O aplikaci ..."));
    Npovdaonline1 = Npovda1->addMenu(platform::StandardIcon(QStyle::SP_DriveNetIcon), QStringLiteral("WWW stránky (online)"));
    wwwmorvane1 = Npovdaonline1->addAction(platform::StandardIcon(QStyle::SP_DirHomeIcon), platform::ProductWebAddress());
    Aktualizaceonline1 = Npovda1->addAction(platform::StandardIcon(QStyle::SP_BrowserReload), QStringLiteral("Aktualizace (online)"));
    Email1 = Npovda1->addAction(platform::StandardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("E-mail"));
}

void TForm1::CreateTelescopeGroup()
{
    GroupBox1 = MakeGroup(Client(), QStringLiteral(" Zadání hlavních parametrů "), kLeftX, 0, kLeftW, 501);
    QWidget* g = GroupBox1;
    constexpr int lx = 6, ex = 218, ew = 54;

    Label11 = MakeLabel(g, QStringLiteral("Dalekohled:"), lx, 22 + kLabelDrop);
    Dalekohled = MakeList(g, Label11, 78, 22, ex + ew - 78, QStringLiteral("Vyber dalekohled"));
    Ddal = MakeLabel(g, QStringLiteral("Průměr objektivu D (mm):"), lx, 48 + kLabelDrop);
    DdalEdit = MakeEdit(g, Ddal, QStringLiteral("0"), ex, 48, ew, kOwnValueHint);
    Fdal = MakeLabel(g, QStringLiteral("Ohnisková vzdálenost f (mm):"), lx, 70 + kLabelDrop);
    FdalEdit = MakeEdit(g, Fdal, QStringLiteral("0"), ex, 70, ew, kOwnValueHint);

    Label8 = MakeLabel(g, QStringLiteral("Okulár:"), lx, 104 + kLabelDrop);
    Okular = MakeList(g, Label8, 78, 104, ex + ew - 78, QStringLiteral("Vyber okulár"));
    Fok = MakeLabel(g, QStringLiteral("Ohnisková vzdálenost okuláru f (mm):"), lx, 130 + kLabelDrop);
    FokEdit = MakeEdit(g, Fok, QStringLiteral("0"), ex, 130, ew, kOwnValueHint);
    Uhel = MakeLabel(g, QStringLiteral("Zorný úhel okuláru (°):"), lx, 152 + kLabelDrop);
    UhelEdit = MakeEdit(g, Uhel, QStringLiteral("0"), ex, 152, ew, kOwnValueHint);

    BitBtn9 = MakeResetButton(g, kLeftW - 25, 190);

    constexpr int ry = 192, step = 26, rw = kLeftW - 2 * lx;
    const QColor red(255, 0, 0);
    Svetelnost = MakeResult(g, QStringLiteral("Světelnost:"), lx, ry, rw - 24);
    Zvetseni = MakeResult(g, QStringLiteral("Zvětšení:"), lx, ry + step, rw);
    Max = MakeResult(g, QStringLiteral("Maximální rozlišovací schopnost:"), lx, ry + 2 * step, rw);
    ZP = MakeClickResult(g, QStringLiteral("Velikost zorného pole:"), lx, ry + 3 * step, rw - 24);
    SpeedButton1 = MakeShowFieldButton(g, kLeftW - 25, ry + 3 * step - 1);
    VP = MakeResult(g, QStringLiteral("Velikost výstupní pupily:"), lx, ry + 4 * step, rw);
    Maxroz = MakeResult(g, QStringLiteral("Maximální použitelné zvětšení:"), lx, ry + 5 * step, rw);
    Minroz = MakeResult(g, QStringLiteral("Minimální použitelné zvětšení:"), lx, ry + 6 * step, rw);
    Tmag = MakeResult(g, QStringLiteral("Teoretická mezní magnituda:"), lx, ry + 7 * step, rw);
    Pmag = MakeResult(g, QStringLiteral("Praktická mezní magnituda:"), lx, ry + 8 * step, rw);
    Mesic = MakeResult(g, QStringLiteral("Teor. mezní detail viděný na Měsíci:"), lx, ry + 9 * step, rw);
    for (QLabel* result : {Svetelnost, Zvetseni, Max, static_cast<QLabel*>(ZP), VP, Maxroz, Minroz, Tmag, Pmag, Mesic})
        SetTextColor(result, red);
}

void TForm1::CreateExposureGroup()
{
    GroupBox2 = MakeGroup(Client(), QStringLiteral(" Výpočet expozičního času "), kMiddleX, 0, kMiddleW, 183);
    QWidget* g = GroupBox2;
    constexpr int lx = 8, ex = 152, ex2 = 264, ew = 50, rw = kMiddleW - 2 * lx - 26;

    TabControl1 = MakeTabs(g, {QStringLiteral("Objektiv fotoaparátu"), QStringLiteral("Objektiv dalekohledu"),
                               QStringLiteral("Afokální konfigurace")}, 4, 16, kMiddleW - 8);
    Info = MakeLabel(g, QStringLiteral("D = mm, F = mm, f(okuláru) = mm"), lx, 36, kMiddleW - 2 * lx);
    SetBold(Info);
    Info->hide();

    Jas = MakeLabel(g, QStringLiteral("Poměrná jasnost objektu:"), lx, 53 + kLabelDrop);
    // The brightness field is wider: catalogue values such as 0,00000251 and 1096,478 show whole.
    constexpr int jw = 72;
    JasEdit = MakeEdit(g, Jas, QStringLiteral("0"), ex, 53, jw, kOwnValueHint);
    Jasnosti = MakeList(g, nullptr, ex + jw + 6, 53, kMiddleW - lx - (ex + jw + 6), QStringLiteral("Vyber objekt"));
    ASA = MakeLabel(g, QStringLiteral("Citlivost filmu (ASA):"), lx, 74 + kLabelDrop);
    ASAEdit = MakeEdit(g, ASA, QStringLiteral("0"), ex, 74, ew, kValueHint);
    clona = MakeLabel(g, QStringLiteral("Clonové číslo:"), lx, 95 + kLabelDrop);
    ClonaEdit = MakeEdit(g, clona, QStringLiteral("0"), ex, 95, ew, kValueHint);
    Fok2 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. okuláru (mm):"), lx, 95 + kLabelDrop);
    FokEdit2 = MakeEdit(g, Fok2, QStringLiteral("0"), ex2, 95, ew, kValueHint);
    Ffot = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 116 + kLabelDrop);
    FfotEdit = MakeEdit(g, Ffot, QStringLiteral("0"), ex2, 116, ew, kValueHint);
    for (QWidget* w : {static_cast<QWidget*>(Fok2), static_cast<QWidget*>(FokEdit2), static_cast<QWidget*>(Ffot),
                       static_cast<QWidget*>(FfotEdit)})
        w->hide();

    Svet = MakeResult(g, QStringLiteral("Světelnost:"), lx, 138, rw);
    Svet->hide();
    Exp = MakeResult(g, QStringLiteral("Expoziční čas:"), lx, 152, rw);
    Dopor = MakeResult(g, QStringLiteral("Doporučená expozice:"), lx, 166, rw);
    BitBtn3 = MakeResetButton(g, kMiddleW - 25, 160);
}

void TForm1::CreateImageSizeGroup()
{
    GroupBox4 = MakeGroup(Client(), QStringLiteral(" Rozměr obrazu objektu na negativu pořízeném "), kMiddleX, 185,
                          kMiddleW, 155);
    QWidget* g = GroupBox4;
    constexpr int lx = 8, ex = 264, ew = 50;

    TabControl2 = MakeTabs(g, {QStringLiteral("Fotoaparátem"), QStringLiteral("Dalekohledem"),
                               QStringLiteral("Afokální konfigurací")}, 4, 16, kMiddleW - 8);
    info2 = MakeLabel(g, QStringLiteral("D = mm"), lx, 36, kMiddleW - 2 * lx);
    SetBold(info2);
    info2->hide();

    Label9 = MakeLabel(g, QStringLiteral("Úhlový rozměr objektu na obloze ( ' ):"), lx, 53 + kLabelDrop);
    RozmerEdit = MakeEdit(g, Label9, QStringLiteral("0"), ex, 53, ew, kOwnValueHint);
    Objekt = MakeList(g, nullptr, lx, 74, ex + ew - lx, QStringLiteral("Vyber objekt"));
    Label12 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 95 + kLabelDrop);
    FfotEdit3 = MakeEdit(g, Label12, QStringLiteral("0"), ex, 95, ew, kValueHint);
    Label29 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. okuláru (mm):"), lx, 116 + kLabelDrop);
    ffokedit3 = MakeEdit(g, Label29, QStringLiteral("0"), ex, 116, ew);
    Label29->hide();
    ffokedit3->hide();

    Rozmer = MakeResult(g, QStringLiteral("Rozměr:"), lx, 138, kMiddleW - 2 * lx - 26);
    BitBtn4 = MakeResetButton(g, kMiddleW - 25, 134);
}

void TForm1::CreatePointExposureGroup()
{
    GroupBox8 = MakeGroup(Client(), QStringLiteral(" Maximální délka expozice pro bodové zobrazení "), kMiddleX, 342,
                          kMiddleW, 78);
    QWidget* g = GroupBox8;
    constexpr int lx = 8, ex = 264, ew = 50;

    Label20 = MakeLabel(g, QStringLiteral("Deklinace:"), lx, 16 + kLabelDrop);
    D4 = MakeEdit(g, Label20, QStringLiteral("0"), 70, 16, 34, kDeclinationHint);
    D4->setMaxLength(3);
    Label27 = MakeLabel(g, QStringLiteral("°"), 106, 16 + kLabelDrop);
    D5 = MakeEdit(g, nullptr, QStringLiteral("0"), 116, 16, 28, kDeclinationHint);
    D5->setMaxLength(2);
    Label28 = MakeLabel(g, QStringLiteral("'"), 146, 16 + kLabelDrop);
    D6 = MakeEdit(g, nullptr, QStringLiteral("0"), 154, 16, 28, kDeclinationHint);
    D6->setMaxLength(2);
    Label30 = MakeLabel(g, QStringLiteral("''"), 184, 16 + kLabelDrop);
    Label26 = MakeLabel(g, QStringLiteral("Ohnisková vzdálenost použitého objektivu (mm):"), lx, 37 + kLabelDrop);
    F = MakeEdit(g, Label26, QStringLiteral("0"), ex + 24, 37, ew, kValueHint);
    Label31 = MakeResult(g, QStringLiteral("Expoziční čas:"), lx, 60, kMiddleW - 2 * lx - 26);
    BitBtn2 = MakeResetButton(g, kMiddleW - 25, 57);
}

void TForm1::CreateCameraFieldGroup()
{
    GroupBox5 = MakeGroup(Client(), QStringLiteral(" Zorné pole objektivu fotoaparátu "), kMiddleX, 422, kMiddleW, 79);
    QWidget* g = GroupBox5;
    constexpr int lx = 8, ex = 264, ew = 50;

    Label13 = MakeLabel(g, QStringLiteral("Formát filmu (mm x mm):"), lx, 16 + kLabelDrop);
    FF1 = MakeEdit(g, Label13, QStringLiteral("0"), 154, 16, 36, kOwnValueHint);
    Label14 = MakeLabel(g, QStringLiteral("x"), 193, 16 + kLabelDrop);
    FF2 = MakeEdit(g, nullptr, QStringLiteral("0"), 202, 16, 36, kOwnValueHint);
    Film = MakeList(g, nullptr, 244, 16, kMiddleW - lx - 244, QStringLiteral("Vyber druh filmu"));
    Label10 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 37 + kLabelDrop);
    FfotEdit4 = MakeEdit(g, Label10, QStringLiteral("0"), ex, 37, ew, kValueHint);
    ZorPole = MakeClickResult(g, QStringLiteral("Zorné pole:"), lx, 60, kMiddleW - 2 * lx - 48);
    SpeedButton2 = MakeShowFieldButton(g, kMiddleW - 46, 58);
    BitBtn6 = MakeResetButton(g, kMiddleW - 25, 58);
}

void TForm1::CreateCcdGroup()
{
    GroupBox7 = MakeGroup(Client(), QStringLiteral(" CCD "), kRightX, 0, kRightW, 140);
    QWidget* g = GroupBox7;
    constexpr int lx = 8, ex = 204, ew = 50, ex2 = ex + ew + 14;

    Label15 = MakeLabel(g, QStringLiteral("Výběr CCD:"), lx, 17 + kLabelDrop);
    CCD = MakeList(g, Label15, 80, 17, kRightW - lx - 80, QStringLiteral("Vyber CCD čip"));
    Label21 = MakeLabel(g, QStringLiteral("Rozměry CCD čipu (mm):"), lx, 40 + kLabelDrop);
    CCD1 = MakeEdit(g, Label21, QStringLiteral("0"), ex, 40, ew, kOwnValueHint);
    Label22 = MakeLabel(g, QStringLiteral("x"), ex + ew + 4, 40 + kLabelDrop);
    CCD2 = MakeEdit(g, nullptr, QStringLiteral("0"), ex2, 40, ew, kOwnValueHint);
    Label23 = MakeLabel(g, QStringLiteral("Rozlišení CCD čipu (px):"), lx, 62 + kLabelDrop);
    CCD3 = MakeEdit(g, Label23, QStringLiteral("0"), ex, 62, ew, kOwnValueHint);
    Label24 = MakeLabel(g, QStringLiteral("x"), ex + ew + 4, 62 + kLabelDrop);
    CCD4 = MakeEdit(g, nullptr, QStringLiteral("0"), ex2, 62, ew, kOwnValueHint);
    Label25 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu (mm):"), lx, 84 + kLabelDrop);
    FobjEdit = MakeEdit(g, Label25, QStringLiteral("0"), ex, 84, ew, kValueHint);
    UhlZvetseni = MakeResult(g, QStringLiteral("Úhlové zvětšení na pixel:"), lx, 107, kRightW - 2 * lx - 26);
    ZorPole2 = MakeClickResult(g, QStringLiteral("Zorné pole:"), lx, 122, kRightW - 2 * lx - 48);
    SpeedButton3 = MakeShowFieldButton(g, kRightW - 46, 120);
    BitBtn5 = MakeResetButton(g, kRightW - 25, 120);
}

void TForm1::CreateStarTrailGroup()
{
    GroupBox3 = MakeGroup(Client(), QStringLiteral(" Dráha hvězdy na nepointované fotografii "), kRightX, 144, kRightW,
                          104);
    QWidget* g = GroupBox3;
    constexpr int lx = 8, ex = 276, ew = 50;

    Label1 = MakeLabel(g, QStringLiteral("Deklinace:"), lx, 17 + kLabelDrop);
    D1 = MakeEdit(g, Label1, QStringLiteral("0"), 70, 17, 34, kDeclinationHint);
    D1->setMaxLength(3);
    Label2 = MakeLabel(g, QStringLiteral("°"), 106, 17 + kLabelDrop);
    D2 = MakeEdit(g, nullptr, QStringLiteral("0"), 116, 17, 28, kDeclinationHint);
    D2->setMaxLength(2);
    Label3 = MakeLabel(g, QStringLiteral("'"), 146, 17 + kLabelDrop);
    D3 = MakeEdit(g, nullptr, QStringLiteral("0"), 154, 17, 28, kDeclinationHint);
    D3->setMaxLength(2);
    Label4 = MakeLabel(g, QStringLiteral("''"), 184, 17 + kLabelDrop);
    Label6 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. objektivu fotoaparátu (mm):"), lx, 40 + kLabelDrop);
    FfotEdit2 = MakeEdit(g, Label6, QStringLiteral("0"), ex, 40, ew, kValueHint);
    Label5 = MakeLabel(g, QStringLiteral("Čas expozice (s):"), lx, 62 + kLabelDrop);
    CasEdit = MakeEdit(g, Label5, QStringLiteral("0"), ex, 62, ew, kValueHint);
    Draha = MakeResult(g, QStringLiteral("Délka dráhy:"), lx, 86, kRightW - 2 * lx - 26);
    BitBtn7 = MakeResetButton(g, kRightW - 25, 84);
}

void TForm1::CreateGuidingGroup()
{
    GroupBox6 = MakeGroup(Client(), QStringLiteral(" Tolerance při pointování point. okulárem "), kRightX, 252, kRightW,
                          178);
    QWidget* g = GroupBox6;
    constexpr int lx = 8, ex = 284, ew = kRightW - lx - 284;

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
    CtverecEdit = MakeEdit(g, Label16, QStringLiteral("0,2"), ex, 70, ew, kValueHint);
    Label17 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. pointačního dalekohledu (mm):"), lx, 92 + kLabelDrop);
    PointEdit = MakeEdit(g, Label17, QStringLiteral("0"), ex, 92, ew, kValueHint);
    Label18 = MakeLabel(g, QStringLiteral("Ohnisková vzdál. fotografujícího objektivu (mm):"), lx, 114 + kLabelDrop);
    FfotEdit5 = MakeEdit(g, Label18, QStringLiteral("0"), ex, 114, ew, kValueHint);
    Tolerance = MakeResult(g, QStringLiteral("Tolerance:"), lx, 139, kRightW - 2 * lx - 26);
    BitBtn8 = MakeResetButton(g, kRightW - 25, 137);

    Potvrzeni = MakeLabel(g, QString(28, u' ') + QStringLiteral("Potvrzení") + QString(28, u' '), lx, 157,
                          kRightW - 2 * lx);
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
    BitBtn10 = new QPushButton(platform::StandardIcon(QStyle::SP_ArrowRight), QStringLiteral("Přepnout do rozšířeného režimu"),
                               Client());
    BitBtn10->setToolTip(QStringLiteral("Přepne na režim rozšířených výpočtů"));
    BitBtn10->setGeometry(kRightX, 438, kRightW, 30);
    BitBtn12 = new QPushButton(platform::StandardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("O aplikaci ..."),
                               Client());
    BitBtn12->setGeometry(kRightX, 474, 110, 30);
    BitBtn11 = new QPushButton(platform::StandardIcon(QStyle::SP_DirIcon), QStringLiteral("Správa databází"), Client());
    BitBtn11->setGeometry(kRightX + 114, 474, 130, 30);
    BitBtn1 = new QPushButton(QStringLiteral("&Konec"), Client());
    BitBtn1->setGeometry(kRightX + 248, 474, kRightW - 248, 30);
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

void TForm1::ConnectHandlers()
{
    using platform::OnChange;
    using platform::OnClick;
    using platform::OnTimer;
    using platform::OnTrigger;
    using platform::OnUserChoice;

    onShow = [this] { FormShow(); };
    OnTimer(Timer1, this, &TForm1::Timer1Timer);
    OnTimer(Pamet, this, &TForm1::PametTimer);
    listening_.Listen(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
        platform::Guarded([&] { FocusMoved(now); });
    });

    OnTrigger(Konec1, this, &TForm1::Konec1Click);
    OnTrigger(Dalekohledy1, this, &TForm1::Dalekohledy1Click);
    OnTrigger(Okulry1, this, &TForm1::Okulry1Click);
    OnTrigger(Jasnostiobjekt1, this, &TForm1::Jasnostiobjekt1Click);
    OnTrigger(Rozmryobjekt1, this, &TForm1::Rozmryobjekt1Click);
    OnTrigger(Formtyfilm1, this, &TForm1::Formtyfilm1Click);
    OnTrigger(CCDipy1, this, &TForm1::CCDipy1Click);
    OnTrigger(Rozenvpoty1, this, &TForm1::Rozenvpoty1Click);
    OnTrigger(Vpoty1, this, &TForm1::Vpoty1Click);
    OnTrigger(Oaplikaci1, this, &TForm1::Oaplikaci1Click);
    OnTrigger(Index1, this, &TForm1::Index1Click);
    OnTrigger(Popisprogramuoffline1, this, &TForm1::Popisprogramuoffline1Click);
    OnTrigger(Vzorce1, this, &TForm1::Vzorce1Click);
    OnTrigger(Oaplikaci2, this, &TForm1::Oaplikaci2Click);
    OnTrigger(wwwmorvane1, this, &TForm1::wwwmorvane1Click);
    OnTrigger(Aktualizaceonline1, this, &TForm1::Aktualizaceonline1Click);
    OnTrigger(Email1, this, &TForm1::Email1Click);

    OnClick(BitBtn10, this, &TForm1::Rozenvpoty1Click);
    OnClick(BitBtn12, this, &TForm1::Oaplikaci1Click);
    OnClick(BitBtn11, this, &TForm1::Dalekohledy1Click);
    OnClick(BitBtn1, this, &TForm1::BitBtn1Click);

    // Telescope and eyepiece
    OnUserChoice(Dalekohled, this, &TForm1::DalekohledChange);
    OnUserChoice(Okular, this, &TForm1::OkularChange);
    for (QLineEdit* edit : {DdalEdit, FdalEdit, FokEdit, UhelEdit})
        OnChange(edit, this, &TForm1::DdalEditChange);
    OnClick(BitBtn9, this, &TForm1::BitBtn9Click);
    OnClick(ZP, this, &TForm1::ZPClick);
    OnClick(SpeedButton1, this, &TForm1::SpeedButton1Click);

    // Exposure
    platform::Connect(TabControl1, &QTabBar::currentChanged, this, &TForm1::TabControl1Change);
    OnUserChoice(Jasnosti, this, &TForm1::JasnostiChange);
    for (QLineEdit* edit : {JasEdit, ASAEdit, ClonaEdit, FokEdit2, FfotEdit})
        OnChange(edit, this, &TForm1::JasEditChange);
    OnClick(BitBtn3, this, &TForm1::BitBtn3Click);

    // Image size
    platform::Connect(TabControl2, &QTabBar::currentChanged, this, &TForm1::TabControl2Change);
    OnUserChoice(Objekt, this, &TForm1::ObjektChange);
    for (QLineEdit* edit : {RozmerEdit, FfotEdit3, ffokedit3})
        OnChange(edit, this, &TForm1::RozmerEditChange);
    OnClick(BitBtn4, this, &TForm1::BitBtn4Click);

    // Camera-lens field of view
    OnUserChoice(Film, this, &TForm1::FilmChange);
    for (QLineEdit* edit : {FF1, FF2, FfotEdit4})
        OnChange(edit, this, &TForm1::FF1Change);
    OnClick(ZorPole, this, &TForm1::ZorPoleClick);
    OnClick(SpeedButton2, this, &TForm1::SpeedButton2Click);
    OnClick(BitBtn6, this, &TForm1::BitBtn6Click);

    // CCD
    OnUserChoice(CCD, this, &TForm1::CCDChange);
    for (QLineEdit* edit : {CCD1, CCD2, CCD3, CCD4, FobjEdit})
        OnChange(edit, this, &TForm1::CCD1Change);
    OnClick(ZorPole2, this, &TForm1::ZorPole2Click);
    OnClick(SpeedButton3, this, &TForm1::SpeedButton3Click);
    OnClick(BitBtn5, this, &TForm1::BitBtn5Click);

    // Guiding tolerance
    for (QLineEdit* edit : {CtverecEdit, PointEdit, FfotEdit5})
        OnChange(edit, this, &TForm1::CtverecEditChange);
    OnClick(BitBtn8, this, &TForm1::BitBtn8Click);

    // Star trail
    for (QLineEdit* edit : {D1, D2, D3, FfotEdit2, CasEdit})
        OnChange(edit, this, &TForm1::D1Change);
    OnClick(BitBtn7, this, &TForm1::BitBtn7Click);

    // Point exposure
    for (QLineEdit* edit : {D4, D5, D6, F})
        OnChange(edit, this, &TForm1::D4Change);
    OnClick(BitBtn2, this, &TForm1::BitBtn2Click);

    ConnectKeyFilters();
}

// ==== Window, menu, buttons, status bar ====================================================

void TForm1::FormShow()
{
    LowResolutionPrompt();
    Dalekohled->setFocus();
    // The window is not active yet: the window system reports the focus when it activates the
    // window, at a moment of its own, maybe while the start-mode check's box is up. The group's
    // enter (with its messages) belongs to the show, so it runs here; the activation then moves nothing.
    FocusMoved(Dalekohled);
    // The first show arms the start-mode timer, which starts running when the show is over
    // (also when it ends early at a catalogue): the show's own message boxes run event loops
    // of their own, and the check must not fire inside one of them.
    const bool arm = ShowCount == 0;
    ++ShowCount;
    const auto armTimer = qScopeGuard([&] {
        if (arm)
            Timer1->start();
    });

    if (!settings::ReadModeLine().ok())
        platform::ShowMessage(settings::SettingsErrorMessage());

    // A catalogue that cannot be read ends the show with the platform's error box.
    FillCatalogueLists({&TForm1::DalekohledChange, &TForm1::OkularChange, &TForm1::JasnostiChange,
                        &TForm1::ObjektChange, &TForm1::FilmChange, &TForm1::CCDChange});

    PametTimer();
    const QSize screen = platform::Sys().ScreenSize();
    Panel2->setText(QString::number(screen.width()) + QStringLiteral(" x ") + QString::number(screen.height()));
}

void TForm1::FillCatalogueLists(std::initializer_list<void (TForm1::*)()> lookUps)
{
    // Each fill replaces the list's entries; a catalogue that cannot be read raises before any look-up.
    const struct {
        platform::ComboBox* list;
        catalogue::CatalogueKind kind;
    } fills[] = {
        {Dalekohled, catalogue::CatalogueKind::Telescopes},
        {Okular, catalogue::CatalogueKind::Eyepieces},
        {Jasnosti, catalogue::CatalogueKind::ObjectBrightness},
        {Objekt, catalogue::CatalogueKind::ObjectSizes},
        {Film, catalogue::CatalogueKind::FilmFormats},
        {CCD, catalogue::CatalogueKind::CcdChips},
    };
    for (const auto& fill : fills) {
        const QStringList names = catalogue::ReadCatalogueNames(catalogue::CatalogueFileName(fill.kind));
        fill.list->SetItems(names);
        fill.list->SetItemIndex(0);
        fill.list->FitDropDownToEntries();
    }

    for (auto lookUp : lookUps)
        (this->*lookUp)();
}

QString FreeMemoryText()
{
    const platform::MemoryStatus memory = platform::Sys().GetMemoryStatus();
    return QString::fromStdString(optics::FreeMemoryText(memory.totalPhysical, memory.availablePhysical));
}

void TForm1::PametTimer()
{
    Panel0->setText(FreeMemoryText());
}

void TForm1::Timer1Timer()
{
    Timer1->stop();
    StartModeCheck();
}

// After a failed read the panel shows the constants that were read, or its caption when none was.
void TForm1::GroupBox1Enter()
{
    QStringList parts;
    for (settings::Constant constant : {settings::Constant::MagnificationFactor,
                                        settings::Constant::LimitingMagnitudeConstant}) {
        const settings::SettingsRead<QString> line = settings::ReadConstantLine(constant);
        if (line.ok())
            parts << SpacedConstantLine(line.value());
        else
            platform::ShowMessage(settings::SettingsErrorMessage());
    }
    Panel1->setText(parts.isEmpty() ? QStringLiteral("--- KONSTANTY ---") : parts.join(QStringLiteral("; ")));
}

void TForm1::GroupBox8Enter()
{
    const settings::SettingsRead<QString> line = settings::ReadConstantLine(settings::Constant::PointExposureConstant);
    if (!line.ok()) {
        platform::ShowMessage(settings::SettingsErrorMessage());
        Panel1->setText(QStringLiteral("--- KONSTANTY ---"));
        return;
    }
    Panel1->setText(SpacedConstantLine(line.value()).remove(1, 1));
}

void TForm1::GroupBox1Exit()
{
    Panel1->setText(QStringLiteral("--- KONSTANTY ---"));
}

// The focus within this window moved: the group left gets its exit, then the group entered its
// enter. A box of another window taking the focus for a while moves nothing.
void TForm1::FocusMoved(QWidget* now)
{
    if (!now || now->window() != this)
        return;
    QWidget* before = lastFocus_;
    lastFocus_ = now;
    auto inside = [](QWidget* group, QWidget* w) { return w && group->isAncestorOf(w); };
    const bool left1 = inside(GroupBox1, before) && !inside(GroupBox1, now);
    const bool left8 = inside(GroupBox8, before) && !inside(GroupBox8, now);
    if (left1 || left8)
        GroupBox1Exit();
    if (inside(GroupBox1, now) && !inside(GroupBox1, before))
        GroupBox1Enter();
    if (inside(GroupBox8, now) && !inside(GroupBox8, before))
        GroupBox8Enter();
}

void TForm1::BitBtn1Click() { Close(); }
void TForm1::Konec1Click() { Close(); }
void TForm1::Rozenvpoty1Click() { SwitchToExtendedMode(); }
void TForm1::Oaplikaci1Click() { ShowAboutBox(); }
void TForm1::Dalekohledy1Click() { OpenCatalogueEditor(0); }
void TForm1::Okulry1Click() { OpenCatalogueEditor(1); }
void TForm1::Jasnostiobjekt1Click() { OpenCatalogueEditor(2); }
void TForm1::Rozmryobjekt1Click() { OpenCatalogueEditor(3); }
void TForm1::Formtyfilm1Click() { OpenCatalogueEditor(4); }
void TForm1::CCDipy1Click() { OpenCatalogueEditor(5); }
void TForm1::Vpoty1Click() { OpenToolWindow(Form15); }
void TForm1::Index1Click() { ManualPage("html/index.html"); }
void TForm1::Popisprogramuoffline1Click() { ManualPage("html/popis.html"); }
void TForm1::Vzorce1Click() { ManualPage("html/vypocty.html"); }
void TForm1::Oaplikaci2Click() { ManualPage("html/aplikace.html"); }
void TForm1::wwwmorvane1Click() { OpenProductWebPage(); }
// The hand-over to the update wizard comes with the update check.
void TForm1::Aktualizaceonline1Click() { UpdateHandOver(); }
void TForm1::Email1Click() { OpenMailLink(); }

void TForm1::LowResolutionPrompt()
{
    using platform::ModalResult;
    while (platform::Sys().ScreenSize().width() < 1024) {
        const QSize screen = platform::Sys().ScreenSize();
        const ModalResult answer = LocalizedMessageDialog(
            QStringLiteral("Nevhodné rozlišení!"),
            QStringLiteral("Vaše rozlišení je ") + QString::number(screen.width()) + QStringLiteral(" x ") +
                QString::number(screen.height()) +
                QStringLiteral("! Ke správnému zobrazení okna základního režimu je třeba nastavit rozlišení "
                               "alespoň 1024 x 768. Přejete si nastavit toto rozlišení? V případě záporné "
                               "odpovědi bude okno základního režimu větší než Vaše obrazovka a bude nutno "
                               "jej posouvat táhlem."),
            platform::MsgKind::Confirmation, platform::mbYes | platform::mbNo | platform::mbCancel, ModalResult::No, 0);
        if (answer == ModalResult::Yes) {
            const int result = platform::Sys().ChangeDisplayMode(1024, 768, 16);
            if (result == platform::kDisplayChangeSuccessful)
                platform::ShowMessage(QStringLiteral("Změna rozlišení proběhla v pořádku."));
            else if (result == platform::kDisplayChangeRestart)
                platform::ShowMessage(QStringLiteral("Ke změně rozlišení bude zapotřebí restartovat počítač."));
            else
                platform::ShowMessage(QStringLiteral("Při změně rozlišení došlo k chybě!"));
            adjustSize();
            return;
        }
        if (answer == ModalResult::No) {
            MaximizeWithScrollBars();
            return;
        }
        // "&Vlastní...", the close box and Esc: the display settings, then the width once more.
        platform::Sys().OpenDisplaySettings();
        platform::ShowMessage(QStringLiteral("Až nastavíte vyhovující rozlišení, pokračujte stiskem tlačítka."));
        if (platform::Sys().ScreenSize().width() >= 1024) {
            adjustSize();
            return;
        }
    }
}

// The help context has no use here: the program has no context help.
platform::ModalResult TForm1::LocalizedMessageDialog(const QString& caption, const QString& message,
                                                     platform::MsgKind kind, platform::MsgButtons buttons,
                                                     platform::ModalResult defaultResult, int /*helpContext*/)
{
    platform::MessageRequest request;
    request.form = platform::MessageRequest::Form::Dialog;
    request.caption = caption;
    request.text = message;
    request.kind = kind;
    request.buttons = buttons;
    request.defaultResult = defaultResult;
    request.captions = {{platform::ModalResult::Yes, QStringLiteral("&Ano")},
                        {platform::ModalResult::No, QStringLiteral("&Ne")},
                        {platform::ModalResult::Cancel, QStringLiteral("&Vlastní...")}};
    return platform::Messages().Show(request);
}

// ==== Catalogue look-ups ===================================================================

namespace {

// A look-up of a list: empties the fields, reads the record of the list's current entry and
// puts its first values into the fields, each at once or one character at a time.
// A record that cannot be read leaves the fields empty and shows the catalogue message.
enum class PutMode { AtOnce, CharByChar };

void LookUp(const QComboBox* list, catalogue::CatalogueKind kind, std::initializer_list<QLineEdit*> fields,
            PutMode mode)
{
    for (QLineEdit* field : fields)
        field->setText(QString());
    const catalogue::CatalogueLookup record =
        catalogue::ReadCatalogueRecord(catalogue::CatalogueFileName(kind), list->currentText(), kind);
    if (!record.found()) {
        platform::ShowMessage(catalogue::LookupErrorMessage(kind));
        return;
    }
    int i = 0;
    for (QLineEdit* field : fields) {
        const QString value = i < record.values.size() ? record.values[i] : QString();
        ++i;
        if (mode == PutMode::CharByChar)
            PutCharByChar(field, value);
        else
            field->setText(value);
    }
}

} // namespace

void TForm1::DalekohledChange()
{
    LookUp(Dalekohled, catalogue::CatalogueKind::Telescopes, {DdalEdit, FdalEdit}, PutMode::AtOnce);
}

void TForm1::OkularChange()
{
    LookUp(Okular, catalogue::CatalogueKind::Eyepieces, {FokEdit, UhelEdit}, PutMode::AtOnce);
}

void TForm1::JasnostiChange()
{
    LookUp(Jasnosti, catalogue::CatalogueKind::ObjectBrightness, {JasEdit}, PutMode::CharByChar);
}

void TForm1::ObjektChange()
{
    LookUp(Objekt, catalogue::CatalogueKind::ObjectSizes, {RozmerEdit}, PutMode::CharByChar);
}

void TForm1::FilmChange()
{
    LookUp(Film, catalogue::CatalogueKind::FilmFormats, {FF1, FF2}, PutMode::CharByChar);
}

void TForm1::CCDChange()
{
    LookUp(CCD, catalogue::CatalogueKind::CcdChips, {CCD1, CCD2, CCD3, CCD4}, PutMode::AtOnce);
}

// ==== Telescope and eyepiece (GroupBox1) ===================================================

void TForm1::DdalEditChange()
{
    // The constants are read anew on every run; one that was not read counts as 0.
    const settings::TelescopeConstants constants = settings::ReadTelescopeConstants();
    if (!constants.ok)
        platform::ShowMessage(settings::SettingsErrorMessage());
    const double k1 = constants.magnificationFactor;
    const double k2 = constants.limitingMagnitudeConstant;

    auto zeroTexts = [this] {
        Svetelnost->setText(QStringLiteral("Světelnost: 0"));
        Zvetseni->setText(QStringLiteral("Zvětšení: 0x"));
        Max->setText(QStringLiteral("Maximální rozlišovací schopnost: 0"));
        ZP->setText(QStringLiteral("Velikost zorného pole: 0°"));
        VP->setText(QStringLiteral("Velikost výstupní pupily: 0 mm"));
        Maxroz->setText(QStringLiteral("Maximální použitelné zvětšení: 0x"));
        Minroz->setText(QStringLiteral("Minimální použitelné zvětšení: 0x"));
        Pmag->setText(QStringLiteral("Praktická mezní magnituda: 0"));
        Tmag->setText(QStringLiteral("Teoretická mezní magnituda: 0"));
        Mesic->setText(QStringLiteral("Teor. mezní detail viděný na Měsíci: 0 m"));
    };
    zeroTexts();

    // Each block stops at its first failure; what it wrote before stays.
    double D = 0, F = 0, f = 0;
    optics::GuardedAll([&] {
        D = dialogs::FieldValue(DdalEdit);
        F = dialogs::FieldValue(FdalEdit);
        Svetelnost->setText(QStringLiteral("Světelnost: ") + dialogs::NumberText(optics::FocalRatio(F, D, 3)));
        f = dialogs::FieldValue(FokEdit);
        const double M = optics::Magnification(F, f);
        Zvetseni->setText(QStringLiteral("Zvětšení: ") + dialogs::NumberText(M) + QStringLiteral("x"));
        const double mt = optics::LimitingMagnitude(D, k2);
        Pmag->setText(QStringLiteral("Praktická mezní magnituda: ") + dialogs::NumberText(optics::PracticalLimitingMagnitude(mt)) +
                      QStringLiteral(" m"));
        Tmag->setText(QStringLiteral("Teoretická mezní magnituda: ") + dialogs::NumberText(mt) + QStringLiteral(" m"));
        if (optics::ExceedsMaxUsefulMagnification(D, k1, M))
            Zvetseni->setText(Zvetseni->text() + QStringLiteral(" - větší než max. použitelné zv.!"));
    });
    optics::GuardedAll([&] {
        Max->setText(QStringLiteral("Maximální rozlišovací schopnost: ") + dialogs::NumberText(optics::DawesLimit(D)) +
                     QStringLiteral("''"));
        Maxroz->setText(QStringLiteral("Maximální použitelné zvětšení: ") + dialogs::NumberText(optics::MaxUsefulMagnification(D, k1)) +
                        QStringLiteral("x"));
        Minroz->setText(QStringLiteral("Minimální použitelné zvětšení: ") + dialogs::NumberText(optics::MinUsefulMagnification(D)) +
                        QStringLiteral("x"));
        Mesic->setText(QStringLiteral("Teor. mezní detail viděný na Měsíci: ") + dialogs::NumberText(optics::LunarDetail(D)) +
                       QStringLiteral(" km"));
    });
    optics::GuardedAll([&] {
        VP->setText(QStringLiteral("Velikost výstupní pupily: ") + dialogs::NumberText(optics::ExitPupil(f, D, F)) + QStringLiteral(" mm"));
        f = dialogs::FieldValue(FokEdit);
        F = dialogs::FieldValue(FdalEdit);
        const double u = dialogs::FieldValue(UhelEdit);
        ZP->setText(QStringLiteral("Velikost zorného pole: ") + dialogs::AngleText(optics::TelescopeFieldOfView(f, u, F)));
    });

    // The eyepiece goes on to the afocal tabs of the exposure and image-size groups.
    FokEdit2->setText(FokEdit->text());
    ffokedit3->setText(FokEdit->text());

    if (TabControl1->currentIndex() == 1)
        Info->setText(SetupText(nullptr));
    else if (TabControl1->currentIndex() == 2)
        Info->setText(SetupText(FokEdit2));
    if (TabControl2->currentIndex() == 1)
        info2->setText(FocalLengthSetupText());
    else if (TabControl2->currentIndex() == 2)
        info2->setText(SetupText(FokEdit2));

    RozmerEditChange();
    JasEditChange();

    // A negative value anywhere leaves only the zero texts; a field that does not parse ends the check.
    optics::GuardedAll([&] {
        const double d = dialogs::FieldValue(DdalEdit), fl = dialogs::FieldValue(FdalEdit), fe = dialogs::FieldValue(FokEdit), u = dialogs::FieldValue(UhelEdit);
        if (d < 0 || fl < 0 || fe < 0 || u < 0)
            zeroTexts();
    });
}

void TForm1::BitBtn9Click()
{
    for (QLineEdit* edit : {DdalEdit, FdalEdit, FokEdit, UhelEdit})
        edit->setText(QStringLiteral("0"));
}
// The telescope's field of view in the viewer: F, f and u on its telescope tab.
void TForm1::ZPClick()
{
    OpenFieldViewer(this, ViewerTab::Telescope, FdalEdit->text(), FokEdit->text(), UhelEdit->text());
}

void TForm1::SpeedButton1Click()
{
    ZPClick();
}

// --- Exposure group (TabControl1) ---

namespace {

// A text of the optics module as a caption.
QString OpticsText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowWidgets(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

// A group's reset: each field in turn becomes "0", and each change recomputes the group.
void ResetFields(std::initializer_list<QLineEdit*> fields)
{
    for (QLineEdit* field : fields)
        field->setText(QStringLiteral("0"));
}

// True when one of the fields holds a negative number; a field that does not parse raises.
bool AnyNegative(std::initializer_list<const QLineEdit*> fields)
{
    bool negative = false;
    for (const QLineEdit* field : fields)
        negative = dialogs::FieldValue(field) < 0 || negative;
    return negative;
}

// The routine of a tab and the fields its negative guard reads.
struct TabRoutine {
    void (TForm1::*compute)();
    std::initializer_list<const QLineEdit*> guarded;
};

// Runs the routine of the chosen tab, then its guard: a negative field runs clear(), a field
// that does not parse ends the check silently.
template <class Clear>
void RunTabRoutine(TForm1* form, const QTabBar* tabs, std::initializer_list<TabRoutine> routines, Clear clear)
{
    const int last = static_cast<int>(routines.size()) - 1;
    const TabRoutine& routine = routines.begin()[std::clamp(tabs->currentIndex(), 0, last)];
    (form->*routine.compute)();
    optics::GuardedAll([&] {
        if (AnyNegative(routine.guarded))
            clear();
    });
}

void ShowBareExposure(QLabel* time, QLabel* recommendation)
{
    time->setText(OpticsText(optics::kExposureCaption));
    recommendation->setText(OpticsText(optics::kRecommendationCaption));
}

// The exposure in hours as the time text and the recommendation; the recommendation is
// emptied first, so it stays empty where no shutter speed applies.
void ShowExposure(QLabel* time, QLabel* recommendation, double hours)
{
    const optics::ExposureText text = optics::FormatExposureText(hours, optics::ExposureFlavour::Basic);
    time->setText(QString::fromStdString(text.time));
    if (text.recommendation)
        recommendation->setText(QString::fromStdString(*text.recommendation));
}

// An image size with its unit; a zero size leaves the bare caption.
void ShowImageSize(QLabel* label, double size)
{
    label->setText(QStringLiteral("Rozměr: ") + dialogs::NumberText(size) + QStringLiteral(" mm"));
    if (label->text() == QStringLiteral("Rozměr: 0 mm"))
        label->setText(QStringLiteral("Rozměr:"));
}

} // namespace

QString TForm1::FocalLengthSetupText() const
{
    return QStringLiteral("F = ") + FdalEdit->text() + QStringLiteral(" mm");
}

QString TForm1::SetupText(const QLineEdit* eyepiece) const
{
    QString text = QStringLiteral("D = ") + DdalEdit->text() + QStringLiteral(" mm, F = ") + FdalEdit->text() +
                   QStringLiteral(" mm");
    if (eyepiece)
        text += QStringLiteral(", f(okuláru) = ") + eyepiece->text() + QStringLiteral(" mm");
    return text;
}

void TForm1::TabControl1Change()
{
    const int tab = TabControl1->currentIndex();
    ShowWidgets({clona, ClonaEdit}, tab == 0);
    ShowWidgets({Info}, tab != 0);
    ShowWidgets({Fok2, FokEdit2, Ffot, FfotEdit, Svet}, tab == 2);
    if (tab == 1)
        Info->setText(SetupText(nullptr));
    else if (tab == 2)
        Info->setText(SetupText(FokEdit));
    ShowBareExposure(Exp, Dopor);
    JasEditChange();
}

void TForm1::JasEditChange()
{
    RunTabRoutine(this, TabControl1,
                  {{&TForm1::ExposureCameraLens, {JasEdit, ASAEdit, ClonaEdit}},
                   {&TForm1::ExposureTelescope, {JasEdit, ASAEdit}},
                   {&TForm1::ExposureAfocal, {JasEdit, ASAEdit, FokEdit2, FfotEdit}}},
                  [this] {
                      if (TabControl1->currentIndex() == 2)
                          Svet->setText(QStringLiteral("Světelnost:"));
                      ShowBareExposure(Exp, Dopor);
                  });
}

// The three routines catch a field that does not parse, a zero division and an invalid
// operation; an overflow goes on to the error box.
void TForm1::ExposureCameraLens()
{
    ShowBareExposure(Exp, Dopor);
    optics::Guarded([&] {
        const double N = dialogs::FieldValue(ClonaEdit);
        const double J = dialogs::FieldValue(JasEdit);
        const double asa = dialogs::FieldValue(ASAEdit);
        ShowExposure(Exp, Dopor, optics::ExposureTime(N, asa, J));
    });
}

void TForm1::ExposureTelescope()
{
    ShowBareExposure(Exp, Dopor);
    optics::Guarded([&] {
        const double D = dialogs::FieldValue(DdalEdit);
        const double F = dialogs::FieldValue(FdalEdit);
        const double J = dialogs::FieldValue(JasEdit);
        const double asa = dialogs::FieldValue(ASAEdit);
        ShowExposure(Exp, Dopor, optics::ExposureTime(optics::FocalRatioValue(F, D), asa, J));
    });
}

void TForm1::ExposureAfocal()
{
    ShowBareExposure(Exp, Dopor);
    Svet->setText(QStringLiteral("Světelnost:"));
    optics::Guarded([&] {
        const double D = dialogs::FieldValue(DdalEdit);
        const double F = dialogs::FieldValue(FdalEdit);
        const double J = dialogs::FieldValue(JasEdit);
        const double asa = dialogs::FieldValue(ASAEdit);
        const double fc = dialogs::FieldValue(FfotEdit);
        const double fe = dialogs::FieldValue(FokEdit2);
        ShowExposure(Exp, Dopor, optics::ExposureTime(optics::AfocalFocalRatioValue(F, D, fe, fc), asa, J));
        Svet->setText(QStringLiteral("Světelnost: ") + dialogs::NumberText(optics::AfocalFocalRatio(F, D, fe, fc)));
    });
}

void TForm1::BitBtn3Click()
{
    ResetFields({JasEdit, ASAEdit, ClonaEdit, FokEdit2, FfotEdit});
}
// --- end of exposure group ---

// --- Image-size group (TabControl2) ---
void TForm1::TabControl2Change()
{
    const int tab = TabControl2->currentIndex();
    ShowWidgets({Label12, FfotEdit3}, tab != 1);
    ShowWidgets({info2}, tab != 0);
    ShowWidgets({Label29, ffokedit3}, tab == 2);
    if (tab == 1)
        info2->setText(FocalLengthSetupText());
    else if (tab == 2)
        info2->setText(SetupText(FokEdit2));
    Rozmer->setText(QStringLiteral("Rozměr:"));
    RozmerEditChange();
}

void TForm1::RozmerEditChange()
{
    RunTabRoutine(this, TabControl2,
                  {{&TForm1::ImageSizeCameraLens, {RozmerEdit, FfotEdit3}},
                   {&TForm1::ImageSizeTelescope, {RozmerEdit, FdalEdit}},
                   {&TForm1::ImageSizeAfocal, {RozmerEdit, FfotEdit3, ffokedit3, DdalEdit, FdalEdit}}},
                  [this] { Rozmer->setText(QStringLiteral("Rozměr:")); });
}

// The routines do not clear the result first: a failure of any kind keeps the text it had.
void TForm1::ImageSizeCameraLens()
{
    optics::GuardedAll([&] {
        const double f = dialogs::FieldValue(FfotEdit3);
        const double a = dialogs::FieldValue(RozmerEdit);
        ShowImageSize(Rozmer, optics::ImageSizeOnNegative(a, f, 3));
    });
}

void TForm1::ImageSizeTelescope()
{
    optics::GuardedAll([&] {
        const double F = dialogs::FieldValue(FdalEdit);
        const double a = dialogs::FieldValue(RozmerEdit);
        ShowImageSize(Rozmer, optics::ImageSizeOnNegative(a, F, 3));
    });
}

void TForm1::ImageSizeAfocal()
{
    optics::GuardedAll([&] {
        const double F = dialogs::FieldValue(FdalEdit);
        const double a = dialogs::FieldValue(RozmerEdit);
        const double fc = dialogs::FieldValue(FfotEdit3);
        const double fe = dialogs::FieldValue(ffokedit3);
        ShowImageSize(Rozmer, optics::ImageSizeOnNegative(a, F, fc, fe, 3));
    });
}

void TForm1::BitBtn4Click()
{
    ResetFields({RozmerEdit, FfotEdit3, ffokedit3});
}
// --- end of image-size group ---

// --- Camera-lens field-of-view group (GroupBox5) ---

namespace {

// "Zorné pole: " and the two sides' angles, the second appended to what the label then holds.
void ShowTwoSidedField(QLabel* label, double sideX, double sideY, double f)
{
    label->setText(QStringLiteral("Zorné pole: ") + dialogs::AngleText(optics::LensFieldOfView(sideX, f)) +
                   OpticsText(optics::kAngleJoin));
    label->setText(label->text() + dialogs::AngleText(optics::LensFieldOfView(sideY, f)));
}

} // namespace

void TForm1::FF1Change()
{
    optics::GuardedAll([&] {
        ZorPole->setText(QStringLiteral("Zorné pole:"));
        const double s1 = dialogs::FieldValue(FF1);
        const double s2 = dialogs::FieldValue(FF2);
        const double f = dialogs::FieldValue(FfotEdit4);
        ShowTwoSidedField(ZorPole, s1, s2, f);
    });
    optics::GuardedAll([&] {
        if (AnyNegative({FF1, FF2, FfotEdit4}))
            ZorPole->setText(QStringLiteral("Zorné pole:"));
    });
}

// The camera lens over a film frame in the viewer: its film tab.
void TForm1::ZorPoleClick()
{
    OpenFieldViewer(this, ViewerTab::Film, FfotEdit4->text(), FF1->text(), FF2->text());
}

void TForm1::SpeedButton2Click()
{
    ZorPoleClick();
}

void TForm1::BitBtn6Click()
{
    ResetFields({FF1, FF2, FfotEdit4});
}
// --- end of camera-lens field-of-view group ---

// --- CCD group (GroupBox7) ---

// Negative values give negative results; an overflow goes on to the error box and leaves the labels.
void TForm1::CCD1Change()
{
    const bool computed = optics::Guarded([&] {
        const double sx = dialogs::FieldValue(CCD1);
        const double sy = dialogs::FieldValue(CCD2);
        const double nx = dialogs::FieldValue(CCD3);
        const double ny = dialogs::FieldValue(CCD4);
        const double f = dialogs::FieldValue(FobjEdit);
        const double px = optics::ArcsecPerPixel(sx, nx, f);
        const double py = optics::ArcsecPerPixel(sy, ny, f);
        UhlZvetseni->setText(QStringLiteral("Úhlové zvětšení na pixel: ") + dialogs::NumberText(px) + QStringLiteral("'' x ") + dialogs::NumberText(py) +
                             QStringLiteral("''"));
        ShowTwoSidedField(ZorPole2, sx, sy, f);
    });
    if (!computed) {
        UhlZvetseni->setText(QStringLiteral("Úhlové zvětšení na pixel:"));
        ZorPole2->setText(QStringLiteral("Zorné pole:"));
    }
}

// The lens over the CCD chip in the viewer: its CCD tab.
void TForm1::ZorPole2Click()
{
    OpenFieldViewer(this, ViewerTab::Ccd, FobjEdit->text(), CCD1->text(), CCD2->text());
}

void TForm1::SpeedButton3Click()
{
    ZorPole2Click();
}

void TForm1::BitBtn5Click()
{
    ResetFields({CCD1, CCD2, CCD3, CCD4, FobjEdit});
}
// --- end of CCD group ---

// --- Guiding-tolerance group (GroupBox6) ---

namespace {

// The verdict label: the background first, then the text.
void ShowVerdict(QLabel* label, const QColor& background, const QString& text)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setText(text);
}

} // namespace

void TForm1::CtverecEditChange()
{
    const bool computed = optics::Guarded([&] {
        const double q = dialogs::FieldValue(CtverecEdit);
        const double Fg = dialogs::FieldValue(PointEdit);
        const double Ff = dialogs::FieldValue(FfotEdit5);
        const double tol = optics::GuidingTolerance(q, Fg, Ff);
        Tolerance->setText(QStringLiteral("Tolerance: ") + dialogs::NumberText(tol));
        if (tol > 1)
            ShowVerdict(Potvrzeni, QColor(0, 255, 0), QString(29, u' ') + QStringLiteral("Vše OK") + QString(30, u' '));
        else
            ShowVerdict(Potvrzeni, QColor(255, 0, 0), QStringLiteral("Nárok na přesnost jako v primárním ohnisku dal.!"));
    });
    if (!computed) {
        ShowVerdict(Potvrzeni, QColor(128, 128, 0),
                    QString(28, u' ') + QStringLiteral("Potvrzení") + QString(28, u' '));
        Tolerance->setText(QStringLiteral("Tolerance:"));
    }
}

void TForm1::BitBtn8Click()
{
    ResetFields({CtverecEdit, PointEdit, FfotEdit5});
}
// --- end of guiding-tolerance group ---

// --- Star-trail group (GroupBox3) ---

namespace {

// The result of a declination's verdict: usable() for a usable one, the pole text on the
// label for ±90°, the range message for any other.
template <class Usable>
void ShowForDeclination(const optics::Declination& declination, QLabel* label, const QString& poleText, Usable usable)
{
    switch (declination.verdict) {
    case optics::DeclinationVerdict::Usable:
        usable();
        break;
    case optics::DeclinationVerdict::Pole:
        label->setText(poleText);
        break;
    case optics::DeclinationVerdict::OutOfRange:
        platform::ShowMessage(OpticsText(optics::kDeclinationRangeMessage));
        break;
    }
}

} // namespace

// No negative guard: a negative focal length or time gives a negative length.
void TForm1::D1Change()
{
    Draha->setText(QStringLiteral("Délka dráhy:"));
    optics::GuardedAll([&] {
        const double d = dialogs::FieldValue(D1);
        const double m = dialogs::FieldValue(D2);
        const double s = dialogs::FieldValue(D3);
        const double f = dialogs::FieldValue(FfotEdit2);
        const double t = dialogs::FieldValue(CasEdit);
        const optics::Declination declination = optics::ReadDeclination(d, m, s);
        ShowForDeclination(declination, Draha, QStringLiteral("Délka dráhy: 0 mm"), [&] {
            Draha->setText(QStringLiteral("Délka dráhy: ") + dialogs::NumberText(optics::StarTrailLength(f, t, declination.cosine)) +
                           QStringLiteral(" mm"));
        });
    });
}

void TForm1::BitBtn7Click()
{
    ResetFields({D1, D2, D3, FfotEdit2, CasEdit});
}
// --- end of star-trail group ---

// --- Point-exposure group (GroupBox8) ---

// k3 is read from config.ini on every run, so a changed constant counts from the next change on.
void TForm1::D4Change()
{
    const settings::SettingsRead<double> constant = settings::ReadPointExposureConstant();
    if (!constant.ok())
        platform::ShowMessage(settings::SettingsErrorMessage());
    const double k3 = constant.value_or(0);

    Label31->setText(OpticsText(optics::kExposureCaption));
    optics::GuardedAll([&] {
        const double d = dialogs::FieldValue(D4);
        const double m = dialogs::FieldValue(D5);
        const double s = dialogs::FieldValue(D6);
        const double focal = dialogs::FieldValue(F);
        const optics::Declination declination = optics::ReadDeclination(d, m, s);
        ShowForDeclination(declination, Label31, QStringLiteral("Expoziční čas: NEKONEČNĚ DLOUHÁ EXPOZICE"), [&] {
            Label31->setText(QString::fromStdString(
                optics::FormatExposureTextFixed(optics::MaxPointExposure(k3, focal, declination.cosine))));
            if (focal < 0)
                Label31->setText(OpticsText(optics::kExposureCaption));
        });
    });
}

void TForm1::BitBtn2Click()
{
    ResetFields({D4, D5, D6, F});
}
// --- end of point-exposure group ---

// --- Key filters of the fields ---
void TForm1::ConnectKeyFilters()
{
    using platform::OnKeyPress;
    for (QLineEdit* edit : {DdalEdit, FdalEdit, FokEdit, UhelEdit, JasEdit, ASAEdit, ClonaEdit, FokEdit2, FfotEdit,
                            RozmerEdit, FfotEdit3, FF1, FF2, FfotEdit4, CCD1, CCD2, FobjEdit, CtverecEdit, PointEdit,
                            FfotEdit5, FfotEdit2, CasEdit, F})
        OnKeyPress(edit, this, &TForm1::DdalEditKeyPress);
    for (QLineEdit* edit : {D1, D4, D5, D6})
        OnKeyPress(edit, this, &TForm1::D1KeyPress);
    for (QLineEdit* edit : {D2, D3})
        OnKeyPress(edit, this, &TForm1::D2KeyPress);
    // CCD3, CCD4 and ffokedit3 take every character.
}

bool TForm1::DdalEditKeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

bool TForm1::D1KeyPress(char32_t key)
{
    return optics::SignedKeyFilter(key);
}

bool TForm1::D2KeyPress(char32_t key)
{
    return optics::DigitsKeyFilter(key);
}
// --- end of key filters ---

} // namespace morvane
