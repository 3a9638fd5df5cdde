// The start-up steps of the calculator: the application object, the creation of each of the
// sixteen windows, the basic-mode window's show and its first paint; then every window the
// launcher opens, from the click until it is painted (at its first and at later openings).
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "BenchFolder.h"

#include "app/Windows.h"
#include "kit/ToolWindows.h"
#include "platform/Application.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace morvane;

namespace {

int appArgc = 1;
char appName[] = "startup_bench";
char* appArgv[] = {appName, nullptr};
std::unique_ptr<QApplication> application;

void MakeApplication()
{
    application = std::make_unique<QApplication>(appArgc, appArgv);
    platform::InitialiseApplication();
    platform::SetApplicationTitle(QStringLiteral("Morvane 1.4"));
}

using benchfolder::PaintCounter;

// The sixteen windows over the shipped program folder and its catalogues.
struct Windows {
    Windows() : folder(0, 0) { CreateWindows(); }
    ~Windows() { DestroyWindows(); }
    benchfolder::Folder folder;
    benchfolder::Doubles doubles;
};

void BM_Application(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        application.reset();
        state.ResumeTiming();
        MakeApplication();
    }
}
BENCHMARK(BM_Application)->Unit(benchmark::kMillisecond);

void BM_CreateWindows(benchmark::State& state)
{
    benchfolder::Folder folder(20);
    benchfolder::Doubles doubles;
    for (auto _ : state) {
        CreateWindows();
        state.PauseTiming();
        DestroyWindows();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateWindows)->Unit(benchmark::kMillisecond);

// One more instance of a window beside the sixteen (whose hooks it may use).
template <class Window>
void BM_CreateWindow(benchmark::State& state)
{
    Windows windows;
    for (auto _ : state) {
        auto* window = new Window;
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateWindow<TForm1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm2>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm3>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm4>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm5>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm6>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm7>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm8>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm9>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm10>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm11>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm12>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm13>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm14>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm15>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateWindow<TForm16>)->Unit(benchmark::kMicrosecond);

// The message loop's show of the main form, with the shipped catalogues' size.
void BM_BasicWindowShow(benchmark::State& state)
{
    Windows windows;
    for (auto _ : state) {
        Form1->Show();
        state.PauseTiming();
        Form1->Timer1->stop();
        Form1->Hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BasicWindowShow)->Unit(benchmark::kMillisecond);

// From the show until the window has been painted; fresh windows each time, as at start.
void BM_BasicWindowFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto windows = std::make_unique<Windows>();
        PaintCounter painted(Form1);
        state.ResumeTiming();
        Form1->Show();
        painted.Wait();
        state.PauseTiming();
        Form1->Timer1->stop();
        windows.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BasicWindowFirstPaint)->Unit(benchmark::kMillisecond);

// The click and the event loop until the window has been painted.
bool OpenUntilPainted(void (*click)(), platform::Form* window)
{
    PaintCounter painted(window);
    click();
    painted.Wait();
    return painted.paints > 0;
}

// A measured opening, in a function of its own so that a profiler can single it out from the
// warm-up opening (callgrind --collect-atstart=no --toggle-collect=*MeasuredOpening*).
[[gnu::noinline]] void MeasuredOpening(void (*click)(), platform::Form* window)
{
    OpenUntilPainted(click, window);
}

// A window opened as the user opens it (a click), until it has been painted. Later openings:
// the window is closed with its close button between the runs. First openings: every run on
// a fresh set of windows.
void OpenByClick(benchmark::State& state, void (*click)(), platform::Form* (*window)(), bool firstOpening)
{
    std::unique_ptr<Windows> windows;
    const auto freshWindows = [&] {
        windows.reset();
        QApplication::processEvents();
        windows = std::make_unique<Windows>();
        Form4->Show();
        QApplication::processEvents();
    };
    const auto close = [&] {
        if (QAbstractButton* closer = window()->CancelButton())
            QTest::mouseClick(closer, Qt::LeftButton);
        else
            window()->Hide();
        ReleaseMainWindows();
        QApplication::processEvents();
    };
    freshWindows();
    if (!OpenUntilPainted(click, window())) {
        state.SkipWithError("the window was not painted");
        return;
    }
    close();
    for (auto _ : state) {
        state.PauseTiming();
        if (firstOpening)
            freshWindows();
        state.ResumeTiming();
        MeasuredOpening(click, window());
        state.PauseTiming();
        close();
        state.ResumeTiming();
    }
    windows.reset();
    QApplication::processEvents();
}

#define OPENED_BY_CLICK(name, clickOn, form)                                                                           \
    void name(benchmark::State& state)                                                                                 \
    {                                                                                                                  \
        OpenByClick(                                                                                                   \
            state, [] { clickOn; }, [] { return static_cast<platform::Form*>(form); }, state.range(0) != 0);           \
    }                                                                                                                  \
    BENCHMARK(name)->ArgName("first")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)

#define LAUNCHER_BUTTON(button) QTest::mouseClick(Form4->button, Qt::LeftButton)

OPENED_BY_CLICK(BM_OpenTelescopeDialog, LAUNCHER_BUTTON(BitBtn2), Form6);
OPENED_BY_CLICK(BM_OpenCcdDialog, LAUNCHER_BUTTON(BitBtn4), Form7);
OPENED_BY_CLICK(BM_OpenExposureDialog, LAUNCHER_BUTTON(BitBtn3), Form8);
OPENED_BY_CLICK(BM_OpenFocalRatioDialog, LAUNCHER_BUTTON(BitBtn15), Form9);
OPENED_BY_CLICK(BM_OpenFieldOfViewDialog, LAUNCHER_BUTTON(BitBtn7), Form10);
OPENED_BY_CLICK(BM_OpenGuidingDialog, LAUNCHER_BUTTON(BitBtn9), Form11);
OPENED_BY_CLICK(BM_OpenDoubleStarDialog, LAUNCHER_BUTTON(BitBtn14), Form5);
OPENED_BY_CLICK(BM_OpenImageSizeDialog, LAUNCHER_BUTTON(BitBtn8), Form13);
OPENED_BY_CLICK(BM_OpenBrightnessDialog, LAUNCHER_BUTTON(BitBtn6), Form14);
OPENED_BY_CLICK(BM_OpenGraphsDialog, LAUNCHER_BUTTON(BitBtn5), Form12);
OPENED_BY_CLICK(BM_OpenCatalogueEditor, LAUNCHER_BUTTON(BitBtn17), Form3);
OPENED_BY_CLICK(BM_OpenAboutBox, LAUNCHER_BUTTON(BitBtn19), Form2);
OPENED_BY_CLICK(BM_OpenSettingsWindow, Form4->Vpoty1->trigger(), Form15);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchfolder::KeepQtQuiet();
    MakeApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    application.reset();
    return 0;
}
