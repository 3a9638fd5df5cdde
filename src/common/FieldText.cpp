/*
 * Bridges Qt input fields and labels to the optics module. Field texts become numbers, numbers and
 * angles become texts, and optics' UTF-8 captions become QStrings. The result helpers write a bare
 * caption first and fill in the value only when the computation completes. The declination helper
 * decides whether a result is shown at all, or whether a pole text or the range message replaces
 * it.
 */
#include "common/FieldText.h"

#include "optics/Errors.h"
#include "optics/Formulas.h"
#include "optics/Numbers.h"
#include "optics/Texts.h"

#include "platform/Messages.h"

#include <QLabel>
#include <QLineEdit>

namespace common {

std::u16string_view U16(const QString& text)
{
    // QString already holds UTF-16, so the view points into its own buffer; size() counts code
    // units, not characters.
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString OpticsText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

double FieldValue(const QLineEdit* edit)
{
    return optics::ParseNumber(U16(edit->text()));
}

QString NumberText(double value)
{
    return QString::fromStdString(optics::FormatNumber(value));
}

QString AngleText(double degrees)
{
    return QString::fromStdString(optics::FormatAngleDms(degrees));
}

bool AnyNegative(std::initializer_list<const QLineEdit*> fields)
{
    bool negative = false;
    // FieldValue runs before the OR, so every field is parsed even after a negative is found; a
    // later field that does not parse still raises.
    for (const QLineEdit* field : fields)
        negative = FieldValue(field) < 0 || negative;
    return negative;
}

void AppendCharByChar(QLineEdit* edit, const QString& value)
{
    // Each character is a separate setText, so the edit's change handler runs once per character;
    // appending "12" to "3" shows "31" and then "312".
    for (const QChar c : value)
        edit->setText(edit->text() + c);
}

bool UsableDeclination(const optics::Declination& declination, QLabel* label, const QString& poleText)
{
    // Pole writes its text on the label and shows no message; OutOfRange shows the message box and
    // leaves the label untouched.
    switch (declination.verdict) {
    case optics::DeclinationVerdict::Usable:
        return true;
    case optics::DeclinationVerdict::Pole:
        label->setText(poleText);
        return false;
    case optics::DeclinationVerdict::OutOfRange:
        platform::ShowMessage(OpticsText(optics::kDeclinationRangeMessage));
        return false;
    }
    // Reached only for a verdict value outside the three cases, which counts as unusable.
    return false;
}

void ShowBareExposure(QLabel* time, QLabel* recommendation)
{
    time->setText(OpticsText(optics::kExposureCaption));
    recommendation->setText(OpticsText(optics::kRecommendationCaption));
}

void ShowExposure(QLabel* time, QLabel* recommendation, double hours, optics::ExposureFlavour flavour)
{
    const optics::ExposureText text = optics::FormatExposureText(hours, flavour);
    time->setText(QString::fromStdString(text.time));
    // Without a recommendation the label keeps its previous text, so a caller that wants it blank
    // calls ShowBareExposure first.
    if (text.recommendation)
        recommendation->setText(QString::fromStdString(*text.recommendation));
}

// No negative guard: a negative focal length or time gives a negative length.
void ShowStarTrail(QLabel* label, const QLineEdit* degrees, const QLineEdit* minutes, const QLineEdit* seconds,
                   const QLineEdit* focal, const QLineEdit* time)
{
    // The bare caption goes on first, so a field that does not parse leaves exactly that.
    label->setText(kStarTrailCaption);
    optics::GuardedPassingNoMathError([&] {
        const double d = FieldValue(degrees);
        const double m = FieldValue(minutes);
        const double s = FieldValue(seconds);
        const double f = FieldValue(focal);
        // All five fields are read before the declination is judged, so any field that does not
        // parse ends the block, even at a pole.
        const double t = FieldValue(time);
        const optics::Declination declination = optics::ReadDeclination(d, m, s);
        if (UsableDeclination(declination, label, QStringLiteral("Délka dráhy: 0 mm")))
            label->setText(QStringLiteral("Délka dráhy: ") +
                           NumberText(optics::StarTrailLength(f, t, declination.cosine)) + QStringLiteral(" mm"));
    });
}

} // namespace common
