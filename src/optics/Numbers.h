// Input texts to numbers and numbers to result texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "optics/Extended.h"

namespace optics {

// The system's decimal separator. Every number text of the program uses it.
inline constexpr char kDecimalSeparator = ',';

// The text of an input field as a number: blanks around it, an optional sign,
// digits with at most one decimal separator (a lone separator reads 0), and an
// optional exponent ("E" or "e", an optional sign, digits).
// Anything else, and a value beyond the extended range, is a ConversionError;
// a value beyond the double range raises OverflowError when it is stored.
double ParseNumber(std::string_view text);
double ParseNumber(std::u16string_view text);

// A whole number within the signed 32-bit range: blanks around it, an optional
// sign and decimal digits; anything else is a ConversionError.
std::int32_t ParseInteger(std::string_view text);
std::int32_t ParseInteger(std::u16string_view text);

// The general format: 15 significant digits, no trailing zeros, the fixed form for
// decimal exponents -3 to 15 (0,0001 ... 123456789012345), otherwise the exponent
// form ("5E-5", "1,5E-5", "1E15"); zero prints as "0". An exact tie in the 16th
// digit rounds away from zero.
std::string FormatNumber(double value);

// A value with n decimals: round(x·10ⁿ) / 10ⁿ, halves to even, stored.
double RoundToDecimals(Ext x, int decimals);

} // namespace optics
