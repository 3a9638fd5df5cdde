/*
 * Evaluates each formula as a chain of checked Ext steps, so a division by zero, a NaN or an
 * overflow raises its error at the step where it happens. Most results are scaled by a power of
 * ten and rounded half to even to an int64. They are then brought back either by dividing by the
 * scale or by multiplying by its reciprocal; the two routes need not give the same double. Store
 * rounds the final value to double.
 */
#include "optics/Formulas.h"

#include <array>

namespace optics {

namespace {

// round(x) / 10ⁿ and round(x) · 10⁻ⁿ, stored.
double DividedBy(std::int64_t rounded, long double scale)
{
    // Example: rounded 12346 with scale 1000 gives 12.346 in extended precision, which is then
    // stored.
    return Store(Ext(rounded) / scale);
}

double Times(std::int64_t rounded, long double factor)
{
    return Store(Ext(rounded) * factor);
}

double Whole(Ext x)
{
    return Store(Ext(Round(x)));
}

Ext Nm(double wavelengthNm)
{
    // Nanometres to millimetres: 550 nm gives 0.00055 mm.
    return Ext(wavelengthNm) / 1000000;
}

} // namespace

Ext FocalRatioValue(double F, double D)
{
    return Ext(F) / D;
}

double FocalRatio(double F, double D, int decimals)
{
    const long double scale = PowerOfTen(decimals);
    // Example: F = 1000, D = 114, n = 3 gives 1000·1000 / 114 = 8771.93, which rounds to 8772 and
    // gives 8.772. The scale multiplies F before the division.
    return DividedBy(Round(Ext(scale) * F / D), scale);
}

Ext AfocalFocalRatioValue(double F, double D, double fe, double fc)
{
    return Ext(F) * fc / (Ext(D) * fe);
}

double AfocalFocalRatio(double F, double D, double fe, double fc)
{
    // This form multiplies by 1000 after the division, unlike the decimals overload, which scales
    // before it.
    return Times(Round(Ext(F) * fc / (Ext(D) * fe) * 1000), 0.001L);
}

double AfocalFocalRatio(double F, double D, double fe, double fc, int decimals)
{
    const long double scale = PowerOfTen(decimals);
    return DividedBy(Round(Ext(F) * scale * fc / (Ext(D) * fe)), scale);
}

double AfocalFocalRatioFromMagnification(double M, double D, double fc, int decimals)
{
    const long double scale = PowerOfTen(decimals);
    return DividedBy(Round(Ext(M) * scale * fc / D), scale);
}

double Magnification(double F, double f)
{
    // Example: F = 1000 and f = 25 give 40.
    return Whole(Ext(F) / f);
}

double MaxUsefulMagnification(double D, double k)
{
    return Whole(Ext(D) * k);
}

double MinUsefulMagnification(double D)
{
    return Whole(Ext(D) / 6);
}

bool ExceedsMaxUsefulMagnification(double D, double k, double M)
{
    // The comparison uses the unrounded product and is strict, so D·k = 228 with M = 228 gives no
    // warning.
    return Ext(D) * k < Ext(M);
}

double OpticsQualityFactor(int itemIndex)
{
    switch (itemIndex) {
    case 0:
        return 2.5;
    case 1:
        return 1.5873;
    case 2:
        return 1.2;
    default:
        return 0.0;
    }
}

double DawesLimit(double D)
{
    // Example: D = 100 gives 115800 / 100 = 1158, so 1.158.
    return DividedBy(Round(Ext(115800) / D), 1000);
}

double ExitPupil(double f, double D, double F)
{
    return Times(Round(Ext(100) * f * D / F), 0.01L);
}

double ExitPupil(double f, double D, double F, int decimals)
{
    const long double scale = PowerOfTen(decimals);
    return DividedBy(Round(Ext(scale) * f * D / F), scale);
}

double LimitingMagnitude(double D, double k2)
{
    // A D of zero or less makes Log10 raise InvalidOpError.
    return DividedBy(Round((Ext(5) * Log10(D) + k2) * 100), 100);
}

double LimitingMagnitude(double m, double p, double D, double s)
{
    // ro is the obstruction radius. Example: D = 200 and s = 30 give ro = 30 and half = 100. The
    // area is (10000 − 900)·π, so the effective aperture is 2·√9100 ≈ 190.79 mm.
    const Ext ro = Ext(0.01L) * s * D * 0.5L;
    const Ext half = Ext(D) / 2;
    const Ext area = half * half * kPi - ro * ro * kPi;
    const Ext effective = Ext(2) * Sqrt(area / kPi);
    return DividedBy(Round((Ext(m) - Ext(5) * Log10(p) + Ext(5) * Log10(effective)) * 100), 100);
}

double PracticalLimitingMagnitude(double theoretical)
{
    // The result is not rounded again, so it can carry more decimals than its input.
    return Store(Ext(theoretical) - 1.8L);
}

double LunarDetail(double D)
{
    return DividedBy(Round(Ext(3128.916L) / D), 10);
}

double AiryDiskAngle(double D, double wavelengthNm)
{
    // Example: D = 100 at 550 nm gives 46203360·0.00055 / 100 = 254.118, which rounds to 254 and
    // gives 2.54.
    return DividedBy(Round(Ext(46203360) * Nm(wavelengthNm) / D), 100);
}

double AiryDiskDiameter(double N, double wavelengthNm)
{
    return DividedBy(Round(Ext(N) * (Ext(244000) * Nm(wavelengthNm))), 100000);
}

double DepthOfFocus(double N, double wavelengthNm, DepthOfFocusKind kind)
{
    const Ext factor = kind == DepthOfFocusKind::Theoretical ? Ext(4880) : Ext(14640);
    // Example: practical, N = 10, 550 nm gives 14640·0.00055·100 = 805.2, which rounds to 805 and
    // gives 0.805 mm.
    return DividedBy(Round(factor * Nm(wavelengthNm) * N * N), 1000);
}

double LightGain(double D, double p)
{
    const Ext ratio = Ext(D) / p;
    // Example: D = 100 and p = 7 give (100/7)²·100 = 20408.16, which rounds to 20408 and gives
    // 204.08.
    return DividedBy(Round(ratio * ratio * 100), 100);
}

double TelescopeFieldOfView(double f, double u, double F)
{
    return DividedBy(Round(Ext(100000) * f * u / F), 100000);
}

double LensFieldOfView(double s, double f)
{
    // Example: s = 36 and f = 50 give 2·atan(0.36) ≈ 39.6 degrees, left unrounded.
    return Store(Degrees(Atan(Ext(s) / (Ext(f) * 2))) * 2);
}

double ViewerLensFieldOfView(double s, double f)
{
    // Multiplying by 200000 both doubles the half-angle and keeps five decimals, with a single
    // rounding.
    return DividedBy(Round(Degrees(Atan(Ext(s) * 0.5L / f)) * 200000), 100000);
}

double ArcsecPerPixel(double s, double n, double f)
{
    return DividedBy(Round(Ext(20626500) * s / (Ext(n) * f)), 100);
}

double CcdArcsecPerPixel(double s, double n, double f)
{
    return Times(Round(Ext(s) * 20626500 / (Ext(f) * n)), 0.01L);
}

double CcdPixelSize(double s, double n)
{
    return Times(Round(Ext(s) * 100 / n), 0.01L);
}

double CcdOptimalFocalRatio(double w, double h, double nx, double ny, double wavelengthNm)
{
    const Ext sx = Ext(w) / nx;
    const Ext sy = Ext(h) / ny;
    return Times(Round(Ext(5) * (Ext(2000000) * sx / wavelengthNm + Ext(2000000) * sy / wavelengthNm)), 0.1L);
}

double ImageSizeOnNegative(double a, double F, int decimals)
{
    const long double scale = PowerOfTen(decimals);
    return DividedBy(Round(Ext(scale) * a * F / 3438), scale);
}

double ImageSizeOnNegative(double a, double F, double fc, double fe, int decimals)
{
    const long double scale = PowerOfTen(decimals);
    return DividedBy(Round(Ext(scale) * a * F * fc / (Ext(3438) * fe)), scale);
}

double StarTrailLength(double f, double t, Ext cosDeclination)
{
    // The minutes are stored to double before the rest of the product, as the header form
    // requires.
    const double minutes = Store(Ext(t) / 60);
    return DividedBy(Round(Ext(100) * f * minutes * cosDeclination * 0.0043633231L), 100);
}

double MaxPointExposure(double k, double F, Ext cosDeclination)
{
    // A zero cos δ raises ZeroDivideError, or InvalidOpError when k is also zero.
    return Store(Ext(k) / (Ext(F) * cosDeclination) / 3600);
}

double ExposureTime(Ext N, double asa, double j)
{
    return Store(N * N / (Ext(asa) * j) / 3600);
}

double UncorrectedExposureSeconds(Ext N, double asa, double j)
{
    return Store(N * N / (Ext(asa) * j));
}

double ApplyFilterFactor(double t0, double ff)
{
    return Store(Ext(ff) * t0);
}

double ApplyReciprocity(double t, double r)
{
    const double shifted = Store(Ext(t) + 1);
    // An r of zero makes 1 / r raise ZeroDivideError before any power is taken.
    const double powered = Store(Power(shifted, Ext(1) / r));
    return Store((Ext(powered) - 1) / 3600);
}

double GuidingTolerance(double q, double Fg, double Ff)
{
    return DividedBy(Round(Ext(350) * Fg / (Ext(Ff) * q)), 10000);
}

double GuidingTolerance(double q, double Fg, double Ff, double d)
{
    return DividedBy(Round(Ext(10000) * d * Fg / (Ext(Ff) * q)), 10000);
}

double GuideScopeEyepiece(int itemIndex)
{
    static constexpr std::array<double, 7> kEyepieces = {4, 6, 8, 10, 12, 15, 20};
    if (itemIndex < 0 || itemIndex >= static_cast<int>(kEyepieces.size()))
        return 0.0;
    return kEyepieces[static_cast<std::size_t>(itemIndex)];
}

double GuideScopeMinMagnification(std::int32_t F, double fe)
{
    return Whole(Ext(F) / fe);
}

double MaxGuidingError(double F, double Z)
{
    return DividedBy(Round(Ext(825000) / (Ext(Z) * F)), 100);
}

double MinMagnificationDoubleStar(double separation, double magnitudeDifference)
{
    return Whole((Ext(magnitudeDifference) * 2.4L + 8) * 60 / (Ext(separation) * 1.5L));
}

double RelativeBrightness(double m)
{
    const Ext base = Power(Ext(10), Ext(0.4L));
    // Example: m = 9.5 makes the exponent 0, so Power returns 1 and the result is 1.000.
    return Times(Round(Power(base, Ext(9.5L) - m) * 1000), 0.001L);
}

namespace {
std::int32_t Whole32(std::int64_t v)
{
    // Values that fit an int64 but not an int32 are treated like other out-of-range roundings.
    if (v < INT32_MIN || v > INT32_MAX)
        throw InvalidOpError();
    return static_cast<std::int32_t>(v);
}
} // namespace

std::int32_t FieldArcseconds(double degrees)
{
    return Whole32(Round(Ext(degrees) * 3600));
}

std::int32_t ViewSpanAcross(std::int32_t w, double zoom)
{
    return Whole32(Round(Ext(w) * zoom));
}

std::int32_t ViewSpanDown(std::int32_t w, double zoom, int areaWidth, int areaHeight)
{
    // Dividing last matters. Example: w = 3600, zoom 1 and an 800×600 area give 3600·600 / 800 =
    // 2700. An areaWidth of 0 raises ZeroDivideError.
    return Whole32(Round(Ext(w) * zoom * areaHeight / areaWidth));
}

std::int64_t FramePixels(std::int32_t field, int pixels, std::int32_t view)
{
    // The product of an int32 and an int is at most about 2^62, so it fits the int64 before the
    // floating-point division.
    return Round(Ext(static_cast<std::int64_t>(field) * pixels) / view);
}

std::int64_t CentredStart(int centre, std::int64_t size)
{
    // size / 2 rounds half to even: 5 gives 2 and 7 gives 4, so around centre 100 the starts are
    // 98 and 96.
    return centre - Round(Ext(size) / 2);
}

} // namespace optics
