#pragma once
// Files of the program folder: paths as the program spells them ("data\Dalekohledy.dat"),
// matched without regard to case per component, and Windows-1250 text.
#include "platform/Descriptor.h"

#include <functional>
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

// The file of the path (ResolvePath) opened for reading, without blocking: a named pipe or a
// device does not stop the program on its open. None when it cannot be opened (errno tells why).
Descriptor OpenToRead(std::string_view path);

// The whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(std::string_view path);
// The same, raising InOutError when it fails, with the platform's text: the path as the caller
// spelt it and the cause (not found, no permission, a folder, no regular file, too large).
// Only a regular file of at most 64 MiB is read: a named pipe, a device or a folder (also
// behind a link) is refused at once, without waiting for a writer, and so is a larger file.
std::string ReadFileBytesOrThrow(std::string_view path);
// Writes the bytes to a new file of a name of its own beside the target (created exclusively,
// never through a link) and moves it into place, so that a failure half-way leaves the old file
// as it was and two programs saving at once never share a new file (a NewFile, below, which also
// removes what killed saves of the file left). A target that is a symbolic link is written
// through to the file it names; the replaced file keeps its mode. False when anything fails,
// and for a target that is read-only or no regular file (left as it is).
bool WriteFileBytes(std::string_view path, std::string_view bytes);

// Writes all the bytes to an open file, again after an interrupted write; false on an error.
bool WriteAll(int fd, std::string_view bytes);

// A new file beside a target, written and then moved onto it in one step: how the programs
// write every file (WriteFileBytes, the part file of a download). Its name is the target's +
// "." + 12 hexadecimal digits + suffix; it is created exclusively, never through a link, and
// locked for as long as it is open. A writer that ended without moving its file (a kill, a
// crash, a power cut) leaves it unlocked: each new file of a target first removes such
// leftovers of the same target and suffix, never a file that a running writer still holds.
class NewFile {
public:
    // target: the path on disk that the file replaces.
    NewFile(std::string target, std::string_view suffix);
    // Removes the file unless it was moved into place.
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool ok() const { return fd_.IsOpen(); }
    const std::string& path() const { return path_; }
    const std::string& target() const { return target_; }

    // The owner and the permission bits of the file (chmod's mode).
    void SetOwner(unsigned user, unsigned group);
    bool SetMode(unsigned mode);
    bool Write(std::string_view bytes);
    // Syncs and closes the file and moves it onto the target with place(file, target), a rename
    // when none is given, then syncs the folder. True when the file was moved; Durable() tells
    // whether the folder's sync held as well.
    using Place = std::function<bool(const std::string& file, const std::string& target)>;
    bool Commit(const Place& place = {});
    bool Durable() const { return durable_; }

private:
    std::string target_;
    std::string path_;
    Descriptor fd_;
    bool created_ = false;
    bool placed_ = false;
    bool durable_ = false;
};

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
