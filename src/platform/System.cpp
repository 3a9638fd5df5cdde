#include "platform/System.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <sys/sysinfo.h>

namespace platform {
namespace {
System* current = nullptr;
} // namespace

System& Sys()
{
    static RealSystem real;
    return current ? *current : real;
}

void SetSystem(System* system)
{
    current = system;
}

bool RealSystem::ShellOpen(const QString& target, ShowMode)
{
    QUrl url = QUrl::fromUserInput(target, QString::fromStdString(std::string(".")), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

MemoryStatus RealSystem::GetMemoryStatus()
{
    MemoryStatus status;
    struct sysinfo info{};
    if (::sysinfo(&info) == 0) {
        status.totalPhysical = static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
        status.availablePhysical = static_cast<std::uint64_t>(info.freeram + info.bufferram) * info.mem_unit;
    }
    return status;
}

QSize RealSystem::ScreenSize()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

QPoint RealSystem::CursorPos()
{
    return QCursor::pos();
}

void EnableWindow(QWidget* window, bool enable)
{
    if (window)
        window->setEnabled(enable);
}

void MinimizeApplication()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowState() & Qt::WindowMinimized))
            w->showMinimized();
}

} // namespace platform
