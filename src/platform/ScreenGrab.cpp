#include "platform/ScreenGrab.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace platform {

QImage GrabScreenRect(const QRect& rect)
{
    if (rect.isEmpty())
        return {};
    QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (screen == nullptr || !screen->geometry().contains(rect))
        return {};
    // The whole desktop's pixels at the rectangle, relative to that screen.
    const QRect local = rect.translated(-screen->geometry().topLeft());
    const QPixmap shot = screen->grabWindow(0, local.x(), local.y(), local.width(), local.height());
    if (shot.isNull())
        return {};
    QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
    if (image.size() != rect.size())
        image = image.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage GrabWidgetFromScreen(QWidget* widget)
{
    if (widget->isVisible()) {
        // A window closed just before (a dialog over the widget) leaves the screen and what it
        // uncovered is repainted; then the widget is painted anew, whole, before its pixels are
        // read, so that no leftover of another window stands in its place.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        widget->repaint();
        const QRect rect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        QImage image = GrabScreenRect(rect);
        if (!image.isNull())
            return image;
    }
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.size() != widget->size())
        image = image.scaled(widget->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace platform
