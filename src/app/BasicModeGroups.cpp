// What the basic-mode window's result groups share, and the key handlers of their fields.
#include "app/BasicModeGroups.h"

#include "app/BasicModeWindow.h"
#include "dialogs/DialogControls.h"
#include "optics/Optics.h"
#include "platform/Messages.h"

#include <QComboBox>
#include <QLineEdit>

namespace morvane {

namespace basicmode {

namespace {

// Empties the field, then appends the value's characters one by one; every character runs
// the field's change handler.
void PutCharByChar(QLineEdit* edit, const QString& value)
{
    QString text = edit->text();
    for (const QChar c : value) {
        text += c;
        edit->setText(text);
    }
}

} // namespace

QString OpticsText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ResetFields(std::initializer_list<QLineEdit*> fields)
{
    for (QLineEdit* field : fields)
        field->setText(QStringLiteral("0"));
}

bool AnyNegative(std::initializer_list<const QLineEdit*> fields)
{
    bool negative = false;
    for (const QLineEdit* field : fields)
        negative = dialogs::FieldValue(field) < 0 || negative;
    return negative;
}

void LookUp(const QComboBox* list, catalogue::CatalogueKind kind, std::initializer_list<QLineEdit*> fields,
            PutMode mode)
{
    for (QLineEdit* field : fields)
        field->setText(QString());
    const catalogue::CatalogueLookup record =
        catalogue::ReadCatalogueRecord(catalogue::CatalogueFileName(kind), list->currentText(), kind);
    if (!record.found()) {
        platform::ShowMessage(catalogue::LookupErrorMessage(kind));
        return;
    }
    int i = 0;
    for (QLineEdit* field : fields) {
        const QString value = i < record.values.size() ? record.values[i] : QString();
        ++i;
        if (mode == PutMode::CharByChar)
            PutCharByChar(field, value);
        else
            field->setText(value);
    }
}

} // namespace basicmode

bool TForm1::DdalEditKeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

bool TForm1::D1KeyPress(char32_t key)
{
    return optics::SignedKeyFilter(key);
}

bool TForm1::D2KeyPress(char32_t key)
{
    return optics::DigitsKeyFilter(key);
}

} // namespace morvane
