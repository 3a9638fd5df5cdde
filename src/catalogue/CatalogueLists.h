#pragma once
// The equipment lists of the windows: filled with a catalogue's record names, and the look-up
// that puts the chosen record's values into the window's edits.
#include "catalogue/CatalogueFormat.h"

#include <initializer_list>

class QLineEdit;

namespace platform {
class ComboBox;
}

namespace catalogue {

// Gives every list the record names of the kind's catalogue (read and sorted once), each then on
// its first entry; its drop-down shows every entry as wide as it is shown. A catalogue that
// cannot be read raises platform::InOutError before any list changes.
void FillLists(CatalogueKind kind, std::initializer_list<platform::ComboBox*> lists);

// How a look-up puts the record's values into its edits.
enum class Entry {
    AtOnce,     // each edit set once after the read; after a failure to what was read (nothing)
    CharByChar, // each value appended one character at a time, as the read goes
};
// Whether the look-up empties its edits before it reads.
enum class Clearing { EmptyFirst, Keep };

// A catalogue look-up: reads the record named by the list's current entry from the kind's
// catalogue and puts its field values, in stored order, into the edits (nullptr steps over a
// field). A file that cannot be read or a name that is not found shows the kind's catalogue
// message in a plain box.
void LookUp(const platform::ComboBox* list, CatalogueKind kind, std::initializer_list<QLineEdit*> edits, Entry entry,
            Clearing clearing = Clearing::EmptyFirst);

} // namespace catalogue
