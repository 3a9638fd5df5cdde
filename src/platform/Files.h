#pragma once
// Files of the program folder: paths as the program spells them ("data\Dalekohledy.dat"),
// matched without regard to case per component, and Windows-1250 text.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class QString;

namespace platform {

// A file operation that failed, with the text the error box shows.
class InOutError : public std::runtime_error {
public:
    InOutError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// The path of a file on disk for a relative or absolute path written with '\' or '/'.
// Each existing component is matched without regard to case; the rest is kept as written.
std::string ResolvePath(std::string_view path);

bool FileExists(std::string_view path);
bool DeleteFile(std::string_view path);
bool RenameFile(std::string_view from, std::string_view to);

// The whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(std::string_view path);
// The same, raising InOutError when it fails, with the platform's text: the path as the caller
// spelt it and the cause (not found, no permission, a folder, no regular file, too large).
// Only a regular file of at most 64 MiB is read: a named pipe, a device or a folder (also behind a link) is refused
// at once, without waiting for a writer, and so is a larger file.
std::string ReadFileBytesOrThrow(std::string_view path);
// Writes the bytes to a new file of a name of its own beside the target (created exclusively,
// never through a link) and moves it into place, so that a failure half-way leaves the old file
// as it was and two programs saving at once never share a new file. A target that is a symbolic
// link is written through to the file it names; the replaced file keeps its mode. False when
// anything fails, and for a target that is read-only or no regular file (left as it is).
bool WriteFileBytes(std::string_view path, std::string_view bytes);

// Windows-1250 bytes to Unicode and back, one UTF-16 unit for each byte. The five bytes that
// the code page leaves unassigned (0x81, 0x83, 0x88, 0x90, 0x98) read as the C1 controls of
// their numbers and are written back as those bytes, so any bytes survive a round trip.
// A character outside the code page is written as '?'.
QString FromCp1250(std::string_view bytes);
std::string ToCp1250(const QString& text);
// Whether the text is written as Windows-1250 without a character lost.
bool FitsCp1250(const QString& text);

// The folder of the running executable, with a trailing '/'.
std::string ExecutableFolder();

} // namespace platform
