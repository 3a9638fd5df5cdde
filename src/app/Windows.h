#pragma once
// The calculator's sixteen windows, one instance each, created at start and alive until the end.
#include "app/AboutBox.h"
#include "app/BasicModeWindow.h"
#include "app/Launcher.h"
#include "catalogue/CatalogueEditor.h"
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
#include "settings/SettingsWindow.h"
#include "viewer/FieldViewer.h"

namespace morvane {

// Creates TForm1 to TForm16 in this order; TForm1 is the main form.
void CreateWindows();
// Frees them again, the last first (tests create the windows anew for each case).
void DestroyWindows();

} // namespace morvane
