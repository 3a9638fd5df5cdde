// Esc in an open drop-down list closes only the list, in every kind of window; the next Esc
// presses the window's cancel button.
#include "Fixture.h"

#include "app/ModeSwitch.h"
#include "support/Widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <functional>

using namespace morvane;

namespace modestest {
namespace {

// A key as the user presses it: into the widget that has the focus (the open list's view).
void PressFocused(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

enum class Opening { AltDown, F4, Click };

struct EscapeCase {
    const char* name;
    platform::Form* (*window)();
    std::function<void()> open; // brings the window up as the user does
    QComboBox* (*list)();
    Opening opening;
    std::function<void()> change;    // a state that the cancel button would undo or end
    std::function<bool()> unchanged; // that state is still there
};

const EscapeCase kCases[] = {
    {"basicModeWindow", [] { return static_cast<platform::Form*>(Form1); }, [] {},
     [] { return static_cast<QComboBox*>(Form1->Dalekohled); }, Opening::AltDown,
     [] {
         Form1->DdalEdit->setText(QStringLiteral("200"));
         Form1->FdalEdit->setText(QStringLiteral("1200"));
     },
     // The telescope group's reset would set its fields to "0".
     [] {
         return Form1->DdalEdit->text() == QStringLiteral("200") && Form1->FdalEdit->text() == QStringLiteral("1200");
     }},
    {"telescopeDialog", [] { return static_cast<platform::Form*>(Form6); },
     [] {
         SwitchToExtendedMode();
         QTest::mouseClick(Form4->BitBtn2, Qt::LeftButton);
     },
     [] { return static_cast<QComboBox*>(Form6->Okular); }, Opening::F4, [] {},
     [] { return Form6->isVisible() && !Form4->isEnabled() && !Form1->isEnabled(); }},
    {"settingsWindow", [] { return static_cast<platform::Form*>(Form15); }, [] { Form1->Vpoty1->trigger(); },
     [] { return static_cast<QComboBox*>(Form15->ComboBox1); }, Opening::AltDown, [] {},
     [] { return Form15->isVisible() && !Form1->isEnabled(); }},
    {"viewer", [] { return static_cast<platform::Form*>(Form16); },
     [] { QTest::mouseClick(Form1->SpeedButton1, Qt::LeftButton); },
     [] { return static_cast<QComboBox*>(Form16->ComboBox2); }, Opening::Click, [] {},
     [] { return Form16->isVisible() && !Form1->isEnabled(); }},
};

class DropDownEscape : public WindowsTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(DropDownEscape, ClosesOnlyTheListAndTheNextEscPressesTheCancelButton)
{
    const EscapeCase& c = GetParam();
    StartBasicMode();
    c.open();
    platform::Form* window = c.window();
    ASSERT_TRUE(window->isVisible());
    c.change();
    ASSERT_TRUE(c.unchanged());
    const int chosen = c.list()->currentIndex();

    QApplication::setActiveWindow(window);
    QComboBox* list = c.list();
    list->setFocus();
    switch (c.opening) {
    case Opening::AltDown:
        PressFocused(Qt::Key_Down, Qt::AltModifier);
        break;
    case Opening::F4:
        PressFocused(Qt::Key_F4);
        break;
    case Opening::Click:
        QTest::mouseClick(list, Qt::LeftButton);
        break;
    }
    ASSERT_TRUE(list->view()->isVisible());
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);

    PressFocused(Qt::Key_Escape);
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(list->currentIndex(), chosen);
    EXPECT_TRUE(c.unchanged());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(basicCloses->count, 0);

    // The list closed, Esc is the window's again.
    PressKey(window, Qt::Key_Escape);
    EXPECT_FALSE(c.unchanged());
    EXPECT_EQ(basicCloses->count, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, DropDownEscape, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace modestest
