/*
 * Moves the program between its two modes by hiding one registered main window and showing the
 * other, then, when config.ini asks for it, rewriting the mode line through RewriteModeLine.
 */
#include "app/ModeSwitch.h"

#include "app/AboutBox.h"
#include "kit/ToolWindows.h"
#include "platform/Messages.h"
#include "settings/SettingsFile.h"

namespace morvane {

void SwitchToExtendedMode()
{
    RegisteredBasicWindow()->Hide();
    RegisteredLauncher()->Show();
    RewriteModeLine(settings::ModeLine(settings::PrimaryMode::Extended));
}

void SwitchToBasicMode()
{
    // An unbuilt launcher yields null here and is left alone, so switching to basic never builds
    // it.
    if (platform::Form* launcher = BuiltLauncher())
        launcher->Hide();
    RegisteredBasicWindow()->Show();
    HideAboutBox();
    RewriteModeLine(settings::ModeLine(settings::PrimaryMode::Basic));
}

void StartModeCheck()
{
    // The start mode is read before anything switches; a failed read shows the message and closes
    // the basic-mode window instead of picking a mode.
    const auto basic = settings::ReadStartsInBasicMode();
    if (!basic.ok()) {
        platform::ShowMessage(settings::SettingsErrorMessage());
        EndProgram();
        return;
    }
    // Only a false value switches; a true one leaves the basic-mode window as it is.
    if (!basic.value())
        SwitchToExtendedMode();
}

void EndProgram()
{
    RegisteredBasicWindow()->Close();
}

void RewriteModeLine(const QString& newLine)
{
    const auto remember = settings::ReadRememberLastMode();
    if (!remember.ok()) {
        platform::ShowMessage(settings::SettingsErrorMessage());
        return;
    }
    // With remembering off, the file keeps its old mode line, so the next start uses that one.
    if (remember.value())
        settings::ReplaceModeLine(newLine);
}

} // namespace morvane
