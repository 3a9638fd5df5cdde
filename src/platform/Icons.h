#pragma once
// The style's standard pictures of menus and buttons. The style decodes every size of a
// picture each time it is asked for one; here each picture is decoded once, when it is first
// drawn or measured, and then shared by every menu and button that shows it.
#include <QIcon>
#include <QString>
#include <QStyle>

namespace platform {

// The application style's standard icon of that picture.
QIcon StandardIcon(QStyle::StandardPixmap picture);

// The icon theme's icon of that name, or else the style's standard picture.
QIcon ThemeIcon(const QString& name, QStyle::StandardPixmap fallback);

// Every icon of PNG files (the style's standard pictures among them) is read by Qt's PNG reader
// alone, without the image-format plugins that Qt would load to ask first. The pictures that the
// style loads by their names are put into Qt's pixmap cache read the same way: a standard picture
// of one file just before the style makes it, and the frames it loads while it paints here, once
// the application exists, before the first window is painted.
void PreloadStylePictures();

} // namespace platform
