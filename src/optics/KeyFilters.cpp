#include "optics/KeyFilters.h"

#include "optics/Numbers.h"

namespace optics {

namespace {

bool DigitOrBackspace(char32_t c)
{
    return c == kBackspace || (c >= U'0' && c <= U'9');
}

} // namespace

bool NumericKeyFilter(char32_t c)
{
    return DigitOrBackspace(c) || c == static_cast<char32_t>(kDecimalSeparator);
}

bool SignedKeyFilter(char32_t c)
{
    return DigitOrBackspace(c) || c == U'-';
}

bool DigitsKeyFilter(char32_t c)
{
    return DigitOrBackspace(c);
}

bool SignedNumericKeyFilter(char32_t c)
{
    return NumericKeyFilter(c) || c == U'-';
}

} // namespace optics
