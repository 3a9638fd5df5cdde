/*
 * Tests platform::RunApart, which runs a callable in a child process under a ChildBounds of time,
 * address space in bytes and longest result, and returns the child's string or nothing. A result
 * over the bound, an empty optional, an exception, a signal, an abort, an exit of the child's own
 * or a child killed for running too long all give nothing. The child writes to /dev/null, keeps no
 * handler or blocked SIGUSR1 of the test process, and has a memory bound the test process lacks.
 * After every call no child is left to reap.
 */
#include "platform/BoundedChild.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::ChildBounds;
using platform::RunApart;

namespace {

using namespace std::chrono_literals;

// The bounds are 5 seconds, 256 << 20 bytes, and a result of at most 16 characters, as the cases
// with 16 and 17 characters show.
constexpr ChildBounds kBounds{5s, std::uint64_t{256} << 20, 16};

// Whether the descriptor is open on /dev/null.
bool OnNull(int fd)
{
    struct stat st {};
    // Device 1, 3 is /dev/null on Linux, so a character device with that number identifies it
    // whatever path the descriptor was opened by.
    return ::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3);
}

// Whether no child is left to reap.
bool NoChildLeft()
{
    // waitpid fails with ECHILD only when the process has no children, running or unreaped, so
    // this holds once RunApart has reaped its child.
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

} // namespace

TEST(BoundedChild, GivesTheChildsResultOrNothingWhenTheChildFails)
{
    struct Case {
        const char* what;
        std::function<std::optional<std::string>()> work;
        std::optional<std::string> result;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"a result",                  [] { return std::string("pixels"); },                             "pixels"},
        {"an empty result",           [] { return std::string(); },                                     ""},
        {"the longest result",        [] { return std::string(16, 'x'); },                              std::string(16, 'x')},
        {"a result too long",         [] { return std::string(17, 'x'); },                              std::nullopt},
        {"nothing",                   [] { return std::optional<std::string>(); },                      std::nullopt},
        {"an exception",              []() -> std::optional<std::string> { throw std::runtime_error("x"); }, std::nullopt},
        {"a fault",                   []() -> std::optional<std::string> { std::raise(SIGSEGV); return "after"; }, std::nullopt},
        {"an abort",                  []() -> std::optional<std::string> { std::abort(); },             std::nullopt},
        {"an exit of its own",        []() -> std::optional<std::string> { std::exit(0); },             std::nullopt},
        {"standard output discarded", [] { std::printf("noise\n"); std::fflush(stdout);
                                           // The child writes to standard output and then reports
                                           // whether descriptors 1 and 2 are on /dev/null; the
                                           // expected null shows that both were redirected.
                                           return std::string(OnNull(1) && OnNull(2) ? "null" : "open"); }, "null"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunApart(c.work, kBounds), c.result);
        EXPECT_TRUE(NoChildLeft());
    }
}

TEST(BoundedChild, AChildThatRunsTooLongIsKilled)
{
    const auto forever = []() -> std::optional<std::string> {
        while (true)
            ::pause();
    };
    // With a 100 ms bound, a child that never returns gives nothing, and it is reaped rather than
    // left behind.
    EXPECT_EQ(RunApart(forever, {100ms, kBounds.memory, kBounds.output}), std::nullopt);
    EXPECT_TRUE(NoChildLeft());
}

TEST(BoundedChild, TheChildsMemoryIsBoundBeyondWhatItInherits)
{
    // Address space that the child maps and touches, in MiB: within the bound, and beyond it.
    const auto map = [](std::size_t mib) {
        return [mib]() -> std::optional<std::string> {
            const std::size_t size = mib << 20;
            void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (block == MAP_FAILED)
                return "refused";
            // Touching the last byte through a volatile pointer makes the store happen, so the
            // mapping is really used and not only reserved.
            static_cast<volatile char*>(block)[size - 1] = 1;
            return "granted";
        };
    };
    const ChildBounds bounds{kBounds.time, std::uint64_t{64} << 20, kBounds.output};
    EXPECT_EQ(RunApart(map(16), bounds), "granted");
    // Under a 64 MiB bound a 16 MiB block is mapped and a 128 MiB block is refused.
    EXPECT_EQ(RunApart(map(128), bounds), "refused");
    // The same block in the program itself.
    EXPECT_EQ(map(128)(), "granted");
}

namespace {

std::atomic<int> interruptions{0};
void CountInterruption(int)
{
    ++interruptions;
}

} // namespace

TEST(BoundedChild, TheChildHasNoHandlerOfTheProgramAndAnInterruptedWaitGoesOn)
{
    // The program's own handlers, without restart of interrupted calls, and a blocked signal.
    struct sigaction action {};
    // sa_flags stays zero from the value initialisation, so SA_RESTART is not set and each alarm
    // interrupts a blocking call of the parent with EINTR.
    action.sa_handler = CountInterruption;
    struct sigaction oldAlarm {
    }, oldSegv{}, oldTerm{};
    ASSERT_EQ(::sigaction(SIGALRM, &action, &oldAlarm), 0);
    ASSERT_EQ(::sigaction(SIGSEGV, &action, &oldSegv), 0);
    ASSERT_EQ(::sigaction(SIGTERM, &action, &oldTerm), 0);
    sigset_t blocked, oldMask;
    ::sigemptyset(&blocked);
    ::sigaddset(&blocked, SIGUSR1);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &oldMask);

    // The dispositions and the mask in the child, then a while for the alarms to come.
    const auto report = []() -> std::optional<std::string> {
        std::string handled;
        for (int sig = 1; sig < NSIG; ++sig) {
            struct sigaction now {};
            // Any signal not at SIG_DFL is listed, ignored ones included; SIGKILL, SIGSTOP and any
            // number whose query fails are skipped.
            if (sig != SIGKILL && sig != SIGSTOP && ::sigaction(sig, nullptr, &now) == 0 && now.sa_handler != SIG_DFL)
                handled += std::to_string(sig) + ' ';
        }
        sigset_t mask;
        ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
        const bool anyBlocked = ::sigismember(&mask, SIGUSR1) == 1;
        // The child sleeps while the parent's 1000 µs timer fires many times, so RunApart's wait
        // is interrupted again and again and must go on.
        std::this_thread::sleep_for(200ms);
        return "handled: " + handled + (anyBlocked ? "blocked" : "none blocked");
    };
    itimerval every{{0, 1000}, {0, 1000}}, off{};
    ::setitimer(ITIMER_REAL, &every, nullptr);
    const std::optional<std::string> result = RunApart(report, {kBounds.time, kBounds.memory, 1000});
    ::setitimer(ITIMER_REAL, &off, nullptr);
    // If the child had kept the counting handler, the raise would return and the child would
    // answer handled; nothing is expected, because the default action ends it.
    const std::optional<std::string> fault = RunApart(
        []() -> std::optional<std::string> {
            std::raise(SIGSEGV);
            return "handled";
        },
        kBounds);

    ::pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
    ::sigaction(SIGALRM, &oldAlarm, nullptr);
    ::sigaction(SIGSEGV, &oldSegv, nullptr);
    ::sigaction(SIGTERM, &oldTerm, nullptr);

    EXPECT_EQ(result, "handled: none blocked");
    // A positive count shows that the alarms reached the parent while it waited.
    EXPECT_GT(interruptions.load(), 0);
    EXPECT_EQ(fault, std::nullopt);
    EXPECT_TRUE(NoChildLeft());
}
