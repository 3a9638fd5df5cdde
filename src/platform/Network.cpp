#include "platform/Network.h"

#include "optics/Version.h"
#include "platform/CurlLibrary.h"
#include "platform/FileModes.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString UpdateServerBase()
{
    QString base = QStringLiteral("http://morvane.example.org");
    if (const char* value = std::getenv("MORVANE_SERVER"); value && *value)
        base = QString::fromUtf8(value);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

namespace {

constexpr std::chrono::milliseconds kDefaultDownloadTimeout{15000};
// Besides the stall bound: a transfer slower than this many bytes a second for this long is
// given up.
constexpr long kLowSpeedBytes = 1;
constexpr long kLowSpeedSeconds = 60;

void InitCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

thread_local DownloadCancel* threadCancel = nullptr;

// The program and its version, as the downloads name themselves to the server.
const std::string& UserAgent()
{
    static const std::string agent = std::string("Morvane/") + optics::kVersionText;
    return agent;
}

// The authorities that https peers are verified against: when MORVANE_CA_FILE names a PEM file,
// its own and no others; otherwise the system's, as libcurl finds them.
void TrustAuthorities(CURL* c)
{
    const char* authorities = std::getenv("MORVANE_CA_FILE");
    if (!authorities || !*authorities)
        return;
    curl_easy_setopt(c, CURLOPT_CAINFO, authorities);
    // The file takes the place of libcurl's default bundle only: its default folder of the
    // system's certificates (CURLINFO_CAPATH, /etc/ssl/certs) would still be searched, and a
    // library built to trust the operating system's own store (CURLSSLOPT_NATIVE_CA) would too.
    curl_easy_setopt(c, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    curl_easy_setopt(c, CURLOPT_SSL_OPTIONS, 0L);
}

} // namespace

std::chrono::milliseconds DownloadTimeout()
{
    if (const char* value = std::getenv("MORVANE_DOWNLOAD_TIMEOUT_MS"); value && *value) {
        char* end = nullptr;
        errno = 0;
        const long long milliseconds = std::strtoll(value, &end, 10);
        if (*end == '\0' && errno == 0 && milliseconds > 0)
            return std::chrono::milliseconds(milliseconds);
    }
    return kDefaultDownloadTimeout;
}

DownloadLimits FileDownloadLimits()
{
    return {kMaxDownloadBytes, DownloadTimeout(), std::chrono::milliseconds{0}};
}

// What the downloads do under a DownloadCancel's lock.
struct DownloadCancelAccess {
    // Runs step under the lock and gives its result; false without running it once cancelled.
    template <class F>
    static bool Unless(DownloadCancel* cancel, F&& step)
    {
        if (!cancel)
            return step();
        std::lock_guard lock(cancel->mutex_);
        return !cancel->cancelled_ && step();
    }
    // Track and Forget list and unlist a part file; call them under the lock (inside Unless).
    static void Track(DownloadCancel* cancel, const std::string& path)
    {
        if (cancel)
            cancel->partFiles_.insert(path);
    }
    static void Forget(DownloadCancel* cancel, const std::string& path)
    {
        if (cancel)
            cancel->partFiles_.erase(path);
    }
    // Unlists a part file, taking the lock.
    static void Untrack(DownloadCancel* cancel, const std::string& path)
    {
        if (!cancel)
            return;
        std::lock_guard lock(cancel->mutex_);
        cancel->partFiles_.erase(path);
    }
};

void DownloadCancel::Cancel()
{
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    for (const std::string& path : partFiles_)
        ::unlink(path.c_str());
    partFiles_.clear();
}

void SetDownloadCancel(DownloadCancel* cancel)
{
    threadCancel = cancel;
}

namespace {

// A new file beside the target ("<target>.<tag>.part") that takes the target's place on Commit,
// and is removed otherwise (or by the thread's DownloadCancel).
class PartFile {
public:
    explicit PartFile(const std::string& target) : cancel_(threadCancel)
    {
        DownloadCancelAccess::Unless(cancel_, [&] {
            file_.emplace(target, ".part");
            tracked_ = file_->ok();
            if (tracked_)
                DownloadCancelAccess::Track(cancel_, file_->path());
            return tracked_;
        });
    }
    ~PartFile()
    {
        if (tracked_)
            DownloadCancelAccess::Untrack(cancel_, file_->path());
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    bool ok() const { return file_ && file_->ok(); }
    bool Cancelled() const { return cancel_ && cancel_->Cancelled(); }

    bool Write(const char* data, std::size_t length)
    {
        return !Cancelled() && file_->Write(std::string_view(data, length));
    }

    bool Commit()
    {
        file_->SetMode(TargetMode(file_->target()));
        return file_->Commit([this](const std::string& from, const std::string& to) {
            return DownloadCancelAccess::Unless(cancel_, [&] {
                if (::rename(from.c_str(), to.c_str()) != 0)
                    return false;
                DownloadCancelAccess::Forget(cancel_, from);
                return true;
            });
        });
    }

private:
    DownloadCancel* cancel_;
    std::optional<NewFile> file_;
    bool tracked_ = false;
};

// One transfer into a part file within its limits.
struct Transfer {
    Transfer(PartFile& part, const DownloadLimits& limits)
        : part(part), limits(limits), lastProgress(std::chrono::steady_clock::now())
    {}
    PartFile& part;
    DownloadLimits limits;
    std::uint64_t received = 0;
    curl_off_t lastNow = 0;
    std::chrono::steady_clock::time_point lastProgress;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    // Also a body without an announced length stops at the limit, before it reaches the disk.
    if (length > transfer->limits.maxBytes - transfer->received)
        return 0;
    transfer->received += length;
    return transfer->part.Write(data, length) ? length : 0;
}

// A non-zero answer stops the transfer: a cancel, or no byte for the stall time (curl asks
// about once a second also while nothing arrives).
int TransferProgress(void* user, curl_off_t, curl_off_t now, curl_off_t, curl_off_t)
{
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->part.Cancelled())
        return 1;
    const auto time = std::chrono::steady_clock::now();
    if (now != transfer->lastNow) {
        transfer->lastNow = now;
        transfer->lastProgress = time;
        return 0;
    }
    const auto stall = transfer->limits.stallTime;
    return stall.count() > 0 && time - transfer->lastProgress >= stall ? 1 : 0;
}

} // namespace

bool UrlDownloadToFile(const std::string& url, const std::string& localFile)
{
    return UrlDownloadToFile(url, localFile, FileDownloadLimits());
}

bool UrlDownloadToFile(const std::string& url, const std::string& localFile, const DownloadLimits& limits)
{
    InitCurl();
    PartFile part(ResolvePath(localFile));
    if (!part.ok())
        return false;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return false;
    Transfer transfer(part, limits);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // What came over a verified connection is never fetched on over an unverified one.
    const bool verified = ::strncasecmp(url.c_str(), "https://", 8) == 0;
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, verified ? "https" : "http,https");
#else
    curl_easy_setopt(c, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS,
                     verified ? long(CURLPROTO_HTTPS) : long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    TrustAuthorities(c);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.stallTime.count()));
    if (limits.totalTime.count() > 0)
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count()));
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytes);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, UserAgent().c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &TransferProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);

    if (curl_easy_perform(c) != CURLE_OK)
        return false;
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300)
        return false;
    return part.Commit();
}

bool MoveIntoPlace(const std::string& downloaded, const std::string& target)
{
    const std::string from = ResolvePath(downloaded);
    const std::string to = ResolvePath(target);
    return DownloadCancelAccess::Unless(threadCancel, [&] {
        ::chmod(from.c_str(), TargetMode(to));
        return ::rename(from.c_str(), to.c_str()) == 0;
    });
}

bool HasDefaultRoute(std::string_view routeTable)
{
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    std::getline(lines, line); // the column names
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refCount, use, metric, mask;
        if (!(fields >> iface >> destination >> gateway >> flags >> refCount >> use >> metric >> mask))
            continue;
        if (iface == "lo")
            continue;
        char* end = nullptr;
        const unsigned long dest = std::strtoul(destination.c_str(), &end, 16);
        if (*end)
            continue;
        const unsigned long bits = std::strtoul(flags.c_str(), &end, 16);
        if (*end)
            continue;
        const unsigned long netmask = std::strtoul(mask.c_str(), &end, 16);
        if (*end)
            continue;
        if (dest == 0 && netmask == 0 && (bits & RTF_UP))
            return true;
    }
    return false;
}

namespace {

bool LinkLocal(const sockaddr* address)
{
    if (address->sa_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(in->sin_addr.s_addr) & 0xFFFF0000u) == 0xA9FE0000u; // 169.254.0.0/16
    }
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(address);
    return IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr) || IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr);
}

bool HasConnectedInterface()
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    bool found = false;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        if (!entry->ifa_addr || (entry->ifa_addr->sa_family != AF_INET && entry->ifa_addr->sa_family != AF_INET6))
            continue;
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING))
            continue;
        found = !LinkLocal(entry->ifa_addr);
    }
    ::freeifaddrs(list);
    return found;
}

} // namespace

bool HasNetworkConnection()
{
    if (HasConnectedInterface())
        return true;
    const auto routes = ReadFileBytes("/proc/net/route");
    return routes && HasDefaultRoute(*routes);
}

} // namespace platform
