// The catalogue path at 1 000, 10 000 and 100 000 records: reading the names, the basic-mode
// window's six lists, the look-up of the file's last record, the focal-ratio dialog's show
// (three lists of one catalogue) and the editor's show, save and close. The second argument
// says how many catalogues have that size: the telescopes alone (1) or all six (6).
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise; the lists sort in the
// locale of LC_ALL (C or cs_CZ.UTF-8, for instance).
#include "BenchFolder.h"

#include "app/Windows.h"
#include "catalogue/Catalogue.h"
#include "kit/ToolWindows.h"
#include "support/Widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

using namespace morvane;

namespace {

// The sixteen windows over a program folder whose catalogues hold the given number of records;
// made anew when a benchmark asks for another number.
class Session {
public:
    static Session& For(const benchmark::State& state)
    {
        const int records = static_cast<int>(state.range(0));
        const int catalogues = static_cast<int>(state.range(1));
        if (!current || current->records_ != records || current->catalogues_ != catalogues) {
            current.reset();
            current.reset(new Session(records, catalogues));
        }
        return *current;
    }
    static void End() { current.reset(); }
    ~Session() { DestroyWindows(); }

    benchfolder::Doubles doubles;

private:
    Session(int records, int catalogues) : folder_(records, catalogues), records_(records), catalogues_(catalogues)
    {
        CreateWindows();
        Form1->Show();
        Form1->Timer1->stop();
        QApplication::processEvents();
    }
    static inline std::unique_ptr<Session> current;
    benchfolder::Folder folder_;
    int records_;
    int catalogues_;
};

void RecordCounts(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"records", "catalogues"})->Unit(benchmark::kMillisecond);
    for (int records : {1000, 10000, 100000})
        b->Args({records, 1});
}

void RecordCountsInAllCatalogues(benchmark::internal::Benchmark* b)
{
    RecordCounts(b);
    for (int records : {1000, 10000, 100000})
        b->Args({records, 6});
}

void BM_ReadCatalogueNames(benchmark::State& state)
{
    Session::For(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue::ReadCatalogueNames(catalogue::CatalogueKind::Telescopes));
}
BENCHMARK(BM_ReadCatalogueNames)->Apply(RecordCounts);

// The six lists, each from its own catalogue, without the look-ups.
void BM_FillBasicWindowLists(benchmark::State& state)
{
    Session::For(state);
    for (auto _ : state)
        Form1->FillCatalogueLists({});
}
BENCHMARK(BM_FillBasicWindowLists)->Apply(RecordCountsInAllCatalogues);

// The whole show of the basic-mode window: config check, six lists, six look-ups, status bar.
void BM_BasicWindowShow(benchmark::State& state)
{
    Session::For(state);
    for (auto _ : state)
        Form1->FormShow();
    Form1->Timer1->stop();
}
BENCHMARK(BM_BasicWindowShow)->Apply(RecordCountsInAllCatalogues);

// The user picks the file's last telescope: its look-up searches the whole line.
void BM_LookUpLastRecord(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    Session::For(state);
    const int index = Form1->Dalekohled->findText(benchfolder::RecordName(benchfolder::Kind::Telescopes, records - 1));
    if (index < 0) {
        state.SkipWithError("the last record is not listed");
        return;
    }
    Form1->Dalekohled->SetItemIndex(index);
    for (auto _ : state)
        Form1->DalekohledChange();
}
BENCHMARK(BM_LookUpLastRecord)->Apply(RecordCounts);

// The user opens the basic-mode window's telescope list: the drop-down until it is shown.
void BM_OpenTelescopeDropDown(benchmark::State& state)
{
    Session::For(state);
    for (auto _ : state) {
        QTest::mouseClick(Form1->Dalekohled, Qt::LeftButton);
        state.PauseTiming();
        if (!Form1->Dalekohled->view()->isVisible())
            state.SkipWithError("the drop-down did not open");
        Form1->Dalekohled->hidePopup();
        Form1->FillCatalogueLists({}); // measured anew at each opening after a fill
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTelescopeDropDown)->Apply(RecordCounts);

// "Světelnosti různých sestav": three lists of the telescopes and one of the eyepieces.
void BM_FocalRatioDialogShow(benchmark::State& state)
{
    Session::For(state);
    for (auto _ : state) {
        OpenToolWindow(Form9);
        state.PauseTiming();
        CloseToolWindow(Form9);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FocalRatioDialogShow)->Apply(RecordCounts);

void BM_EditorShow(benchmark::State& state)
{
    Session::For(state);
    for (auto _ : state) {
        OpenCatalogueEditor(catalogue::CatalogueKind::Telescopes);
        state.PauseTiming();
        Form3->Hide();
        ReleaseMainWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorShow)->Apply(RecordCounts);

// "Uložit" on the selected telescope, confirmed: the file is rewritten and the list refilled.
void BM_EditorSave(benchmark::State& state)
{
    Session& session = Session::For(state);
    OpenCatalogueEditor(catalogue::CatalogueKind::Telescopes);
    for (auto _ : state) {
        session.doubles.messages.Answer({platform::ModalResult::OK});
        QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
    }
    Form3->Hide();
    ReleaseMainWindows();
    if (!session.doubles.messages.Texts().empty() &&
        session.doubles.messages.Texts().back() != QStringLiteral("Uložit záznam?"))
        state.SkipWithError("the save showed a message");
    session.doubles.messages.Clear();
}
BENCHMARK(BM_EditorSave)->Apply(RecordCounts);

// "Zavřít": the editor closes and the basic-mode window's six lists are refilled and looked up.
void BM_EditorClose(benchmark::State& state)
{
    Session::For(state);
    for (auto _ : state) {
        state.PauseTiming();
        OpenCatalogueEditor(catalogue::CatalogueKind::Telescopes);
        state.ResumeTiming();
        QTest::mouseClick(Form3->BitBtn3, Qt::LeftButton);
    }
}
BENCHMARK(BM_EditorClose)->Apply(RecordCountsInAllCatalogues);

} // namespace

int main(int argc, char** argv)
{
    return benchfolder::RunBenchmarks(argc, argv, &Session::End);
}
