#include "platform/System.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <cstdio>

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

// Total and available memory as the kernel estimates them (/proc/meminfo: MemTotal and
// MemAvailable, which counts the page cache that can be given back); sysinfo where the
// file has no such lines.
MemoryStatus RealSystem::GetMemoryStatus()
{
    MemoryStatus status;
    struct sysinfo info{};
    if (::sysinfo(&info) == 0) {
        status.totalPhysical = static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
        status.availablePhysical = static_cast<std::uint64_t>(info.freeram + info.bufferram) * info.mem_unit;
    }
    if (std::FILE* file = std::fopen("/proc/meminfo", "re")) {
        char line[256];
        std::uint64_t total = 0, available = 0;
        bool haveTotal = false, haveAvailable = false;
        while (std::fgets(line, sizeof line, file)) {
            unsigned long long kib = 0;
            if (std::sscanf(line, "MemTotal: %llu kB", &kib) == 1) {
                total = kib * 1024;
                haveTotal = true;
            } else if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) {
                available = kib * 1024;
                haveAvailable = true;
            }
        }
        std::fclose(file);
        if (haveTotal && haveAvailable && available <= total) {
            status.totalPhysical = total;
            status.availablePhysical = available;
        }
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
