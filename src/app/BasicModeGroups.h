#pragma once
// What the basic-mode window's result groups share: the catalogue look-ups into their fields,
// the resets and the telescope group's result lines. Used by the window's own files only.
#include "catalogue/CatalogueLists.h"

#include <QString>

#include <initializer_list>

class QLineEdit;

namespace morvane::basicmode {

// A group's reset: each field in turn becomes "0", and each change recomputes the group.
void ResetFields(std::initializer_list<QLineEdit*> fields);

// The look-up of a list in the catalogue of its kind.
using catalogue::LookUp;

// The telescope group's result lines, top to bottom.
enum class TelescopeLine {
    FocalRatio,
    Magnification,
    ResolvingPower,
    TrueField,
    ExitPupil,
    LargestUsefulMagnification,
    SmallestUsefulMagnification,
    TheoreticalMagnitude,
    PracticalMagnitude,
    LunarDetail,
};
inline constexpr int kTelescopeLines = 10;
// A line's caption, as the label shows it before the first change ("Zvětšení:").
QString Caption(TelescopeLine line);
// The line while nothing is computed ("Zvětšení: 0x").
QString ZeroText(TelescopeLine line);
// The line with a computed value, followed by its unit ("Zvětšení: 40x").
QString ResultText(TelescopeLine line, const QString& value);

} // namespace morvane::basicmode
