// Per-call cost of the number and text functions every result label goes through.
#include "optics/Numbers.h"
#include "optics/Texts.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

// Field texts with decimal commas, surrounding blanks, a sign and an exponent; the loop index
// cycles 0 to 5 and back to 0.
constexpr std::array<std::string_view, 6> kFieldTexts = {"12,5", " 1000 ", "0,2", "1,5873", "-3,2E-5", "123456,789"};
// Results from a few digits up to fifteen integer digits, plus a repeating third.
constexpr std::array<double, 6> kResults = {1.158, 0.0875, 39.597752709049857, 1.0 / 3.0, 0.00005, 123456789012345.0};

void BM_ParseNumber(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(optics::ParseNumber(kFieldTexts[i]));
        i = (i + 1) % kFieldTexts.size();
    }
}
BENCHMARK(BM_ParseNumber);

void BM_FormatNumber(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(optics::FormatNumber(kResults[i]));
        i = (i + 1) % kResults.size();
    }
}
BENCHMARK(BM_FormatNumber);

// Values whose shortest text has 16 or 17 digits take the slower path.
void BM_FormatNumberLongDigits(benchmark::State& state)
{
    double v = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(optics::FormatNumber(v));
        // Grows by about one part in ten million each step, so roughly 1.6e8 calls pass before the
        // return to 0.1.
        v = v * 1.0000001 + 1e-9;
        if (v > 1e6)
            v = 0.1;
    }
}
BENCHMARK(BM_FormatNumberLongDigits);

void BM_FormatAngleDms(benchmark::State& state)
{
    // A negative angle and one just under a whole degree, beside ordinary ones.
    constexpr std::array<double, 4> angles = {39.597752709049857, 1.25, 0.99999, -26.99147};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(optics::FormatAngleDms(angles[i]));
        i = (i + 1) % angles.size();
    }
}
BENCHMARK(BM_FormatAngleDms);

void BM_FormatExposureText(benchmark::State& state)
{
    // 0.04 s (seconds form with a shutter speed) and 64 s (hour form).
    constexpr std::array<double, 2> hours = {0.04 / 3600, 64.0 / 3600};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(optics::FormatExposureText(hours[i], optics::ExposureFlavour::Basic));
        i = (i + 1) % hours.size();
    }
}
BENCHMARK(BM_FormatExposureText);

} // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
