// Decoding JPEG files: a shipped sky picture, a whole picture of 8192 x 8192, files that claim
// far more than they hold, and the costliest files the decoder still accepts (grey progressive
// pictures of 8192 x 8192, as small as such a file can be, with up to 100 valid scans).
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "support/JpegFiles.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

using testsupport::Scan;

std::vector<Scan> FirstScans()
{
    return {{0, 0, 0, 0}, {1, 63, 0, 0}};
}

// The first coefficient, then the others in their highest bit and 13 refinements of all of them.
std::vector<Scan> ThirteenRefinements()
{
    std::vector<Scan> scans = {{0, 0, 0, 0}, {1, 63, 0, 13}};
    for (int bit = 13; bit >= 1; --bit)
        scans.push_back({1, 63, bit, bit - 1});
    return scans;
}

// The same bits in 100 scans: the others' first scan in 22 bands, each refinement in 5 or 6.
std::vector<Scan> HundredScans()
{
    std::vector<Scan> scans = {{0, 0, 0, 0}};
    const auto bands = [&scans](int count, int high, int low) {
        for (int i = 0; i < count; ++i)
            scans.push_back({1 + 63 * i / count, 63 * (i + 1) / count, high, low});
    };
    bands(22, 0, 13);
    for (int bit = 13; bit >= 1; --bit)
        bands(bit == 1 ? 5 : 6, bit, bit - 1);
    return scans;
}

void Decode(benchmark::State& state, const std::string& bytes)
{
    long decoded = 0;
    for (auto _ : state) {
        try {
            const QImage image = platform::DecodePicture(bytes, "jpg");
            decoded = static_cast<long>(image.width()) * image.height();
            benchmark::DoNotOptimize(image.constBits());
        } catch (const platform::PictureError&) {
            decoded = 0;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["file_KiB"] = static_cast<double>(bytes.size()) / 1024;
    state.counters["decoded_Mpx"] = static_cast<double>(decoded) / 1e6;
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_ShippedSkyPicture(benchmark::State& state)
{
    Decode(state, platform::ReadFileBytesOrThrow(MORVANE_SOURCE_DIR "/programfolder/data/m31.jpg"));
}

// A whole picture of that size, two flat halves, for comparison.
void BM_Whole8192(benchmark::State& state)
{
    static const std::string whole = testsupport::EncodeJpeg(8192, 8192, Qt::darkBlue, Qt::black);
    Decode(state, whole);
}

void BM_BaselineClaiming8192(benchmark::State& state)
{
    Decode(state, testsupport::WithFrameSize(testsupport::EncodeJpeg(64, 64, Qt::red, Qt::blue), 8192, 8192));
}

void BM_ProgressiveClaiming8192WithItsLastScanRepeated(benchmark::State& state)
{
    const std::string small = testsupport::EncodeJpeg(64, 64, Qt::red, Qt::blue, 3, 10);
    Decode(state, testsupport::WithLastScanRepeated(testsupport::WithFrameSize(small, 8192, 8192),
                                                    static_cast<int>(state.range(0))));
}

void BM_Flat8192(benchmark::State& state, std::vector<Scan> (*scans)())
{
    Decode(state, testsupport::FlatProgressiveJpeg(8192, 8192, scans()));
}

void BM_Flat8192WithItsLastScanRepeated(benchmark::State& state)
{
    std::vector<Scan> scans = FirstScans();
    scans.insert(scans.end(), static_cast<std::size_t>(state.range(0)), scans.back());
    Decode(state, testsupport::FlatProgressiveJpeg(8192, 8192, scans));
}

} // namespace

BENCHMARK(BM_ShippedSkyPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Whole8192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineClaiming8192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressiveClaiming8192WithItsLastScanRepeated)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flat8192, two_scans, FirstScans)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flat8192, thirteen_refinements, ThirteenRefinements)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flat8192, hundred_scans, HundredScans)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Flat8192WithItsLastScanRepeated)->Arg(1)->Arg(98)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
