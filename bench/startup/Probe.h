#pragma once
// What the probes share: the wait for the X server and the watch for the first paint.
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <functional>
#include <utility>

#include <dlfcn.h>

// Waits until the X server has handled every request sent so far (libxcb, loaded by Qt).
inline void SyncWithXServer()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return;
    struct Cookie {
        unsigned int sequence;
    };
    using Request = Cookie (*)(void*);
    using Reply = void* (*)(void*, Cookie, void**);
    auto request = reinterpret_cast<Request>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus"));
    auto reply = reinterpret_cast<Reply>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus_reply"));
    if (!request || !reply)
        return;
    void* connection = x11->connection();
    std::free(reply(connection, request(connection), nullptr));
}

// Runs its task once the first paint of a visible control has been flushed.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> task) : task_(std::move(task)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isVisible()) {
            seen_ = true;
            // Runs when the paint of this update has been flushed.
            QMetaObject::invokeMethod(this, task_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> task_;
    bool seen_ = false;
};
