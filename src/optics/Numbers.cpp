#include "optics/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace optics {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// UTF-16 to UTF-8, for messages and for the ASCII-only readers.
std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A buffer on the stack for ordinary field texts, on the heap for long ones.
class CharBuffer {
public:
    explicit CharBuffer(std::size_t capacity)
    {
        if (capacity > small_.size())
            large_.resize(capacity);
        data_ = capacity > small_.size() ? large_.data() : small_.data();
    }
    void Push(char c) { data_[size_++] = c; }
    const char* begin() const { return data_; }
    const char* end() const { return data_ + size_; }

private:
    std::array<char, 96> small_;
    std::string large_;
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// The [first, end) range of a text without the blanks around it.
struct Trimmed {
    std::size_t first;
    std::size_t end;
};

Trimmed TrimBlanks(std::string_view text)
{
    Trimmed t{0, text.size()};
    while (t.first < t.end && text[t.first] == ' ')
        ++t.first;
    while (t.end > t.first && text[t.end - 1] == ' ')
        --t.end;
    return t;
}

} // namespace

double ParseNumber(std::string_view text)
{
    auto [i, end] = TrimBlanks(text);
    if (i == end)
        throw ConversionError(text);

    CharBuffer buffer(end - i + 2);
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        if (negative)
            buffer.Push('-');
        ++i;
    }

    // Mantissa. The decimal magnitude (digits before the point of the first
    // non-zero digit, negative when it stands after the separator) decides
    // between overflow and underflow of values out of range.
    bool separator = false;
    bool nonZero = false;
    std::size_t digits = 0;
    long magnitude = 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++digits;
            if (c != '0')
                nonZero = true;
            if (!separator && nonZero)
                ++magnitude;
            else if (separator && !nonZero)
                --magnitude;
            buffer.Push(c);
        } else if (c == kDecimalSeparator && !separator) {
            separator = true;
            buffer.Push('.');
        } else {
            break;
        }
    }
    if (digits == 0 && !separator)
        throw ConversionError(text);

    long exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        buffer.Push('e');
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            if (negativeExponent)
                buffer.Push('-');
            ++i;
        }
        std::size_t exponentDigits = 0;
        for (; i < end && IsDigit(text[i]); ++i) {
            ++exponentDigits;
            if (exponent < 1000000)
                exponent = exponent * 10 + (text[i] - '0');
            buffer.Push(text[i]);
        }
        if (exponentDigits == 0)
            throw ConversionError(text);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != end)
        throw ConversionError(text);
    if (!nonZero)
        return negative ? -0.0 : 0.0;

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(buffer.begin(), buffer.end(), value);
    if (ec == std::errc() && ptr == buffer.end())
        return value;
    if (ec != std::errc::result_out_of_range)
        throw ConversionError(text);
    if (magnitude + exponent <= 0)
        return negative ? -0.0 : 0.0; // underflow is no failure
    long double extended = 0.0L;
    const auto [extPtr, extEc] = std::from_chars(buffer.begin(), buffer.end(), extended);
    if (extEc != std::errc() || extPtr != buffer.end() || std::isinf(extended))
        throw ConversionError(text); // beyond the extended range
    return Store(extended);          // within it: an overflow of the stored double
}

double ParseNumber(std::u16string_view text)
{
    return ParseNumber(ToUtf8(text));
}

std::int32_t ParseInteger(std::string_view text)
{
    auto [i, end] = TrimBlanks(text);
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == end)
        throw ConversionError::NotAnInteger(text);
    std::int64_t value = 0;
    for (; i < end; ++i) {
        if (!IsDigit(text[i]))
            throw ConversionError::NotAnInteger(text);
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL)
            throw ConversionError::NotAnInteger(text);
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        throw ConversionError::NotAnInteger(text);
    return static_cast<std::int32_t>(value);
}

std::int32_t ParseInteger(std::u16string_view text)
{
    return ParseInteger(ToUtf8(text));
}

namespace {

// Significant digits and decimal exponent of a value: value = d1.d2d3… · 10^exponent.
struct Decimal {
    std::array<char, 17> digits{};
    int count = 0;
    int exponent = 0;
};

// Reads the output of to_chars in scientific form ("-d.ddde+XX").
Decimal ReadScientific(const char* first, const char* last, int keep)
{
    Decimal d;
    const char* p = first;
    if (*p == '-')
        ++p;
    for (; p < last && *p != 'e'; ++p) {
        if (*p == '.')
            continue;
        if (d.count < keep)
            d.digits[static_cast<std::size_t>(d.count++)] = *p;
    }
    if (p < last) {
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, last, d.exponent);
    }
    return d;
}

Decimal Scientific(double magnitude, int precision)
{
    char buffer[40];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision);
    return ReadScientific(buffer, r.ptr, precision + 1);
}

// Called when the 17-digit rounding ends in "50": true when the exact binary value
// has exactly 16 significant digits, the last a 5 (an exact tie for 15 digits).
bool IsTieAt16(double magnitude)
{
    static thread_local std::array<char, 800> full; // a double has at most 767 significant digits
    const auto r = std::to_chars(full.data(), full.data() + full.size(), magnitude, std::chars_format::scientific, 770);
    int seen = 0;
    for (const char* p = full.data(); p < r.ptr && *p != 'e'; ++p) {
        if (*p == '.')
            continue;
        if (seen > 15 && *p != '0')
            return false;
        ++seen;
    }
    return true;
}

// The first 15 digits, one unit of the 15th digit up in magnitude.
Decimal RoundedUp(Decimal d)
{
    d.count = 15;
    int k = 14;
    while (k >= 0 && d.digits[static_cast<std::size_t>(k)] == '9')
        d.digits[static_cast<std::size_t>(k--)] = '0';
    if (k >= 0) {
        ++d.digits[static_cast<std::size_t>(k)];
    } else {
        d.digits[0] = '1';
        ++d.exponent;
    }
    return d;
}

// The value rounded to 15 significant digits.
Decimal Round15(double magnitude)
{
    char buffer[40];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const Decimal shortest = ReadScientific(buffer, r.ptr, 17);
    if (shortest.count <= 15)
        return shortest; // the one 15-digit decimal that reads back as this double

    // 17 correctly rounded digits decide unless they end in "50".
    Decimal d17 = Scientific(magnitude, 16);
    const char d16 = d17.digits[15];
    const char d17th = d17.digits[16];
    if (!(d16 == '5' && d17th == '0')) {
        if (d16 >= '5')
            return RoundedUp(d17);
        d17.count = 15;
        return d17;
    }
    if (IsTieAt16(magnitude))
        return RoundedUp(d17); // an exact tie goes away from zero
    return Scientific(magnitude, 14);
}

} // namespace

std::string FormatNumber(double value)
{
    if (std::isnan(value))
        throw InvalidOpError();
    if (std::isinf(value))
        throw OverflowError();
    if (value == 0.0)
        return "0";

    char out[40];
    char* p = out;
    // Whole numbers of up to 15 digits print as they are.
    if (std::fabs(value) < 1e15) {
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) == value)
            return std::string(out, std::to_chars(out, out + sizeof out, whole).ptr);
    }

    Decimal d = Round15(std::fabs(value));
    while (d.count > 1 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0')
        --d.count;

    if (value < 0)
        *p++ = '-';
    const int e = d.exponent;
    const auto digit = [&d](int k) { return d.digits[static_cast<std::size_t>(k)]; };
    if (e >= -4 && e <= 14) {
        if (e < 0) {
            *p++ = '0';
            *p++ = kDecimalSeparator;
            for (int k = 0; k < -e - 1; ++k)
                *p++ = '0';
            for (int k = 0; k < d.count; ++k)
                *p++ = digit(k);
        } else {
            const int whole = e + 1;
            for (int k = 0; k < whole; ++k)
                *p++ = k < d.count ? digit(k) : '0';
            if (d.count > whole) {
                *p++ = kDecimalSeparator;
                for (int k = whole; k < d.count; ++k)
                    *p++ = digit(k);
            }
        }
    } else {
        *p++ = digit(0);
        if (d.count > 1) {
            *p++ = kDecimalSeparator;
            for (int k = 1; k < d.count; ++k)
                *p++ = digit(k);
        }
        *p++ = 'E';
        p = std::to_chars(p, out + sizeof out, e).ptr;
    }
    return std::string(out, p);
}

double RoundToDecimals(Ext x, int decimals)
{
    const long double scale = PowerOfTen(decimals);
    return Store(Ext(Round(x * scale)) / scale);
}

} // namespace optics
