#pragma once
// config.ini at the level of its bytes: the key rule and the rewrite of the mode line, on the
// programs' text lines. Plain standard C++ without files or Qt, so that every rule can be
// tested and fuzzed on any input. The file-reading operations of SettingsFile.h are built on it.
#include "common/TextLines.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

inline constexpr std::string_view kLineEnd = "\r\n";

// The keys of config.ini, each directly followed by its value.
inline constexpr std::string_view kModeKey = "Rezim:";
inline constexpr std::string_view kSwitchKey = "Prepinac:";
inline constexpr std::string_view kCalculatorKey = "Kalkulacka:";
inline constexpr std::string_view kUpdateKey = "Aktualizace:";
inline constexpr std::string_view kEndMarker = ";";

// A line of config.ini found for a key, with its place in the file.
struct SettingsLine {
    std::string_view text; // the whole line, without its line end
    std::size_t index = 0; // 0 for the first line
};

// The key rule: the first line from index `from` on whose first key.size() characters equal
// the key exactly (case included, nothing trimmed; a shorter line never matches). nullopt
// when the lines end before such a line.
std::optional<SettingsLine> FindSettingsLine(const std::vector<std::string_view>& lines, std::string_view key,
                                             std::size_t from = 0);

// The text of config.ini with its mode line (the first line beginning with "Rezim:") replaced
// by modeLine: the lines before it, the new mode line, then the lines after it up to the first
// line that is exactly ";", which ends the text without a line end (lines after it are
// dropped). Every other line ends with CR LF. When the old mode line is the last line, one
// empty line follows the new one. No limit on the number or length of lines: apart from the
// mode line and its line ends, the text comes through whole. nullopt when no line begins with
// "Rezim:".
std::optional<std::string> ReplaceModeLineText(std::string_view text, std::string_view modeLine);

} // namespace settings
