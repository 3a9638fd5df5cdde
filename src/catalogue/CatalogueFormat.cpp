/*
 * Catalogue bytes are handled here without any file: a table gives each of the six kinds its
 * files, field keys and labels, and FormatRecord builds a record's text. CatalogueFile keeps a
 * view of a file's first line, and Names and Values read it by scanning for "#" and "$".
 * WithoutRecord and WithRecordAdded return new file text for the editor to write back. A
 * CatalogueFile views the bytes it is given, so those bytes must outlive it and its results.
 */
#include "catalogue/CatalogueFormat.h"

#include "common/TextLines.h"

#include <algorithm>

namespace catalogue {
namespace {

constexpr std::string_view kNameKey = "#name=";
constexpr char kRecordStart = '#';
constexpr char kFieldEnd = '$';
// A name begins six characters after its "#": behind the "#name=" of the record.
constexpr std::size_t kNameOffset = kNameKey.size();

// Indexed by the kind's number, so the entries stay in enum order; within each kind all field keys
// have one length, which Values relies on.
constexpr std::array<CatalogueKindInfo, 6> kKinds{{
    {"Dalekohledy",
     "data\\Dalekohledy.dat",
     "data\\dalekohledy.dat",
     2,
     {"D=", "F="},
     {"Průměr objektivu D (mm):", "Ohnisková vzdálenost F (mm):"}},
    {"Okuláry",
     "data\\Okulary.dat",
     "data\\okulary.dat",
     2,
     {"f=", "u="},
     {"Ohnisková vzdálenost f (mm):", "Zorný úhel (°):"}},
    {"Jasnosti objektů", "data\\Jasnosti.dat", "data\\jasnosti.dat", 1, {"j="}, {"Poměrná jasnost:"}},
    {"Rozměry objektů", "data\\Rozmery.dat", "data\\rozmery.dat", 1, {"r="}, {"Rozměr objektu ( ' )"}},
    {"Formáty filmů",
     "data\\Filmy.dat",
     "data\\filmy.dat",
     2,
     {"x=", "y="},
     {"1 - Rozměr filmu (mm):", "2 - Rozměr filmu (mm):"}},
    {"CCD čipy",
     "data\\CCD.dat",
     "data\\CCD.dat",
     4,
     {"x1=", "y1=", "x2=", "y2="},
     {"1 - Rozměr čipu (mm):", "2 - Rozměr čipu (mm):", "1 - Rozlišení čipu (px):", "2 - Rozlišení čipu (px):"}},
}};

} // namespace

const CatalogueKindInfo& KindInfo(CatalogueKind kind)
{
    // at() throws std::out_of_range for a number outside 0 to 5.
    return kKinds.at(static_cast<std::size_t>(kind));
}

bool IsSeparator(char32_t c)
{
    return c == static_cast<char32_t>(kRecordStart) || c == static_cast<char32_t>(kFieldEnd);
}

bool IsNameCharacter(char32_t c)
{
    return !IsSeparator(c) && c != U'\r' && c != U'\n';
}

// For Telescopes, name "A" and values {"80", "900"} give "#name=A$D=80$F=900$"; values beyond the
// kind's fields are ignored, and {"80"} alone gives "#name=A$D=80$F=$".
std::string FormatRecord(CatalogueKind kind, const CatalogueRecord& record)
{
    const CatalogueKindInfo& info = KindInfo(kind);
    std::string text(kNameKey);
    text += record.name;
    text += kFieldEnd;
    for (std::size_t i = 0; i < info.fieldCount; ++i) {
        text += info.keys[i];
        if (i < record.values.size())
            text += record.values[i];
        text += kFieldEnd;
    }
    return text;
}

CatalogueFile::CatalogueFile(std::string_view bytes) : line_(common::FirstLine(bytes)) {}

std::vector<std::string_view> CatalogueFile::Names() const
{
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < line_.size(); ++i) {
        if (line_[i] != kRecordStart)
            continue;
        // Clamped so that a "#" among the last six characters gives an empty name rather than a
        // substr past the end.
        const std::size_t start = std::min(i + kNameOffset, line_.size());
        const std::size_t end = line_.find(kFieldEnd, start);
        names.push_back(line_.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    }
    return names;
}

std::optional<std::vector<std::string_view>> CatalogueFile::Values(std::string_view name, CatalogueKind kind) const
{
    std::string key(kNameKey);
    key += name;
    key += kFieldEnd;
    const std::size_t found = line_.find(key);
    if (found == std::string_view::npos)
        return std::nullopt;

    const CatalogueKindInfo& info = KindInfo(kind);
    const std::size_t keyLength = info.keys[0].size(); // every field key of a kind has one length
    std::vector<std::string_view> values;
    // For "#name=A$D=80$F=900$" and name "A": the 8-byte key starts at 0 and "D=" is 2 long, so
    // start is 10; "80" ends at the "$" at 12, and the next start is 12 + 1 + 2 = 15, giving
    // "900".
    std::size_t start = found + key.size() + keyLength;
    for (std::size_t i = 0; i < info.fieldCount; ++i) {
        // A line that ends early still gives one value per field, with empty ones past its end.
        if (start >= line_.size()) {
            values.emplace_back();
            continue;
        }
        const std::size_t end = line_.find(kFieldEnd, start);
        if (end == std::string_view::npos) {
            values.push_back(line_.substr(start));
            start = line_.size();
        } else {
            values.push_back(line_.substr(start, end - start));
            start = end + 1 + keyLength;
        }
    }
    return values;
}

std::string WithoutRecord(std::string_view bytes, std::string_view name, CatalogueKind kind)
{
    const std::string_view line = CatalogueFile(bytes).line();
    std::string key(kNameKey);
    key += name;
    key += kFieldEnd;
    const std::size_t start = line.find(key);
    if (start == std::string_view::npos)
        return std::string(line);
    // The record ends with the "$" of its name and one "$" for each field.
    std::size_t end = start;
    // For Telescopes three "$" are passed (name, D and F), so "#name=A$D=80$F=900$" is cut whole.
    for (std::size_t left = 1 + KindInfo(kind).fieldCount; left > 0; --left) {
        const std::size_t mark = line.find(kFieldEnd, end);
        if (mark == std::string_view::npos) {
            end = line.size();
            break;
        }
        end = mark + 1;
    }
    std::string text(line.substr(0, start));
    text += line.substr(end);
    return text;
}

std::string WithRecordAdded(std::string_view bytes, std::string_view record)
{
    const std::string_view line = CatalogueFile(bytes).line();
    std::string text(line);
    text += record;
    // Restores the line break and everything behind it: "X\r\nY" with record R becomes "XR\r\nY".
    text += bytes.substr(line.size());
    return text;
}

} // namespace catalogue
