/*
 * Turns the results of stat, lstat and fstat into a FileStatus through one helper, which gives
 * nullopt whenever the call fails and leaves errno as the call set it.
 */
#include "platform/FileStatus.h"

#include <sys/stat.h>

namespace platform {
namespace {

std::optional<FileStatus> From(int result, const struct stat& st)
{
    if (result != 0)
        return std::nullopt;
    FileStatus status;
    // Link can only come from lstat, since stat and fstat report what a link leads to.
    status.kind = S_ISREG(st.st_mode)   ? FileStatus::Kind::Regular
                  : S_ISDIR(st.st_mode) ? FileStatus::Kind::Folder
                  : S_ISLNK(st.st_mode) ? FileStatus::Kind::Link
                                        : FileStatus::Kind::Other;
    // The mask keeps the set-user, set-group and sticky bits with the permissions and drops the
    // bits of the file type.
    status.mode = st.st_mode & 07777;
    // (No file has a negative size; one that claimed it would be larger than any limit.)
    status.size = st.st_size < 0 ? UINT64_MAX : static_cast<std::uint64_t>(st.st_size);
    status.user = st.st_uid;
    status.group = st.st_gid;
    status.device = st.st_dev;
    status.inode = st.st_ino;
    return status;
}

} // namespace

std::optional<FileStatus> StatusOf(const std::string& path)
{
    struct stat st {};
    return From(::stat(path.c_str(), &st), st);
}

std::optional<FileStatus> LinkStatusOf(const std::string& path)
{
    struct stat st {};
    return From(::lstat(path.c_str(), &st), st);
}

std::optional<FileStatus> StatusOf(const Descriptor& file)
{
    struct stat st {};
    return From(::fstat(file.Get(), &st), st);
}

bool IsRegularFile(const std::string& path)
{
    const auto status = StatusOf(path);
    // A broken link, or a path whose status cannot be read, counts as no regular file.
    return status && status->IsRegular();
}

bool IsFolder(const std::string& path)
{
    const auto status = StatusOf(path);
    return status && status->kind == FileStatus::Kind::Folder;
}

} // namespace platform
