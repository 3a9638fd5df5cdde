#include "common/TextLines.h"

namespace common {

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

std::string_view FirstLine(std::string_view text)
{
    // A search for each line end on its own: a catalogue is one long line, which find_first_of
    // would test character by character against both.
    const std::string_view upToLineFeed = text.substr(0, text.find('\n'));
    return upToLineFeed.substr(0, upToLineFeed.find('\r'));
}

} // namespace common
