/*
 * Keeps the two main windows in file-level pointers and makes tool windows modal by hand: opening
 * one disables both main windows, and closing it re-enables them. RegisterMainWindows must run
 * first; until then the launcher helpers return null or do nothing.
 */
#include "kit/ToolWindows.h"

#include "platform/Icons.h"
#include "platform/System.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>

namespace morvane {

namespace {
// QPointer turns null once the basic window is destroyed, so later calls see null rather than a
// freed object.
QPointer<platform::Form> basicWindow;
LazyForm* launcherWindow = nullptr;

void EnableLauncher(bool enable)
{
    // SetEnabled on a launcher that is not built yet only records the state for when it is built.
    if (launcherWindow)
        launcherWindow->SetEnabled(enable);
}
} // namespace

void RegisterMainWindows(platform::Form* basic, LazyForm* launcher)
{
    basicWindow = basic;
    launcherWindow = launcher;
}

platform::Form* RegisteredBasicWindow()
{
    return basicWindow;
}

platform::Form* RegisteredLauncher()
{
    return launcherWindow ? launcherWindow->Form() : nullptr;
}

platform::Form* BuiltLauncher()
{
    return launcherWindow ? launcherWindow->IfBuilt() : nullptr;
}

void DisableMainWindows()
{
    platform::EnableWindow(basicWindow, false);
    EnableLauncher(false);
}

void OpenToolWindow(platform::Form* window)
{
    // Disabling comes before Show, so the main windows stop taking input as the tool window
    // appears.
    DisableMainWindows();
    window->Show();
}

void OpenToolWindow(LazyForm* window)
{
    OpenToolWindow(window->Form());
}

void ReleaseMainWindows()
{
    platform::EnableWindow(basicWindow, true);
    EnableLauncher(true);
}

void CloseToolWindow(platform::Form* window)
{
    ReleaseMainWindows();
    window->Close();
}

void InstallToolWindowHabits(platform::Form* window, QAbstractButton* closeButton)
{
    window->SetCancelButton(closeButton);
    // A button that already has a picture keeps it.
    if (closeButton->icon().isNull())
        closeButton->setIcon(platform::StandardIcon(QStyle::SP_DialogCancelButton));
    window->onMinimize = SysMinimizeToApplication;
}

void SysMinimizeToApplication()
{
    platform::MinimizeApplication();
}

} // namespace morvane
