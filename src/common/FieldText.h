#pragma once
// Field texts, the Qt face of optics: field texts as numbers, numbers and angles as texts, the
// optics module's texts as captions.
#include <QString>

#include <initializer_list>
#include <string_view>

class QLineEdit;

namespace common {

// A text as the UTF-16 code units optics reads; valid while the text lives.
std::u16string_view U16(const QString& text);
// A UTF-8 text of the code (an optics caption, a message) as a QString.
QString OpticsText(std::string_view text);

// An input field's text as a number; raises optics::ConversionError.
double FieldValue(const QLineEdit* edit);
// A number in the general format.
QString NumberText(double value);
// An angle in degrees as degrees, minutes and seconds.
QString AngleText(double degrees);
// Whether one of the fields holds a negative number; a field that does not parse raises.
bool AnyNegative(std::initializer_list<const QLineEdit*> fields);
// Appends the characters of value to the edit's text one at a time; each is a change of the edit.
void AppendCharByChar(QLineEdit* edit, const QString& value);

} // namespace common
