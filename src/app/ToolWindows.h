#pragma once
// The habits of the tool windows: opening one disables both main windows, closing it frees
// them again, minimising it minimises the whole program; the about box.
#include "platform/Form.h"

class QAbstractButton;

namespace morvane {

// Disables Form1 and Form4, then shows the window modeless.
void OpenToolWindow(platform::Form* window);
// Selects the catalogue editor's tab (0 telescopes ... 5 CCD chips), shows it, then disables
// Form1 and Form4.
void OpenCatalogueEditor(int tab);
// Enables Form1 and Form4.
void ReleaseMainWindows();
// Gives a tool window its habits: the close button (of the cancel kind, so Esc presses it)
// frees the main windows and closes the window; every close frees them; minimising it
// minimises the whole program.
void InstallToolWindowHabits(platform::Form* window, QAbstractButton* closeButton);
// Minimises the whole program; restoring brings the same windows back.
void SysMinimizeToApplication();
// Shows the about box modeless, or brings it to the front.
void ShowAboutBox();

} // namespace morvane
