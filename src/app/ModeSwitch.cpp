#include "app/ModeSwitch.h"

namespace morvane {

void SwitchToExtendedMode() {}
void SwitchToBasicMode() {}
void StartModeCheck() {}
void RewriteModeLine(const QString&) {}

} // namespace morvane
