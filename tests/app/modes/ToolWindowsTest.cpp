// Tool windows: opened with both main windows disabled, freed by the close button, the close box
// and Esc; minimising one minimises the whole program; the tool-tip time.
#include "Fixture.h"

#include "app/ModeSwitch.h"
#include "kit/ToolWindows.h"
#include "platform/Application.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

using namespace morvane;

namespace modestest {
namespace {

// One launcher dialog per case. The name becomes the first part of the generated test name. The
// opener is a pointer to a member of TForm4, applied to the current launcher with ->* when the
// test runs.
struct ToolCase {
    const char* name;
    QPushButton* TForm4::*opener; // the launcher's button
    platform::Form* (*window)();
    QAbstractButton* (*closeButton)();
};

// The windows are made anew for every test, so each case reaches them through a function.
const ToolCase kLauncherDialogs[] = {
    {"telescope", &TForm4::BitBtn2, []() -> platform::Form* { return Form6; },
     []() -> QAbstractButton* { return Form6->BitBtn1; }},
    {"ccd", &TForm4::BitBtn4, []() -> platform::Form* { return Form7; },
     []() -> QAbstractButton* { return Form7->BitBtn1; }},
    {"exposure", &TForm4::BitBtn3, []() -> platform::Form* { return Form8; },
     []() -> QAbstractButton* { return Form8->BitBtn1; }},
    {"focalRatios", &TForm4::BitBtn15, []() -> platform::Form* { return Form9; },
     []() -> QAbstractButton* { return Form9->BitBtn1; }},
    {"fields", &TForm4::BitBtn7, []() -> platform::Form* { return Form10; },
     []() -> QAbstractButton* { return Form10->BitBtn1; }},
    {"guiding", &TForm4::BitBtn9, []() -> platform::Form* { return Form11; },
     []() -> QAbstractButton* { return Form11->BitBtn1; }},
    {"doubleStar", &TForm4::BitBtn14, []() -> platform::Form* { return Form5; },
     []() -> QAbstractButton* { return Form5->BitBtn1; }},
    {"imageSizes", &TForm4::BitBtn8, []() -> platform::Form* { return Form13; },
     []() -> QAbstractButton* { return Form13->BitBtn1; }},
    {"brightness", &TForm4::BitBtn6, []() -> platform::Form* { return Form14; },
     []() -> QAbstractButton* { return Form14->BitBtn1; }},
    {"graphs", &TForm4::BitBtn5, []() -> platform::Form* { return Form12; },
     []() -> QAbstractButton* { return Form12->BitBtn1; }},
    {"catalogues", &TForm4::BitBtn17, []() -> platform::Form* { return Form3; },
     []() -> QAbstractButton* { return Form3->BitBtn3; }},
};

// LauncherDialogName indexes its kinds array by the underlying value of this enum, so the order
// Button, CloseBox, Escape (0, 1, 2) must match that array.
enum class Closing { Button, CloseBox, Escape };

// Each parameter pairs one dialog case with one way of closing it, so each dialog is checked once
// per closing kind.
class LauncherDialog : public WindowsTest, public ::testing::WithParamInterface<std::tuple<ToolCase, Closing>> {};

TEST_P(LauncherDialog, OpensWithBothMainWindowsDisabledAndClosingFreesThem)
{
    // The tuple is unpacked into the case and the closing kind; both stay references into the
    // parameter that GetParam returns.
    const auto& [tool, closing] = GetParam();
    StartBasicMode();
    // The openers are buttons of the launcher (Form4), so the extended mode must be shown before
    // one of them is clicked.
    SwitchToExtendedMode();
    (Form4->*tool.opener)->click();
    platform::Form* window = tool.window();
    ASSERT_TRUE(window->isVisible());
    // Both main windows are disabled while the tool window is open, even Form1, which is hidden in
    // extended mode.
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_FALSE(Form4->isEnabled());
    EXPECT_TRUE(window->isEnabled());

    switch (closing) {
    case Closing::Button:
        // The close button comes through the case's function, because most dialogs use BitBtn1 but
        // the catalogue editor uses BitBtn3.
        tool.closeButton()->click();
        break;
    case Closing::CloseBox:
        PressCloseBox(window);
        break;
    case Closing::Escape:
        PressKey(window, Qt::Key_Escape);
        break;
    }
    // All three closings must end the same way: the tool window hidden, both main windows enabled
    // again, and only the launcher shown.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(Form4->isEnabled());
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_FALSE(Form1->isVisible()); // enabling a hidden window shows nothing
    // Closing a tool window must not bump the fixture's basicCloses counter, whichever of the
    // three ways is used.
    EXPECT_EQ(basicCloses->count, 0);
}

// Builds a test name from the case name and the closing kind, for example {"ccd",
// Closing::CloseBox} gives "ccdCloseBox".
std::string LauncherDialogName(const ::testing::TestParamInfo<std::tuple<ToolCase, Closing>>& info)
{
    static const char* const kinds[] = {"Button", "CloseBox", "Escape"};
    return std::string(std::get<0>(info.param).name) + kinds[static_cast<int>(std::get<1>(info.param))];
}

// Combine pairs each of the 11 dialogs with each of the 3 closings, which gives 33 tests.
INSTANTIATE_TEST_SUITE_P(Windows, LauncherDialog,
                         ::testing::Combine(::testing::ValuesIn(kLauncherDialogs),
                                            ::testing::Values(Closing::Button, Closing::CloseBox, Closing::Escape)),
                         LauncherDialogName);

// Checks thirteen tool windows: each close button's caption, that the window reports that button
// as its cancel button, and that none of them offers a maximise button; then it checks three fixed
// client sizes.
TEST_F(WindowsTest, CloseButtonsHaveTheirCaptionsAndAreOfTheCancelKind)
{
    const std::pair<platform::Form*, QAbstractButton*> windows[] = {
        {Form3, Form3->BitBtn3},   {Form5, Form5->BitBtn1},   {Form6, Form6->BitBtn1},   {Form7, Form7->BitBtn1},
        {Form8, Form8->BitBtn1},   {Form9, Form9->BitBtn1},   {Form10, Form10->BitBtn1}, {Form11, Form11->BitBtn1},
        {Form12, Form12->BitBtn1}, {Form13, Form13->BitBtn1}, {Form14, Form14->BitBtn1}, {Form15, Form15->BitBtn2},
        {Form16, Form16->BitBtn1},
    };
    // The captions line up with the windows array by index, so adding a window means adding its
    // caption at the same place. A leading "&" gives the caption an Alt mnemonic in Qt, and the
    // settings window (Form15) says "Storno".
    const char* captions[] = {"Zavřít",  "Zavřít",  "Zavřít",  "Zavřít",  "&Zavřít", "&Zavřít", "&Zavřít",
                              "&Zavřít", "&Zavřít", "&Zavřít", "&Zavřít", "Storno",  "Zavřít"};
    // i walks the captions array in step with the range-for over windows.
    int i = 0;
    for (const auto& [window, button] : windows) {
        EXPECT_EQ(button->text(), QString::fromUtf8(captions[i])) << window->windowTitle().toStdString();
        EXPECT_EQ(window->CancelButton(), button) << window->windowTitle().toStdString();
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint) << window->windowTitle().toStdString();
        ++i;
    }
    // These client areas have fixed sizes, so a layout change that resizes them fails here.
    EXPECT_EQ(Form6->Client()->size(), QSize(737, 418));
    EXPECT_EQ(Form3->Client()->size(), QSize(491, 273));
    EXPECT_EQ(Form16->Client()->size(), QSize(651, 662));
}

// The settings window opens from the menu action Vpoty1 of either main window. The first round
// closes it with its button, the second with Esc, and each time the window that opened it is
// enabled again.
TEST_F(WindowsTest, SettingsWindowFromEitherMainWindow)
{
    StartBasicMode();
    Form1->Vpoty1->trigger();
    EXPECT_TRUE(Form15->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_FALSE(Form4->isEnabled());
    Form15->BitBtn2->click();
    EXPECT_FALSE(Form15->isVisible());
    EXPECT_TRUE(Form1->isEnabled());

    SwitchToExtendedMode();
    Form4->Vpoty1->trigger();
    EXPECT_TRUE(Form15->isVisible());
    EXPECT_FALSE(Form4->isEnabled());
    PressKey(Form15, Qt::Key_Escape);
    EXPECT_FALSE(Form15->isVisible());
    EXPECT_TRUE(Form4->isEnabled());
}

// ---- The catalogue editor's openers select the tab first, without its change handler ----

struct EditorCase {
    const char* name;
    // True means the item sits in the launcher's menu, so the test switches to extended mode
    // before triggering it.
    bool launcher;
    QAction* (*item)();
    // The tab index the editor must show at the moment it becomes visible.
    int tab;
};

// Six items come from the basic-mode window (tabs 0 to 5) and five from the launcher (tabs 0 to
// 4); the launcher has no CCD item in this table.
const EditorCase kEditorOpeners[] = {
    {"basicF2", false, [] { return Form1->Dalekohledy1; }, 0},
    {"basicF3", false, [] { return Form1->Okulry1; }, 1},
    {"basicF4", false, [] { return Form1->Jasnostiobjekt1; }, 2},
    {"basicF5", false, [] { return Form1->Rozmryobjekt1; }, 3},
    {"basicF6", false, [] { return Form1->Formtyfilm1; }, 4},
    {"basicF7", false, [] { return Form1->CCDipy1; }, 5},
    {"launcherF2", true, [] { return Form4->Dalekohledy1; }, 0},
    {"launcherF3", true, [] { return Form4->Okulry1; }, 1},
    {"launcherF4", true, [] { return Form4->Jasnostiobjekt1; }, 2},
    {"launcherF5", true, [] { return Form4->Rozmryobjekt1; }, 3},
    {"launcherF6", true, [] { return Form4->Formtyfilm1; }, 4},
};

class EditorOpener : public WindowsTest, public ::testing::WithParamInterface<EditorCase> {};

// Each item must select its tab before the editor is shown, and must do so without emitting the
// tab bar's change signal; the editor then holds both main windows disabled until it closes.
TEST_P(EditorOpener, SelectsTheTabThenShowsTheEditor)
{
    StartBasicMode();
    if (GetParam().launcher)
        SwitchToExtendedMode();
    // The tab is first put somewhere else so that the item really has to change it. For tab 5 the
    // test starts at 0, and for every other tab it starts at 5.
    Form3->TabControl1->setCurrentIndex(GetParam().tab == 5 ? 0 : 5);
    // Created only after the pre-selection above, so the spy counts just what the menu item does.
    QSignalSpy changes(Form3->TabControl1, &QTabBar::currentChanged);
    int tabAtShow = -1;
    // The onShow hook records the tab at the moment of showing. This tells apart selecting the tab
    // before the show from selecting it after.
    Form3->onShow = [&] { tabAtShow = Form3->TabControl1->currentIndex(); };
    GetParam().item()->trigger();
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_EQ(tabAtShow, GetParam().tab);
    // Zero emissions: the item set the index without the currentChanged signal firing.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_FALSE(Form4->isEnabled());
    Form3->BitBtn3->click();
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(Form4->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Items, EditorOpener, ::testing::ValuesIn(kEditorOpeners),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsTest, CatalogueButtonsOpenTheFirstTab)
{
    StartBasicMode();
    // The editor is left on tab 3, so the check for tab 0 below shows that the button resets it.
    Form3->TabControl1->setCurrentIndex(3);
    Form1->BitBtn11->click();
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_EQ(Form3->TabControl1->currentIndex(), 0);
    PressCloseBox(Form3);
    EXPECT_TRUE(Form1->isEnabled());
}

// The editor is built at its first opening, but the glyph of "Nový záznam" is the one its creation
// read at start: a file gone since then changes nothing.
TEST_F(WindowsTest, EditorShowsTheNewRecordGlyphReadAtStart)
{
    folder.Remove("pics/novy.bmp");
    StartBasicMode();
    QTest::mouseClick(Form1->BitBtn11, Qt::LeftButton);
    ASSERT_TRUE(Form3->isVisible());
    // The icon is still there although pics/novy.bmp was removed before the start.
    EXPECT_FALSE(Form3->BitBtn2->icon().isNull());
    EXPECT_EQ(Form3->BitBtn2->text(), QStringLiteral("Nový záznam"));
    PressCloseBox(Form3);
}

// ---- Disabled main windows take no input ----

struct Press {
    // One key press for PressKey.
    Qt::Key key;
    // Defaults to no modifier, so entries such as {Qt::Key_F1} need only the key.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct DisabledCase {
    const char* name;
    bool launcher;                          // the user is in the launcher, else in the basic-mode window
    void (*open)();                         // opens a tool window
    platform::Form* (*tool)();              // the tool window
    std::vector<QWidget*> (*buttons)();     // the main window's buttons the user clicks meanwhile
    std::vector<Press> presses;             // and the keys, the close box last
    std::vector<platform::Form*> (*shut)(); // the windows that stay hidden
    void (*close)();                        // closes the tool window again
    Qt::Key freed;                          // a key that works again then
    platform::Form* (*opened)();            // the window it shows
};

// clang-format off
const DisabledCase kDisabledMainWindows[] = {
    {"launcher", true, [] { Form4->BitBtn2->click(); }, []() -> platform::Form* { return Form6; },
     [] { return std::vector<QWidget*>{Form4->BitBtn4, Form4->BitBtn16}; },
     {{Qt::Key_F1}, {Qt::Key_F2}, {Qt::Key_F3}, {Qt::Key_F8}, {Qt::Key_Escape}, {Qt::Key_F4, Qt::AltModifier}},
     [] { return std::vector<platform::Form*>{Form7, Form3, Form2}; },
     [] { Form6->BitBtn1->click(); }, Qt::Key_F2, []() -> platform::Form* { return Form3; }},
    {"basicModeWindow", false, [] { Form1->Vpoty1->trigger(); }, []() -> platform::Form* { return Form15; },
     [] { return std::vector<QWidget*>{Form1->BitBtn10, Form1->BitBtn11}; },
     {{Qt::Key_F1}, {Qt::Key_F2}, {Qt::Key_F7}, {Qt::Key_F9}},
     [] { return std::vector<platform::Form*>{Form3, Form2}; },
     [] { Form15->BitBtn2->click(); }, Qt::Key_F9, []() -> platform::Form* { return Form4; }},
};
// clang-format on

class DisabledMainWindow : public WindowsTest, public ::testing::WithParamInterface<DisabledCase> {};

// While a tool window is open, clicks, shortcut keys and the close box on the disabled main window
// must open nothing and close nothing. After the tool window closes, the case's freed key works
// again.
TEST_P(DisabledMainWindow, IgnoresButtonsMenusKeysAndTheCloseBoxUntilTheToolWindowCloses)
{
    const DisabledCase& c = GetParam();
    StartBasicMode();
    if (c.launcher)
        SwitchToExtendedMode();
    // main is the window the user is in; other is the main window that must stay hidden
    // throughout.
    platform::Form* main = c.launcher ? static_cast<platform::Form*>(Form4) : Form1;
    platform::Form* other = c.launcher ? static_cast<platform::Form*>(Form1) : Form4;
    c.open();
    ASSERT_TRUE(c.tool()->isVisible());

    // The user comes back to the main window while the tool window is open.
    for (QWidget* button : c.buttons())
        QTest::mouseClick(button, Qt::LeftButton);
    // For the launcher the presses end with Alt+F4, which is the keyboard form of the close box.
    for (const Press& press : c.presses)
        PressKey(main, press.key, press.modifiers);
    PressCloseBox(main);
    // Lets queued events run, so that a show or close posted by the clicks, keys or close box
    // would already have happened before the checks.
    QApplication::processEvents();

    for (platform::Form* window : c.shut())
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(basicCloses->count, 0);

    // Freed again, the same keys work.
    c.close();
    // In the launcher F2 shows the catalogue editor (Form3); in the basic-mode window F9 shows the
    // launcher (Form4).
    PressKey(main, c.freed);
    EXPECT_TRUE(c.opened()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Windows, DisabledMainWindow, ::testing::ValuesIn(kDisabledMainWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The viewer frees the windows that can open it, not the launcher ----

TEST_F(WindowsTest, ViewerFreesItsOpenersNotTheLauncher)
{
    StartBasicMode();
    SwitchToExtendedMode();
    Form4->BitBtn2->click();
    // Form6 is disabled by hand, as it would be if it had opened the viewer itself.
    platform::EnableWindow(Form6, false);
    // The viewer is shown directly, not through an opener.
    Form16->Show();
    Form16->BitBtn1->click();
    EXPECT_FALSE(Form16->isVisible());
    // Closing the viewer enables Form6 and Form1 again. The launcher stays disabled because Form6,
    // which disabled it, is still open.
    EXPECT_TRUE(Form6->isEnabled());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_FALSE(Form4->isEnabled());
}

// ---- The basic-mode window's field labels and buttons open the viewer ----

struct BasicOpenerCase {
    const char* name;
    // Returns the widget the test clicks: for each of the three groups there is one case for the
    // field label and one for its button.
    QWidget* (*trigger)(); // the label or the button the user clicks
    ViewerTab tab;
    // aa, bb and cc are the texts the viewer's three edits must show, copied from the matching
    // group of the basic-mode window.
    const char* aa;
    const char* bb;
    const char* cc;
};

// clang-format off
const BasicOpenerCase kBasicOpeners[] = {
    {"telescopeLabel", [] { return static_cast<QWidget*>(Form1->ZP); }, ViewerTab::Telescope, "1000", "10", "50"},
    {"telescopeButton", [] { return static_cast<QWidget*>(Form1->SpeedButton1); }, ViewerTab::Telescope, "1000", "10", "50"},
    {"filmLabel", [] { return static_cast<QWidget*>(Form1->ZorPole); }, ViewerTab::Film, "50", "36", "24"},
    {"filmButton", [] { return static_cast<QWidget*>(Form1->SpeedButton2); }, ViewerTab::Film, "50", "36", "24"},
    {"ccdLabel", [] { return static_cast<QWidget*>(Form1->ZorPole2); }, ViewerTab::Ccd, "300", "6,9", "4,6"},
    {"ccdButton", [] { return static_cast<QWidget*>(Form1->SpeedButton3); }, ViewerTab::Ccd, "300", "6,9", "4,6"},
};
// clang-format on

class BasicOpener : public WindowsTest, public ::testing::WithParamInterface<BasicOpenerCase> {};

// Each label or button copies its group's values into the viewer, shows it on that group's tab and
// disables only the basic-mode window. A second click while it is disabled does nothing, and the
// viewer's close button frees the window again.
TEST_P(BasicOpener, ShowsTheFieldOnItsTabAndDisablesTheWindowUntilTheViewerCloses)
{
    const BasicOpenerCase& c = GetParam();
    StartBasicMode();
    // The user's own setup in the three groups.
    for (auto [edit, text] : {std::pair{Form1->FdalEdit, "1000"},
                              {Form1->FokEdit, "10"},
                              {Form1->UhelEdit, "50"},
                              {Form1->FfotEdit4, "50"},
                              {Form1->FF1, "36"},
                              {Form1->FF2, "24"},
                              {Form1->FobjEdit, "300"},
                              {Form1->CCD1, "6,9"},
                              {Form1->CCD2, "4,6"}})
        edit->setText(QString::fromUtf8(text));
    // The viewer was left on another tab with other values.
    Form16->TabControl1->setCurrentIndex(c.tab == ViewerTab::Film ? 0 : 2);
    // The viewer must be hidden before the click; otherwise the check below could not tell a fresh
    // opening from a window already showing.
    ASSERT_FALSE(Form16->isVisible());

    QTest::mouseClick(c.trigger(), Qt::LeftButton);

    TForm16& viewer = *Form16;
    ASSERT_TRUE(viewer.isVisible());
    // The check assumes that the value of each ViewerTab equals the index of its tab.
    EXPECT_EQ(viewer.TabControl1->currentIndex(), static_cast<int>(c.tab));
    EXPECT_EQ(viewer.aa->text(), QString::fromUtf8(c.aa));
    EXPECT_EQ(viewer.bb->text(), QString::fromUtf8(c.bb));
    EXPECT_EQ(viewer.cc->text(), QString::fromUtf8(c.cc));
    // rotace is enabled on the film and CCD tabs only.
    EXPECT_EQ(viewer.rotace->isEnabled(), c.tab != ViewerTab::Telescope);
    EXPECT_FALSE(viewer.ViewerPreset);
    if (c.tab == ViewerTab::Telescope) {
        // 10 mm x 50 deg / 1000 mm = 0,5 deg
        EXPECT_EQ(viewer.zp->text(), QStringLiteral("Velikost zorného pole: 0° 30' 0''"));
    } else {
        // For film and CCD the test checks only that a value was appended to the bare label.
        EXPECT_NE(viewer.zp->text(), QStringLiteral("Velikost zorného pole:"));
    }
    EXPECT_FALSE(Form1->isEnabled());
    // Only the window that opened the viewer is disabled; the launcher stays enabled.
    EXPECT_TRUE(Form4->isEnabled());
    EXPECT_TRUE(viewer.isEnabled());

    // A second click on the disabled window opens nothing anew.
    viewer.aa->setText(QStringLiteral("777"));
    // Form1 is disabled now, so this click must not refill the viewer; the hand-typed "777" has to
    // survive.
    QTest::mouseClick(c.trigger(), Qt::LeftButton);
    EXPECT_EQ(viewer.aa->text(), QStringLiteral("777"));

    QTest::mouseClick(viewer.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(Form4->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Triggers, BasicOpener, ::testing::ValuesIn(kBasicOpeners),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Minimising ----

TEST_F(WindowsTest, MinimisingAToolWindowMinimisesTheProgramAndRestoringBringsItBack)
{
    StartBasicMode();
    SwitchToExtendedMode();
    // The about box is shown too, so the test can check that it is minimised along with the
    // others.
    ShowAboutBox();
    Form4->BitBtn3->click();
    ASSERT_TRUE(Form8->isVisible());

    // Minimising the exposure dialog must carry every visible window of the program with it.
    Form8->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(Form8->isMinimized());
    EXPECT_TRUE(Form4->isMinimized());
    EXPECT_TRUE(Form2->isMinimized());
    // Form1 was hidden by the mode switch, and neither minimising nor restoring may show it.
    EXPECT_FALSE(Form1->isVisible()); // hidden windows stay hidden

    Form8->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(Form8->isMinimized());
    EXPECT_FALSE(Form4->isMinimized());
    EXPECT_FALSE(Form2->isMinimized());
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_FALSE(Form1->isVisible());
    // Restoring brings the windows back with the disabled state they had before, since the dialog
    // is still open.
    EXPECT_FALSE(Form4->isEnabled()); // still disabled while the dialog is open
    EXPECT_FALSE(Form1->isEnabled());
}

TEST_F(WindowsTest, MinimisingTheLauncherMinimisesTheProgram)
{
    StartBasicMode();
    SwitchToExtendedMode();
    // BitBtn14 opens the double-star dialog (Form5); here the launcher itself is the window that
    // gets minimised.
    Form4->BitBtn14->click();
    ASSERT_TRUE(Form5->isVisible());
    Form4->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(Form5->isMinimized());
    // Restoring any of them brings back all.
    Form4->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(Form5->isMinimized());
    EXPECT_TRUE(Form5->isVisible());
}

TEST_F(WindowsTest, ToolTipsStayForSevenSeconds)
{
    // 7000 ms: the program-wide pause before a hint hides matches the duration set on the
    // launcher's buttons.
    EXPECT_EQ(platform::HintHidePause(), 7000);
    EXPECT_EQ(Form4->BitBtn2->toolTipDuration(), 7000);
}

} // namespace
} // namespace modestest
