#pragma once
// The habits of the tool windows: opening one disables both main windows, closing it frees
// them again, minimising it minimises the whole program; the about box.
#include "platform/Form.h"
#include "platform/Handler.h"

#include <QAbstractButton>

namespace morvane {

// Every tool tip of the calculator stays visible this long.
inline constexpr int kHintHidePause = 7000;

// Disables Form1 and Form4, then shows the window modeless.
void OpenToolWindow(platform::Form* window);
// Selects the catalogue editor's tab (0 telescopes ... 5 CCD chips) without running its change
// handler, shows the editor, then disables Form1 and Form4.
void OpenCatalogueEditor(int tab);
// Enables Form1 and Form4.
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
// Shows the about box modeless, or brings it to the front; disables nothing.
void ShowAboutBox();
// Hides the about box when it is shown.
void HideAboutBox();

} // namespace morvane
