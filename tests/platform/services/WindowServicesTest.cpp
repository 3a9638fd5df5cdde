// The platform's window services that the tool windows rest on: a disabled window takes no
// shortcut and no close request of the window system; minimising the program and restoring it.
#include "platform/Form.h"
#include "platform/System.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::PressCloseBox;
using testsupport::PressKey;

TEST(PlatformWindows, DisabledWindowTakesNoShortcutAndNoCloseBox)
{
    platform::Form window;
    auto* menu = window.menuBar()->addMenu(QStringLiteral("Soubor"));
    QAction* item = menu->addAction(QStringLiteral("Položka"));
    item->setShortcut(QKeySequence(Qt::Key_F2));
    int triggered = 0;
    QObject::connect(item, &QAction::triggered, [&] { ++triggered; });
    int closed = 0;
    window.onClose = [&] { ++closed; };
    window.Show();

    platform::EnableWindow(&window, false);
    PressKey(&window, Qt::Key_F2);
    PressCloseBox(&window);
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(window.isVisible());

    platform::EnableWindow(&window, true);
    PressKey(&window, Qt::Key_F2);
    EXPECT_EQ(triggered, 1);
    PressCloseBox(&window);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST(PlatformWindows, DisabledWindowStillClosesFromCode)
{
    platform::Form window;
    int closed = 0;
    window.onClose = [&] { ++closed; };
    window.Show();
    platform::EnableWindow(&window, false);
    window.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST(PlatformWindows, MinimisedTogetherAndRestoredEachAsItWas)
{
    platform::Form plain, maximised, hidden;
    plain.Show();
    maximised.Show();
    maximised.showMaximized();
    QApplication::processEvents();

    platform::MinimizeApplication();
    QApplication::processEvents();
    EXPECT_TRUE(plain.isMinimized());
    EXPECT_TRUE(maximised.isMinimized());
    EXPECT_FALSE(hidden.isVisible());

    plain.setWindowState(plain.windowState() & ~Qt::WindowMinimized); // the user restores one
    QApplication::processEvents();
    EXPECT_FALSE(maximised.isMinimized());
    EXPECT_TRUE(maximised.isMaximized());
    EXPECT_FALSE(hidden.isVisible());

    // Restored once, the windows go their own ways again.
    maximised.showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(plain.isMinimized());
}

} // namespace
