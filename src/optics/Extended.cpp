#include "optics/Extended.h"

#include <array>
#include <cfloat>
#include <stdexcept>

namespace optics {

namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

constexpr std::array<long double, 19> kPowers = {
    1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};

constexpr std::array<long double, 19> kNegativePowers = {
    1e-0L, 1e-1L, 1e-2L, 1e-3L, 1e-4L, 1e-5L, 1e-6L, 1e-7L, 1e-8L, 1e-9L,
    1e-10L, 1e-11L, 1e-12L, 1e-13L, 1e-14L, 1e-15L, 1e-16L, 1e-17L, 1e-18L};

std::int64_t ToInt64(long double whole)
{
    if (!(whole >= -kTwoTo63 && whole < kTwoTo63))
        throw InvalidOpError();
    return static_cast<std::int64_t>(whole);
}

} // namespace

double Store(Ext x)
{
    const long double v = x.value();
    if (std::isnan(v))
        throw InvalidOpError();
    const double d = static_cast<double>(v);
    if (std::isinf(d))
        throw OverflowError();
    return d;
}

std::int64_t Round(Ext x)
{
    const long double v = x.value();
    if (!std::isfinite(v))
        throw InvalidOpError();
    long double whole = std::trunc(v);
    const long double rest = v - whole;   // exact
    if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0.0L))
        whole += 1.0L;
    else if (rest < -0.5L || (rest == -0.5L && std::fmod(whole, 2.0L) != 0.0L))
        whole -= 1.0L;
    return ToInt64(whole);
}

std::int64_t Trunc(Ext x)
{
    const long double v = x.value();
    if (!std::isfinite(v))
        throw InvalidOpError();
    return ToInt64(std::trunc(v));
}

Ext Log10(Ext x)
{
    if (!(x.value() > 0.0L))
        throw InvalidOpError();
    return Ext::Checked(std::log10(x.value()));
}

Ext Sqrt(Ext x)
{
    if (!(x.value() >= 0.0L))
        throw InvalidOpError();
    return Ext::Checked(std::sqrt(x.value()));
}

Ext Atan(Ext x)
{
    return Ext::Checked(std::atan(x.value()));
}

Ext Cos(Ext x)
{
    return Ext::Checked(std::cos(x.value()));
}

Ext Power(Ext base, Ext exponent)
{
    const long double b = base.value();
    const long double e = exponent.value();
    if (std::isnan(b) || std::isnan(e))
        throw InvalidOpError();
    if (e == 0.0L)
        return Ext(1.0L);
    if (b == 0.0L) {
        if (e < 0.0L)
            throw ZeroDivideError();
        return Ext(0.0L);
    }
    if (b < 0.0L && std::trunc(e) != e)
        throw InvalidOpError();
    return Ext::Checked(std::pow(b, e));
}

Ext Degrees(Ext radians)
{
    return radians * Ext(kDegreesPerRadian);
}

long double PowerOfTen(int n)
{
    if (n < 0 || n >= static_cast<int>(kPowers.size()))
        throw std::out_of_range("optics::PowerOfTen");
    return kPowers[static_cast<std::size_t>(n)];
}

long double NegativePowerOfTen(int n)
{
    if (n < 0 || n >= static_cast<int>(kNegativePowers.size()))
        throw std::out_of_range("optics::NegativePowerOfTen");
    return kNegativePowers[static_cast<std::size_t>(n)];
}

} // namespace optics
