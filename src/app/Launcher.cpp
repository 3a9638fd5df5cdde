#include "app/Launcher.h"

#include "app/ModeSwitch.h"
#include "app/UpdateCheck.h"
#include "app/Windows.h"
#include "common/ProductAddresses.h"
#include "kit/Controls.h"
#include "kit/Links.h"
#include "kit/ToolWindows.h"
#include "platform/Icons.h"
#include "platform/System.h"
#include "platform/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace morvane {

TForm4* Form4 = nullptr;

namespace {

// Buttons of 180 x 25 in a client area of 548 x 142; wider together when a caption would be cut.
constexpr int kButtonWidth = 180;
constexpr int kButtonHeight = 25;
constexpr int kColumnLeft = 2;
constexpr int kColumnGap = 2;
constexpr int kRowTop = 4;
constexpr int kRowStep = kButtonHeight + 2;

} // namespace

TForm4::TForm4(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Morvane 1.4 (rozšířený režim)"));
    // The buttons are sized for an 8-point text, as in the basic-mode window.
    UseWindowFont(this);

    // The buttons, column by column; creating them in this order gives the keyboard order.
    struct ButtonSpec {
        QPushButton** member;
        const char* caption;
        QStyle::StandardPixmap picture;
        void (TForm4::*handler)();
    };
    const ButtonSpec buttons[] = {
        {&BitBtn2, "Parametry dalekohledu", QStyle::SP_FileDialogContentsView, &TForm4::BitBtn2Click},
        {&BitBtn4, "Parametry CCD", QStyle::SP_ComputerIcon, &TForm4::BitBtn4Click},
        {&BitBtn3, "Expoziční časy", QStyle::SP_MediaPlay, &TForm4::BitBtn3Click},
        {&BitBtn15, "Světelnosti různých sestav", QStyle::SP_FileDialogDetailedView, &TForm4::BitBtn15Click},
        {&BitBtn7, "Zorná pole různých sestav", QStyle::SP_DesktopIcon, &TForm4::BitBtn7Click},
        {&BitBtn9, "Parametry pointace", QStyle::SP_ArrowRight, &TForm4::BitBtn9Click},
        {&BitBtn14, "Min zvětšení k rozliš. dvojhvězdy", QStyle::SP_FileDialogInfoView, &TForm4::BitBtn14Click},
        {&BitBtn8, "Rozměry obrazů na negativu", QStyle::SP_FileDialogListView, &TForm4::BitBtn8Click},
        {&BitBtn6, "Výpočet poměrných jasností", QStyle::SP_MediaSeekForward, &TForm4::BitBtn6Click},
        {&BitBtn5, "Grafy", QStyle::SP_DirIcon, &TForm4::BitBtn5Click},
        {&BitBtn16, "Přepnout na základní režim", QStyle::SP_BrowserReload, &TForm4::Zkladnvpoty1Click},
        {&BitBtn17, "Správa databází", QStyle::SP_DriveHDIcon, &TForm4::Dalekohledy1Click},
        {&BitBtn18, "HTML Manuál", QStyle::SP_DialogHelpButton, &TForm4::BitBtn18Click},
        {&BitBtn19, "O aplikaci ...", QStyle::SP_MessageBoxInformation, &TForm4::Oaplikaci1Click},
        {&BitBtn1, "&Konec", QStyle::SP_DialogCancelButton, &TForm4::BitBtn1Click},
    };
    int width = kButtonWidth;
    for (const ButtonSpec& entry : buttons) {
        auto* button =
            new QPushButton(platform::StandardIcon(entry.picture), QString::fromUtf8(entry.caption), Client());
        button->setAutoDefault(false);
        platform::OnClick(button, this, entry.handler);
        *entry.member = button;
        width = std::max(width, button->sizeHint().width());
    }
    int index = 0;
    for (const ButtonSpec& entry : buttons) {
        (*entry.member)
            ->setGeometry(kColumnLeft + (index / 5) * (width + kColumnGap), kRowTop + (index % 5) * kRowStep, width,
                          kButtonHeight);
        ++index;
    }
    SetClientSize(3 * width + 2 * kColumnGap + 2 * kColumnLeft, 142);
    SetCancelButton(BitBtn1);

    // The menu bar: the basic-mode window's, with the launcher's own mode items.
    MainMenu1 = new QMenuBar(this);
    setMenuBar(MainMenu1);
    auto item = [this](QMenu* menu, const char* caption, QKeySequence shortcut, void (TForm4::*handler)()) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setShortcut(shortcut);
        if (handler)
            platform::OnTrigger(action, this, handler);
        return action;
    };

    Soubor1 = MainMenu1->addMenu(QStringLiteral("Soubor"));
    Konec1 = item(Soubor1, "Konec", QKeySequence(Qt::ALT | Qt::Key_F4), &TForm4::Konec1Click);
    Konec1->setIcon(platform::StandardIcon(QStyle::SP_DialogCloseButton));

    Sprvadatabz1 = MainMenu1->addMenu(QStringLiteral("Správa databází"));
    Dalekohledy1 = item(Sprvadatabz1, "Dalekohledy", QKeySequence(Qt::Key_F2), &TForm4::Dalekohledy1Click);
    Okulry1 = item(Sprvadatabz1, "Okuláry", QKeySequence(Qt::Key_F3), &TForm4::Okulry1Click);
    Jasnostiobjekt1 = item(Sprvadatabz1, "Jasnosti objektů", QKeySequence(Qt::Key_F4), &TForm4::Jasnostiobjekt1Click);
    Rozmryobjekt1 = item(Sprvadatabz1, "Rozměry objektů", QKeySequence(Qt::Key_F5), &TForm4::Rozmryobjekt1Click);
    Formtyfilm1 = item(Sprvadatabz1, "Formáty filmů", QKeySequence(Qt::Key_F6), &TForm4::Formtyfilm1Click);
    // Shown grey in this window: F7 does nothing here; the editor's own tabs reach the CCD chips.
    CCDipy1 = item(Sprvadatabz1, "CCD čipy", QKeySequence(Qt::Key_F7), nullptr);
    CCDipy1->setEnabled(false);

    Reim1 = MainMenu1->addMenu(QStringLiteral("Režim"));
    Zkladnvpoty1 = item(Reim1, "Základní výpočty", QKeySequence(Qt::Key_F8), &TForm4::Zkladnvpoty1Click);
    // The window's own mode: checked for good, no action.
    Rozenvpoty1 = item(Reim1, "Rozšířené výpočty", QKeySequence(Qt::Key_F9), nullptr);
    Rozenvpoty1->setCheckable(true);
    Rozenvpoty1->setChecked(true);
    platform::Connect(Rozenvpoty1, &QAction::triggered, this, [this] { Rozenvpoty1->setChecked(true); });

    Vpoty1 = MainMenu1->addAction(QStringLiteral("Nastavení..."));
    platform::OnTrigger(Vpoty1, this, &TForm4::Vpoty1Click);

    Npovda1 = MainMenu1->addMenu(QStringLiteral("Nápověda"));
    Oaplikaci1 = item(Npovda1, "O aplikaci ...", QKeySequence(Qt::Key_F1), &TForm4::Oaplikaci1Click);
    Oaplikaci1->setIcon(platform::StandardIcon(QStyle::SP_MessageBoxInformation));
    Manuloffline1 =
        Npovda1->addMenu(platform::StandardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("Manuál (offline)"));
    Index1 = item(Manuloffline1, "Index", QKeySequence(), &TForm4::Index1Click);
    Popisprogramu1 = item(Manuloffline1, "Popis programu", QKeySequence(), &TForm4::Popisprogramu1Click);
    Vpoetnvzorce1 = item(Manuloffline1, "Výpočetní vzorce", QKeySequence(), &TForm4::Vpoetnvzorce1Click);
    Oaplikaci2 = item(Manuloffline1, "O aplikaci ...", QKeySequence(), &TForm4::Oaplikaci2Click);
    online1 = Npovda1->addMenu(platform::StandardIcon(QStyle::SP_DriveNetIcon), QStringLiteral("WWW stránky (online)"));
    wwwmorvane1 = online1->addAction(common::ProductWebAddress());
    platform::OnTrigger(wwwmorvane1, this, &TForm4::wwwmorvane1Click);
    Aktualizaceonline1 = item(Npovda1, "Aktualizace (online)", QKeySequence(), &TForm4::Aktualizaceonline1Click);
    Aktualizaceonline1->setIcon(platform::StandardIcon(QStyle::SP_BrowserReload));
    Email1 = item(Npovda1, "E-mail", QKeySequence(), &TForm4::Email1Click);
    Email1->setIcon(platform::ThemeIcon(QStringLiteral("mail-message-new"), QStyle::SP_FileIcon));

    // The status bar under the buttons.
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    Panel0 = new QLabel(QStringLiteral("Morvane 1.4"), StatusBar1);
    Panel0->setFixedWidth(470);
    Panel1 = new QLabel(QStringLiteral("--- ROZLIŠENÍ ---"), StatusBar1);
    Panel1->setAlignment(Qt::AlignCenter);
    StatusBar1->addWidget(Panel0);
    StatusBar1->addWidget(Panel1, 1);
    setStatusBar(StatusBar1);

    Pamet = new QTimer(this);
    Pamet->setInterval(60000);
    platform::OnTimer(Pamet, this, &TForm4::PametTimer);
    Pamet->start();

    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
    onMinimize = SysMinimizeToApplication;
}

void TForm4::BitBtn2Click()
{
    OpenToolWindow(Form6);
}
void TForm4::BitBtn4Click()
{
    OpenToolWindow(Form7);
}
void TForm4::BitBtn3Click()
{
    OpenToolWindow(Form8);
}
void TForm4::BitBtn15Click()
{
    OpenToolWindow(Form9);
}
void TForm4::BitBtn7Click()
{
    OpenToolWindow(Form10);
}
void TForm4::BitBtn9Click()
{
    OpenToolWindow(Form11);
}
void TForm4::BitBtn14Click()
{
    OpenToolWindow(Form5);
}
void TForm4::BitBtn8Click()
{
    OpenToolWindow(Form13);
}
void TForm4::BitBtn6Click()
{
    OpenToolWindow(Form14);
}
void TForm4::BitBtn5Click()
{
    OpenToolWindow(Form12);
}

void TForm4::Zkladnvpoty1Click()
{
    SwitchToBasicMode();
}

void TForm4::Dalekohledy1Click()
{
    OpenCatalogueEditor(0);
}
void TForm4::Okulry1Click()
{
    OpenCatalogueEditor(1);
}
void TForm4::Jasnostiobjekt1Click()
{
    OpenCatalogueEditor(2);
}
void TForm4::Rozmryobjekt1Click()
{
    OpenCatalogueEditor(3);
}
void TForm4::Formtyfilm1Click()
{
    OpenCatalogueEditor(4);
}

void TForm4::BitBtn18Click()
{
    ManualPage(kManualIndex, platform::ShowMode::Normal);
}
void TForm4::Oaplikaci1Click()
{
    ShowAboutBox();
}

void TForm4::BitBtn1Click()
{
    Form1->Close();
}
void TForm4::Konec1Click()
{
    Form1->Close();
}

void TForm4::Vpoty1Click()
{
    OpenToolWindow(Form15);
}

void TForm4::Index1Click()
{
    ManualPage(kManualIndex);
}
void TForm4::Popisprogramu1Click()
{
    ManualPage(kManualDescription);
}
void TForm4::Vpoetnvzorce1Click()
{
    ManualPage(kManualFormulas);
}
void TForm4::Oaplikaci2Click()
{
    ManualPage(kManualAbout);
}
void TForm4::wwwmorvane1Click()
{
    OpenProductWebPage();
}
void TForm4::Email1Click()
{
    OpenMailLink();
}

void TForm4::Aktualizaceonline1Click()
{
    UpdateHandOver();
}

void TForm4::PametTimer()
{
    Panel0->setText(FreeMemoryText());
}

void TForm4::FormShow()
{
    Panel0->setText(FreeMemoryText());
    const QSize screen = platform::Sys().ScreenSize();
    Panel1->setText(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()));
}

void TForm4::FormClose()
{
    Form1->Close();
}

} // namespace morvane
