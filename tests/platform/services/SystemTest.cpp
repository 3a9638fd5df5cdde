// Memory status, screen, cursor, the window services and the shell's targets, as far as the
// offscreen platform shows them.
#include "platform/System.h"
#include "support/ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
using platform::RealSystem;

TEST(MemoryStatus, AvailableIsPartOfTotal)
{
    RealSystem system;
    const auto status = system.GetMemoryStatus();
    EXPECT_GT(status.totalPhysical, 0u);
    EXPECT_GT(status.availablePhysical, 0u);
    // Both counts must be non-zero, and what is available can never exceed the total.
    EXPECT_LE(status.availablePhysical, status.totalPhysical);
}

TEST(Screen, SizeOfThePrimaryScreen)
{
    RealSystem system;
    const QSize size = system.ScreenSize();
    EXPECT_FALSE(size.isEmpty());
    // Compared with the primary screen of the running application.
    EXPECT_EQ(size, QGuiApplication::primaryScreen()->size());
}

TEST(Cursor, PositionOnTheScreen)
{
    RealSystem system;
    QCursor::setPos(123, 45);
    // Under the offscreen platform, the position set is the one read back.
    EXPECT_EQ(system.CursorPos(), QPoint(123, 45));
}

TEST(WindowServices, ADisabledWindowTakesNoInput)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Vypočti"), &window);
    auto* edit = new QLineEdit(&window);
    edit->move(0, 40);
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    window.addAction(action);
    int clicks = 0, shortcuts = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QObject::connect(action, &QAction::triggered, [&] { ++shortcuts; });
    window.show();
    // The window is made active and the edit focused, so that typed keys and the shortcut would
    // reach them.
    QApplication::setActiveWindow(&window);
    edit->setFocus();

    // While the window is disabled, the click, the typed "12" and Ctrl+K all have no effect.
    platform::EnableWindow(&window, false);
    EXPECT_FALSE(window.isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("12"));
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(shortcuts, 0);

    platform::EnableWindow(&window, true);
    // After re-enabling, activation and focus are set again before the same input is sent; this
    // time each input has its effect once.
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("12"));
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(shortcuts, 1);

    // A null window is accepted and nothing happens.
    platform::EnableWindow(nullptr, false); // no window: nothing happens
}

TEST(WindowServices, MinimisingTheApplicationMinimisesEveryShownWindow)
{
    QWidget first, second, hidden;
    first.show();
    second.show();
    platform::MinimizeApplication();
    EXPECT_TRUE(first.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(second.windowState() & Qt::WindowMinimized);
    // A window that was never shown stays hidden; minimising the application does not show it.
    EXPECT_FALSE(hidden.isVisible());
}

TEST(Shell, OpensProgramFilesInAnyCaseAndAddressesAsTheyAre)
{
    testsupport::ProgramFolder folder;
    folder.WriteBytes("html/popis.html", "<p>");
    folder.WriteBytes("html/vypocty.html", "<p>");
    // The expected paths are built on the current folder, where the ProgramFolder put its files.
    const std::string base = std::filesystem::current_path().string();
    // The backslash is turned into a folder separator.
    EXPECT_EQ(platform::ShellTarget(QStringLiteral("html\\popis.html")).toLocalFile().toStdString(),
              base + "/html/popis.html");
    // "HTML" resolves to the existing folder "html".
    EXPECT_EQ(platform::ShellTarget(QStringLiteral("HTML/vypocty.html")).toLocalFile().toStdString(),
              base + "/html/vypocty.html");
    // A target with a scheme is passed on unchanged, with no lookup as a file.
    EXPECT_EQ(platform::ShellTarget(QStringLiteral("mailto:autor@morvane.example.org")).toString(),
              QStringLiteral("mailto:autor@morvane.example.org"));
    EXPECT_EQ(platform::ShellTarget(QStringLiteral("http://morvane.example.org/www/morvane/index.html")).toString(),
              QStringLiteral("http://morvane.example.org/www/morvane/index.html"));
}

} // namespace
