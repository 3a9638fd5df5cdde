/*
 * Finds one graph's line among the definition file's bytes and splits it into the twelve texts.
 * The parse stops at the first empty line and takes the first line that begins with the index
 * digit. Fields are cut from offset 2, after the digit and its separator. ReadGraphDefinition only
 * reads the file and hands its bytes to the parse.
 */
#include "dialogs/GraphDefinition.h"

#include "common/TextLines.h"
#include "platform/Files.h"

#include <array>
#include <string>

namespace morvane {

std::optional<GraphDefinition> ParseGraphDefinition(std::string_view bytes, int index)
{
    // Indices 0 … 9 map to '0' … '9', so index 2 looks for a line starting with '2'.
    const char wanted = static_cast<char>('0' + index);
    std::string_view line;
    bool found = false;
    for (const std::string_view candidate : common::SplitLines(bytes)) {
        if (candidate.empty())
            return std::nullopt;
        if (candidate.front() == wanted) {
            line = candidate;
            found = true;
            break;
        }
    }
    if (!found || line.size() < 2)
        return std::nullopt;

    std::array<QString, 12> fields;
    // Offset 2 skips the index digit and the separator character after it, whatever that character
    // is.
    std::size_t pos = 2;
    for (QString& field : fields) {
        if (pos >= line.size())
            return std::nullopt;
        // The first character always belongs to the field, even a "#".
        const std::size_t end = line.find('#', pos + 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        field = platform::FromCp1250(line.substr(pos, end - pos));
        // The next field starts just after this "#".
        pos = end + 1;
    }
    return GraphDefinition{fields[0], fields[1], fields[2], fields[3], fields[4],  fields[5],
                           fields[6], fields[7], fields[8], fields[9], fields[10], fields[11]};
}

std::optional<GraphDefinition> ReadGraphDefinition(int index)
{
    const std::optional<std::string> bytes = platform::ReadFileBytes(kGraphDefinitionFile);
    return bytes ? ParseGraphDefinition(*bytes, index) : std::nullopt;
}

} // namespace morvane
