// Process start: the command line's program, its look-up, the fork and exec, and what a
// failed start reports.
#include "platform/Process.h"

#include "platform/BoundedChild.h"
#include "platform/Descriptor.h"
#include "platform/FileStatus.h"
#include "platform/Files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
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
    RetryOnInterrupt([&] { return ::write(pipeOut, &err, sizeof err); });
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
    Descriptor fromChild(fds[0]);
    Descriptor toParent(fds[1]);

    // No signal handler of this program may run in the child before exec.
    const pid_t pid = ForkWithDefaultSignals();
    if (pid == 0) {
        fromChild.Close();
        if (detached) {
            ::setsid();
            const pid_t grandchild = ::fork();
            if (grandchild < 0)
                FailChild(toParent.Get(), errno);
            if (grandchild > 0)
                ::_exit(0);
        }
        ::execve(path.c_str(), argv.data(), environ);
        FailChild(toParent.Get(), errno);
    }
    const int forkError = errno;
    toParent.Close();
    if (pid < 0)
        return forkError;

    int err = 0;
    const ssize_t n = RetryOnInterrupt([&] { return ::read(fromChild.Get(), &err, sizeof err); });
    if (n != static_cast<ssize_t>(sizeof err))
        err = 0; // end of file: the exec closed the pipe
    fromChild.Close();

    int status = 0;
    const pid_t waited = RetryOnInterrupt([&] { return ::waitpid(pid, &status, 0); });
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
        return IsFolder(folder) ? kExecFileNotFound : kExecPathNotFound;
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
        return StatusOf(path) ? kExecBadFormat : kExecPathNotFound;
    default:
        return kExecBadFormat; // ENOEXEC, ETXTBSY, EPERM, ELIBBAD, ...
    }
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

int StartCommandLine(std::string_view commandLine)
{
    const auto command = ParseCommandLine(commandLine);
    if (!command || command->path.empty())
        return kExecFileNotFound;
    return StartResult(Launch(command->path, command->argv, true, nullptr), command->path);
}

std::string FindTool(std::string_view name)
{
    return SearchFolders(PathFolders(), name);
}

int StartOnItsOwn(const std::string& path, const std::vector<std::string>& argv)
{
    return Launch(path, argv, true, nullptr);
}

std::optional<int> RunToEnd(const std::string& path, const std::vector<std::string>& argv)
{
    int status = -1;
    if (Launch(path, argv, false, &status) != 0)
        return std::nullopt;
    return status;
}

} // namespace platform
