/*
 * Shared helpers for the calculator's benchmarks. RecordName and FieldValues build repeatable
 * catalogue records from an index. Folder writes those records into a copied program folder.
 * PaintCounter watches the application's events for paints of one window. RunBenchmarks prepares
 * the Qt application before running the registered benchmarks.
 */
#include "BenchFolder.h"

#include "catalogue/Catalogue.h"
#include "platform/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>

namespace benchfolder {
namespace {

// Syllables whose order differs between a byte and a Czech comparison: ch after h, č after c,
// ř after r, accented vowels beside the plain ones, upper and lower case mixed.
constexpr std::array<const char*, 24> kSyllables{"ch", "Ca", "ča", "Ha", "ro", "řa", "Sa", "šo", "zu", "Žo", "ta", "ťo",
                                                 "ne", "ňa", "dý", "ďá", "ko", "Lu", "mí", "pé", "vě", "bů", "Ja", "ú"};

// Scrambles the bits of x with shifts and multiplications; the same input always gives the same
// output, so the generated catalogues repeat from run to run.
std::uint32_t Mix(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// Field texts of the index-th record, one per field of the kind; index 500 of the telescopes gives
// 150 and 800. A kind outside the switch gets no fields.
QStringList FieldValues(Kind kind, int index)
{
    const QString a = QString::number(50 + index % 400);
    const QString b = QString::number(300 + index % 1700);
    switch (kind) {
    case Kind::Telescopes:
        return {a, b};
    case Kind::Eyepieces:
        return {QString::number(4 + index % 36), QString::number(40 + index % 60)};
    case Kind::ObjectBrightness:
        return {QStringLiteral("0,%1").arg(1 + index % 9)};
    case Kind::ObjectSizes:
        return {QString::number(1 + index % 180)};
    case Kind::FilmFormats:
        return {QString::number(10 + index % 50), QString::number(20 + index % 70)};
    case Kind::CcdChips:
        return {QStringLiteral("6,%1").arg(index % 10), QStringLiteral("4,%1").arg(index % 10),
                QString::number(640 + index % 2000), QString::number(480 + index % 1500)};
    }
    return {};
}

} // namespace

QString RecordName(Kind kind, int index)
{
    // Index and kind are seeded together, so equal indices in different catalogues get different
    // names.
    std::uint32_t bits = Mix(static_cast<std::uint32_t>(index) * 6u + static_cast<std::uint32_t>(kind) + 1u);
    QString name;
    const int syllables = 2 + static_cast<int>(bits % 3);
    for (int i = 0; i < syllables; ++i) {
        bits = Mix(bits);
        name += QString::fromUtf8(kSyllables[bits % kSyllables.size()]);
    }
    bits = Mix(bits);
    if (bits % 2)
        name += QStringLiteral(" ") + QString::fromUtf8(kSyllables[(bits >> 8) % kSyllables.size()]).toUpper();
    // The suffix keeps names unique: index 1234 ends in " 237/1234".
    return name + QStringLiteral(" %1/%2").arg(index % 997).arg(index);
}

Folder::Folder(int records, int catalogues)
{
    folder_.CopyShipped();
    folder_.Write("config.ini", testsupport::StandardConfig());
    for (Kind kind : catalogue::kCatalogueKinds) {
        // Stops at the first kind whose value reaches catalogues, so with 0 no catalogue is
        // rewritten.
        if (static_cast<int>(kind) >= catalogues)
            break;
        std::string bytes;
        for (int i = 0; i < records; ++i)
            bytes += catalogue::CatalogueRecordText(kind, RecordName(kind, i), FieldValues(kind, i));
        // The fifth character of the catalogue's file name becomes a slash before the bytes are
        // written.
        folder_.WriteBytes(std::string(catalogue::CatalogueFileName(kind)).replace(4, 1, "/"), bytes);
    }
}

PaintCounter::PaintCounter(QWidget* window) : window_(window)
{
    qApp->installEventFilter(this);
}

PaintCounter::~PaintCounter()
{
    qApp->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the whole application, so paints of any control inside the window count
    // too; returning false lets every event go on.
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_)
        ++paints;
    return false;
}

bool PaintCounter::Wait(int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    // A paint counted before the call ends the wait at once.
    while (paints == 0 && waited.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return paints > 0;
}

void KeepQtQuiet()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

int RunBenchmarks(int argc, char** argv, const std::function<void()>& atEnd)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    KeepQtQuiet();
    QApplication app(argc, argv);
    platform::InitialiseApplication();
    platform::SetApplicationTitle(QStringLiteral("Morvane 1.4"));
    // Comes after QApplication, which removes the arguments Qt understands from argc and argv.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (atEnd)
        atEnd();
    return 0;
}

} // namespace benchfolder
