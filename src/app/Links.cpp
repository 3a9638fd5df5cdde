/*
 * Defines the four link calls that the main windows' menus and buttons use.
 */
#include "app/Links.h"

namespace morvane {

void ManualPage(const char*, platform::ShowMode) {}
void OpenProductWebPage() {}
void OpenProductWebPageDirect() {}
void OpenMailLink() {}

} // namespace morvane
