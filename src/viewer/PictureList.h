#pragma once
// data/pics.dat, the viewer's list of sky pictures, at the level of its bytes: one entry a line,
// "caption$file name$width in arcseconds", ended by a line ";". Lines without a "$" (empty lines
// too) are no entries. Plain C++ without files or Qt, so the rules can be tested on any input.
#include <optional>
#include <string_view>
#include <vector>

namespace viewer {

inline constexpr std::string_view kPictureListFile = "data/pics.dat";
// The line that ends the list.
inline constexpr std::string_view kPictureListEnd = ";";
// The folder of the sky pictures beside the executable.
inline constexpr std::string_view kPictureFolder = "data/";

struct PictureList {
    std::vector<std::string_view> entries; // the entry lines in file order, without line ends
    bool complete = false;                 // the line ";" was reached
};

// The entry lines up to the line ";" or the end of the text.
PictureList SplitPictureList(std::string_view text);

// What the list shows of an entry line: the text before its first "$".
std::string_view EntryCaption(std::string_view line);

struct PictureListEntry {
    std::string_view caption;
    std::string_view fileName; // between the first and the second "$"
    std::string_view width;    // everything after the second "$"
};
// The fields of an entry line; nullopt for a line with fewer than two "$". A line with more
// than two keeps the rest in its width, which then reads as no whole number.
std::optional<PictureListEntry> SplitEntry(std::string_view line);

} // namespace viewer
