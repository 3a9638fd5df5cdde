// Linked into a program, ends it as soon as its first window has been painted: once the paint
// has reached the X server (or the offscreen surface), it prints the CPU time and the peak
// resident memory so far and exits without tearing anything down. Timing the whole process
// from outside then gives the time to the first paint. With FIRST_PAINT_SMAPS=<file> it also
// writes the process's memory map (/proc/self/smaps) there, to see what the memory holds.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>
#include <sys/resource.h>

namespace {

struct timespec loaded;

// Waits until the X server has handled every request sent so far (libxcb, loaded by Qt).
void SyncWithXServer()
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

double Milliseconds(const struct timespec& t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class FirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isVisible()) {
            seen_ = true;
            // Runs when the paint of this update has been flushed.
            QMetaObject::invokeMethod(this, &FirstPaint::Report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Report()
    {
        SyncWithXServer();
        struct timespec now;
        struct timespec cpu;
        clock_gettime(CLOCK_MONOTONIC, &now);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        struct rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        std::printf("first paint: %.1f ms after loading, cpu %.1f ms, peak rss %ld KiB\n",
                    Milliseconds(now) - Milliseconds(loaded), Milliseconds(cpu), usage.ru_maxrss);
        std::fflush(stdout);
        if (const char* to = std::getenv("FIRST_PAINT_SMAPS")) {
            std::FILE* in = std::fopen("/proc/self/smaps", "r");
            std::FILE* out = std::fopen(to, "w");
            char buf[4096];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
                std::fwrite(buf, 1, n, out);
            std::fclose(out);
        }
        std::_Exit(0);
    }
    bool seen_ = false;
};

void InstallProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

// The moment the program's libraries are loaded and linked, before main.
__attribute__((constructor)) static void NoteLoading()
{
    clock_gettime(CLOCK_MONOTONIC, &loaded);
}
