#pragma once
// What the basic-mode window's result groups share: the catalogue look-ups into their fields
// and the resets. Used by the window's own files only.
#include "catalogue/CatalogueLists.h"

#include <initializer_list>

class QLineEdit;

namespace morvane::basicmode {

// A group's reset: each field in turn becomes "0", and each change recomputes the group.
void ResetFields(std::initializer_list<QLineEdit*> fields);

// The look-up of a list in the catalogue of its kind.
using catalogue::LookUp;

} // namespace morvane::basicmode
