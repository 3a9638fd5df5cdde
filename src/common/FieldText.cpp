#include "common/FieldText.h"

#include "optics/Numbers.h"
#include "optics/Texts.h"

#include <QLineEdit>

namespace common {

std::u16string_view U16(const QString& text)
{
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
    for (const QLineEdit* field : fields)
        negative = FieldValue(field) < 0 || negative;
    return negative;
}

void AppendCharByChar(QLineEdit* edit, const QString& value)
{
    for (const QChar c : value)
        edit->setText(edit->text() + c);
}

} // namespace common
