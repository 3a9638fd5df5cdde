#pragma once
// The application object: its title, the time tool tips stay visible, ending the program.
#include <QString>

class QWidget;

namespace platform {

void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// How long every tool tip of the program stays visible, in milliseconds.
void SetHintHidePause(int milliseconds);
int HintHidePause();

// Ends the message loop and with it the program; the windows are not asked. Asked for inside
// the loop, it also ends every nested loop (an open message box); asked for before the loop
// runs, the request is kept and the loop ends as soon as it starts.
void TerminateApplication();
// Runs the message loop until the program is ended; gives the program's exit code.
int RunMessageLoop();

// Ends the program at once, also before the message loop runs (the process exits).
// Tests put their own handler in place; after it returns, the caller returns too.
void HaltProgram();
void SetHaltHandler(void (*handler)());

// Loads the Czech translations of Qt's standard dialogs, installs the hint timing, puts the
// style's pictures in place (Icons.h).
void InitialiseApplication();

} // namespace platform
