// The program's version as its windows and texts show it.
#pragma once

namespace optics {

// "1.4": the major and minor number of the version the build stamps into the executables.
extern const char* const kVersionText;
// "Morvane " and that version: the application's title, the main windows' captions and status texts.
extern const char* const kProductTitle;

} // namespace optics
