/*
 * Works on line views that point into the caller's text, so nothing is copied until the rewrite
 * builds its output string.
 */
#include "settings/SettingsFormat.h"

namespace settings {

std::optional<SettingsLine> FindSettingsLine(const std::vector<std::string_view>& lines, std::string_view key,
                                             std::size_t from)
{
    for (std::size_t i = from; i < lines.size(); ++i) {
        // A plain prefix match: "Rezim" without its colon never matches the key "Rezim:".
        if (lines[i].starts_with(key))
            return SettingsLine{lines[i], i};
    }
    return std::nullopt;
}

std::optional<std::string> ReplaceModeLineText(std::string_view text, std::string_view modeLine)
{
    const std::vector<std::string_view> lines = common::SplitLines(text);
    const auto old = FindSettingsLine(lines, kModeKey);
    if (!old)
        return std::nullopt;

    std::string out;
    // Two extra line ends cover the empty line that may be added after the new mode line.
    out.reserve(text.size() + modeLine.size() + 2 * kLineEnd.size());
    for (std::size_t i = 0; i < old->index; ++i) {
        out += lines[i];
        out += kLineEnd;
    }
    out += modeLine;
    out += kLineEnd;

    std::vector<std::string_view> rest(lines.begin() + static_cast<std::ptrdiff_t>(old->index) + 1, lines.end());
    if (rest.empty())
        rest.emplace_back(); // the line after the old mode line is always taken, even past the end
    for (std::string_view line : rest) {
        out += line;
        // For the lines "Rezim:1", "x", ";", "junk", the output ends with "x\r\n;" and "junk" is
        // dropped.
        if (line == kEndMarker)
            return out;
        out += kLineEnd;
    }
    return out;
}

} // namespace settings
