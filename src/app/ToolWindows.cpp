/*
 * Makes tool windows act modal without being modal: Form1 and Form4 are disabled while one is open
 * and enabled again on close, and minimising a tool window minimises the whole program.
 */
#include "app/ToolWindows.h"

#include "app/Windows.h"
#include "platform/Icons.h"
#include "platform/System.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>

namespace morvane {

namespace {
void DisableMainWindows()
{
    platform::EnableWindow(Form1, false);
    platform::EnableWindow(Form4, false);
}
} // namespace

void OpenToolWindow(platform::Form* window)
{
    DisableMainWindows();
    window->Show();
}

void OpenCatalogueEditor(int tab)
{
    {
        // The blocker keeps the tab change from firing the editor's change handler; the inner
        // braces end it before Show, so later signals reach the handler again.
        const QSignalBlocker quiet(Form3->TabControl1);
        Form3->TabControl1->setCurrentIndex(tab);
    }
    Form3->Show();
    DisableMainWindows();
}

void ReleaseMainWindows()
{
    platform::EnableWindow(Form1, true);
    platform::EnableWindow(Form4, true);
}

void CloseToolWindow(platform::Form* window)
{
    // The main windows are enabled first, before the close and its close handler run.
    ReleaseMainWindows();
    window->Close();
}

void InstallToolWindowHabits(platform::Form* window, QAbstractButton* closeButton)
{
    window->SetCancelButton(closeButton);
    // A button that already has a picture keeps it; only one without a picture gets the standard
    // cancel icon.
    if (closeButton->icon().isNull())
        closeButton->setIcon(platform::StandardIcon(QStyle::SP_DialogCancelButton));
    window->onMinimize = SysMinimizeToApplication;
}

void SysMinimizeToApplication()
{
    platform::MinimizeApplication();
}

void ShowAboutBox()
{
    Form2->Show();
}

void HideAboutBox()
{
    if (Form2->isVisible())
        Form2->Hide();
}

} // namespace morvane
