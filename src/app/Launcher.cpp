/*
 * Builds the extended-mode window. A table of fifteen buttons becomes push buttons that all share
 * the widest caption's width, placed in three columns of five. The constructor then adds the
 * shared menu bar, a status bar and the memory timer, and sets the show and close callbacks. Each
 * click handler forwards to one call: a dialog from the dialogs members, the mode switch, the
 * catalogue editor, the manual, the about box or EndProgram.
 */
#include "app/Launcher.h"

#include "app/AboutBox.h"
#include "app/ModeSwitch.h"
#include "catalogue/editor/CatalogueEditor.h"
#include "kit/Controls.h"
#include "kit/Links.h"
#include "kit/ToolWindows.h"
#include "platform/Icons.h"
#include "platform/Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

namespace morvane {

Lazy<TForm4> Form4;

namespace {

// Buttons of 180 x 25 in a client area of 548 x 142; wider together when a caption would be cut.
constexpr int kButtonWidth = 180;
constexpr int kButtonHeight = 25;
constexpr int kColumnLeft = 2;
constexpr int kColumnGap = 2;
constexpr int kRowTop = 4;
// Two pixels between rows: row r starts at 4 + 27·r, so the fifth row ends at 4 + 4·27 + 25 = 137,
// inside the height of 142.
constexpr int kRowStep = kButtonHeight + 2;

} // namespace

TForm4::TForm4(QWidget* parent) : MainWindow(parent)
{
    // The title is the product title followed by " (rozšířený režim)".
    setWindowTitle(MainWindowCaption(QStringLiteral("rozšířený režim")));
    // The buttons are sized for an 8-point text, as in the basic-mode window.
    UseWindowFont(this);

    // The buttons, column by column; creating them in this order gives the keyboard order.
    struct LauncherButton {
        QPushButton** member;
        const char* caption;
        QStyle::StandardPixmap picture;
        void (TForm4::*handler)();
    };
    const LauncherButton buttons[] = {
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
    // Starts at 180 and grows to the widest size hint, so every button takes the width of the
    // longest caption.
    int width = kButtonWidth;
    for (const LauncherButton& entry : buttons) {
        auto* button =
            new QPushButton(platform::StandardIcon(entry.picture), QString::fromUtf8(entry.caption), Client());
        button->setAutoDefault(false);
        platform::OnClick(button, this, entry.handler);
        *entry.member = button;
        width = std::max(width, button->sizeHint().width());
    }
    // A second pass is needed because the common width is known only once every button exists.
    // Index i goes to column i / 5 and row i % 5, so index 7 lands at x = 2 + 1·(180 + 2) = 184, y
    // = 4 + 2·27 = 58.
    int index = 0;
    for (const LauncherButton& entry : buttons) {
        (*entry.member)
            ->setGeometry(kColumnLeft + (index / 5) * (width + kColumnGap), kRowTop + (index % 5) * kRowStep, width,
                          kButtonHeight);
        ++index;
    }
    // Three columns with the two gaps and both margins: at the default width, 3·180 + 2·2 + 2·2 =
    // 548.
    SetClientSize(3 * width + 2 * kColumnGap + 2 * kColumnLeft, 142);
    // Esc presses "&Konec", which ends the program.
    SetCancelButton(BitBtn1);

    // The menu bar: the basic-mode window's, with this window's own mode; F7 does nothing here, the
    // editor's own tabs reach the CCD chips.
    CreateMenu({Mode::Extended,
                [this] { Konec1Click(); },
                [this] { Zkladnvpoty1Click(); },
                /*chipsItem=*/false,
                {Manuloffline1, Popisprogramu1, Vpoetnvzorce1, online1}});

    // The status bar under the buttons.
    Panel1 = CreateStatusBar(QRect(), 470, {{kScreenSizeCaption, 0, Qt::AlignCenter}}).front();
    // From here on, Panel0's free-memory text is refreshed each minute.
    StartMemoryTimer();

    // Closing the window runs FormClose, so it ends the program as "&Konec" does.
    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
    onMinimize = SysMinimizeToApplication;
}

// Each of the ten dialog buttons passes its own dialogs member to OpenToolWindow, as that member
// stands at the time of the click.
void TForm4::BitBtn2Click()
{
    OpenToolWindow(dialogs.telescope);
}
void TForm4::BitBtn4Click()
{
    OpenToolWindow(dialogs.ccd);
}
void TForm4::BitBtn3Click()
{
    OpenToolWindow(dialogs.exposure);
}
void TForm4::BitBtn15Click()
{
    OpenToolWindow(dialogs.focalRatios);
}
void TForm4::BitBtn7Click()
{
    OpenToolWindow(dialogs.fields);
}
void TForm4::BitBtn9Click()
{
    OpenToolWindow(dialogs.guiding);
}
void TForm4::BitBtn14Click()
{
    OpenToolWindow(dialogs.doubleStar);
}
void TForm4::BitBtn8Click()
{
    OpenToolWindow(dialogs.imageSizes);
}
void TForm4::BitBtn6Click()
{
    OpenToolWindow(dialogs.brightness);
}
void TForm4::BitBtn5Click()
{
    OpenToolWindow(dialogs.graphs);
}

void TForm4::Zkladnvpoty1Click()
{
    SwitchToBasicMode();
}

void TForm4::Dalekohledy1Click()
{
    OpenCatalogueEditor(catalogue::CatalogueKind::Telescopes);
}

// Opens the index in a normal window instead of ManualPage's maximized default.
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
    EndProgram();
}
void TForm4::Konec1Click()
{
    EndProgram();
}

// The memory panel is filled here because the timer's first tick comes a minute after it starts;
// the screen size is read anew at every show.
void TForm4::FormShow()
{
    PametTimer();
    Panel1->setText(ScreenSizeText());
}

void TForm4::FormClose()
{
    EndProgram();
}

} // namespace morvane
