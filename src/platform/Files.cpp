#include "platform/Files.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <strings.h>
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
    struct stat st{};
    const std::string exact = folder + name;
    if (::lstat(exact.c_str(), &st) == 0)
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

InOutError ErrorFor(int err)
{
    switch (err) {
    case ENOENT:
        return InOutError(2, "Soubor nebyl nalezen");
    case ENOTDIR:
        return InOutError(3, "Cesta nebyla nalezena");
    case EACCES:
    case EPERM:
        return InOutError(5, "Přístup byl odepřen");
    default:
        return InOutError(err, "Chyba vstupu/výstupu " + std::to_string(err));
    }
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
    struct stat st{};
    return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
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

std::string ReadFileBytesOrThrow(std::string_view path)
{
    const std::string real = ResolvePath(path);
    const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw ErrorFor(errno);
    struct stat st{};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EACCES : errno;
        ::close(fd);
        throw ErrorFor(err);
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            throw ErrorFor(err);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool WriteFileBytes(std::string_view path, std::string_view bytes)
{
    const std::string real = ResolvePath(path);
    const std::string temp = real + ".new~";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (ok && ::rename(temp.c_str(), real.c_str()) != 0)
        ok = false;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

QString FromCp1250(std::string_view bytes)
{
    return QString::fromStdString(Convert("UTF-8", "WINDOWS-1250", bytes, [](std::string_view rest, std::string& out) {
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
    std::string dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath().toStdString() : std::string();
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
