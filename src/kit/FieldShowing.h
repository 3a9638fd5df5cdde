#pragma once
// How a window asks for the field of view of a setup to be shown in the viewer.
#include <functional>

class QString;

namespace platform {
class Form;
}

namespace morvane {

// The viewer's tabs: the setups whose field it draws.
enum class ViewerTab { Telescope = 0, Ccd = 1, Film = 2 };

// Shows the field of a setup on the viewer's tab with the three texts of its values; the asking
// window stays disabled until the viewer closes. Wired by whoever creates the windows.
using ShowField = std::function<void(platform::Form* caller, ViewerTab tab, const QString& aaText,
                                     const QString& bbText, const QString& ccText)>;

} // namespace morvane
