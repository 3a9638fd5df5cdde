/*
 * Fills combo boxes with a catalogue's record names and copies the chosen record's values into
 * edits, both through the reads of Catalogue.h.
 */
#include "catalogue/CatalogueLists.h"

#include "catalogue/Catalogue.h"
#include "common/FieldText.h"
#include "platform/Messages.h"
#include "platform/Widgets.h"

#include <QLineEdit>

namespace catalogue {

void FillLists(CatalogueKind kind, std::initializer_list<platform::ComboBox*> lists)
{
    // The names are read before any list is touched, so a read failure leaves every list as it
    // was.
    platform::SetListEntries(lists, ReadCatalogueNames(kind));
    for (platform::ComboBox* list : lists) {
        list->SetItemIndex(0);
        list->FitDropDownToEntries();
    }
}

void LookUp(const platform::ComboBox* list, CatalogueKind kind, std::initializer_list<QLineEdit*> edits, Entry entry,
            Clearing clearing)
{
    if (clearing == Clearing::EmptyFirst)
        for (QLineEdit* edit : edits)
            if (edit)
                edit->setText(QString());
    const CatalogueLookup record = ReadCatalogueRecord(kind, list->CurrentEntry());
    if (!record.found())
        platform::ShowMessage(LookupErrorMessage(kind));
    // Counted for nullptr edits too, so each edit gets the value at its own position: with
    // {nullptr, e}, e gets the second value.
    qsizetype field = 0;
    for (QLineEdit* edit : edits) {
        const QString value = field < record.values.size() ? record.values[field] : QString();
        ++field;
        if (!edit)
            continue;
        if (entry == Entry::CharByChar)
            common::AppendCharByChar(edit, value);
        else
            edit->setText(value);
    }
}

} // namespace catalogue
