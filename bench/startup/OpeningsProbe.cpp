// Linked into the calculator's own entry: once the basic-mode window has been painted and the
// start has settled (the start-mode check done), prints the memory of the settled program, then
// opens one window by the user's path again and again and prints how long each opening took,
// from the click until the window's paint has reached the X server. Between two openings the
// window is closed as the user closes it. The program ends after the last opening.
//
//   OPENINGS_WINDOW  the window: launcher, about, editor, settings, viewer, telescope, ccd,
//                    exposure, focalratios, fields, guiding, doublestar, imagesizes, brightness,
//                    graphs
//   OPENINGS_COUNT   how many openings, the first one included (default 6)
#include "Probe.h"
#include "app/Windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

using namespace morvane;

namespace {

// Lets the program handle what is pending, then waits a while for what follows from it.
void Settle(int milliseconds)
{
    QCoreApplication::processEvents();
    SyncWithXServer();
    QTest::qWait(milliseconds);
}

// The peak and the current resident memory of the process, in KiB.
std::string MemoryStatus()
{
    std::string peak = "?";
    std::string now = "?";
    if (std::FILE* in = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, in)) {
            long kib = 0;
            if (std::sscanf(line, "VmHWM: %ld", &kib) == 1)
                peak = std::to_string(kib);
            else if (std::sscanf(line, "VmRSS: %ld", &kib) == 1)
                now = std::to_string(kib);
        }
        std::fclose(in);
    }
    return "peak rss " + peak + " KiB, rss " + now + " KiB";
}

// Runs the event loop until a control of the window has been painted and the paint has reached
// the X server; false when that does not happen within limitMs.
class PaintWait final : public QObject {
public:
    explicit PaintWait(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintWait() override { qApp->removeEventFilter(this); }

    bool Wait(int limitMs = 20000)
    {
        QTimer::singleShot(limitMs, &loop_, [this] { loop_.exit(1); });
        return loop_.exec() == 0;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() == window_ && widget->isVisible()) {
                seen_ = true;
                // Runs when the paint of this update has been flushed.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        SyncWithXServer();
                        loop_.exit(0);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QEventLoop loop_;
    bool seen_ = false;
};

void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// A window and the user's way to it: what has to be on screen first, the opening, the window
// (asked for once it is open) and the closing.
struct Way {
    const char* name;
    bool fromLauncher;
    std::function<void()> open;
    std::function<QWidget*()> window;
    std::function<void()> close;
};

platform::Form* BasicWindow()
{
    return Form1;
}

void CloseTool(platform::Form* window)
{
    Click(window->CancelButton());
}

#define DIALOG(name, button, form)                                                                                     \
    Way                                                                                                                \
    {                                                                                                                  \
        name, true, [] { Click(Form4->button); }, []() -> QWidget* { return form; }, [] { CloseTool(form); }           \
    }

const Way& FindWay(const std::string& name)
{
    static const Way ways[] = {
        {"launcher", false, [] { Click(Form1->BitBtn10); }, []() -> QWidget* { return Form4; },
         [] { Click(Form4->BitBtn16); }},
        {"about", false, [] { Click(Form1->BitBtn12); }, []() -> QWidget* { return Form2; },
         [] { Click(Form2->BitBtn1); }},
        {"editor", false, [] { Click(Form1->BitBtn11); }, []() -> QWidget* { return Form3; }, [] { CloseTool(Form3); }},
        {"settings", false, [] { Form1->Vpoty1->trigger(); }, []() -> QWidget* { return Form15; },
         [] { CloseTool(Form15); }},
        {"viewer", false, [] { Click(Form1->SpeedButton1); }, []() -> QWidget* { return Form16; },
         [] { CloseTool(Form16); }},
        DIALOG("telescope", BitBtn2, Form6),
        DIALOG("ccd", BitBtn4, Form7),
        DIALOG("exposure", BitBtn3, Form8),
        DIALOG("focalratios", BitBtn15, Form9),
        DIALOG("fields", BitBtn7, Form10),
        DIALOG("guiding", BitBtn9, Form11),
        DIALOG("doublestar", BitBtn14, Form5),
        DIALOG("imagesizes", BitBtn8, Form13),
        DIALOG("brightness", BitBtn6, Form14),
        DIALOG("graphs", BitBtn5, Form12),
    };
    for (const Way& way : ways)
        if (name == way.name)
            return way;
    std::fprintf(stderr, "no such window: %s\n", name.c_str());
    std::_Exit(2);
}

// One opening, timed from the click until the window's paint has reached the X server.
double TimedOpening(const Way& way)
{
    QElapsedTimer clock;
    clock.start();
    way.open();
    PaintWait painted(way.window());
    if (!painted.Wait()) {
        std::fprintf(stderr, "%s was not painted\n", way.name);
        std::_Exit(3);
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void RunOpenings()
{
    const char* name = std::getenv("OPENINGS_WINDOW");
    const char* count = std::getenv("OPENINGS_COUNT");
    const Way& way = FindWay(name ? name : "");
    const int openings = count ? std::atoi(count) : 6;

    // The start is over once the start-mode check has run.
    while (BasicWindow()->isVisible() && Form1->Timer1->isActive())
        QTest::qWait(10);
    Settle(300);
    std::printf("settled: %s\n", MemoryStatus().c_str());

    if (way.fromLauncher) {
        Click(Form1->BitBtn10);
        Settle(300);
    }
    for (int i = 0; i < openings; ++i) {
        const double ms = TimedOpening(way);
        std::printf("opening %s %d: %.2f ms\n", way.name, i, ms);
        Settle(100);
        way.close();
        Settle(200);
    }
    std::printf("after the openings: %s\n", MemoryStatus().c_str());
    std::fflush(stdout);
    std::_Exit(0);
}

void InstallProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatch(RunOpenings));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
