#pragma once
// The habits of the tool windows: opening one disables both main windows, closing it frees
// them again, minimising it minimises the whole program. The main windows are registered at
// start by whoever creates them; the launcher is built when it is first needed.
#include "kit/LazyWindow.h"
#include "platform/Form.h"
#include "platform/Handler.h"

#include <QAbstractButton>

namespace morvane {

// Every tool tip of the calculator stays visible this long.
inline constexpr int kHintHidePause = 7000;

// The basic-mode window and the extended-mode launcher, which every tool window disables.
void RegisterMainWindows(platform::Form* basic, LazyForm* launcher);
platform::Form* RegisteredBasicWindow();
// The launcher, built now if it was not.
platform::Form* RegisteredLauncher();
// The launcher if it has been built, else null.
platform::Form* BuiltLauncher();
// Disables both main windows.
void DisableMainWindows();
// Disables both main windows, then shows the window modeless.
void OpenToolWindow(platform::Form* window);
void OpenToolWindow(LazyForm* window);
// Enables both main windows.
void ReleaseMainWindows();
// The close button of a tool window: frees the main windows, then closes (hides) the window,
// whose close handler runs as well.
void CloseToolWindow(platform::Form* window);
// Gives a tool window its habits: the close button is of the cancel kind (Esc presses it)
// with the standard cancel picture; minimising the window minimises the whole program.
void InstallToolWindowHabits(platform::Form* window, QAbstractButton* closeButton);
// The same, and binds the close button's click and the window's close event to its handlers.
template <class Window>
void InstallToolWindowHabits(Window* window, QAbstractButton* closeButton, void (Window::*closeClick)(),
                             void (Window::*formClose)())
{
    InstallToolWindowHabits(static_cast<platform::Form*>(window), closeButton);
    platform::Connect(closeButton, &QAbstractButton::clicked, window, closeClick);
    window->onClose = [window, formClose] { (window->*formClose)(); };
}
// Minimises the whole program; restoring one of its windows brings them all back as they were.
void SysMinimizeToApplication();

} // namespace morvane
