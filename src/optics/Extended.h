// Checked arithmetic in the 80-bit extended format. Every operation that would
// produce an infinity or a NaN raises its error kind at that step instead; a value
// is "stored" by Store(), which rounds it to double.
#pragma once

#include <cmath>
#include <cstdint>

#include "optics/Errors.h"

namespace optics {

class Ext {
public:
    constexpr Ext(long double v) : v_(v) {}
    constexpr Ext(double v) : v_(v) {}
    constexpr Ext(int v) : v_(v) {}
    constexpr Ext(std::int64_t v) : v_(static_cast<long double>(v)) {}

    constexpr long double value() const { return v_; }

    friend Ext operator+(Ext a, Ext b) { return Checked(a.v_ + b.v_); }
    friend Ext operator-(Ext a, Ext b) { return Checked(a.v_ - b.v_); }
    friend Ext operator*(Ext a, Ext b) { return Checked(a.v_ * b.v_); }
    friend Ext operator/(Ext a, Ext b)
    {
        if (b.v_ == 0.0L) {
            if (a.v_ == 0.0L || std::isnan(a.v_))
                throw InvalidOpError();
            throw ZeroDivideError();
        }
        return Checked(a.v_ / b.v_);
    }
    friend Ext operator-(Ext a) { return Ext(-a.v_); }

    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
    friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
    friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
    friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }
    friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }

    static Ext Checked(long double r)
    {
        if (std::isnan(r))
            throw InvalidOpError();
        if (std::isinf(r))
            throw OverflowError();
        return Ext(r);
    }

private:
    long double v_;
};

// Extended-precision constants.
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;
inline constexpr long double kDegreesPerRadian = 57.29577951308232087679815481410517033L;

// Rounded to double; a value beyond the double range is an overflow.
double Store(Ext x);

// Whole numbers as signed 64-bit integers: halves to even, and toward zero.
// A value outside the signed 64-bit range (or an infinity or a NaN) is an invalid operation.
std::int64_t Round(Ext x);
std::int64_t Trunc(Ext x);

// Function values in extended precision.
Ext Log10(Ext x); // x <= 0: invalid operation
Ext Sqrt(Ext x);  // x < 0: invalid operation
Ext Atan(Ext x);
Ext Cos(Ext x);
Ext Power(Ext base, Ext exponent); // real power; 0 to a negative power divides by zero,
                                   // a negative base to a fractional power is invalid
Ext Degrees(Ext radians);          // radians · (180/π)

// 10ⁿ and 10⁻ⁿ as extended constants, n from 0 to 18.
long double PowerOfTen(int n);
long double NegativePowerOfTen(int n);

} // namespace optics
