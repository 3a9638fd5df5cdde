/*
 * Implements the checked extended-precision helpers: storing to double, rounding and truncating to
 * int64, checked functions, and power-of-ten tables. Rounding adds and subtracts 2^63 to get
 * round-half-even. Conversion to int64 reads the significand bits when long double has a 64-bit
 * significand. Out-of-range input raises InvalidOpError.
 */
#include "optics/Extended.h"

#include <array>
#include <cfloat>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace optics {

namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

constexpr std::array<long double, 19> kPowers = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L, 1e9L,
                                                 1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};

constexpr std::array<long double, 19> kNegativePowers = {1e-0L,  1e-1L,  1e-2L,  1e-3L,  1e-4L,  1e-5L,  1e-6L,
                                                         1e-7L,  1e-8L,  1e-9L,  1e-10L, 1e-11L, 1e-12L, 1e-13L,
                                                         1e-14L, 1e-15L, 1e-16L, 1e-17L, 1e-18L};

// The whole number nearest to v, halves to even, for |v| below 2^63: adding and
// taking away 2^63 leaves no fraction bits, and the addition rounds to nearest even.
// (No rounding-mode switch of the x87 unit, which is slow.)
long double NearestWhole(long double v)
{
    // Example: 2^63 + 2.5 rounds to the even 2^63 + 2, and taking away 2^63 leaves 2. For −2.5 the
    // mirrored steps give −2.
    return v >= 0.0L ? (v + kTwoTo63) - kTwoTo63 : (v - kTwoTo63) + kTwoTo63;
}

// A whole long double in [-2^63, 2^63) as an int64.
std::int64_t WholeToInt64(long double whole)
{
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        if (whole == 0.0L)
            return 0;
        unsigned char bytes[sizeof(long double)];
        std::memcpy(bytes, &whole, sizeof bytes);
        std::uint64_t significand = 0;
        std::uint16_t signAndExponent = 0;
        std::memcpy(&significand, bytes, 8);
        std::memcpy(&signAndExponent, bytes + 8, 2);
        // Example: 5 has exponent field 16385, so exponent is 2. Its significand is
        // 0xA000000000000000 with the explicit integer bit, and shifting right by 61 gives 5. Zero
        // was handled above because its exponent field would give a negative shift.
        const int exponent = (signAndExponent & 0x7FFF) - 16383; // 0 … 63
        const std::uint64_t magnitude = significand >> (63 - exponent);
        // Two's complement negation. For −2^63 the magnitude 2^63 negates to itself and casts to
        // INT64_MIN.
        if (signAndExponent & 0x8000)
            return static_cast<std::int64_t>(~magnitude + 1);
        return static_cast<std::int64_t>(magnitude);
    } else {
        return static_cast<std::int64_t>(whole);
    }
}

void CheckRange(long double v)
{
    if (!(v >= -kTwoTo63 && v < kTwoTo63))
        throw InvalidOpError(); // also an infinity or a NaN
}

} // namespace

double Store(Ext x)
{
    const long double v = x.value();
    if (std::isnan(v))
        throw InvalidOpError();
    const double d = static_cast<double>(v);
    // A finite long double beyond the double range becomes infinity on the cast and is reported as
    // an overflow.
    if (std::isinf(d))
        throw OverflowError();
    return d;
}

std::int64_t Round(Ext x)
{
    const long double v = x.value();
    CheckRange(v);
    const long double whole = NearestWhole(v);
    // CheckRange admits 2^63 − 0.5, which rounds up to 2^63 and would not fit an int64.
    if (whole >= kTwoTo63)
        throw InvalidOpError(); // 2^63 - 0.5 goes to the even 2^63
    return WholeToInt64(whole);
}

std::int64_t Trunc(Ext x)
{
    const long double v = x.value();
    CheckRange(v);
    long double whole = NearestWhole(v);
    // Undoes a rounding away from zero. For 2.7, 3 lies above v and drops to 2; for −2.7, −3 lies
    // below v and rises to −2.
    if (v >= 0.0L && whole > v)
        whole -= 1.0L;
    else if (v < 0.0L && whole < v)
        whole += 1.0L;
    return WholeToInt64(whole);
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
    // The exponent is tested before the base, so 0^0 gives 1.
    if (e == 0.0L)
        return Ext(1.0L);
    if (b == 0.0L) {
        if (e < 0.0L)
            throw ZeroDivideError();
        return Ext(0.0L);
    }
    // A negative base has a real power only for a whole exponent: (−2)^3 is −8, but (−2)^0.5 is
    // invalid.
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
    // This throws std::out_of_range, which is no MathError, so neither guarded helper catches it.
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
