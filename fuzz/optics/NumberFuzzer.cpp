// Field texts through ParseNumber and FormatNumber: no crash, no sanitizer report,
// and the text of a parsed number reads back to the same value.
#include "optics/Numbers.h"
#include "optics/Texts.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Significant digits of the mantissa of an accepted text (leading and trailing zeros not counted).
int SignificantDigits(std::string_view text)
{
    std::string digits;
    for (char c : text) {
        if (c == 'e' || c == 'E')
            break;
        if (c >= '0' && c <= '9')
            digits += c;
    }
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    const auto last = digits.find_last_not_of('0');
    return static_cast<int>(last - first + 1);
}

// The value rounded to 15 significant digits by the standard library (halves to even
// on the exact binary value), read back; and whether the exact value is a tie there.
double Reference15(double value, bool& tie)
{
    static thread_local char full[800];
    const auto r = std::to_chars(full, full + sizeof full, std::fabs(value), std::chars_format::scientific, 770);
    std::string digits;
    for (const char* p = full; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    const auto last = digits.find_last_not_of('0');
    tie = last == 15 && digits[15] == '5';
    char buffer[40];
    const auto s = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    double reference = 0.0;
    std::from_chars(buffer, s.ptr, reference);
    return reference;
}

// The 15-digit text of a value reads back to a value that prints the same, and
// differs from it by no more than the last of the 15 digits.
void CheckReadsBack(double value, int inputDigits)
{
    const std::string text = optics::FormatNumber(value);
    double back = 0.0;
    try {
        back = optics::ParseNumber(text);
    } catch (const optics::OverflowError&) {
        Check(std::fabs(value) > 1.797693134862315e308); // rounded above the largest double
        return;
    }
    Check(optics::FormatNumber(back) == text);
    bool tie = false;
    const double reference = Reference15(value, tie);
    if (!tie)
        Check(back == reference);
    Check(std::fabs(back - value) <= std::fabs(value) * 1e-14);
    if (inputDigits > 0 && inputDigits <= 15 && std::fabs(value) >= DBL_MIN)
        Check(back == value);

    // The other texts built on the number must fail only with the module's errors.
    try {
        (void)optics::FormatAngleDms(value);
        (void)optics::FormatExposureText(value, optics::ExposureFlavour::Dialog);
        (void)optics::FormatExposureTextFixed(value);
    } catch (const optics::MathError&) {}
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const double value = optics::ParseNumber(text);
        CheckReadsBack(value, SignificantDigits(text));
    } catch (const optics::ConversionError&) {
    } catch (const optics::OverflowError&) {}
    try {
        (void)optics::ParseInteger(text);
    } catch (const optics::ConversionError&) {}

    // The same bytes as a double, for values no text would give.
    if (size >= sizeof(double)) {
        double raw = 0.0;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw))
            CheckReadsBack(raw, 0);
    }
    return 0;
}
