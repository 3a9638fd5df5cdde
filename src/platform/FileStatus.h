#pragma once
// What the system tells of a file (stat): its kind, permission bits, size, owner and identity.
// Every question of the platform about what stands at a path or behind a descriptor.
#include "platform/Descriptor.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct FileStatus {
    enum class Kind { Regular, Folder, Link, Other };
    Kind kind = Kind::Other;
    unsigned mode = 0;      // the permission bits (chmod's 07777)
    std::uint64_t size = 0; // bytes; of a link the length of the path it holds, 0 where none is told
    unsigned user = 0;
    unsigned group = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool IsRegular() const { return kind == Kind::Regular; }
    // Whether both tell of the same file.
    bool SameFile(const FileStatus& other) const { return device == other.device && inode == other.inode; }
};

// Of the file at path, through symbolic links; nullopt when the system cannot tell (errno tells why).
std::optional<FileStatus> StatusOf(const std::string& path);
// The same of a symbolic link itself.
std::optional<FileStatus> LinkStatusOf(const std::string& path);
// Of an open file.
std::optional<FileStatus> StatusOf(const Descriptor& file);

// Whether a regular file stands at path (also behind links).
bool IsRegularFile(const std::string& path);
// Whether a folder stands at path (also behind links).
bool IsFolder(const std::string& path);

} // namespace platform
