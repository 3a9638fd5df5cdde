// Linked into a program, ends it as soon as its first window has been painted: once the paint
// has reached the X server (or the offscreen surface), it prints the CPU time and the peak
// resident memory so far and exits without tearing anything down. Timing the whole process
// from outside then gives the time to the first paint. With FIRST_PAINT_SMAPS=<file> it also
// writes the process's memory map (/proc/self/smaps) there, to see what the memory holds.
#include "Probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>

namespace {

struct timespec loaded;

double Milliseconds(const struct timespec& t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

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

void InstallProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatch(Report));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

// The moment the program's libraries are loaded and linked, before main.
__attribute__((constructor)) static void NoteLoading()
{
    clock_gettime(CLOCK_MONOTONIC, &loaded);
}
