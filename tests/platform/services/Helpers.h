#pragma once
// Small helpers of the platform service tests: files with a mode, waiting for a file that a
// started program writes, and environment variables set for one test.
#include "support/ScopedEnv.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <sys/stat.h>

namespace servicetest {

inline void WriteFile(const std::string& path, const std::string& bytes, mode_t mode = 0644)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    ::chmod(path.c_str(), mode);
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The content of a file once it exists; nullopt after the timeout.
inline std::optional<std::string> WaitForFile(const std::string& path,
                                              std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        if (std::filesystem::exists(path))
            return ReadFile(path);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

using testsupport::ScopedEnv;

} // namespace servicetest
