// Any bytes as a catalogue file: the names and the record reads never crash and stay within
// the first line, and a record in the writer's layout reads back as written.
#include "catalogue/CatalogueFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using catalogue::CatalogueFile;
using catalogue::CatalogueKind;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool Within(std::string_view part, std::string_view whole)
{
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

// Bytes that may stand in a name or a value: no "#", "$" or line end.
std::string Plain(std::string_view bytes)
{
    std::string out;
    for (char c : bytes) {
        if (c != '#' && c != '$' && c != '\r' && c != '\n')
            out += c;
    }
    return out;
}

void CheckReads(std::string_view bytes)
{
    const CatalogueFile file(bytes);
    const std::string_view line = file.line();
    Check(line.find_first_of("\r\n") == std::string_view::npos);
    Check(bytes.substr(0, line.size()) == line);

    const auto names = file.Names();
    std::size_t hashes = 0;
    for (char c : line)
        hashes += c == '#';
    Check(names.size() == hashes);
    std::size_t looked = 0;
    for (std::string_view name : names) {
        Check(Within(name, line));
        Check(name.find('$') == std::string_view::npos);
        if (++looked > 16)
            continue;
        for (CatalogueKind kind : catalogue::kCatalogueKinds) {
            const auto values = file.Values(name, kind);
            if (!values)
                continue;
            Check(values->size() == catalogue::KindInfo(kind).fieldCount);
            for (std::string_view value : *values) {
                Check(Within(value, line));
                Check(value.find('$') == std::string_view::npos);
            }
        }
    }
}

// A record built from the input, put in front of the input's own first line.
void CheckRoundTrip(std::string_view bytes)
{
    if (bytes.empty())
        return;
    const auto kind =
        catalogue::kCatalogueKinds[static_cast<unsigned char>(bytes[0]) % catalogue::kCatalogueKinds.size()];
    const std::size_t fields = catalogue::KindInfo(kind).fieldCount;
    const std::string_view rest = bytes.substr(1);
    const std::size_t part = rest.size() / (fields + 2) + 1;
    catalogue::CatalogueRecord record;
    record.name = Plain(rest.substr(0, part));
    for (std::size_t i = 0; i < fields; ++i)
        record.values.push_back(Plain(rest.substr(std::min(rest.size(), (i + 1) * part), part)));

    const std::string text =
        catalogue::FormatRecord(kind, record) + std::string(rest.substr(0, std::min(rest.size(), (fields + 1) * part)));
    const CatalogueFile file(text);
    const auto values = file.Values(record.name, kind);
    Check(values.has_value());
    Check(values->size() == record.values.size());
    for (std::size_t i = 0; i < fields; ++i)
        Check((*values)[i] == record.values[i]);
    const auto names = file.Names();
    Check(!names.empty() && names.front() == record.name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckReads(bytes);
    CheckRoundTrip(bytes);
    return 0;
}
