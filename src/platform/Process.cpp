// Process start without a shell, and the display services built on it.
//
// A command line is split on blanks (spaces and tabs); there is no quoting. The program is
// the shortest run of words from the start that names an existing file, so that an unquoted
// path with blanks in it still starts; when no run does, the first word is the program (and
// the error is reported for it). The words after the program are its arguments.
// An absolute program path is matched without regard to case like every file of the program.
// A relative one, a bare name or a path such as "nastroje\calc.sh", is looked up in the
// folder of the running executable, then in the current folder, then in the folders of PATH;
// one that begins with "." or ".." names the current folder alone. The settings window checks
// a calculator path with the same look-up (FindProgram), so what it accepts also starts.
//
// The started program runs on its own, in a session of its own: nothing waits for it, and a
// double fork leaves no child behind to reap. Whether its exec failed comes back through a
// close-on-exec pipe, so the failures the callers tell apart are reported as the platform's
// process start reports them: kExecFileNotFound, kExecPathNotFound, kExecBadFormat, or 0
// when the system is out of resources.
#include "platform/System.h"

#include "platform/BoundedChild.h"
#include "platform/Files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        if (i > start)
            words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

bool IsRegularFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// A name whose first component is "." or "..": a path from the current folder alone.
bool FromCurrentFolder(std::string_view name)
{
    const auto end = name.find_first_of("/\\");
    const std::string_view first = name.substr(0, end);
    return end != std::string_view::npos && (first == "." || first == "..");
}

// The folders of PATH in order (the system's own when PATH is not set).
std::vector<std::string> PathFolders()
{
    const char* value = std::getenv("PATH");
    const std::string path = value ? value : "/usr/local/bin:/usr/bin:/bin";
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            folders.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

// The first of the folders that holds a file of that name, without regard to case; the first
// executable one wins, else the first file. Empty when no folder holds one.
std::string SearchFolders(const std::vector<std::string>& folders, std::string_view name)
{
    std::string firstFound;
    for (const std::string& folder : folders) {
        const std::string candidate = ResolvePath(folder + '/' + std::string(name));
        if (!IsRegularFile(candidate))
            continue;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (firstFound.empty())
            firstFound = candidate;
    }
    return firstFound;
}

// The file that a program name stands for, as FindProgram finds it; for a path that names no
// file the path itself, so that the start tells a missing file from a missing folder; empty
// for a bare name that is found nowhere.
std::string Locate(std::string_view name)
{
    std::string found = FindProgram(name);
    if (found.empty() && name.find_first_of("/\\") != std::string_view::npos)
        found = ResolvePath(name);
    return found;
}

struct Command {
    std::string path;              // the file to run; empty when not found
    std::vector<std::string> argv; // argv[0] is the program as the command line names it
};

std::optional<Command> ParseCommandLine(std::string_view line)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    if (line.empty())
        return std::nullopt;

    auto make = [&](std::size_t end, std::string path) {
        Command command{std::move(path), {std::string(line.substr(0, end))}};
        for (auto& word : SplitWords(line.substr(end)))
            command.argv.push_back(std::move(word));
        return command;
    };
    for (std::size_t end = 1; end <= line.size(); ++end) {
        if (end < line.size() && !(IsBlank(line[end]) && !IsBlank(line[end - 1])))
            continue;
        std::string path = Locate(line.substr(0, end));
        if (!path.empty() && IsRegularFile(path))
            return make(end, std::move(path));
    }
    std::size_t firstEnd = 0;
    while (firstEnd < line.size() && !IsBlank(line[firstEnd]))
        ++firstEnd;
    return make(firstEnd, Locate(line.substr(0, firstEnd)));
}

// Tells the parent why the exec failed, from a forked child (async-signal-safe calls only).
[[noreturn]] void FailChild(int pipeOut, int err)
{
    while (::write(pipeOut, &err, sizeof err) < 0 && errno == EINTR) {}
    ::_exit(127);
}

// Runs path with argv. detached: the program goes on on its own and nothing waits for it;
// else waits for it and gives its exit status in *exitStatus (-1 when it did not exit).
// Gives 0 when the program was started, else the errno of the failed step.
int Launch(const std::string& path, const std::vector<std::string>& args, bool detached, int* exitStatus)
{
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return errno;

    // No signal handler of this program may run in the child before exec.
    const pid_t pid = ForkWithDefaultSignals();
    if (pid == 0) {
        ::close(fds[0]);
        if (detached) {
            ::setsid();
            const pid_t grandchild = ::fork();
            if (grandchild < 0)
                FailChild(fds[1], errno);
            if (grandchild > 0)
                ::_exit(0);
        }
        ::execve(path.c_str(), argv.data(), environ);
        FailChild(fds[1], errno);
    }
    const int forkError = errno;
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return forkError;
    }

    int err = 0;
    ssize_t n;
    while ((n = ::read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {}
    if (n != static_cast<ssize_t>(sizeof err))
        err = 0; // end of file: the exec closed the pipe
    ::close(fds[0]);

    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {}
    if (!detached && err == 0 && exitStatus)
        *exitStatus = waited == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return err;
}

// The result code of a start that failed with err.
int StartResult(int err, const std::string& path)
{
    switch (err) {
    case 0:
        return kExecStarted;
    case ENOENT: {
        if (IsRegularFile(path))
            return kExecBadFormat; // a script whose interpreter is missing
        const auto slash = path.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        return IsDirectory(folder) ? kExecFileNotFound : kExecPathNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return kExecPathNotFound;
    case ENOMEM:
    case E2BIG:
    case EAGAIN:
    case EMFILE:
    case ENFILE:
        return 0; // out of resources
    case EACCES:
        // A folder on the way that may not be searched hides the file.
        return Exists(path) ? kExecBadFormat : kExecPathNotFound;
    default:
        return kExecBadFormat; // ENOEXEC, ETXTBSY, EPERM, ELIBBAD, ...
    }
}

// Starts the first of the given programs that is found and starts; true when one did.
bool StartFirst(const std::vector<std::vector<std::string>>& candidates)
{
    for (const auto& argv : candidates) {
        const std::string path = SearchFolders(PathFolders(), argv.front());
        if (!path.empty() && Launch(path, argv, true, nullptr) == 0)
            return true;
    }
    return false;
}

} // namespace

std::string FindProgram(std::string_view name)
{
    if (name.empty())
        return {};
    if (name.front() == '/' || name.front() == '\\' || FromCurrentFolder(name)) {
        std::string path = ResolvePath(name);
        return IsRegularFile(path) ? path : std::string();
    }
    std::vector<std::string> folders{ExecutableFolder(), "."};
    for (std::string& folder : PathFolders())
        folders.push_back(std::move(folder));
    return SearchFolders(folders, name);
}

int RealSystem::WinExec(const std::string& commandLine)
{
    const auto command = ParseCommandLine(commandLine);
    if (!command || command->path.empty())
        return kExecFileNotFound;
    return StartResult(Launch(command->path, command->argv, true, nullptr), command->path);
}

// The display mode is asked of the X server through xrandr (the screen size only: the colour
// depth of a running X server is fixed, so bitsPerPixel is not used). xrandr's exit status 0 is
// success; anything else, xrandr missing included, is kDisplayChangeFailed. The change is not
// stored: the next session starts in the desktop's own mode.
int RealSystem::ChangeDisplayMode(int width, int height, int)
{
    if (width <= 0 || height <= 0)
        return kDisplayChangeFailed;
    const std::string xrandr = SearchFolders(PathFolders(), "xrandr");
    if (xrandr.empty())
        return kDisplayChangeFailed;
    int status = -1;
    const std::vector<std::string> argv{"xrandr", "-s", std::to_string(width) + 'x' + std::to_string(height)};
    if (Launch(xrandr, argv, false, &status) != 0)
        return kDisplayChangeFailed;
    return status == 0 ? kDisplayChangeSuccessful : kDisplayChangeFailed;
}

// The display settings of the running desktop (XDG_CURRENT_DESKTOP) first, then any other
// display settings tool that is installed.
bool RealSystem::OpenDisplaySettings()
{
    struct Tool {
        const char* desktop;
        std::vector<std::string> argv;
    };
    static const std::vector<Tool> tools{
        {"GNOME", {"gnome-control-center", "display"}},
        {"Unity", {"gnome-control-center", "display"}},
        {"KDE", {"kcmshell6", "kcm_kscreen"}},
        {"KDE", {"kcmshell5", "kcm_kscreen"}},
        {"KDE", {"systemsettings", "kcm_kscreen"}},
        {"XFCE", {"xfce4-display-settings"}},
        {"X-Cinnamon", {"cinnamon-settings", "display"}},
        {"MATE", {"mate-display-properties"}},
        {"LXQt", {"lxqt-config-monitor"}},
        {"LXDE", {"lxrandr"}},
        {"", {"arandr"}},
    };
    std::vector<std::string> desktops;
    if (const char* value = std::getenv("XDG_CURRENT_DESKTOP"))
        for (std::string_view rest = value; !rest.empty();) {
            const auto colon = rest.find(':');
            desktops.emplace_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    std::vector<std::vector<std::string>> order;
    for (const auto& desktop : desktops)
        for (const auto& tool : tools)
            if (*tool.desktop && ::strcasecmp(desktop.c_str(), tool.desktop) == 0)
                order.push_back(tool.argv);
    for (const auto& tool : tools)
        order.push_back(tool.argv);
    return StartFirst(order);
}

} // namespace platform
