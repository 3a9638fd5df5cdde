#pragma once
// The update wizard's five windows, one instance each, created at start.
#include "update/ConnectionStep.h"
#include "update/DownloadWindow.h"
#include "update/FileChoiceStep.h"
#include "update/VersionStep.h"
#include "update/WelcomeWindow.h"

namespace wizard {

// Creates TForm0 to TForm4 in this order; TForm0 is the main form.
void CreateWindows();
void DestroyWindows();

} // namespace wizard
