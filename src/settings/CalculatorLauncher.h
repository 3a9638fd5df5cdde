#pragma once
// The user's calculator program: the calculator button of the extended-mode dialogs starts it,
// the settings window looks for the desktop's own one.
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The calculator button of the dialogs: starts the program named by the "Kalkulacka:" line of
// config.ini, unquoted and without arguments. An unreadable line shows the config.ini message
// and starts the empty path; a start that fails with "file not found" (2), "path not found" (3)
// or "not executable" (11) shows its error box. The calling dialog stays as it is.
void LaunchCalculator();

// The system folders searched for the desktop's calculator, in order: the platform's folders of
// the programs that come with the system.
const std::vector<std::string>& SystemFolders();
// Puts other folders in place of the system folders (tests); an empty list restores them.
void SetSystemFolders(std::vector<std::string> folders);

// The desktop's calculator: the first system folder, in order, that holds one of the known
// calculator programs (the desktops' own first), as folder + "/" + the name found. nullopt
// when no folder holds one.
std::optional<QString> FindSystemCalculator();

} // namespace morvane
