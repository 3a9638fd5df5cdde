// The catalogue files through the program's file layer, with the catalogue editor's rewrites:
// any bytes read as the lists and look-ups read them; records built from the input are added,
// saved under a new name and deleted as the editor does it, and the file then holds exactly
// the records that should remain, in order, each read back with its values.
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueFormat.h"
#include "platform/Files.h"
#include "support/FuzzSupport.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzzsupport::Check;

using catalogue::CatalogueFile;
using catalogue::CatalogueKind;
using catalogue::CatalogueRecord;

// Bytes that may stand in a name or a value: no "#", "$" or line end.
std::string Plain(std::string_view bytes)
{
    std::string out;
    for (char c : bytes)
        if (c != '#' && c != '$' && c != '\r' && c != '\n')
            out += c;
    return out;
}

// The file as the editor and the windows read it: the names of the lists, and the look-up of
// every name (the first few) as the format reads it.
void CheckReads(CatalogueKind kind, std::string_view bytes)
{
    const std::string_view file = catalogue::CatalogueFileName(kind);
    Check(platform::WriteFileBytes(file, bytes));
    const CatalogueFile format(bytes);
    const auto names = format.Names();
    const QStringList listed = catalogue::ReadCatalogueNames(kind);
    Check(listed.size() == static_cast<qsizetype>(names.size()));
    for (std::size_t i = 0; i < names.size() && i < 8; ++i) {
        Check(listed[static_cast<qsizetype>(i)] == platform::FromCp1250(names[i]));
        const auto values = format.Values(names[i], kind);
        const catalogue::CatalogueLookup lookup =
            catalogue::ReadCatalogueRecord(kind, listed[static_cast<qsizetype>(i)]);
        // A name whose bytes do not come back through the code page is not looked up by its own bytes.
        if (platform::ToCp1250(listed[static_cast<qsizetype>(i)]) != names[i])
            continue;
        Check(lookup.found() == values.has_value());
        if (values) {
            Check(lookup.values.size() == static_cast<qsizetype>(values->size()));
            for (std::size_t v = 0; v < values->size(); ++v)
                Check(lookup.values[static_cast<qsizetype>(v)] == platform::FromCp1250((*values)[v]));
        }
    }

    // The rewrites on any bytes: what stays is the first line only, without the record.
    const std::string_view line = format.line();
    for (std::size_t i = 0; i < names.size() && i < 4; ++i) {
        const std::string without = catalogue::WithoutRecord(bytes, names[i], kind);
        const bool keyed = line.find("#name=" + std::string(names[i]) + "$") != std::string_view::npos;
        Check(keyed ? without.size() + 7 + names[i].size() <= line.size() : without == line);
        Check(without.find_first_of("\r\n") == std::string::npos);
    }
    const std::string added = catalogue::WithRecordAdded(bytes, "#name=N$");
    Check(added.size() == bytes.size() + 8 && CatalogueFile(added).line().ends_with("#name=N$"));
    Check(CatalogueFile(added).Names().size() == names.size() + 1);
}

std::string Concatenated(CatalogueKind kind, const std::vector<CatalogueRecord>& records)
{
    std::string text;
    for (const CatalogueRecord& r : records)
        text += catalogue::FormatRecord(kind, r);
    return text;
}

// The file after a rewrite holds exactly these records: the lists show their names in order and
// the look-up of each name that no record before it has gives its values.
void CheckHolds(CatalogueKind kind, const std::vector<CatalogueRecord>& records, std::string_view tail)
{
    const std::string_view file = catalogue::CatalogueFileName(kind);
    const std::optional<std::string> bytes = platform::ReadFileBytes(file);
    Check(bytes && *bytes == Concatenated(kind, records) + std::string(tail));
    const QStringList listed = catalogue::ReadCatalogueNames(kind);
    Check(listed.size() == static_cast<qsizetype>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        Check(listed[static_cast<qsizetype>(i)] == platform::FromCp1250(records[i].name));
        const bool first = std::none_of(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(i),
                                        [&](const CatalogueRecord& r) { return r.name == records[i].name; });
        const auto values = CatalogueFile(*bytes).Values(records[i].name, kind);
        Check(values.has_value());
        if (first)
            for (std::size_t v = 0; v < records[i].values.size(); ++v)
                Check((*values)[v] == records[i].values[v]);
    }
}

// The input as records of one kind: the first byte picks the kind and the record the editor
// works on, the pieces between the bytes 0x1F are the names and values, and what follows a
// byte 0x1E stands behind a line break.
void CheckRewrites(std::string_view bytes)
{
    if (bytes.size() < 2)
        return;
    const CatalogueKind kind =
        catalogue::kCatalogueKinds[static_cast<unsigned char>(bytes[0]) % catalogue::kCatalogueKinds.size()];
    const std::size_t fields = catalogue::KindInfo(kind).fieldCount;
    std::string_view rest = bytes.substr(2);
    std::string tail;
    if (const std::size_t cut = rest.find('\x1E'); cut != std::string_view::npos) {
        tail = "\r\n" + std::string(rest.substr(cut + 1));
        rest = rest.substr(0, cut);
    }
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t cut = rest.find('\x1F');
        pieces.push_back(Plain(rest.substr(0, cut)));
        if (cut == std::string_view::npos)
            break;
        rest = rest.substr(cut + 1);
    }
    std::vector<CatalogueRecord> records;
    for (std::size_t at = 0; at + fields < pieces.size() && records.size() < 32; at += fields + 1) {
        if (pieces[at].empty())
            continue; // the editor stores no empty name
        records.push_back(CatalogueRecord{pieces[at],
                                          {pieces.begin() + static_cast<std::ptrdiff_t>(at + 1),
                                           pieces.begin() + static_cast<std::ptrdiff_t>(at + 1 + fields)}});
    }
    if (records.empty())
        return;
    const std::string_view file = catalogue::CatalogueFileName(kind);
    const std::string original = Concatenated(kind, records) + tail;
    const std::size_t chosen = static_cast<unsigned char>(bytes[1]) % records.size();
    // The editor's record as its fields give it: the chosen record's values under a new name.
    CatalogueRecord renamed{records[chosen].name + "~", records[chosen].values};
    const QString name = platform::FromCp1250(renamed.name);
    QStringList values;
    for (const std::string& v : renamed.values)
        values.append(platform::FromCp1250(v));
    const std::string editorRecord = catalogue::CatalogueRecordText(kind, name, values);
    renamed = CatalogueRecord{platform::ToCp1250(name), {}};
    for (const QString& v : values)
        renamed.values.push_back(platform::ToCp1250(v));

    // The first record of the chosen name goes; the others keep their order.
    std::vector<CatalogueRecord> others = records;
    const auto first = std::find_if(others.begin(), others.end(),
                                    [&](const CatalogueRecord& r) { return r.name == records[chosen].name; });
    others.erase(first);

    // "Smazat záznam": the rest of the first line.
    Check(platform::WriteFileBytes(file, original));
    Check(platform::WriteFileBytes(
        file, catalogue::WithoutRecord(*platform::ReadFileBytes(file), records[chosen].name, kind)));
    CheckHolds(kind, others, "");

    // "Uložit" of an edited record: removed and appended at the end with its new name.
    Check(platform::WriteFileBytes(file, original));
    Check(platform::WriteFileBytes(
        file, catalogue::WithRecordAdded(
                  catalogue::WithoutRecord(*platform::ReadFileBytes(file), records[chosen].name, kind), editorRecord)));
    std::vector<CatalogueRecord> saved = others;
    saved.push_back(renamed);
    CheckHolds(kind, saved, "");

    // "Uložit" of a new record: appended at the end of the first line; a line break stays behind it.
    Check(platform::WriteFileBytes(file, original));
    Check(platform::WriteFileBytes(file, catalogue::WithRecordAdded(*platform::ReadFileBytes(file), editorRecord)));
    std::vector<CatalogueRecord> added = records;
    added.push_back(renamed);
    CheckHolds(kind, added, tail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::EnterScratchFolder();
    static const bool folder = std::filesystem::create_directories("data") || std::filesystem::is_directory("data");
    Check(folder);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CatalogueKind kind = catalogue::kCatalogueKinds[size % catalogue::kCatalogueKinds.size()];
    CheckReads(kind, bytes);
    CheckRewrites(bytes);
    return 0;
}
