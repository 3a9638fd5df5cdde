/*
 * Supplies what both main windows share: a menu bar built from a table of lines, a status bar
 * whose first panel shows free memory, the minute timer that refreshes it, and the caption and
 * status texts. A subclass constructor calls CreateMenu and CreateStatusBar, then
 * StartMemoryTimer. StartMemoryTimer must come after CreateStatusBar, because PametTimer writes
 * Panel0. CreateMenu fills both the base window's menu fields and the caller's own fields named in
 * OwnMenu, in table order.
 */
#include "app/MainWindow.h"

#include "app/AboutBox.h"
#include "app/UpdateCheck.h"
#include "catalogue/editor/CatalogueEditor.h"
#include "common/ProductAddresses.h"
#include "kit/Links.h"
#include "kit/ToolWindows.h"
#include "optics/Memory.h"
#include "optics/Version.h"
#include "platform/Icons.h"
#include "platform/Network.h"
#include "platform/System.h"
#include "settings/window/SettingsWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

namespace morvane {

namespace {

// A line of the menu bar in menu order: a menu, or an item of the menu it stands in.
struct Line {
    // Lines are read in order, so a menu's own line must come before any line that stands in it.
    // Each line in the table sets exactly one of menu and item.
    QMenu** in;     // the menu it stands in; none: the bar itself
    QMenu** menu;   // a menu: where the window keeps it
    QAction** item; // an item: where the window keeps it
    QString caption;
    QKeySequence shortcut;
    QIcon picture;             // none for a null icon
    // An item without it stays disabled, except the checked item of the window's own mode.
    std::function<void()> run; // an item without it is grey
};

QIcon Picture(QStyle::StandardPixmap picture)
{
    return platform::StandardIcon(picture);
}

} // namespace

// Adds nothing to platform::Form; the menu, status bar and timer come from the subclass's calls.
MainWindow::MainWindow(QWidget* parent) : platform::Form(parent) {}

void MainWindow::CreateMenu(const OwnMenu& own)
{
    using Kind = catalogue::CatalogueKind;
    const QIcon none;
    const QKeySequence noKey;
    // Each factory returns a callable that keeps only the kind, or only the path pointer rather
    // than a copy of its text.
    const auto editor = [](Kind kind) -> std::function<void()> { return [kind] { OpenCatalogueEditor(kind); }; };
    const auto page = [](const char* path) -> std::function<void()> { return [path] { ManualPage(path); }; };
    const bool basic = own.mode == Mode::Basic;
    // These point at the calling window's own fields given in own.names, so the loop writes the
    // offline submenu, its two items and the web submenu straight into them.
    QMenu** const manual = &own.names.manualMenu;
    QAction** const description = &own.names.descriptionItem;
    QAction** const formulas = &own.names.formulasItem;
    QMenu** const web = &own.names.webMenu;
    // clang-format off
    const Line lines[] = {
        {nullptr, &Soubor1, nullptr, QStringLiteral("Soubor"), noKey, none, nullptr},
        {&Soubor1, nullptr, &Konec1, QStringLiteral("Konec"), QKeySequence(Qt::ALT | Qt::Key_F4), Picture(QStyle::SP_DialogCloseButton), own.quit},
        {nullptr, &Sprvadatabz1, nullptr, QStringLiteral("Správa databází"), noKey, none, nullptr},
        {&Sprvadatabz1, nullptr, &Dalekohledy1, QStringLiteral("Dalekohledy"), QKeySequence(Qt::Key_F2), none, editor(Kind::Telescopes)},
        {&Sprvadatabz1, nullptr, &Okulry1, QStringLiteral("Okuláry"), QKeySequence(Qt::Key_F3), none, editor(Kind::Eyepieces)},
        {&Sprvadatabz1, nullptr, &Jasnostiobjekt1, QStringLiteral("Jasnosti objektů"), QKeySequence(Qt::Key_F4), none, editor(Kind::ObjectBrightness)},
        {&Sprvadatabz1, nullptr, &Rozmryobjekt1, QStringLiteral("Rozměry objektů"), QKeySequence(Qt::Key_F5), none, editor(Kind::ObjectSizes)},
        {&Sprvadatabz1, nullptr, &Formtyfilm1, QStringLiteral("Formáty filmů"), QKeySequence(Qt::Key_F6), none, editor(Kind::FilmFormats)},
        {&Sprvadatabz1, nullptr, &CCDipy1, QStringLiteral("CCD čipy"), QKeySequence(Qt::Key_F7), none, own.chipsItem ? editor(Kind::CcdChips) : nullptr},
        {nullptr, &Reim1, nullptr, QStringLiteral("Režim"), noKey, none, nullptr},
        {&Reim1, nullptr, &Zkladnvpoty1, QStringLiteral("Základní výpočty"), QKeySequence(Qt::Key_F8), none, basic ? nullptr : own.otherMode},
        {&Reim1, nullptr, &Rozenvpoty1, QStringLiteral("Rozšířené výpočty"), QKeySequence(Qt::Key_F9), none, basic ? own.otherMode : nullptr},
        {nullptr, nullptr, &Vpoty1, QStringLiteral("Nastavení..."), noKey, none, [] { OpenToolWindow(Form15); }},
        {nullptr, &Npovda1, nullptr, QStringLiteral("Nápověda"), noKey, none, nullptr},
        {&Npovda1, nullptr, &Oaplikaci1, QStringLiteral("O aplikaci ..."), QKeySequence(Qt::Key_F1), Picture(QStyle::SP_MessageBoxInformation), ShowAboutBox},
        {&Npovda1, manual, nullptr, QStringLiteral("Manuál (offline)"), noKey, Picture(QStyle::SP_DialogHelpButton), nullptr},
        {manual, nullptr, &Index1, QStringLiteral("Index"), noKey, Picture(QStyle::SP_FileDialogListView), page(kManualIndex)},
        {manual, nullptr, description, QStringLiteral("Popis programu"), noKey, Picture(QStyle::SP_FileIcon), page(kManualDescription)},
        {manual, nullptr, formulas, QStringLiteral("Výpočetní vzorce"), noKey, Picture(QStyle::SP_FileDialogDetailedView), page(kManualFormulas)},
        {manual, nullptr, &Oaplikaci2, QStringLiteral("O aplikaci ..."), noKey, Picture(QStyle::SP_MessageBoxInformation), page(kManualAbout)},
        {&Npovda1, web, nullptr, QStringLiteral("WWW stránky (online)"), noKey, Picture(QStyle::SP_DriveNetIcon), nullptr},
        {web, nullptr, &wwwmorvane1, common::ProductWebAddress(), noKey, Picture(QStyle::SP_DirHomeIcon), OpenProductWebPage},
        {&Npovda1, nullptr, &Aktualizaceonline1, QStringLiteral("Aktualizace (online)"), noKey, Picture(QStyle::SP_BrowserReload), UpdateHandOver},
        {&Npovda1, nullptr, &Email1, QStringLiteral("E-mail"), noKey, platform::ThemeIcon(QStringLiteral("mail-message-new"), QStyle::SP_FileIcon), OpenMailLink},
    };
    // clang-format on
    QAction** const ownItem = basic ? &Zkladnvpoty1 : &Rozenvpoty1;

    MainMenu1 = menuBar();
    for (const Line& line : lines) {
        // A line with no menu goes into the bar; any other line goes into the QMenu that an
        // earlier line stored at *line.in.
        QWidget* in = line.in ? static_cast<QWidget*>(*line.in) : MainMenu1;
        if (line.menu) {
            // Parented to where it stands, so the bar or menu owns it; addAction then hangs it in
            // place as a submenu.
            auto* menu = new QMenu(line.caption, in);
            menu->setIcon(line.picture);
            in->addAction(menu->menuAction());
            *line.menu = menu;
            continue;
        }
        auto* action = new QAction(line.picture, line.caption, in);
        action->setShortcut(line.shortcut);
        in->addAction(action);
        *line.item = action;
        // In basic mode the own item is Zkladnvpoty1, whose run is null in the table, so this
        // branch keeps it enabled and checked rather than grey.
        if (line.item == ownItem) {
            // The check marks this window's own mode; it never changes.
            action->setCheckable(true);
            action->setChecked(true);
            // Triggering a checkable action unchecks it; setting it back keeps the check.
            platform::Connect(action, &QAction::triggered, this, [action] { action->setChecked(true); });
        } else if (line.run) {
            platform::Connect(action, &QAction::triggered, this, line.run);
        } else {
            // Left grey: the F7 chip item when chipsItem is false, as in the extended window, and
            // any item handed a null callback.
            action->setEnabled(false);
        }
    }
}

// An empty place gives the window its own status bar; any other rect puts a bar into the client
// area at that rect. Panel0 comes first with the memory width, then the extra panels in order.
// Only the extras are returned, so the extended window's .front() is its screen-size panel.
std::vector<QLabel*> MainWindow::CreateStatusBar(const QRect& place, int memoryWidth,
                                                 std::initializer_list<StatusPanel> more)
{
    StatusBar1 = new QStatusBar(place.isEmpty() ? static_cast<QWidget*>(this) : Client());
    StatusBar1->setSizeGripEnabled(false);
    if (!place.isEmpty())
        StatusBar1->setGeometry(place);
    std::vector<QLabel*> panels;
    const auto add = [&](const StatusPanel& panel) {
        // Made without a parent; addWidget hands it to the bar.
        auto* label = new QLabel(panel.text);
        label->setAlignment(panel.alignment);
        label->setFrameShape(QFrame::StyledPanel);
        // A positive width is fixed; zero or less makes the panel stretch over the space left.
        if (panel.width > 0) {
            label->setFixedWidth(panel.width);
            StatusBar1->addWidget(label);
        } else {
            StatusBar1->addWidget(label, 1);
        }
        return label;
    };
    Panel0 = add({QString::fromUtf8(optics::kProductTitle), memoryWidth, Qt::AlignLeft | Qt::AlignVCenter});
    for (const StatusPanel& panel : more)
        panels.push_back(add(panel));
    if (place.isEmpty())
        setStatusBar(StatusBar1);
    return panels;
}

void MainWindow::StartMemoryTimer()
{
    Pamet = new QTimer(this);
    // 60000 ms, so Panel0 gets a new free-memory text once a minute, repeating.
    Pamet->setInterval(60000);
    platform::OnTimer(Pamet, this, &MainWindow::PametTimer);
    Pamet->start();
}

void MainWindow::PametTimer()
{
    Panel0->setText(FreeMemoryText());
}

QString MainWindowCaption(const QString& mode)
{
    // For example, "rozšířený režim" gives the product title followed by " (rozšířený režim)".
    return QString::fromUtf8(optics::kProductTitle) + QStringLiteral(" (") + mode + u')';
}

QString FreeMemoryText()
{
    const platform::MemoryStatus memory = platform::Sys().GetMemoryStatus();
    // optics::FreeMemoryText turns total and available physical memory into the text, which is
    // then converted from std::string.
    return QString::fromStdString(optics::FreeMemoryText(memory.totalPhysical, memory.availablePhysical));
}

QString ScreenSizeText()
{
    const QSize screen = platform::Sys().ScreenSize();
    // For example, a 1920 by 1080 screen gives "1920 x 1080".
    return QString::number(screen.width()) + QStringLiteral(" x ") + QString::number(screen.height());
}

} // namespace morvane
