#pragma once
// The two catalogue reads of every window with equipment lists, the catalogue error messages
// and the kinds' texts. A kind's file ("data\Dalekohledy.dat" ...) lies relative to the current
// folder and is matched without regard to case; its text is Windows-1250, converted here without
// a byte lost, so that a name read from the file finds its record again whatever bytes it holds.
//
// Failures: ReadCatalogueNames raises platform::InOutError when the file cannot be read, since
// every list fill leaves that to the platform's error box. ReadCatalogueRecord never raises:
// its result tells a found record from a missing one and from a file that cannot be read, so
// that a look-up can show LookupErrorMessage() and the editor tell the two apart.
#include "catalogue/CatalogueFormat.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace catalogue {

// The record names of the first line of the kind's file, in file order, duplicates kept; an
// empty file gives none. Raises platform::InOutError when the file cannot be opened or read.
QStringList ReadCatalogueNames(CatalogueKind kind);

enum class LookupStatus {
    Found,      // values hold the record's fields
    NotFound,   // no record of that name in the first line
    Unreadable, // the file cannot be opened or read
};

struct CatalogueLookup {
    LookupStatus status = LookupStatus::Unreadable;
    QStringList values; // the kind's fields in stored order when found, else empty
    bool found() const { return status == LookupStatus::Found; }
};

// The field values of the first record of that name (its key "#name=" + name + "$", case
// included) in the kind's file, in stored order, as texts; as many as the kind has fields.
CatalogueLookup ReadCatalogueRecord(CatalogueKind kind, const QString& name);

// The editor's message of a kind: "Chyba při zpracování databázového souboru data\Dalekohledy.dat" ...
QString CatalogueErrorMessage(CatalogueKind kind);
// The look-ups' message of a kind: "Chyba při zpracování databázového souboru data\dalekohledy.dat" ...
QString LookupErrorMessage(CatalogueKind kind);

// The kind's file, its tab caption and the editor's labels of its fields (index from 0).
std::string_view CatalogueFileName(CatalogueKind kind);
QString TabCaption(CatalogueKind kind);
int FieldCount(CatalogueKind kind);
QString FieldLabel(CatalogueKind kind, int field);
QString NameLabel();

// A record in the file's Windows-1250 bytes, as the editor stores it.
std::string CatalogueRecordText(CatalogueKind kind, const QString& name, const QStringList& values);

} // namespace catalogue
