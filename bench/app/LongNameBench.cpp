// A telescope catalogue of some 50 MB whose one record has a name of 50 million characters,
// beside a few ordinary ones, against the shipped catalogues: the basic-mode window's show
// until it is painted, and the editor's opening, the choice of that record, a repaint of its
// list and a save of the record, each until the editor is painted again.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "BenchFolder.h"

#include "app/Windows.h"
#include "catalogue/Catalogue.h"
#include "kit/ToolWindows.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace morvane;

namespace {

constexpr int kLongNameLength = 50'000'000;

// The long name: words of letters and blanks, which sort first, so that the basic-mode window's
// list shows it.
std::string LongName()
{
    std::string name = "Aa";
    name.reserve(kLongNameLength);
    for (std::size_t i = 1; name.size() < kLongNameLength; ++i)
        name += (i % 7 == 0) ? ' ' : static_cast<char>('a' + (i * 11) % 26);
    return name;
}

// The shipped program folder; with longName the telescopes are four ordinary records and the
// long one.
class Folder {
public:
    explicit Folder(bool longName)
    {
        folder_.CopyShipped();
        folder_.Write("config.ini", testsupport::StandardConfig());
        if (longName)
            folder_.WriteBytes("data/Dalekohledy.dat", "#name=Achromat 80/400$D=80$F=400$#name=" + LongName() +
                                                           "$D=200$F=1000$#name=Newton 150/750$D=150$F=750$"
                                                           "#name=Refraktor 102/500$D=102$F=500$#name=Zeiss 63/840$"
                                                           "D=63$F=840$");
    }

private:
    testsupport::ProgramFolder folder_;
};

using benchfolder::PaintCounter;

// Ten minutes at the most for a paint.
constexpr int kLongestWait = 600'000;

// The sixteen windows over the folder.
struct Session {
    explicit Session(bool longName) : folder(longName) { CreateWindows(); }
    ~Session()
    {
        DestroyWindows();
        QApplication::processEvents();
    }
    Folder folder;
    benchfolder::Doubles doubles;
};

// The editor opened on the telescopes, as the main window's menu opens it, until painted.
bool OpenEditor()
{
    PaintCounter painted(Form3);
    OpenCatalogueEditor(catalogue::CatalogueKind::Telescopes);
    return painted.Wait(kLongestWait);
}

// The row of the long name (the longest entry), or -1.
int LongRow()
{
    int row = -1;
    qsizetype longest = 0;
    for (int i = 0; i < Form3->Menu->count(); ++i) {
        const qsizetype length = Form3->Menu->Entry(i).size();
        if (length > longest) {
            longest = length;
            row = i;
        }
    }
    return longest > 1000 ? row : -1;
}

void LongNameArgument(benchmark::internal::Benchmark* b)
{
    b->ArgName("long")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

// The start's show of the main form on fresh windows, until it has been painted.
void BM_BasicWindowShowUntilPainted(benchmark::State& state)
{
    const Folder folder(state.range(0) != 0);
    benchfolder::Doubles doubles;
    for (auto _ : state) {
        state.PauseTiming();
        CreateWindows();
        PaintCounter painted(Form1);
        state.ResumeTiming();
        Form1->Show();
        if (!painted.Wait(kLongestWait))
            state.SkipWithError("the window was not painted");
        state.PauseTiming();
        Form1->Timer1->stop();
        DestroyWindows();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BasicWindowShowUntilPainted)->Apply(LongNameArgument);

void BM_EditorOpenUntilPainted(benchmark::State& state)
{
    Session session(state.range(0) != 0);
    Form1->Show();
    Form1->Timer1->stop();
    QApplication::processEvents();
    for (auto _ : state) {
        if (!OpenEditor())
            state.SkipWithError("the editor was not painted");
        state.PauseTiming();
        Form3->Hide();
        ReleaseMainWindows();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorOpenUntilPainted)->Apply(LongNameArgument);

// The long name chosen with the up key from the entry below it, until the editor is painted.
void BM_EditorChooseLongName(benchmark::State& state)
{
    Session session(true);
    OpenEditor();
    const int row = LongRow();
    if (row < 0 || row + 1 >= Form3->Menu->count()) {
        state.SkipWithError("the long name is not listed above another entry");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Form3->Menu->setCurrentRow(row + 1);
        QApplication::processEvents();
        PaintCounter painted(Form3);
        state.ResumeTiming();
        QTest::keyClick(Form3->Menu, Qt::Key_Up);
        painted.Wait(kLongestWait);
    }
    if (Form3->Menu->currentRow() != row || Form3->e2->text() != QStringLiteral("200"))
        state.SkipWithError("the long name's record is not shown");
}
BENCHMARK(BM_EditorChooseLongName)->Unit(benchmark::kMillisecond);

// The editor's list painted again with the long name chosen.
void BM_EditorRepaintList(benchmark::State& state)
{
    Session session(true);
    OpenEditor();
    Form3->Menu->setCurrentRow(LongRow());
    QApplication::processEvents();
    for (auto _ : state)
        Form3->Menu->viewport()->repaint();
}
BENCHMARK(BM_EditorRepaintList)->Unit(benchmark::kMillisecond);

// A new focal length for the long name's record, saved and confirmed: the file is written and
// the list refilled, until the editor is painted again.
void BM_EditorSaveLongName(benchmark::State& state)
{
    Session session(true);
    OpenEditor();
    int focal = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        Form3->Menu->setCurrentRow(LongRow());
        Form3->e3->setText(QString::number(++focal));
        session.doubles.messages.Answer({platform::ModalResult::OK});
        QApplication::processEvents();
        PaintCounter painted(Form3);
        state.ResumeTiming();
        QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
        painted.Wait(kLongestWait);
    }
    for (const QString& text : session.doubles.messages.Texts())
        if (text != QStringLiteral("Uložit záznam?"))
            state.SkipWithError("the save showed a message");
}
BENCHMARK(BM_EditorSaveLongName)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchfolder::RunBenchmarks(argc, argv);
}
