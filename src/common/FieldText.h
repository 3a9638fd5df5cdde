#pragma once
// Field texts, the Qt face of optics: field texts as numbers, numbers and angles as texts, the
// optics module's texts as captions, the declination rule of the results.
#include "optics/Texts.h"

#include <QString>

#include <initializer_list>
#include <string_view>

class QLabel;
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

// Whether a result can be computed for the declination: at a pole the label shows poleText and
// beyond ±90° the range message is shown, both false.
bool UsableDeclination(const optics::Declination& declination, QLabel* label, const QString& poleText);
// The bare captions of an exposure's time and its recommended shutter speed.
void ShowBareExposure(QLabel* time, QLabel* recommendation);
// The exposure in hours as the time text of the flavour and, where one applies, the recommended
// shutter speed; otherwise the recommendation keeps what it holds.
void ShowExposure(QLabel* time, QLabel* recommendation, double hours, optics::ExposureFlavour flavour);

// The bare caption of a star trail's length.
inline const QString kStarTrailCaption = QStringLiteral("Délka dráhy:");
// The star trail's length from the declination fields (degrees, minutes, seconds), the focal
// length and the exposure time on its label; a field that does not parse leaves the bare caption.
void ShowStarTrail(QLabel* label, const QLineEdit* degrees, const QLineEdit* minutes, const QLineEdit* seconds,
                   const QLineEdit* focal, const QLineEdit* time);

} // namespace common
