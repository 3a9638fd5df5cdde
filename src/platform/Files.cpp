#include "platform/Files.h"

#include "platform/FileStatus.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <numeric>
#include <random>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

std::vector<std::string> SplitComponents(std::string_view path)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!current.empty())
                parts.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(std::move(current));
    return parts;
}

// The entry of folder whose name equals name without regard to case; an exact match wins.
std::optional<std::string> FindEntry(const std::string& folder, const std::string& name)
{
    if (name == "." || name == "..")
        return name;
    if (LinkStatusOf(folder + name))
        return name;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return std::nullopt;
    std::optional<std::string> found;
    while (dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Windows-1250 leaves five bytes without a character. Each stands for the C1 control of its
// own number (0x81 for U+0081 ...), so that any bytes read as text are written back unchanged.
bool IsUnassignedCp1250(unsigned char byte)
{
    return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

// Converts the whole text with one converter. unconvertible is called at each sequence that has
// no counterpart (or is cut off at the end): it appends what stands in for it to out and gives
// the number of input bytes it takes, from one to all that are left.
template <class Unconvertible>
std::string Convert(const char* to, const char* from, std::string_view in, Unconvertible unconvertible)
{
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv");
    std::string out(in.size() * 4 + 16, '\0');
    size_t done = 0;
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    while (inLeft > 0) {
        char* outPtr = out.data() + done;
        size_t outLeft = out.size() - done;
        const size_t result = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        done = out.size() - outLeft;
        if (result != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
        } else if (errno == EILSEQ || errno == EINVAL) {
            out.resize(done);
            const size_t taken = unconvertible(std::string_view(inPtr, inLeft), out);
            inPtr += taken;
            inLeft -= taken;
            done = out.size();
            out.resize(done + inLeft * 4 + 16);
        } else {
            break;
        }
    }
    out.resize(done);
    ::iconv_close(cd);
    return out;
}

// The character of each of the 256 bytes, converted once. Every byte stands for one character
// of the basic plane, the unassigned ones included, so a text converts byte by byte.
const std::array<char16_t, 256>& Cp1250Characters()
{
    static const std::array<char16_t, 256> characters = [] {
        std::string bytes(256, '\0');
        std::iota(bytes.begin(), bytes.end(), '\0');
        const QString text =
            QString::fromStdString(Convert("UTF-8", "WINDOWS-1250", bytes, [](std::string_view rest, std::string& out) {
                const auto byte = static_cast<unsigned char>(rest.front());
                if (IsUnassignedCp1250(byte)) {
                    // U+0080 to U+00BF in UTF-8.
                    out += '\xC2';
                    out += static_cast<char>(byte);
                } else {
                    out += '?';
                }
                return size_t{1};
            }));
        if (text.size() != 256)
            throw std::runtime_error("iconv");
        std::array<char16_t, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = text.at(static_cast<qsizetype>(i)).unicode();
        return table;
    }();
    return characters;
}

// The error of a file that cannot be opened or read: the path as the program spelt it and
// the cause.
InOutError ErrorFor(int err, std::string_view path)
{
    const std::string file(path);
    switch (err) {
    case ENOENT:
        return InOutError(2, "Soubor " + file + " nebyl nalezen");
    case ENOTDIR:
        return InOutError(3, "Cesta k souboru " + file + " nebyla nalezena");
    case EACCES:
    case EPERM:
        return InOutError(5, "Soubor " + file + " nelze otevřít: přístup odepřen");
    default:
        return InOutError(err, "Soubor " + file + " nelze přečíst: chyba vstupu/výstupu " + std::to_string(err));
    }
}

// A file beyond this size is no file of the program folder (the largest is a sky picture).
constexpr std::uint64_t kMaxReadBytes = 64u << 20;

InOutError TooLarge(std::string_view path)
{
    return InOutError(EFBIG, "Soubor " + std::string(path) + " je příliš velký");
}

// What stands at the path is no regular file: a folder, a named pipe, a device.
InOutError NotAFile(const FileStatus& status, std::string_view path)
{
    return InOutError(5, std::string(path) +
                             (status.kind == FileStatus::Kind::Folder ? " je složka" : " není běžný soubor"));
}

// The folder part of a path, with its trailing '/'; empty for a bare name.
std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that a chain of symbolic links ends in; the path itself when it is no link or does
// not exist. nullopt for a chain that does not end.
std::optional<std::string> FollowLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        const auto status = LinkStatusOf(path);
        if (!status || status->kind != FileStatus::Kind::Link)
            return path;
        // (Some file systems tell no size of a link.)
        std::string link(std::max<std::size_t>(static_cast<std::size_t>(status->size), PATH_MAX) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size())
            return std::nullopt;
        link.resize(static_cast<std::size_t>(n));
        path = !link.empty() && link.front() == '/' ? link : FolderOf(path) + link;
    }
    return std::nullopt;
}

// The name of the file beside target, from the target's and the tag's.
std::string TagName(const std::string& target, unsigned long long tag, std::string_view suffix)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, ".%012llx", tag & 0xFFFFFFFFFFFFull);
    return target + digits + std::string(suffix);
}

// Whether name is base + "." + 12 hexadecimal digits (as TagName writes them) + suffix.
bool IsTagName(std::string_view name, std::string_view base, std::string_view suffix)
{
    constexpr std::size_t kDigits = 12;
    if (name.size() != base.size() + 1 + kDigits + suffix.size() || !name.starts_with(base) ||
        !name.ends_with(suffix) || name[base.size()] != '.')
        return false;
    const std::string_view tag = name.substr(base.size() + 1, kDigits);
    return std::all_of(tag.begin(), tag.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Whether the descriptor is the file that path names.
bool SameFile(const Descriptor& file, const std::string& path)
{
    const auto open = StatusOf(file);
    const auto named = LinkStatusOf(path);
    return open && named && open->SameFile(*named);
}

// Removes the files that ended writers of target left beside it (TagName's names with this
// suffix), each only when it is a regular file whose lock is free: a running writer holds its own.
void RemoveLeftovers(const std::string& target, std::string_view suffix)
{
    const std::string folder = FolderOf(target);
    const std::string base = target.substr(folder.size());
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(dir))
        if (IsTagName(entry->d_name, base, suffix))
            found.push_back(folder + entry->d_name);
    ::closedir(dir);
    for (const std::string& path : found) {
        const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!file)
            continue;
        const auto status = StatusOf(file);
        // While the lock is held no writer can take the file up, and a name that still leads
        // to it is the leftover's.
        if (status && status->IsRegular() && ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && SameFile(file, path))
            ::unlink(path.c_str());
    }
}

// A new file of a name no other file has, beside target (TagName), created exclusively and never
// through a link, readable and writable as the umask allows, and locked. Its descriptor (the name
// in path), or none.
Descriptor CreateLocked(const std::string& target, std::string_view suffix, std::string& path)
{
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned long long tag = (static_cast<unsigned long long>(random()) << 32) ^ random() ^
                                       (static_cast<unsigned long long>(::getpid()) << 16) ^ counter++;
        path = TagName(target, tag, suffix);
        Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        RetryOnInterrupt([&] { return ::flock(file.Get(), LOCK_EX); });
        // Another writer's clean-up may have taken the new file away before the lock: then its
        // name is no longer this file's (a file system without locks is written unlocked).
        if (SameFile(file, path))
            return file;
    }
    return {};
}

// Makes the entries of the folder durable. A file system that cannot sync a folder is no failure.
bool SyncFolder(const std::string& folder)
{
    const Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir && (::fsync(dir.Get()) == 0 || errno == EINVAL || errno == EROFS);
}

} // namespace

std::string ResolvePath(std::string_view path)
{
    const bool absolute = !path.empty() && (path.front() == '/' || path.front() == '\\');
    std::string result = absolute ? "/" : "";
    const auto parts = SplitComponents(path);
    bool matching = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string name = parts[i];
        if (matching) {
            if (auto found = FindEntry(result, name))
                name = *found;
            else
                matching = false;
        }
        result += name;
        if (i + 1 < parts.size())
            result += '/';
    }
    return result.empty() ? std::string(".") : result;
}

bool FileExists(std::string_view path)
{
    return IsRegularFile(ResolvePath(path));
}

bool DeleteFile(std::string_view path)
{
    return ::unlink(ResolvePath(path).c_str()) == 0;
}

bool RenameFile(std::string_view from, std::string_view to)
{
    return ::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

std::optional<std::string> ReadFileBytes(std::string_view path)
{
    try {
        return ReadFileBytesOrThrow(path);
    } catch (const InOutError&) {
        return std::nullopt;
    }
}

Descriptor OpenToRead(std::string_view path)
{
    // Without blocking: a named pipe or a device must not stop the program on its open.
    return Descriptor(::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
}

std::string ReadFileBytesOrThrow(std::string_view path)
{
    const Descriptor file = OpenToRead(path);
    if (!file)
        throw ErrorFor(errno, path);
    const auto status = StatusOf(file);
    if (!status)
        throw ErrorFor(errno, path);
    // Only a regular file of a size that no file of the program reaches.
    if (!status->IsRegular())
        throw NotAFile(*status, path);
    if (status->size > kMaxReadBytes)
        throw TooLarge(path);
    // One buffer of the file's size; a file that grows meanwhile (or, like the kernel's
    // tables, tells no size) is read on to its end within the same limit.
    std::string bytes(static_cast<std::size_t>(status->size), '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > kMaxReadBytes)
                throw TooLarge(path);
            bytes.resize(std::min<std::size_t>(std::max<std::size_t>(bytes.size() * 2, 4096), kMaxReadBytes + 1));
        }
        const ssize_t n =
            RetryOnInterrupt([&] { return ::read(file.Get(), bytes.data() + done, bytes.size() - done); });
        if (n < 0)
            throw ErrorFor(errno, path);
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

bool WriteFileBytes(std::string_view path, std::string_view bytes)
{
    // A target that is a symbolic link is written through to the file it names, in that file's folder.
    const std::optional<std::string> target = FollowLinks(ResolvePath(path));
    if (!target)
        return false;
    const std::optional<FileStatus> old = StatusOf(*target);
    if (!old && errno != ENOENT)
        return false;
    // Only a regular file is replaced, and only one that may be written: a read-only file
    // stays as it is (also for a user whom the system would let replace it).
    if (old &&
        (!old->IsRegular() || (old->mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target->c_str(), W_OK) != 0))
        return false;

    NewFile file(*target, "~");
    if (!file.ok())
        return false;
    if (old) {
        // The new file takes the place of the old one with its owner and its mode.
        // (Another user's file that the system lets this user replace becomes this user's.)
        if (old->user != ::geteuid() || old->group != ::getegid())
            file.SetOwner(old->user, old->group);
        if (!file.SetMode(old->mode))
            return false;
    }
    // The rename itself reaches the disk only with its folder.
    return file.Write(bytes) && file.Commit() && file.Durable();
}

NewFile::NewFile(std::string target, std::string_view suffix) : target_(std::move(target))
{
    RemoveLeftovers(target_, suffix);
    fd_ = CreateLocked(target_, suffix, path_);
    created_ = fd_.IsOpen();
}

NewFile::~NewFile()
{
    fd_.Close();
    if (created_ && !placed_)
        ::unlink(path_.c_str());
}

void NewFile::SetOwner(unsigned user, unsigned group)
{
    [[maybe_unused]] const int owned = ::fchown(fd_.Get(), static_cast<uid_t>(user), static_cast<gid_t>(group));
}

bool NewFile::SetMode(unsigned mode)
{
    return ::fchmod(fd_.Get(), static_cast<mode_t>(mode)) == 0;
}

bool NewFile::Write(std::string_view bytes)
{
    return fd_ && WriteAll(fd_.Get(), bytes);
}

bool WriteAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = RetryOnInterrupt([&] { return ::write(fd, bytes.data() + done, bytes.size() - done); });
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool NewFile::Commit(const Place& place)
{
    if (!fd_)
        return false;
    bool ok = ::fsync(fd_.Get()) == 0;
    // The lock stays with a second descriptor until the file has its place, so that no clean-up
    // takes it for a leftover after the close.
    Descriptor hold(::dup(fd_.Get()));
    ok = hold && ok;
    ok = fd_.Close() && ok;
    placed_ = ok && (place ? place(path_, target_) : ::rename(path_.c_str(), target_.c_str()) == 0);
    hold.Close();
    durable_ = placed_ && SyncFolder(FolderOf(target_));
    return placed_;
}

QString FromCp1250(std::string_view bytes)
{
    const std::array<char16_t, 256>& characters = Cp1250Characters();
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(characters[static_cast<unsigned char>(byte)]);
    return text;
}

std::string ToCp1250(const QString& text)
{
    return Convert("WINDOWS-1250", "UTF-8", text.toStdString(), [](std::string_view rest, std::string& out) {
        if (rest.size() >= 2 && static_cast<unsigned char>(rest[0]) == 0xC2 &&
            IsUnassignedCp1250(static_cast<unsigned char>(rest[1]))) {
            out += rest[1];
            return size_t{2};
        }
        // A character outside the code page: one '?' for all of its bytes.
        out += '?';
        size_t taken = 1;
        while (taken < rest.size() && (static_cast<unsigned char>(rest[taken]) & 0xC0) == 0x80)
            ++taken;
        return taken;
    });
}

bool FitsCp1250(const QString& text)
{
    return FromCp1250(ToCp1250(text)) == text;
}

std::string ExecutableFolder()
{
    std::string dir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath().toStdString() : std::string();
    if (dir.empty()) {
        char buf[4096];
        const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n > 0) {
            dir.assign(buf, static_cast<size_t>(n));
            dir.erase(dir.find_last_of('/'));
        }
    }
    return dir + '/';
}

} // namespace platform
