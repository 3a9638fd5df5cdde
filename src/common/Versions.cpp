/*
 * Implements the version rule, reads the version record of an executable, and downloads files from
 * the update server. IsNewerVersion compares single digits of the version file's first line with
 * the installed major and minor versions. GetFileVersionNumbers unpacks the version record's two
 * 32-bit words into four 16-bit parts. Both download functions go through one wrapper that turns
 * any exception into false. The version-file download adds its own size cap and timeouts.
 */
#include "common/Versions.h"

#include "platform/Network.h"
#include "platform/VersionInfo.h"
#include "platform/VersionRecord.h"

#include <cstring>
#include <vector>

namespace common {

VersionVerdict IsNewerVersion(const QString& firstLine, unsigned major, unsigned minor)
{
    // Returns -1 for a missing character or a non-digit, so only one-digit majors and minors can
    // be compared.
    auto digit = [&](int index) -> int {
        if (firstLine.size() <= index)
            return -1;
        const QChar c = firstLine.at(index);
        return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
    };
    const int a = digit(0);
    if (a < 0)
        return VersionVerdict::Failed;
    // A higher major wins without reading the minor: "3x" against installed 2.9 is Newer.
    if (static_cast<unsigned>(a) > major)
        return VersionVerdict::Newer;
    const int b = digit(2);
    if (b < 0)
        return VersionVerdict::Failed;
    // The minor only counts when the majors are equal: "2.3" against 2.1 is Newer, "2.3" against
    // 3.1 is NotNewer, and "2-x" is Failed.
    if (static_cast<unsigned>(b) > minor && static_cast<unsigned>(a) == major)
        return VersionVerdict::Newer;
    return VersionVerdict::NotNewer;
}

FileVersion GetFileVersionNumbers(const std::string& fileName)
{
    FileVersion version;
    const std::uint32_t size = platform::GetFileVersionInfoSize(fileName);
    if (size == 0)
        return version;
    std::vector<unsigned char> buffer(size);
    if (!platform::GetFileVersionInfo(fileName, size, buffer.data()))
        return version;
    const void* value = nullptr;
    std::uint32_t length = 0;
    // A record shorter than VersionRecord would be read past its end, so it yields the zero
    // version.
    if (!platform::VerQueryValue(buffer.data(), size, "\\", &value, &length) ||
        length < sizeof(platform::VersionRecord))
        return version;
    platform::VersionRecord info;
    // Copies into a local record instead of reading through the returned pointer.
    std::memcpy(&info, value, sizeof info);
    // The high and low halves of each word hold two parts: fileVersionMS 0x00020005 gives major 2,
    // minor 5.
    version.major = static_cast<std::uint16_t>(info.fileVersionMS >> 16);
    version.minor = static_cast<std::uint16_t>(info.fileVersionMS & 0xFFFFu);
    version.release = static_cast<std::uint16_t>(info.fileVersionLS >> 16);
    version.build = static_cast<std::uint16_t>(info.fileVersionLS & 0xFFFFu);
    return version;
}

namespace {

bool Download(const std::string& url, const std::string& localFile, const platform::DownloadLimits& limits)
{
    // Every exception from the platform download becomes false, so callers see only success or
    // failure.
    try {
        return platform::UrlDownloadToFile(url, localFile, limits);
    } catch (...) {
        return false;
    }
}

} // namespace

QString UpdateDownloadFolder()
{
    return platform::UpdateServerBase() + QStringLiteral("/www/morvane/download");
}

bool DownloadFile(const std::string& url, const std::string& localFile)
{
    return Download(url, localFile, platform::FileDownloadLimits());
}

bool DownloadVersionFile(const std::string& localFile)
{
    const std::string url = (UpdateDownloadFolder() + QLatin1Char('/') + QLatin1String(kVersionFileName)).toStdString();
    const auto timeout = platform::DownloadTimeout();
    // The platform timeout is passed twice, once for the connection and once for the transfer,
    // with the 64 KiB cap in place of the general one.
    return Download(url, localFile, {kMaxVersionFileBytes, timeout, timeout});
}

} // namespace common
