#pragma once
// The calculator's sixteen windows, one instance each, alive until the end:
//
//   Form1   TForm1   basic-mode window, the main form        app/BasicModeWindow
//   Form2   TForm2   about box                               app/AboutBox
//   Form3   TForm3   catalogue editor                        catalogue/editor/CatalogueEditor
//   Form4   TForm4   extended-mode launcher                  app/Launcher
//   Form5   TForm5   double-star magnification               dialogs/DoubleStarDialog
//   Form6   TForm6   telescope parameters                    dialogs/TelescopeDialog
//   Form7   TForm7   CCD camera parameters                   dialogs/CcdDialog
//   Form8   TForm8   exposure times                          dialogs/ExposureDialog
//   Form9   TForm9   focal ratios of setups                  dialogs/FocalRatioDialog
//   Form10  TForm10  fields of view of setups                dialogs/FieldOfViewDialog
//   Form11  TForm11  guiding parameters                      dialogs/GuidingDialog
//   Form12  TForm12  graphs                                  dialogs/GraphsDialog
//   Form13  TForm13  image sizes on the negative             dialogs/ImageSizeDialog
//   Form14  TForm14  relative brightness                     dialogs/BrightnessDialog
//   Form15  TForm15  settings window                         settings/window/SettingsWindow
//   Form16  TForm16  field-of-view viewer                    viewer/FieldViewer
//
// The basic-mode window is created at start; the others are built when first needed
// (kit/LazyWindow.h), and what the creation of the editor and of the viewer reads (and the
// viewer's message) happens at start, where they were created. Where one window acts on another,
// the acting window calls a hook that CreateWindows wires.
#include "app/AboutBox.h"
#include "app/BasicModeWindow.h"
#include "app/Launcher.h"
#include "catalogue/editor/CatalogueEditor.h"
#include "dialogs/BrightnessDialog.h"
#include "dialogs/CcdDialog.h"
#include "dialogs/DoubleStarDialog.h"
#include "dialogs/ExposureDialog.h"
#include "dialogs/FieldOfViewDialog.h"
#include "dialogs/FocalRatioDialog.h"
#include "dialogs/GraphsDialog.h"
#include "dialogs/GuidingDialog.h"
#include "dialogs/ImageSizeDialog.h"
#include "dialogs/TelescopeDialog.h"
#include "settings/window/SettingsWindow.h"
#include "viewer/FieldViewer.h"

namespace morvane {

// Creates TForm1 to TForm16 in this order, TForm1 the main form, and wires their hooks; a window
// built when first needed is let be built here.
void CreateWindows();
// Frees them again, the last first (tests create the windows anew for each case).
void DestroyWindows();

} // namespace morvane
