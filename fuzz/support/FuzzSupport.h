#pragma once
// What the fuzz targets share: the check that stops a run, and the folder of their own in
// which the targets that go through the file layer read and write.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fuzzsupport {

// Stops the run when the condition does not hold, naming the check's line.
inline void Check(bool condition, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "check failed at %s:%d\n", file, line);
        std::abort();
    }
}

// Makes a new folder the current one, once per run: in memory where the system has it, so
// that the writer's syncs cost nothing.
inline void EnterScratchFolder()
{
    static const bool entered = [] {
        const std::string base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/morvane-fuzz-XXXXXX";
        Check(::mkdtemp(pattern.data()) != nullptr);
        std::filesystem::current_path(pattern);
        return true;
    }();
    (void)entered;
}

} // namespace fuzzsupport
