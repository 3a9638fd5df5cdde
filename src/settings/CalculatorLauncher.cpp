/*
 * Starts the calculator named in config.ini and reports the start failures it recognises. It also
 * finds a desktop calculator by looking for known program names in a list of folders. That folder
 * list is normally the system's own, but SetSystemFolders can put another list in its place. All
 * the state lives in two function-local statics: the system list, read on first use, and the
 * replacement list.
 */
#include "settings/CalculatorLauncher.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "settings/SettingsFile.h"

namespace morvane {
namespace {

// The calculators that the desktops bring along, the desktops' own first.
const char* const kCalculatorPrograms[] = {
    "gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "qalculate-qt", "speedcrunch", "xcalc",
};

std::vector<std::string>& FolderOverride()
{
    // When this is empty, the system folders are used; filling it replaces them until it is
    // emptied again.
    static std::vector<std::string> folders;
    return folders;
}

} // namespace

void LaunchCalculator()
{
    QString path;
    // A failed read shows the config.ini message but does not return, so the empty path is still
    // started.
    const settings::SettingsRead<QString> line = settings::ReadCalculatorPath();
    if (line.ok())
        path = line.value();
    else
        platform::ShowMessage(settings::SettingsErrorMessage());

    // Only the low byte of the result is compared against the platform's codes.
    const int result = platform::Sys().WinExec(path.toStdString()) & 0xFF;
    QString message;
    switch (result) {
    case platform::kExecFileNotFound:
        message = QStringLiteral("Zadaný soubor ") + path +
                  QStringLiteral(" neexistuje! Ve složce Nastavení zadejte správnou cestu.");
        break;
    case platform::kExecPathNotFound:
        message = QStringLiteral("Zadaná cesta ") + path +
                  QStringLiteral(" neexistuje! Ve složce Nastavení zadejte správnou cestu.");
        break;
    case platform::kExecBadFormat:
        message = path + QStringLiteral(" není spustitelný soubor.");
        break;
    // Any other result, success included, shows no box.
    default:
        return;
    }
    platform::MessageDlg(message, platform::MsgKind::Error, platform::mbOK);
}

const std::vector<std::string>& SystemFolders()
{
    // Read once, on the first call, and kept for the whole run.
    static const std::vector<std::string> system = platform::SystemProgramFolders();
    return FolderOverride().empty() ? system : FolderOverride();
}

void SetSystemFolders(std::vector<std::string> folders)
{
    FolderOverride() = std::move(folders);
}

std::optional<QString> FindSystemCalculator()
{
    // Folders are tried before names, so a calculator found in an earlier folder wins over a
    // better-ranked one in a later folder.
    for (const std::string& folder : SystemFolders()) {
        for (const char* program : kCalculatorPrograms) {
            // A slash is added only when the folder lacks one, so both "/usr/bin" and "/usr/bin/"
            // give "/usr/bin/kcalc".
            const std::string candidate = folder + (folder.ends_with('/') ? "" : "/") + program;
            if (platform::FileExists(candidate))
                return QString::fromStdString(platform::ResolvePath(candidate));
        }
    }
    return std::nullopt;
}

} // namespace morvane
