#include "app/ToolWindows.h"

#include "app/Windows.h"
#include "platform/System.h"

#include <QAbstractButton>

namespace morvane {

void OpenToolWindow(platform::Form* window)
{
    platform::EnableWindow(Form1, false);
    platform::EnableWindow(Form4, false);
    window->Show();
}

void OpenCatalogueEditor(int)
{
    Form3->Show();
    platform::EnableWindow(Form1, false);
    platform::EnableWindow(Form4, false);
}

void ReleaseMainWindows()
{
    platform::EnableWindow(Form1, true);
    platform::EnableWindow(Form4, true);
}

void InstallToolWindowHabits(platform::Form*, QAbstractButton*) {}

void SysMinimizeToApplication()
{
    platform::MinimizeApplication();
}

void ShowAboutBox()
{
    Form2->Show();
}

} // namespace morvane
