// The extended-mode launcher: its buttons, menu bar, status bar and closing.
#include "Fixture.h"

#include "app/ModeSwitch.h"
#include "platform/Network.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <set>
#include <string>
#include <vector>

using namespace morvane;

namespace modestest {
namespace {

TEST_F(WindowsTest, LauncherButtonsStandInThreeColumnsOfFiveInKeyboardOrder)
{
    EXPECT_EQ(Form4->windowTitle(), QStringLiteral("Morvane 1.4 (rozšířený režim)"));
    // 548 x 142 with buttons of 180 x 25, wider together where the font needs it.
    const int width = Form4->BitBtn2->width();
    EXPECT_GE(width, 180);
    // The three columns fill the width with 8 pixels to spare: at the minimum width of 180 that
    // gives 3 * 180 + 8 = 548.
    EXPECT_EQ(Form4->Client()->size(), QSize(3 * width + 8, 142));
    const std::pair<QPushButton*, const char*> order[] = {
        {Form4->BitBtn2, "Parametry dalekohledu"},
        {Form4->BitBtn4, "Parametry CCD"},
        {Form4->BitBtn3, "Expoziční časy"},
        {Form4->BitBtn15, "Světelnosti různých sestav"},
        {Form4->BitBtn7, "Zorná pole různých sestav"},
        {Form4->BitBtn9, "Parametry pointace"},
        {Form4->BitBtn14, "Min zvětšení k rozliš. dvojhvězdy"},
        {Form4->BitBtn8, "Rozměry obrazů na negativu"},
        {Form4->BitBtn6, "Výpočet poměrných jasností"},
        {Form4->BitBtn5, "Grafy"},
        {Form4->BitBtn16, "Přepnout na základní režim"},
        {Form4->BitBtn17, "Správa databází"},
        {Form4->BitBtn18, "HTML Manuál"},
        {Form4->BitBtn19, "O aplikaci ..."},
        {Form4->BitBtn1, "&Konec"},
    };
    // Button i stands in column i / 5, row i % 5; the list order is also the expected Tab order.
    for (int i = 0; i < 15; ++i) {
        QPushButton* button = order[i].first;
        EXPECT_EQ(button->text(), QString::fromUtf8(order[i].second));
        EXPECT_EQ(button->size(), QSize(width, 25));
        EXPECT_FALSE(button->icon().isNull()) << order[i].second;
        // A size hint wider than the button would mean a clipped caption.
        EXPECT_LE(button->sizeHint().width(), button->width()) << "cut off: " << order[i].second;
        const QRect inClient(button->pos(), button->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), Form4->Client()->size()).contains(inClient)) << order[i].second;
        if (i % 5 != 0) { // below the one before in its column
            EXPECT_EQ(button->x(), order[i - 1].first->x());
            // More than 24 pixels lower means the 25-pixel-high buttons never overlap.
            EXPECT_GT(button->y(), order[i - 1].first->y() + 24);
        } else if (i > 0) { // a new column to the right
            // The first button of a column lies right of the previous column's top one by more
            // than a button's width.
            EXPECT_GT(button->x(), order[i - 5].first->x() + width - 1);
            EXPECT_EQ(button->y(), order[i - 5].first->y());
        }
        if (i > 0) {
            // Each button passes the focus to the next in the list, so Tab walks down a column and
            // on to the top of the next.
            EXPECT_EQ(order[i - 1].first->nextInFocusChain(), button) << order[i].second;
        }
    }
    // Konec is the button Escape presses, one of the ways LauncherEnd ends the program.
    EXPECT_EQ(Form4->CancelButton(), Form4->BitBtn1);
}

TEST_F(WindowsTest, LauncherMenuDiffersFromTheBasicOneInItsModeItems)
{
    EXPECT_EQ(Form4->Konec1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    const std::pair<QAction*, Qt::Key> keys[] = {
        {Form4->Dalekohledy1, Qt::Key_F2},  {Form4->Okulry1, Qt::Key_F3},     {Form4->Jasnostiobjekt1, Qt::Key_F4},
        {Form4->Rozmryobjekt1, Qt::Key_F5}, {Form4->Formtyfilm1, Qt::Key_F6}, {Form4->CCDipy1, Qt::Key_F7},
        {Form4->Zkladnvpoty1, Qt::Key_F8},  {Form4->Rozenvpoty1, Qt::Key_F9}, {Form4->Oaplikaci1, Qt::Key_F1},
    };
    for (const auto& [action, key] : keys)
        EXPECT_EQ(action->shortcut(), QKeySequence(key)) << action->text().toStdString();
    // The CCD item is grey here only; the basic-mode window has it enabled.
    EXPECT_FALSE(Form4->CCDipy1->isEnabled());
    EXPECT_TRUE(Form4->Rozenvpoty1->isChecked());
    EXPECT_FALSE(Form4->Zkladnvpoty1->isChecked());
    EXPECT_EQ(Form4->Manuloffline1->title(), QStringLiteral("Manuál (offline)"));
    EXPECT_EQ(Form4->online1->title(), QStringLiteral("WWW stránky (online)"));
    EXPECT_EQ(Form4->wwwmorvane1->text(), testsupport::kProductPage);
    EXPECT_EQ(Form4->Vpoty1->text(), QStringLiteral("Nastavení..."));
}

// One line of a menu bar as the user sees it: where it stands, its caption and shortcut, whether
// it has a picture, and whether it is grey or checked.
struct MenuLine {
    // Menu titles joined by "/" from the menu bar down, e.g. "/Soubor/Konec".
    std::string path;
    std::string shortcut;
    QImage picture; // null without one
    bool enabled;
    bool checked;
};

// Walks the menus depth first, adding each action before the lines of its submenu, so the lines
// follow the menus as they are shown.
void ReadMenu(const QList<QAction*>& actions, const std::string& in, std::vector<MenuLine>& lines)
{
    for (QAction* action : actions) {
        const std::string path = in + "/" + action->text().toStdString();
        const QIcon icon = action->icon();
        // Icons are kept as their 16-pixel images, so pictures from two windows compare by pixels
        // rather than by object.
        lines.push_back({path, action->shortcut().toString().toStdString(),
                         icon.isNull() ? QImage() : icon.pixmap(16).toImage(), action->isEnabled(),
                         action->isChecked()});
        if (action->menu())
            ReadMenu(action->menu()->actions(), path, lines);
    }
}

std::vector<MenuLine> MenuLines(QMainWindow* window)
{
    std::vector<MenuLine> lines;
    // Starting from an empty path makes every path begin with "/".
    ReadMenu(window->menuBar()->actions(), "", lines);
    return lines;
}

// The two main windows' menu bars are one: the same lines in the same order with the same
// pictures; only the mode items and the CCD item, which is grey in the launcher, differ.
TEST_F(WindowsTest, BothMainWindowsHaveTheSameMenuBarButForTheModeAndCcdItems)
{
    const std::vector<MenuLine> basic = MenuLines(Form1);
    const std::vector<MenuLine> launcher = MenuLines(Form4);
    // Twenty-four lines, counting menu titles, submenu titles and items alike; with equal sizes
    // the lines of both windows pair up by index.
    ASSERT_EQ(basic.size(), 24u);
    ASSERT_EQ(launcher.size(), basic.size());
    // The lines with a picture in the basic-mode window.
    const std::set<std::string> pictured = {
        "/Soubor/Konec",
        "/Nápověda/O aplikaci ...",
        "/Nápověda/Manuál (offline)",
        "/Nápověda/Manuál (offline)/Index",
        "/Nápověda/Manuál (offline)/Popis programu",
        "/Nápověda/Manuál (offline)/Výpočetní vzorce",
        "/Nápověda/Manuál (offline)/O aplikaci ...",
        "/Nápověda/WWW stránky (online)",
        "/Nápověda/WWW stránky (online)/" + testsupport::kProductPage.toStdString(),
        "/Nápověda/Aktualizace (online)",
        "/Nápověda/E-mail",
    };
    for (std::size_t i = 0; i < basic.size(); ++i) {
        const MenuLine& b = basic[i];
        const MenuLine& l = launcher[i];
        SCOPED_TRACE(b.path);
        EXPECT_EQ(l.path, b.path);
        EXPECT_EQ(l.shortcut, b.shortcut);
        // A line has a picture exactly when it is listed in pictured.
        EXPECT_EQ(!b.picture.isNull(), pictured.count(b.path) == 1);
        EXPECT_EQ(l.picture, b.picture);
        const bool chips = b.path == "/Správa databází/CCD čipy";
        EXPECT_TRUE(b.enabled);
        // Every basic line is enabled; in the launcher all but the CCD item are.
        EXPECT_EQ(l.enabled, !chips);
        // Only the basic window checks Základní výpočty, and only the launcher checks Rozšířené
        // výpočty.
        EXPECT_EQ(b.checked, b.path == "/Režim/Základní výpočty");
        EXPECT_EQ(l.checked, b.path == "/Režim/Rozšířené výpočty");
    }
}

TEST_F(WindowsTest, LauncherF7DoesNothingAndF9StaysChecked)
{
    StartBasicMode();
    SwitchToExtendedMode();
    // F7 is the launcher's grey CCD item and F9 the mode already shown, so neither opens a window
    // nor switches.
    PressKey(Form4, Qt::Key_F7);
    PressKey(Form4, Qt::Key_F9);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_TRUE(Form4->Rozenvpoty1->isChecked());
    // F8 chooses the basic mode and so swaps the windows.
    PressKey(Form4, Qt::Key_F8);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form4->isVisible());
}

TEST_F(WindowsTest, LauncherShowWritesMemoryAndScreenSize)
{
    // Total then free bytes: 535974144 / 1024 = 523412.25 kB free, 49.94 % of the total, shown
    // rounded as 50 % with a decimal comma.
    system.memory = {1048048ull * 1024, 535974144ull}; // 523412,25 kB of 1048048 kB free
    system.screen = QSize(1600, 900);
    StartBasicMode();
    SwitchToExtendedMode();
    EXPECT_EQ(Form4->Panel0->text(), QStringLiteral(" Morvane 1.4 - Volná paměť: 523412,25kB (50%)"));
    EXPECT_EQ(Form4->Panel1->text(), QStringLiteral("1600 x 900"));

    // 1000 kB total and 125 kB free: 12.5 % is shown as 12 %, and a whole number of kB has no
    // decimals.
    system.memory = {1024ull * 1000, 1024ull * 125};
    // Calling the timer handler directly refreshes the text without waiting out the 60-second
    // interval.
    Form4->PametTimer();
    EXPECT_EQ(Form4->Panel0->text(), QStringLiteral(" Morvane 1.4 - Volná paměť: 125kB (12%)"));
    EXPECT_EQ(Form4->Pamet->interval(), 60000);
    EXPECT_TRUE(Form4->Pamet->isActive());
}

// One way of ending the launcher, named for the test's name.
struct EndCase {
    const char* name;
    void (*act)();
};

class LauncherEnd : public WindowsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LauncherEnd, ClosesTheBasicModeWindow)
{
    StartBasicMode();
    SwitchToExtendedMode();
    GetParam().act();
    // Each way closes the basic-mode window exactly once, the close that ends the program.
    EXPECT_EQ(basicCloses->count, 1);
}

// The cases are named Konec, Escape, SouborKonec and CloseBox, after the button, the key, the menu
// item and the window's close box.
INSTANTIATE_TEST_SUITE_P(Ways, LauncherEnd,
                         ::testing::Values(EndCase{"Konec", [] { Form4->BitBtn1->click(); }},
                                           EndCase{"Escape", [] { PressKey(Form4, Qt::Key_Escape); }},
                                           EndCase{"SouborKonec", [] { Form4->Konec1->trigger(); }},
                                           EndCase{"CloseBox", [] { PressCloseBox(Form4); }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace modestest
