#pragma once
// Work on outside input that may fault, hang or take all memory (a converting library on a
// damaged file), done in a child process of its own so that the program goes on whatever the
// work does.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace platform {

struct ChildBounds {
    std::chrono::milliseconds time; // from the fork to the child's last byte
    std::uint64_t memory;           // address space the child may take beyond what it inherits
    std::uint64_t output;           // the longest result
};

// The bytes that work gives, computed in a forked child. The child has the default handling
// of every signal, so a fault ends it alone; what it writes to the standard output and error
// is discarded. Nothing when work gives nothing, when the child faults or ends in any other
// way, when it runs longer than bounds.time (it is killed) or when its result would be longer
// than bounds.output.
std::optional<std::string> RunApart(const std::function<std::optional<std::string>()>& work, const ChildBounds& bounds);

// fork(), with no signal handler of the program running in the child: the child starts with
// the default handling of every signal and nothing blocked. The caller's signal mask is kept.
pid_t ForkWithDefaultSignals();

} // namespace platform
