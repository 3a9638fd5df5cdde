#pragma once
// A guard for a test that gives the program a named pipe where it expects a file: after a
// while it opens the pipe for writing (and closes it at once), so that a reader that waits
// for a writer gets the end of the file and the test fails instead of hanging. Opened() tells
// whether it had to.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

class PipeGuard {
public:
    explicit PipeGuard(std::string pipe, std::chrono::milliseconds after = std::chrono::seconds(3))
        : thread_([this, pipe = std::move(pipe), after] {
              const auto start = std::chrono::steady_clock::now();
              while (!done_) {
                  if (std::chrono::steady_clock::now() - start >= after) {
                      const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                      if (fd >= 0) {
                          ++opened_;
                          ::close(fd);
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {}
    ~PipeGuard()
    {
        done_ = true;
        thread_.join();
    }
    PipeGuard(const PipeGuard&) = delete;
    PipeGuard& operator=(const PipeGuard&) = delete;

    // How often a reader was found waiting on the pipe.
    int Opened() const { return opened_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<int> opened_{0};
    std::thread thread_;
};

} // namespace testsupport
