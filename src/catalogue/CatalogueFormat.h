#pragma once
// The equipment catalogues at the level of their bytes: the six kinds with their files and
// fields, the record layout, the two reads and the editor's two rewrites. Plain standard C++ without files or Qt, so
// that the rules can be tested and fuzzed on any input; Catalogue.h reads the files with them.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// The six catalogues, in the order of the catalogue editor's tabs (the tab index is the number).
enum class CatalogueKind {
    Telescopes = 0,
    Eyepieces = 1,
    ObjectBrightness = 2,
    ObjectSizes = 3,
    FilmFormats = 4,
    CcdChips = 5,
};

inline constexpr std::array<CatalogueKind, 6> kCatalogueKinds{
    CatalogueKind::Telescopes,  CatalogueKind::Eyepieces,   CatalogueKind::ObjectBrightness,
    CatalogueKind::ObjectSizes, CatalogueKind::FilmFormats, CatalogueKind::CcdChips};

inline constexpr std::size_t kMaxFields = 4;

// What a kind is: its editor tab, its file and its fields in stored order. Texts are UTF-8.
struct CatalogueKindInfo {
    std::string_view tabCaption;                   // "Dalekohledy"
    std::string_view file;                         // the catalogue's file: "data\Dalekohledy.dat"
    std::string_view lookupFile;                   // the file as the look-ups' message names it: "data\dalekohledy.dat"
    std::size_t fieldCount;                        // 1, 2 or 4
    std::array<std::string_view, kMaxFields> keys; // "D=", "F=" (three characters for CCD chips)
    std::array<std::string_view, kMaxFields> labels; // the editor's labels of the fields
};

const CatalogueKindInfo& KindInfo(CatalogueKind kind);

// The editor's label of a record's name.
inline constexpr std::string_view kNameLabel = "Název:";

// The name rule of a record: a name holds neither separator, "#" (opens a record) nor "$" (ends
// the name and every field), and no line end (every reader stops at the first).
bool IsSeparator(char32_t c);
bool IsNameCharacter(char32_t c);

// CatalogueRecord: "#name=" + name + "$", then for each field its key, its value and "$".
struct CatalogueRecord {
    std::string name;                // without "#", "$" or a line end
    std::vector<std::string> values; // in stored order, one per field of the kind
};

// The record as the file stores it. Fields missing from values are written empty.
std::string FormatRecord(CatalogueKind kind, const CatalogueRecord& record);

// CatalogueFile: a catalogue's first line (up to its first CR or LF), which is all any reader
// sees: the records one after another, each opened by "#". Keeps a view into the bytes given.
class CatalogueFile {
public:
    explicit CatalogueFile(std::string_view bytes);

    std::string_view line() const { return line_; }

    // The record names in file order, duplicates kept: at every "#" the six characters from it
    // on (the "#name=", whatever they hold) are skipped and the name runs from the next one up
    // to the next "$" or the line's end.
    std::vector<std::string_view> Names() const;

    // The field values of the first record whose key "#name=" + name + "$" occurs in the line,
    // taken by position: the first value begins after the key and the first field key, every
    // further one after the "$" that ends the one before and the next field key; each runs up
    // to the next "$", at most to the end of the line (empty when it begins beyond it).
    // nullopt when no record has the name.
    std::optional<std::vector<std::string_view>> Values(std::string_view name, CatalogueKind kind) const;

private:
    std::string_view line_;
};

// The text of a catalogue file after the editor has cut a record from it: the file's first line
// without the first record whose key "#name=" + name + "$" occurs in it, the record running from
// its "#" up to and including the (1 + fields)-th "$" from there, or to the line's end when fewer
// follow. Whatever stood behind the first line break is dropped; a missing key removes nothing.
// name is in the file's bytes.
std::string WithoutRecord(std::string_view bytes, std::string_view name, CatalogueKind kind);

// The text of a catalogue file with record added at the end of its first line, so that every
// reader sees it; anything behind the first line break is kept behind it.
std::string WithRecordAdded(std::string_view bytes, std::string_view record);

} // namespace catalogue
