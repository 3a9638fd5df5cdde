/*
 * Cuts the picture list's text into entry lines, stopping at the end line, and cuts an entry line
 * into caption, file name and width as views into the line it is given.
 */
#include "viewer/PictureList.h"

#include "common/TextLines.h"

namespace viewer {

PictureList SplitPictureList(std::string_view text)
{
    PictureList list;
    for (std::string_view line : common::SplitLines(text)) {
        if (line == kPictureListEnd) {
            list.complete = true;
            break;
        }
        if (line.find('$') != std::string_view::npos)
            list.entries.push_back(line);
    }
    return list;
}

std::string_view EntryCaption(std::string_view line)
{
    return line.substr(0, line.find('$'));
}

std::optional<PictureListEntry> SplitEntry(std::string_view line)
{
    const std::size_t first = line.find('$');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = line.find('$', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    // For "M 31$m31.jpg$180", first is 4 and second is 12, giving "M 31", "m31.jpg" and "180".
    return PictureListEntry{line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
}

} // namespace viewer
