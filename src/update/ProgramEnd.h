#pragma once
// The end of the update wizard, which any of its windows may call.
#include <functional>

namespace wizard {

// Ends the program at once: the step registered with OnProgramEnd runs first (a running
// download stops, its part file is removed, no file is replaced any more), then the message
// loop ends; no window is asked.
void EndProgram();
// The step that ends what runs before the message loop ends (the wizard's download).
void OnProgramEnd(std::function<void()> step);
// Puts end in place of ending the message loop (tests); an empty function restores it.
void SetProgramEnd(std::function<void()> end);

} // namespace wizard
