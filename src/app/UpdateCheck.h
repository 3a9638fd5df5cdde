#pragma once
// The calculator's side of updating: the check at start and the menu's hand-over to the
// update wizard, which replaces the program's files while the calculator is not running.
#include <QString>

namespace morvane {

// The first line of "version.txt" in the current folder; empty when anything fails.
QString ReadAvailableVersion();
// Starts "update.exe" from the calculator's folder; a failed start is reported, with
// code3Text for a missing path. It does not end the calculator.
void StartUpdateWizard(const QString& code3Text);
// The check at start, run while the basic-mode window is created. A config.ini that cannot be
// read raises its failure (the platform's error box); everything after the online test ends
// silently.
void StartUpdateCheck();
// "Aktualizace (online)" of both main windows.
void UpdateHandOver();

} // namespace morvane
