#pragma once
// Checks that hold for every window of both programs: a tidy layout at the default font, and
// key filters that pass exactly their characters.
#include <QList>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace platform {
class Form;
}

namespace testsupport {

// Every visible text whole (labels, group captions, tabs), every
// control inside its group and the client area, no two groups of one parent overlapping, no
// caption under an input, and each caption ending before the field it names on its line.
// state names the window's state in the failures.
void ExpectTidy(const platform::Form& window, const std::string& state = {});
// Every visible drop-down list is wide enough for its widest entry.
void ExpectWholeEntries(const platform::Form& window);
// Every visible button with a text has at least the size it asks for.
void ExpectWholeButtons(const platform::Form& window);

// The characters a typist might try in a number field.
inline const QString kProbeKeys = QStringLiteral("0123456789,-.+eE a/x");

enum class KeyFilter {
    Numeric,       // digits and the comma
    SignedNumeric, // digits, the comma and "-"
    Signed,        // digits and "-"
    Digits,        // digits only
    None,          // every character
};

// The characters of kProbeKeys that a filter lets through, in their order.
QString PassingKeys(KeyFilter filter);
// The characters of kProbeKeys that go into the field when typed one at a time into it empty.
QString TypedKeys(QLineEdit* field);

using FilteredFields = std::vector<std::pair<QLineEdit*, KeyFilter>>;
// Each field passes exactly the characters of its filter, and backspace, typed one at a time.
void ExpectKeyFilters(const FilteredFields& fields);
// The line edits of the window that the user types into as fields: not the edit of an editable
// list or of a spin box, which is that control's business.
QList<QLineEdit*> TypedFields(const QWidget& window);
// Every field of the window (TypedFields) has its row in the table.
void ExpectEveryFieldListed(const QWidget& window, const FilteredFields& fields);

} // namespace testsupport
