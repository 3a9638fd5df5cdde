#pragma once
// The calculator's two modes: the basic-mode window and the extended-mode launcher, the two main
// windows registered with the kit. The mode is which of the two is visible; config.ini keeps the
// start mode in its "Rezim:" line.
#include <QString>

namespace morvane {

// Hides the basic-mode window, shows the launcher, rewrites the mode line with "Rezim:2".
void SwitchToExtendedMode();
// Hides the launcher, shows the basic-mode window, hides the about box, rewrites the mode
// line with "Rezim:1".
void SwitchToBasicMode();
// The start-mode check after the first show: stays basic when the "Rezim:" line begins with
// "Rezim:1", else switches; an unreadable config.ini ends the program after the message.
void StartModeCheck();
// Closes the basic-mode window, which ends the program.
void EndProgram();
// With "Prepinac:1", replaces the "Rezim:" line of config.ini with newLine. An unreadable
// "Prepinac:" line shows the message and leaves the file alone; a failed rewrite raises the
// platform's error (the file then stays as it was).
void RewriteModeLine(const QString& newLine);

} // namespace morvane
