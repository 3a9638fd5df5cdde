#pragma once
// "version.txt", the version file of the update server, as Windows-1250 text lines:
//   1  the available version, e.g. 1.5 (its first and third characters are the digits)
//   2  the size of the update in megabytes, free text
//   3  a decimal integer (not used)
//   4… one record per updatable file: FileName "#" TargetFolder ";" Size "$" Description
//   ;  alone, ends the list
// Plain functions on the file's bytes, so that every rule can be tested and fuzzed.
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace wizard {

struct UpdateFileEntry {
    QString fileName;      // a plain name, e.g. Morvane.exe
    QString targetFolder;  // empty or a folder inside the program folder, e.g. data\ (no check of the end)
    std::int32_t size = 0; // the file's share of the whole download, any unit
    QString description;   // at most kMaxDescription characters
};

inline constexpr std::size_t kMaxUpdateFiles = 100;
inline constexpr int kMaxDescription = 100;

// One record line split at the first "#", the first ";" after it and the first "$" after that.
// nullopt when the line is no record: a separator is missing, the size is no signed 32-bit
// decimal integer, or the file would not stay in the program folder (see StaysInProgramFolder).
// The description is cut to kMaxDescription characters.
std::optional<UpdateFileEntry> ParseUpdateFileEntry(std::string_view line);

// Whether folder + name is a file inside the current folder. The name from the server must be
// a plain file name: no "\" or "/", not "." or "..". The folder must be relative (it begins
// with neither "\" nor "/") and hold no ".." component; neither holds a drive or another ":",
// nor a control character.
bool StaysInProgramFolder(const QString& folder, const QString& name);

// How far a reading of the version file got.
struct VersionFileReading {
    int headerLines = 0;                  // 0 to 3: how many of the three header lines were read
    QString versionLine;                  // line 1 (empty when there is none)
    QString sizeLine;                     // line 2
    std::vector<UpdateFileEntry> records; // in file order, the first kMaxUpdateFiles
    bool complete = false;                // the line ";" ended the list
};

// Reads the header and the records up to the line ";". Lines end at CR LF, LF or a lone CR.
// The reading stops at the first line that breaks the layout (a missing header line, a line 3
// that is no integer, a line that is no record, the end of the text before ";"); what was read
// before it is kept. Records after the hundredth are checked but not kept.
VersionFileReading ReadVersionText(std::string_view bytes);

// The records of the last reading of the version file (step 2), read by the file choice.
extern std::vector<UpdateFileEntry> UpdateFileList;
// Set when the installed version is the newest; nothing clears it during a run.
extern bool HasNewestVersion;

} // namespace wizard
