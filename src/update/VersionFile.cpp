/*
 * Turns the version file's bytes into header text and file records, and defines the globals that
 * step 2 fills and step 3 reads. ReadVersionText splits the bytes into lines and reads three
 * header lines. It then passes each record line to ParseUpdateFileEntry, which splits the line at
 * its separators, parses the size with ParseInteger and rejects any path that StaysInProgramFolder
 * refuses.
 */
#include "update/VersionFile.h"

#include "common/TextLines.h"
#include "platform/Files.h"

#include <charconv>

namespace wizard {

std::vector<UpdateFileEntry> UpdateFileList;
bool HasNewestVersion = false;

namespace {

constexpr std::string_view kEndOfList = ";";

// A signed 32-bit decimal integer, with blanks around it allowed.
std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // from_chars accepts a leading "-" but not a "+", so a single "+" is dropped. For example, "
    // +42 " trims to "+42" and then parses "42" as 42. "+-5" keeps its "+" and fails instead of
    // reading as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A trailing character such as the "x" in "12x" stops end short and fails. Values outside 32
    // bits fail with result_out_of_range, and a blank field fails too.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

bool HasForbiddenCharacter(const QString& text)
{
    for (const QChar c : text)
        if (c == QLatin1Char(':') || c.unicode() < 0x20)
            return true;
    return false;
}

} // namespace

bool StaysInProgramFolder(const QString& folder, const QString& name)
{
    if (HasForbiddenCharacter(folder) || HasForbiddenCharacter(name))
        return false;
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return false;
    if (folder.startsWith(QLatin1Char('\\')) || folder.startsWith(QLatin1Char('/')))
        return false;
    QString component;
    // The appended "\" closes the last component, so a trailing ".." such as "data\.." is caught
    // as well as a leading one such as "..\x". "\" and "/" both count as separators.
    for (const QChar c : folder + QLatin1Char('\\')) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('/')) {
            if (component == QLatin1String(".."))
                return false;
            component.clear();
        } else {
            component += c;
        }
    }
    return true;
}

std::optional<UpdateFileEntry> ParseUpdateFileEntry(std::string_view line)
{
    const std::size_t hash = line.find('#');
    if (hash == std::string_view::npos)
        return std::nullopt;
    // Each search starts after the previous separator, so an earlier ";" belongs to the name. For
    // example, "a;b#d;5$x" gives the name "a;b", the folder "d", the size 5 and the description
    // "x".
    const std::size_t semicolon = line.find(';', hash + 1);
    if (semicolon == std::string_view::npos)
        return std::nullopt;
    const std::size_t dollar = line.find('$', semicolon + 1);
    if (dollar == std::string_view::npos)
        return std::nullopt;
    const auto size = ParseInteger(line.substr(semicolon + 1, dollar - semicolon - 1));
    if (!size)
        return std::nullopt;
    UpdateFileEntry entry;
    entry.fileName = platform::FromCp1250(line.substr(0, hash));
    entry.targetFolder = platform::FromCp1250(line.substr(hash + 1, semicolon - hash - 1));
    if (!StaysInProgramFolder(entry.targetFolder, entry.fileName))
        return std::nullopt;
    entry.size = *size;
    // left() cuts the decoded text, so the limit counts characters, not Windows-1250 bytes.
    entry.description = platform::FromCp1250(line.substr(dollar + 1)).left(kMaxDescription);
    return entry;
}

VersionFileReading ReadVersionText(std::string_view bytes)
{
    VersionFileReading reading;
    const std::vector<std::string_view> lines = common::SplitLines(bytes);
    if (lines.empty())
        return reading;
    reading.versionLine = platform::FromCp1250(lines[0]);
    reading.headerLines = 1;
    if (lines.size() < 2)
        return reading;
    reading.sizeLine = platform::FromCp1250(lines[1]);
    reading.headerLines = 2;
    // A third line that is not an integer stops the reading with headerLines 2, so no records are
    // read.
    if (lines.size() < 3 || !ParseInteger(lines[2]))
        return reading;
    reading.headerLines = 3;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        if (lines[i] == kEndOfList) {
            reading.complete = true;
            break;
        }
        auto entry = ParseUpdateFileEntry(lines[i]);
        if (!entry)
            break;
        // Records past the limit are still parsed, so a bad line after them still ends the
        // reading; they are just not kept.
        if (reading.records.size() < kMaxUpdateFiles)
            reading.records.push_back(std::move(*entry));
    }
    return reading;
}

} // namespace wizard
