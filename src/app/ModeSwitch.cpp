#include "app/ModeSwitch.h"

#include "app/AboutBox.h"
#include "app/Windows.h"
#include "platform/Messages.h"
#include "settings/SettingsFile.h"

namespace morvane {

void SwitchToExtendedMode()
{
    Form1->Hide();
    Form4->Show();
    RewriteModeLine(settings::ModeLine(settings::PrimaryMode::Extended));
}

void SwitchToBasicMode()
{
    Form4->Hide();
    Form1->Show();
    HideAboutBox();
    RewriteModeLine(settings::ModeLine(settings::PrimaryMode::Basic));
}

void StartModeCheck()
{
    const auto basic = settings::ReadStartsInBasicMode();
    if (!basic.ok()) {
        platform::ShowMessage(settings::SettingsErrorMessage());
        Form1->Close();
        return;
    }
    if (!basic.value())
        SwitchToExtendedMode();
}

void RewriteModeLine(const QString& newLine)
{
    const auto remember = settings::ReadRememberLastMode();
    if (!remember.ok()) {
        platform::ShowMessage(settings::SettingsErrorMessage());
        return;
    }
    if (remember.value())
        settings::ReplaceModeLine(newLine);
}

} // namespace morvane
