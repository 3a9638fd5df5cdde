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

std::string Convert(const char* to, const char* from, std::string_view in)
{
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv");
    std::string out;
    out.resize(in.size() * 4 + 16);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
            if (errno == EILSEQ || errno == EINVAL) {
                // A byte or character without a counterpart.
                ++inPtr;
                --inLeft;
                if (std::strcmp(from, "UTF-8") == 0) {
                    while (inLeft > 0 && (static_cast<unsigned char>(*inPtr) & 0xC0) == 0x80) {
                        ++inPtr;
                        --inLeft;
                    }
                }
                if (outLeft > 0) {
                    *outPtr++ = '?';
                    --outLeft;
                }
            } else {
                break;
            }
        }
    }
    out.resize(out.size() - outLeft);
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
    return QString::fromStdString(Convert("UTF-8", "WINDOWS-1250", bytes));
}

std::string ToCp1250(const QString& text)
{
    return Convert("WINDOWS-1250", "UTF-8", text.toStdString());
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
