/*
 * Builds the messages of the math error kinds. Conversion errors put the offending text in single
 * quotes ahead of a fixed phrase.
 */
#include "optics/Errors.h"

namespace optics {

namespace {

std::string Quoted(std::string_view text, std::string_view rest)
{
    std::string message;
    // The reserve covers the text, the rest and the two quote marks, so the message is built in
    // one allocation.
    message.reserve(text.size() + rest.size() + 2);
    message += '\'';
    message.append(text);
    message += '\'';
    message.append(rest);
    return message;
}

} // namespace

ConversionError::ConversionError(std::string_view text)
    : ConversionError(Message{}, Quoted(text, " není platná hodnota s pohyblivou řádovou čárkou"))
{}

// The private Message tag keeps this ready-message constructor apart from the public one, which
// takes the bad text and quotes it.
ConversionError::ConversionError(Message, std::string message) : MathError(message) {}

ConversionError ConversionError::NotAnInteger(std::string_view text)
{
    return ConversionError(Message{}, Quoted(text, " není platná celočíselná hodnota"));
}

ZeroDivideError::ZeroDivideError() : MathError("Dělení nulou") {}

InvalidOpError::InvalidOpError() : MathError("Neplatná operace s pohyblivou řádovou čárkou") {}

OverflowError::OverflowError() : MathError("Přetečení v operaci s pohyblivou řádovou čárkou") {}

} // namespace optics
