#pragma once
// The calculator's two modes: the basic-mode window and the extended-mode launcher.
#include <QString>

namespace morvane {

// Hides the basic-mode window, shows the launcher, rewrites the mode line with "Rezim:2".
void SwitchToExtendedMode();
// Hides the launcher, shows the basic-mode window, hides the about box, rewrites the mode line with "Rezim:1".
void SwitchToBasicMode();
// The start-mode check after the first show: stays basic for "Rezim:1", else switches;
// an unreadable config.ini ends the program after the message.
void StartModeCheck();
// With "Prepinac:1", replaces the "Rezim:" line of config.ini with newLine.
void RewriteModeLine(const QString& newLine);

} // namespace morvane
