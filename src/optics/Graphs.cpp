#include "optics/Graphs.h"

#include "optics/Errors.h"
#include "optics/Extended.h"
#include "optics/Numbers.h"

namespace optics {

double GraphValue(GraphKind graph, double x, double P)
{
    switch (graph) {
    case GraphKind::ResolvingPower:
        return Store(Ext(115.8L) / x);
    case GraphKind::FieldOfView:
        return Store(Ext(50) * P / x);
    case GraphKind::ExitPupil:
        return Store(Ext(P) / x);
    }
    throw InvalidOpError();
}

double GraphValueRounded(GraphKind graph, double x, double P, std::int64_t m)
{
    switch (graph) {
    case GraphKind::ResolvingPower:
        return Store(Ext(Round(Ext(115.8L) * m / x)) / m);
    case GraphKind::FieldOfView:
        return Store(Ext(Round(Ext(P) * m * 50 / x)) / m);
    case GraphKind::ExitPupil:
        return Store(Ext(Round(Ext(P) * m / x)) / m);
    }
    throw InvalidOpError();
}

double GraphInverseRounded(GraphKind graph, double y, double P, std::int64_t m)
{
    switch (graph) {
    case GraphKind::ResolvingPower:
        return Store(Ext(Round(Ext(115.8L) / y * m)) / m);
    case GraphKind::FieldOfView:
        return Store(Ext(Round(Ext(P) * m * 50 / y)) / m);
    case GraphKind::ExitPupil:
        return Store(Ext(Round(Ext(P) * m / y)) / m);
    }
    throw InvalidOpError();
}

std::int64_t GraphMultiplier(int decimals)
{
    return Round(PowerOfTen(decimals));
}

double GraphInteriorValue(double start, double end, int k, std::int64_t m)
{
    const Ext v = Ext(start) + (Ext(end) - start) * k / 10;
    return Store(Ext(Round(v * m)) / m);
}

int GraphDecimals(std::int64_t m)
{
    int d = 0;
    for (; m >= 10; m /= 10)
        ++d;
    return d;
}

GraphTicks GraphTickValues(GraphKind graph, bool rangeOnX, std::u16string_view start, std::u16string_view end,
                           std::optional<std::u16string_view> parameter, std::int64_t mX, std::int64_t mY)
{
    GraphTicks ticks;
    // An axis in label order; first and last are the ends, reversed puts the start last.
    const auto fill = [](std::array<std::optional<double>, 11>& axis, bool reversed, double first, double last,
                         std::int64_t m) {
        const auto at = [&](int k) -> std::optional<double>& { return axis[reversed ? 10 - k : k]; };
        at(0) = first;
        at(10) = last;
        for (int k = 1; k <= 9; ++k)
            at(k) = GraphInteriorValue(first, last, k, m);
    };
    GuardedPassingNoMathError([&] {
        const auto P = [&] { return parameter ? ParseNumber(*parameter) : 0.0; };
        if (rangeOnX) {
            const int dX = GraphDecimals(mX);
            const double xs = RoundToDecimals(ParseNumber(start), dX);
            ticks.x[0] = xs;
            const double xe = RoundToDecimals(ParseNumber(end), dX);
            fill(ticks.x, false, xs, xe, mX);
            const double p = P();
            const double ys = GraphValueRounded(graph, xs, p, mY);
            ticks.y[0] = ys;
            fill(ticks.y, false, ys, GraphValueRounded(graph, xe, p, mY), mY);
        } else {
            const double ys = ParseNumber(start);
            ticks.y[10] = ys;
            const double ye = ParseNumber(end);
            fill(ticks.y, true, ys, ye, mY);
            const double p = P();
            const double xs = GraphInverseRounded(graph, ys, p, mX);
            ticks.x[10] = xs;
            fill(ticks.x, true, xs, GraphInverseRounded(graph, ye, p, mX), mX);
        }
    });
    return ticks;
}

double GraphStepX(const GraphPlotBox& box, double a, double b)
{
    return Store((Ext(b) - a) / box.Width());
}

double GraphStepY(const GraphPlotBox& box, double ya, double yb)
{
    return Store((Ext(ya) - yb) / box.Height());
}

double GraphPointX(int i, double sx, double a)
{
    return Store(Ext(i) * sx + a);
}

std::int64_t GraphRow(const GraphPlotBox& box, double y, double yb, double sy)
{
    return box.bottom - Round((Ext(y) - yb) / sy);
}

double GraphReadoutX(const GraphPlotBox& box, double a, double b, int px, std::int64_t mX)
{
    return Store(Ext(a) + Ext(Round((Ext(b) - a) * (px - box.left) / box.Width() * mX)) / mX);
}

double GraphPointerX(const GraphPlotBox& box, double a, double b, int px)
{
    return Store(Ext(a) + Ext(px - box.left) * GraphStepX(box, a, b));
}

} // namespace optics
