// The graphs dialog's relations y = g(x), each of the form c / x, with the rounded
// forms its axis labels, curve and pointer read-out use. Values are stored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace optics {

// The items of the graph list.
enum class GraphKind {
    ResolvingPower = 0, // 115.8 / x, P not used
    FieldOfView = 1,    // 50·P / x (an eyepiece of 50°)
    ExitPupil = 2,      // P / x
};

// g(x), unrounded.
double GraphValue(GraphKind graph, double x, double P);
// g(x) with the multiplier m: round(115.8·m / x) / m, round(P·m·50 / x) / m, round(P·m / x) / m.
double GraphValueRounded(GraphKind graph, double x, double P, std::int64_t m);
// The inverse x at y with m: round(115.8 / y·m) / m, round(P·m·50 / y) / m, round(P·m / y) / m.
double GraphInverseRounded(GraphKind graph, double y, double P, std::int64_t m);

// The multiplier of an axis with d decimals: 10^d rounded to a whole number (d from 0 to 18).
// A value v taken with it, round(v·m) / m, is RoundToDecimals(v, d).
std::int64_t GraphMultiplier(int decimals);
// Interior tick k (1 … 9) between the end values: (start + (end − start)·k / 10) taken with m.
double GraphInteriorValue(double start, double end, int k, std::int64_t m);

// The decimals an axis multiplier stands for: m = 10^d.
int GraphDecimals(std::int64_t m);

// The tick values of the two axes, eleven each in label order: X from left to right, Y from top
// to bottom. A tick that could not be computed is missing.
struct GraphTicks {
    std::array<std::optional<double>, 11> x;
    std::array<std::optional<double>, 11> y;
};
// The ticks from the range texts start and end and the parameter text (none: P = 0). With the
// range on X its ends are taken with mX's decimals and the Y ends are g of them with mY; with the
// range on Y its ends stand as typed, start at the bottom, and the X ends are the inverses with mX.
// Interior tick k is GraphInteriorValue of its axis's ends. A text that does not parse or a failed
// step ends the computation: the ticks computed before it are kept (the range axis's first, each
// axis start, end, then the interior ones), the others are missing.
GraphTicks GraphTickValues(GraphKind graph, bool rangeOnX, std::u16string_view start, std::u16string_view end,
                           std::optional<std::u16string_view> parameter, std::int64_t mX, std::int64_t mY);

// The plot area of the graph image, in its pixels: X runs along the bottom edge from left to
// right, Y up the left edge from bottom to top, and each axis is cut into ten tick steps.
struct GraphPlotBox {
    int left, top, right, bottom;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    // The column of X tick k and the row of Y tick k, k from 0 to 10 in label order: X from the
    // left, Y from the top.
    constexpr int TickColumn(int k) const { return left + Width() / 10 * k; }
    constexpr int TickRow(int k) const { return top + Height() / 10 * k; }
    constexpr bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The curve in the box: sx = (b − a) / width and sy = (ya − yb) / height; point i lies at
// x = i·sx + a and its row is bottom − round((y − yb) / sy).
double GraphStepX(const GraphPlotBox& box, double a, double b);
double GraphStepY(const GraphPlotBox& box, double ya, double yb);
double GraphPointX(int i, double sx, double a);
std::int64_t GraphRow(const GraphPlotBox& box, double y, double yb, double sy);

// The pointer read-out at image column px: the shown X value
// a + round((b − a)·(px − left) / width·mX) / mX, and the unrounded
// xc = a + (px − left)·((b − a) / width) at which the curve is read.
double GraphReadoutX(const GraphPlotBox& box, double a, double b, int px, std::int64_t mX);
double GraphPointerX(const GraphPlotBox& box, double a, double b, int px);

} // namespace optics
