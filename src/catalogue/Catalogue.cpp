/*
 * Turns the catalogue files, stored in code page 1250, into Qt text for the windows and back:
 * names and records are read through CatalogueFile, and labels and captions come from the per-kind
 * table KindInfo. A record to save is converted back to code page 1250 and then formatted. The two
 * read functions differ on an unreadable file: reading names uses the throwing read, while a
 * record lookup returns its default result.
 */
#include "catalogue/Catalogue.h"

#include "platform/Files.h"

namespace catalogue {
namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "Chyba při zpracování databázového souboru " + file, as the message spells the file.
QString FileErrorMessage(std::string_view file)
{
    return QStringLiteral("Chyba při zpracování databázového souboru ") + FromUtf8(file);
}

} // namespace

QStringList ReadCatalogueNames(CatalogueKind kind)
{
    const std::string bytes = platform::ReadFileBytesOrThrow(CatalogueFileName(kind));
    const CatalogueFile catalogue(bytes);
    // The line is converted at once; each byte is one character of the text, so a name stands
    // at the same place in both.
    const QString line = platform::FromCp1250(catalogue.line());
    const std::vector<std::string_view> found = catalogue.Names();
    QStringList names;
    names.reserve(static_cast<qsizetype>(found.size()));
    for (std::string_view name : found)
        names.append(line.mid(name.data() - catalogue.line().data(), static_cast<qsizetype>(name.size())));
    return names;
}

CatalogueLookup ReadCatalogueRecord(CatalogueKind kind, const QString& name)
{
    CatalogueLookup lookup;
    const auto bytes = platform::ReadFileBytes(CatalogueFileName(kind));
    // An unreadable file leaves the status as default-constructed, which is not NotFound.
    if (!bytes)
        return lookup;
    // The name is converted to code page 1250 so that it matches the file's bytes during the
    // search.
    const auto values = CatalogueFile(*bytes).Values(platform::ToCp1250(name), kind);
    if (!values) {
        lookup.status = LookupStatus::NotFound;
        return lookup;
    }
    lookup.status = LookupStatus::Found;
    // The values are appended in the order the file returns them, each converted separately.
    for (std::string_view value : *values)
        lookup.values.append(platform::FromCp1250(value));
    return lookup;
}

QString CatalogueErrorMessage(CatalogueKind kind)
{
    return FileErrorMessage(KindInfo(kind).file);
}

QString LookupErrorMessage(CatalogueKind kind)
{
    return FileErrorMessage(KindInfo(kind).lookupFile);
}

std::string_view CatalogueFileName(CatalogueKind kind)
{
    return KindInfo(kind).file;
}

QString TabCaption(CatalogueKind kind)
{
    return FromUtf8(KindInfo(kind).tabCaption);
}

int FieldCount(CatalogueKind kind)
{
    return static_cast<int>(KindInfo(kind).fieldCount);
}

QString FieldLabel(CatalogueKind kind, int field)
{
    // at() throws for a field outside the kind's label table; a negative field becomes a huge
    // size_t index and throws as well.
    return FromUtf8(KindInfo(kind).labels.at(static_cast<std::size_t>(field)));
}

QString NameLabel()
{
    return FromUtf8(kNameLabel);
}

std::string CatalogueRecordText(CatalogueKind kind, const QString& name, const QStringList& values)
{
    // The name and the values are converted back to code page 1250 before FormatRecord lays out
    // the record text.
    CatalogueRecord record{platform::ToCp1250(name), {}};
    for (const QString& value : values)
        record.values.push_back(platform::ToCp1250(value));
    return FormatRecord(kind, record);
}

} // namespace catalogue
