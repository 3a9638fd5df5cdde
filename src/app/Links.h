#pragma once
// The manual pages, the product's web page and the mail link of the main windows.
#include "platform/System.h"

namespace morvane {

// Asks the shell to open a page of the manual by its relative path.
void ManualPage(const char* relativePath, platform::ShowMode mode = platform::ShowMode::Maximized);
// Opens the product's web page when the machine is online, else says so.
void OpenProductWebPage();
// Opens the product's web page without asking whether the machine is online.
void OpenProductWebPageDirect();
// Opens a new mail to the author.
void OpenMailLink();

} // namespace morvane
