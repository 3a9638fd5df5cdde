#pragma once
// The update server's address and downloads of single files.
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace platform {

// The update server's base address, e.g. "http://morvane.example.org" (no trailing '/').
// Read from the environment variable MORVANE_SERVER, else the built-in address.
QString UpdateServerBase();

// The longest wait of a download on the network: 15 s, or the milliseconds of the environment
// variable MORVANE_DOWNLOAD_TIMEOUT_MS (a whole number above zero).
std::chrono::milliseconds DownloadTimeout();

// What one download may bring and how long it may take. A body longer than maxBytes fails the
// download (a server that announces more fails at once); a transfer that brings no byte for
// stallTime fails, and so does one that has not ended within totalTime (zero: no bound).
// Connecting is bounded by the stall time.
struct DownloadLimits {
    std::uint64_t maxBytes = 0;
    std::chrono::milliseconds stallTime{0};
    std::chrono::milliseconds totalTime{0};
};
// The default: at most 256 MiB, more than any file of the program; stalls of DownloadTimeout()
// fail; no bound on the whole time.
inline constexpr std::uint64_t kMaxDownloadBytes = std::uint64_t{256} * 1024 * 1024;
DownloadLimits FileDownloadLimits();

// Downloads url (http or https; redirects are followed, from an https address only to https
// ones; https peers are verified against the system's authorities, or against those of the PEM
// file that the environment variable MORVANE_CA_FILE names and no others) into the local file,
// which is created or overwritten. True only for a completed transfer with a success status
// within the limits. The bytes go to a new file beside the target first (a NewFile of Files.h,
// named "<target>.<tag>.part"), which replaces the target only then (an existing target keeps
// its permissions, a new one gets NewFileMode of FileModes.h): a failed download leaves the old
// file as it was, and the next download of the target removes the part files that ended
// downloads left. Safe to call from any thread; blocks until the transfer ends.
bool UrlDownloadToFile(const std::string& url, const std::string& localFile);
bool UrlDownloadToFile(const std::string& url, const std::string& localFile, const DownloadLimits& limits);

// Stops downloads at once, for a program that ends in the middle of one. The downloads and
// moves of a thread answer to the object set for that thread with SetDownloadCancel.
class DownloadCancel {
public:
    // From now on the downloads and moves that answer to this object fail: the part file of a
    // running download is removed before Cancel returns and its transfer stops within a moment;
    // no later download or move of theirs starts. A move already under way is finished first.
    void Cancel();
    bool Cancelled() const { return cancelled_.load(); }

private:
    friend struct DownloadCancelAccess;
    std::mutex mutex_;
    std::atomic<bool> cancelled_{false};
    std::set<std::string> partFiles_;
};

// The downloads and moves of the calling thread answer to cancel (nullptr: to none). The object
// must outlive them.
void SetDownloadCancel(DownloadCancel* cancel);

// Moves a downloaded file onto the file it updates in one step: the old file is replaced, never
// left missing, and its permissions pass to the new one, so that a program stays executable.
// A missing target is no error: the file then gets NewFileMode of the target's name. False when
// the move fails (both files stay as they were) or the thread's DownloadCancel has been cancelled.
bool MoveIntoPlace(const std::string& downloaded, const std::string& target);

// Whether the machine has a connection to a network beyond itself: a non-loopback interface is
// up with an address that is not link-local, or /proc/net/route holds a default route
// (HasDefaultRoute). Nothing is sent over the network.
bool HasNetworkConnection();

// Whether a routing table in the layout of /proc/net/route holds a default route that is up
// on an interface other than the loopback.
bool HasDefaultRoute(std::string_view routeTable);

} // namespace platform
