#pragma once
// The update wizard's five windows, one instance each, created at start, and its end.
#include "update/ConnectionStep.h"
#include "update/DownloadWindow.h"
#include "update/FileChoiceStep.h"
#include "update/VersionStep.h"
#include "update/WelcomeWindow.h"

#include <functional>

namespace wizard {

// Creates TForm0 to TForm4 in this order; TForm0 is the main form.
void CreateWindows();
// Frees them in the opposite order; a download still running is stopped first.
void DestroyWindows();

// Ends the program at once: a running download stops (its part file is removed, no file is
// replaced any more) and the message loop ends; no window is asked.
void EndProgram();
// Puts end in place of ending the message loop (tests); an empty function restores it.
void SetProgramEnd(std::function<void()> end);

} // namespace wizard
