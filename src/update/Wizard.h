#pragma once
// The update wizard's five windows, one instance each, created at start, and their order:
// welcome, connection, version, file choice, download.
#include "update/ConnectionStep.h"
#include "update/DownloadWindow.h"
#include "update/FileChoiceStep.h"
#include "update/ProgramEnd.h"
#include "update/VersionStep.h"
#include "update/WelcomeWindow.h"

namespace wizard {

// Creates TForm0 to TForm4 in this order, TForm0 the main form, and hands each window its
// neighbours; the program's end stops the download window's worker.
void CreateWindows();
// Frees them in the opposite order; a download still running is stopped first.
void DestroyWindows();

} // namespace wizard
