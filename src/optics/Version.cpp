#include "optics/Version.h"

namespace optics {

// MORVANE_VERSION_TEXT comes from the project's version in the build.
const char* const kVersionText = MORVANE_VERSION_TEXT;
const char* const kProductTitle = "Morvane " MORVANE_VERSION_TEXT;

} // namespace optics
