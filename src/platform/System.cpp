#include "platform/System.h"

#include "platform/Files.h"
#include "platform/Network.h"
#include "platform/Process.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <strings.h>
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

QUrl ShellTarget(const QString& target)
{
    // An address with a scheme (http:, https:, mailto:) goes as it is; anything else is a file
    // of the program folder, spelled with either separator and in any case.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch())
        return QUrl(target);
    const QString real = QString::fromStdString(ResolvePath(target.toStdString()));
    return QUrl::fromLocalFile(QFileInfo(real).absoluteFilePath());
}

int RealSystem::WinExec(const std::string& commandLine)
{
    return StartCommandLine(commandLine);
}

bool RealSystem::ShellOpen(const QString& target, ShowMode)
{
    return QDesktopServices::openUrl(ShellTarget(target));
}

bool RealSystem::IsOnline()
{
    return HasNetworkConnection();
}

// Total and available memory as the kernel estimates them (/proc/meminfo: MemTotal and
// MemAvailable, which counts the page cache that can be given back); sysinfo where the
// file has no such lines.
MemoryStatus RealSystem::GetMemoryStatus()
{
    MemoryStatus status;
    struct sysinfo info {};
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

// The display mode is asked of the X server through xrandr (the screen size only: the colour
// depth of a running X server is fixed, so bitsPerPixel is not used). xrandr's exit status 0 is
// success; anything else, xrandr missing included, is kDisplayChangeFailed. The change is not
// stored: the next session starts in the desktop's own mode.
int RealSystem::ChangeDisplayMode(int width, int height, int)
{
    if (width <= 0 || height <= 0)
        return kDisplayChangeFailed;
    const std::string xrandr = FindTool("xrandr");
    if (xrandr.empty())
        return kDisplayChangeFailed;
    const std::vector<std::string> argv{"xrandr", "-s", std::to_string(width) + 'x' + std::to_string(height)};
    return RunToEnd(xrandr, argv) == 0 ? kDisplayChangeSuccessful : kDisplayChangeFailed;
}

// The display settings of the running desktop (XDG_CURRENT_DESKTOP) first, then any other
// display settings tool that is installed; the first that starts.
bool RealSystem::OpenDisplaySettings()
{
    struct Tool {
        const char* desktop;
        std::vector<std::string> argv;
    };
    static const std::vector<Tool> tools{
        {"GNOME", {"gnome-control-center", "display"}},
        {"Unity", {"gnome-control-center", "display"}},
        {"KDE", {"kcmshell6", "kcm_kscreen"}},
        {"KDE", {"kcmshell5", "kcm_kscreen"}},
        {"KDE", {"systemsettings", "kcm_kscreen"}},
        {"XFCE", {"xfce4-display-settings"}},
        {"X-Cinnamon", {"cinnamon-settings", "display"}},
        {"MATE", {"mate-display-properties"}},
        {"LXQt", {"lxqt-config-monitor"}},
        {"LXDE", {"lxrandr"}},
        {"", {"arandr"}},
    };
    std::vector<std::string> desktops;
    if (const char* value = std::getenv("XDG_CURRENT_DESKTOP"))
        for (std::string_view rest = value; !rest.empty();) {
            const auto colon = rest.find(':');
            desktops.emplace_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    std::vector<std::vector<std::string>> order;
    for (const auto& desktop : desktops)
        for (const auto& tool : tools)
            if (*tool.desktop && ::strcasecmp(desktop.c_str(), tool.desktop) == 0)
                order.push_back(tool.argv);
    for (const auto& tool : tools)
        order.push_back(tool.argv);
    for (const auto& argv : order) {
        const std::string path = FindTool(argv.front());
        if (!path.empty() && StartOnItsOwn(path, argv) == 0)
            return true;
    }
    return false;
}

QPoint RealSystem::CursorPos()
{
    return QCursor::pos();
}

namespace {

// Keeps the window system's close requests (the close box, the window manager's Alt+F4) away
// from a disabled window, as it takes no other input either; a close from code still works.
class CloseBoxGuard final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous()) {
            if (auto* window = qobject_cast<QWidget*>(watched); window && !window->isEnabled()) {
                event->ignore();
                return true;
            }
        }
        return false;
    }
};

// The windows that MinimizeApplication put away; when one of them comes back, the others
// follow, each in the state it had (a maximised window stays maximised).
class RestoreTogether final : public QObject {
public:
    void Watch(const QList<QWidget*>& windows)
    {
        Release();
        for (QWidget* w : windows) {
            windows_.append(w);
            w->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window && !(window->windowState() & Qt::WindowMinimized))
                RestoreAll();
        }
        return false;
    }

private:
    void Release()
    {
        for (const QPointer<QWidget>& w : std::exchange(windows_, {}))
            if (w)
                w->removeEventFilter(this);
    }

    void RestoreAll()
    {
        const QList<QPointer<QWidget>> windows = windows_;
        Release();
        for (const QPointer<QWidget>& w : windows)
            if (w && w->isVisible() && (w->windowState() & Qt::WindowMinimized))
                w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }

    QList<QPointer<QWidget>> windows_;
};

bool IsProgramWindow(const QWidget* w)
{
    return w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
}

} // namespace

void EnableWindow(QWidget* window, bool enable)
{
    if (!window)
        return;
    static CloseBoxGuard guard;
    window->installEventFilter(&guard);
    window->setEnabled(enable);
}

void MinimizeApplication()
{
    static RestoreTogether restore;
    // A window that minimises the program when it is minimised itself calls back in here.
    static bool minimising = false;
    if (minimising)
        return;
    const QScopedValueRollback busy(minimising, true);
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (IsProgramWindow(w))
            windows.append(w);
    for (QWidget* w : windows)
        if (!(w->windowState() & Qt::WindowMinimized))
            w->setWindowState(w->windowState() | Qt::WindowMinimized);
    restore.Watch(windows);
}

} // namespace platform
