#pragma once
// The two habits of every system call on a file descriptor: a call that a signal interrupts is
// made again, and a descriptor is closed by the one object that owns it, on every way out.
#include <cerrno>
#include <utility>

#include <unistd.h>

namespace platform {

// Calls call() again while it fails with EINTR; returns its last result (errno as it left it).
template <class Call>
auto RetryOnInterrupt(Call call)
{
    decltype(call()) result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

// An open file descriptor, closed when its owner goes; -1 holds none.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(Descriptor&& other) noexcept : fd_(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    explicit operator bool() const { return IsOpen(); }

    // Gives the descriptor up without closing it.
    int Release() { return std::exchange(fd_, -1); }
    // Closes what it holds and takes fd instead.
    void Reset(int fd = -1)
    {
        Close();
        fd_ = fd;
    }
    // Closes the descriptor now; true when close succeeded (or nothing was open). A close that
    // a signal interrupts has closed the descriptor all the same on Linux, so it is not repeated.
    bool Close()
    {
        if (fd_ < 0)
            return true;
        return ::close(std::exchange(fd_, -1)) == 0;
    }

private:
    int fd_ = -1;
};

} // namespace platform
