/*
 * Starts the update wizard update.exe from the program's folder, either at start after a version
 * comparison or from the menu after the user agrees. At start, the check reads the config.ini
 * setting, tests being online, downloads version.txt, compares its first line with the program's
 * own file version, and asks before starting the wizard and halting. The start path and the menu
 * path differ in the message for a missing path and in how the program then ends.
 */
#include "app/UpdateCheck.h"

#include "app/ModeSwitch.h"
#include "common/TextLines.h"
#include "common/Versions.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "settings/SettingsFile.h"

namespace morvane {
namespace {

// The start check and the menu hand-over pass different texts for a missing path;
// StartUpdateWizard shows whichever one it is given.
const QString kStartCode3 = QStringLiteral(
    "Zadaná cesta k aktualizačnímu souboru update.exe neexistuje! Ověřte zda máte v kořenovém adresáři programu "
    "soubor update.exe.");
const QString kMenuCode3 = QStringLiteral(
    "Zadaná cesta k update.exe neexistuje! Ověřte zda máte v kořenovém adresáři programu soubor update.exe.");

void ErrorBox(const QString& text)
{
    platform::MessageDlg(text, platform::MsgKind::Error, platform::mbOK);
}

} // namespace

QString ReadAvailableVersion()
{
    const auto bytes = platform::ReadFileBytes(common::kVersionFileName);
    if (!bytes)
        return QString();
    // Only the first line counts, converted from code page 1250; a missing file gives an empty
    // string.
    return platform::FromCp1250(common::FirstLine(*bytes));
}

void StartUpdateWizard(const QString& code3Text)
{
    const std::string path = platform::ExecutableFolder() + "update.exe";
    // Only the low byte of the result is compared with the error codes; a value matching none of
    // the three shows no message.
    const int result = platform::Sys().WinExec(path) & 0xFF;
    if (result == platform::kExecFileNotFound)
        ErrorBox(QStringLiteral("Aktualizační soubor update.exe neexistuje! Zkuste aplikaci znovu nainstalovat."));
    else if (result == platform::kExecPathNotFound)
        ErrorBox(code3Text);
    else if (result == platform::kExecBadFormat)
        ErrorBox(QStringLiteral("Toto není spustitelný soubor."));
}

void StartUpdateCheck()
{
    // Not guarded: an unreadable config.ini ends the check with the platform's error box.
    const bool wanted = settings::ReadCheckUpdatesAtStart().value();
    if (!wanted || !platform::Sys().IsOnline())
        return;
    try {
        // From here on, any exception thrown is caught below, so a failed version read or download
        // ends the check without a message.
        const common::FileVersion installed = common::GetFileVersionNumbers(common::kCalculatorProgram);
        if (common::DownloadVersionFile(common::kVersionFileName)) {
            const common::VersionVerdict verdict =
                common::IsNewerVersion(ReadAvailableVersion(), installed.major, installed.minor);
            if (verdict == common::VersionVerdict::Failed)
                return; // the version file stays for a look
            if (verdict == common::VersionVerdict::Newer &&
                platform::MessageDlg(QStringLiteral("Na síti je k dispozici nejnovější verze programu. Chcete "
                                                    "provést aktualizaci nyní?"),
                                     platform::MsgKind::Information,
                                     platform::mbOK | platform::mbCancel) == platform::ModalResult::OK) {
                StartUpdateWizard(kStartCode3);
                // The return after the halt keeps the version.txt deletion below from running on
                // this path.
                platform::HaltProgram();
                return;
            }
        }
        // Reached when the download failed, the version is not newer, or the user declines;
        // version.txt is deleted in each of these cases.
        platform::DeleteFile(common::kVersionFileName);
    } catch (const std::exception&) {
        // Any failure after the online test ends the check silently.
    }
}

void UpdateHandOver()
{
    if (platform::MessageDlg(QStringLiteral("Aplikace bude nyní ukončena. Během aktualizace nesmí být spuštěna, "
                                            "jinak nedojde k aktualizaci."),
                             platform::MsgKind::Information,
                             platform::mbOK | platform::mbCancel) != platform::ModalResult::OK)
        return;
    StartUpdateWizard(kMenuCode3);
    // The program ends after the wizard start whatever happened there, because the message has
    // already told the user that the calculator will close.
    EndProgram();
}

} // namespace morvane
