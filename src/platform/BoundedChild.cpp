/*
 * Runs a piece of work in a forked child and carries its result back through a pipe as an
 * eight-byte length followed by that many bytes. RunApart makes the pipe and the deadline and
 * forks through ForkWithDefaultSignals. The child, in RunChild, silences its output, caps its
 * address space at what it inherits plus bounds.memory, and writes that frame. The parent reads
 * the frame with Fill against the one deadline and then reaps the child. A result counts only when
 * the frame is whole, no longer than bounds.output, followed by the end of the pipe, and the child
 * exits with status 0.
 */
#include "platform/BoundedChild.h"

#include "platform/Descriptor.h"
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define MORVANE_ADDRESS_SANITIZER 1
#endif
#endif

namespace platform {
namespace {

// The child's result comes after its length.
constexpr std::size_t kLengthSize = sizeof(std::uint64_t);

// The address space of this process in bytes; 0 when it cannot be read.
std::uint64_t AddressSpace()
{
    // The first field of statm is the total program size in pages; from_chars stops at the space
    // after it.
    Descriptor statm(RetryOnInterrupt([] { return ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC); }));
    if (!statm)
        return 0;
    char text[128];
    const ssize_t n = RetryOnInterrupt([&] { return ::read(statm.Get(), text, sizeof text); });
    std::uint64_t pages = 0;
    if (n <= 0 || std::from_chars(text, text + n, pages).ec != std::errc())
        return 0;
    // Example: 51200 pages of 4096 bytes give 209715200 bytes.
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

enum class Filled { Full, End, Failed };

// Reads from fd until the buffer is full (Full), the file ends first (End), or a read fails or
// the deadline passes (Failed).
Filled Fill(int fd, char* buffer, std::size_t size, std::chrono::steady_clock::time_point deadline)
{
    for (std::size_t got = 0; got < size;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return Filled::Failed;
        pollfd poll{fd, POLLIN, 0};
        // poll takes an int of milliseconds, so a long wait is capped at 1<<30 ms and the loop
        // polls again with what is left.
        const int ready = ::poll(&poll, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 1 << 30)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return Filled::Failed;
        const ssize_t n = RetryOnInterrupt([&] { return ::read(fd, buffer + got, size - got); });
        if (n < 0)
            return Filled::Failed;
        if (n == 0)
            return Filled::End;
        got += static_cast<std::size_t>(n);
    }
    return Filled::Full;
}

[[noreturn]] void RunChild(Descriptor out, const std::function<std::optional<std::string>()>& work,
                           std::uint64_t memory)
{
#ifdef MORVANE_ADDRESS_SANITIZER
    // A report of the sanitizer ends the child like any fault, not the program's run.
    __sanitizer_set_death_callback(nullptr);
#endif
    const Descriptor null(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (null) {
        ::dup2(null.Get(), STDOUT_FILENO);
        ::dup2(null.Get(), STDERR_FILENO);
    }
    // When the size cannot be read, no limit is set. Example: 200 MiB inherited and a memory of
    // 512 MiB give 712 MiB as both the soft and the hard bound, so the work cannot raise it again.
    if (const std::uint64_t inherited = AddressSpace()) {
        const rlim_t limit = static_cast<rlim_t>(inherited + memory);
        const rlimit bound{limit, limit};
        ::setrlimit(RLIMIT_AS, &bound);
    }
    std::optional<std::string> result;
    // An exception or an empty result ends the child with status 1, which the parent counts as no
    // result.
    try {
        result = work();
    } catch (...) {
        ::_exit(1);
    }
    if (!result)
        ::_exit(1);
    // The length first, so that a child that ends early, whatever its exit status, gives nothing.
    std::uint64_t length = result->size();
    // The length is copied in this machine's byte order, and the parent reads it back the same
    // way.
    char header[sizeof length];
    std::memcpy(header, &length, sizeof length);
    ::_exit(WriteAll(out.Get(), std::string_view(header, sizeof header)) && WriteAll(out.Get(), *result) ? 0 : 1);
}

} // namespace

pid_t ForkWithDefaultSignals()
{
    // Every signal is blocked across the fork, so no handler of the program can run in the child
    // before its handling is reset.
    sigset_t all, old;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &old);
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (int sig = 1; sig < NSIG; ++sig) {
            // The handling of SIGKILL and SIGSTOP cannot be changed; a failing sigaction on any
            // other number is ignored.
            if (sig == SIGKILL || sig == SIGSTOP)
                continue;
            struct sigaction action {};
            action.sa_handler = SIG_DFL;
            ::sigaction(sig, &action, nullptr);
        }
        sigset_t none;
        ::sigemptyset(&none);
        ::pthread_sigmask(SIG_SETMASK, &none, nullptr);
        return 0;
    }
    // fork's errno is kept across the restore of the mask, for the caller to read.
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = forkError;
    return pid;
}

std::optional<std::string> RunApart(const std::function<std::optional<std::string>()>& work, const ChildBounds& bounds)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    Descriptor in(fds[0]), out(fds[1]);
    // The deadline starts before the fork, so the child's start counts against bounds.time.
    const auto deadline = std::chrono::steady_clock::now() + bounds.time;
    const pid_t pid = ForkWithDefaultSignals();
    if (pid == 0) {
        in.Close();
        RunChild(std::move(out), work, bounds.memory);
    }
    // The parent closes its write end because the last read could never see the end of the file
    // while this descriptor stayed open.
    out.Close();
    if (pid < 0)
        return std::nullopt;

    // The length, the result, and then the end of the file.
    char header[kLengthSize];
    std::uint64_t length = 0;
    std::string output;
    char extra;
    bool complete = Fill(in.Get(), header, kLengthSize, deadline) == Filled::Full;
    if (complete) {
        std::memcpy(&length, header, kLengthSize);
        // The length is checked before the buffer is sized, so a child cannot make the parent
        // allocate more than bounds.output.
        complete = length <= bounds.output;
    }
    if (complete) {
        output.resize(static_cast<std::size_t>(length));
        // One more read must give the end of the file, so a child that writes beyond its stated
        // length gives nothing.
        complete = Fill(in.Get(), output.data(), output.size(), deadline) == Filled::Full &&
                   Fill(in.Get(), &extra, 1, deadline) == Filled::End;
    }
    in.Close();
    // The child is killed after any incomplete read and is reaped by waitpid in every case, so it
    // does not linger as a zombie.
    if (!complete)
        ::kill(pid, SIGKILL);
    int status = 0;
    const pid_t waited = RetryOnInterrupt([&] { return ::waitpid(pid, &status, 0); });
    if (!complete || waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

} // namespace platform
