#include "optics/Errors.h"

namespace optics {

ConversionError::ConversionError(std::string_view text)
    : ConversionError(Message{}, "'" + std::string(text) + "' není platná hodnota s pohyblivou řádovou čárkou")
{
}

ConversionError::ConversionError(Message, std::string message)
    : MathError(message)
{
}

ConversionError ConversionError::NotAnInteger(std::string_view text)
{
    return ConversionError(Message{}, "'" + std::string(text) + "' není platná celočíselná hodnota");
}

ZeroDivideError::ZeroDivideError()
    : MathError("Dělení nulou")
{
}

InvalidOpError::InvalidOpError()
    : MathError("Neplatná operace s pohyblivou řádovou čárkou")
{
}

OverflowError::OverflowError()
    : MathError("Přetečení v operaci s pohyblivou řádovou čárkou")
{
}

} // namespace optics
