#pragma once
// The manual pages, the product's web page and the mail link of the main windows.
#include "platform/System.h"

namespace morvane {

// The pages of the manual, as the windows name them.
inline constexpr const char* kManualIndex = "html/index.html";
inline constexpr const char* kManualDescription = "html/popis.html";
inline constexpr const char* kManualFormulas = "html/vypocty.html";
inline constexpr const char* kManualAbout = "html/aplikace.html";

// Asks the shell to open a page of the manual by its relative path; its result is not tested.
void ManualPage(const char* relativePath, platform::ShowMode mode = platform::ShowMode::Maximized);
// Opens the product's web page (maximised) when the machine is online, else says so.
void OpenProductWebPage();
// Opens the product's web page without asking whether the machine is online.
void OpenProductWebPageDirect();
// Opens a new mail to the author.
void OpenMailLink();

} // namespace morvane
