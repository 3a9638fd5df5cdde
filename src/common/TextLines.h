#pragma once
// Text lines as both programs read their text files (config.ini, the catalogues, pics.dat,
// grafy.dat, version.txt). Plain standard C++, so that the file formats built on it can be
// tested and fuzzed on any input.
#include <string_view>
#include <vector>

namespace common {

// A line ends at CR LF, at a lone CR or at a lone LF; the last line needs no line end, and a
// line end at the very end of the text starts no further line. An empty text has no lines.
// Every other byte (NUL too) belongs to its line.
std::vector<std::string_view> SplitLines(std::string_view text);

// The first line of a text: everything before its first CR or LF.
std::string_view FirstLine(std::string_view text);

} // namespace common
