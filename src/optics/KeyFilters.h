// Key filters of the input fields: each tells whether a typed character passes.
// Every other character is dropped, control characters included. Text pasted or
// set by the program is not filtered.
#pragma once

namespace optics {

inline constexpr char32_t kBackspace = 8;

// Backspace, the decimal separator and the digits.
bool NumericKeyFilter(char32_t c);
// Backspace, "-" and the digits.
bool SignedKeyFilter(char32_t c);
// Backspace and the digits.
bool DigitsKeyFilter(char32_t c);
// Backspace, the decimal separator, "-" and the digits.
bool SignedNumericKeyFilter(char32_t c);

} // namespace optics
