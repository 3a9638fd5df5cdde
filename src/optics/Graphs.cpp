#include "optics/Graphs.h"

#include "optics/Extended.h"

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

double GraphStepX(double a, double b)
{
    return Store((Ext(b) - a) / 360);
}

double GraphStepY(double ya, double yb)
{
    return Store((Ext(ya) - yb) / 210);
}

double GraphPointX(int i, double sx, double a)
{
    return Store(Ext(i) * sx + a);
}

std::int64_t GraphRow(double y, double yb, double sy)
{
    return 230 - Round((Ext(y) - yb) / sy);
}

double GraphReadoutX(double a, double b, int px, std::int64_t mX)
{
    return Store(Ext(a) + Ext(Round((Ext(b) - a) * (px - 50) / 360 * mX)) / mX);
}

double GraphPointerX(double a, double b, int px)
{
    const double step = Store((Ext(b) - a) / 360);
    return Store(Ext(a) + Ext(px - 50) * step);
}

} // namespace optics
