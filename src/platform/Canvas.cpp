#include "platform/Canvas.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// A far end (a curve that runs off the picture) is first brought into a box of this half-width
// around the picture along the line; what lies outside the picture is not drawn anyway.
constexpr std::int64_t kFar = 1 << 14;

// The part of the line inside the box of half-width kFar (Liang–Barsky); false when none.
bool Clip(std::int64_t& x0, std::int64_t& y0, std::int64_t& x1, std::int64_t& y1)
{
    constexpr long double lo = -kFar, hi = kFar;
    const long double fx = x0, fy = y0, ddx = static_cast<long double>(x1) - x0,
                      ddy = static_cast<long double>(y1) - y0;
    long double t0 = 0, t1 = 1;
    const long double p[4] = {-ddx, ddx, -ddy, ddy};
    const long double q[4] = {fx - lo, hi - fx, fy - lo, hi - fy};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const long double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    x1 = std::llround(fx + t1 * ddx);
    y1 = std::llround(fy + t1 * ddy);
    x0 = std::llround(fx + t0 * ddx);
    y0 = std::llround(fy + t0 * ddy);
    return true;
}

} // namespace

void Canvas::LineTo(std::int64_t x, std::int64_t y)
{
    Line(x_, y_, x, y);
    MoveTo(x, y);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            Pixel(x, y, (y == y1 || y == y2 - 1 || x == x1 || x == x2 - 1) ? pen : brush);
}

void Canvas::Pixel(std::int64_t x, std::int64_t y, const QColor& colour)
{
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
        image_.setPixelColor(static_cast<int>(x), static_cast<int>(y), colour);
}

void Canvas::Line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    bool clipped = false;
    if (std::llabs(x0) > kFar || std::llabs(y0) > kFar || std::llabs(x1) > kFar || std::llabs(y1) > kFar) {
        if (!Clip(x0, y0, x1, y1))
            return;
        clipped = true;
    }
    const std::int64_t dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
    const std::int64_t stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    std::int64_t error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        Pixel(x0, y0, pen);
        const std::int64_t e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
    if (clipped)
        Pixel(x0, y0, pen);
}

} // namespace platform
