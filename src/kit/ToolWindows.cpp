#include "kit/ToolWindows.h"

#include "platform/Icons.h"
#include "platform/System.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>

namespace morvane {

namespace {
QPointer<platform::Form> basicWindow;
QPointer<platform::Form> launcherWindow;
} // namespace

void RegisterMainWindows(platform::Form* basic, platform::Form* launcher)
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
    return launcherWindow;
}

void DisableMainWindows()
{
    platform::EnableWindow(basicWindow, false);
    platform::EnableWindow(launcherWindow, false);
}

void OpenToolWindow(platform::Form* window)
{
    DisableMainWindows();
    window->Show();
}

void ReleaseMainWindows()
{
    platform::EnableWindow(basicWindow, true);
    platform::EnableWindow(launcherWindow, true);
}

void CloseToolWindow(platform::Form* window)
{
    ReleaseMainWindows();
    window->Close();
}

void InstallToolWindowHabits(platform::Form* window, QAbstractButton* closeButton)
{
    window->SetCancelButton(closeButton);
    if (closeButton->icon().isNull())
        closeButton->setIcon(platform::StandardIcon(QStyle::SP_DialogCancelButton));
    window->onMinimize = SysMinimizeToApplication;
}

void SysMinimizeToApplication()
{
    platform::MinimizeApplication();
}

} // namespace morvane
