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

} // namespace platform
