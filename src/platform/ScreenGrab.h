#pragma once
// The screen's pixels under a window's part, as the user sees them.
#include <QImage>
#include <QRect>

class QWidget;

namespace platform {

// The pixels the screen shows in a rectangle given in screen coordinates, at that size in
// pixels; a null image when no screen holds the whole rectangle or the screen cannot be read.
QImage GrabScreenRect(const QRect& rect);

// The pixels the screen shows where the widget lies, at the widget's size, once the widget has
// been painted anew, whole (a window closed just before leaves no trace of itself); where the
// screen cannot give them (the widget hidden or not wholly on a screen) the widget's own picture.
QImage GrabWidgetFromScreen(QWidget* widget);

} // namespace platform
