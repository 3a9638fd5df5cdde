/*
 * Helpers for the mode tests: CloseCounter counts a window's close events without stopping them,
 * PressCloseBox and PressKey act as the user would, and WindowsTest creates the windows over the
 * shipped files and the standard config before each test and destroys them after it.
 */
#include "Fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QTest>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QTimer>

namespace modestest {

CloseCounter::CloseCounter(QWidget* window) : QObject(window)
{
    window->installEventFilter(this);
}

bool CloseCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Close)
        ++count;
    // Returning false lets every close go on.
    return false;
}

void PressCloseBox(QWidget* window)
{
    QCloseEvent request;
    // Marked spontaneous, the close looks like the window system's close box rather than a call to
    // close().
    QSpontaneKeyEvent::setSpontaneous(&request);
    QApplication::sendEvent(window->windowHandle(), &request);
}

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, key, modifiers);
}

void WindowsTest::SetUp()
{
    folder.CopyShipped();
    WriteConfig(testsupport::StandardConfig());
    morvane::CreateWindows();
    basicCloses = new CloseCounter(morvane::Form1);
}

void WindowsTest::TearDown()
{
    morvane::DestroyWindows();
    QApplication::processEvents();
}

void WindowsTest::ShowBasicModeWindow(bool keepTimer)
{
    morvane::Form1->Show();
    if (!keepTimer)
        morvane::Form1->Timer1->stop();
    messages.Clear();
}

int WindowsTest::ErrorBoxes() const
{
    int n = 0;
    for (const auto& request : messages.shown)
        n += request.form == platform::MessageRequest::Form::Error;
    return n;
}

} // namespace modestest
