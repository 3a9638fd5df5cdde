#pragma once
// What the basic-mode window's result groups share: the catalogue look-ups into their fields,
// the resets, the negative guard and the optics module's texts as captions. Used by the
// window's own files only.
#include "catalogue/Catalogue.h"

#include <QString>

#include <initializer_list>
#include <string_view>

class QComboBox;
class QLineEdit;

namespace morvane::basicmode {

// A text of the optics module as a caption.
QString OpticsText(std::string_view text);

// A group's reset: each field in turn becomes "0", and each change recomputes the group.
void ResetFields(std::initializer_list<QLineEdit*> fields);

// True when one of the fields holds a negative number; a field that does not parse raises.
bool AnyNegative(std::initializer_list<const QLineEdit*> fields);

// A look-up of a list: empties the fields, reads the record of the list's current entry and
// puts its first values into the fields, each at once or one character at a time.
// A record that cannot be read leaves the fields empty and shows the catalogue message.
enum class PutMode { AtOnce, CharByChar };
void LookUp(const QComboBox* list, catalogue::CatalogueKind kind, std::initializer_list<QLineEdit*> fields,
            PutMode mode);

} // namespace morvane::basicmode
