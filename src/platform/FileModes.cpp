/*
 * Decides the permission bits of files placed into a folder. An existing regular file keeps its
 * own bits, while a new file gets 0777 or 0666 by whether its name ends in ".exe", less the umask
 * read from /proc/self/status.
 */
#include "platform/FileModes.h"

#include "platform/FileStatus.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include <sys/types.h>

namespace platform {
namespace {

// The process's umask, read without changing it (umask() itself would set it, racing with the
// files other threads create meanwhile).
mode_t ProcessUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) != 0)
            continue;
        char* end = nullptr;
        // strtoul skips the tab after "Umask:" and reads the octal digits; 022 is used when the
        // file or that line cannot be read.
        const unsigned long mask = std::strtoul(line.c_str() + 6, &end, 8);
        if (end != line.c_str() + 6)
            return static_cast<mode_t>(mask & 0777);
    }
    return 022;
}

} // namespace

bool IsProgramFileName(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    constexpr std::string_view suffix = ".exe";
    // A name that is nothing but ".exe" does not count as a program.
    if (name.size() <= suffix.size())
        return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != suffix[i])
            return false;
    return true;
}

unsigned NewFileMode(std::string_view path)
{
    const mode_t full = IsProgramFileName(path) ? 0777 : 0666;
    // Example: with umask 022, "Setup.EXE" gets 0755 and "notes.txt" gets 0644.
    return full & ~ProcessUmask();
}

unsigned TargetMode(const std::string& path)
{
    if (const auto status = StatusOf(path); status && status->IsRegular())
        return status->mode;
    return NewFileMode(path);
}

} // namespace platform
