#include "common/Versions.h"

#include "platform/Network.h"

namespace common {

VersionVerdict IsNewerVersion(const QString& firstLine, unsigned major, unsigned minor)
{
    auto digit = [&](int index) -> int {
        if (firstLine.size() <= index)
            return -1;
        const QChar c = firstLine.at(index);
        return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
    };
    const int a = digit(0);
    if (a < 0)
        return VersionVerdict::Failed;
    if (static_cast<unsigned>(a) > major)
        return VersionVerdict::Newer;
    const int b = digit(2);
    if (b < 0)
        return VersionVerdict::Failed;
    if (static_cast<unsigned>(b) > minor && static_cast<unsigned>(a) == major)
        return VersionVerdict::Newer;
    return VersionVerdict::NotNewer;
}

FileVersion GetFileVersionNumbers(const std::string&)
{
    return {};
}

bool DownloadFile(const std::string& url, const std::string& localFile)
{
    try {
        return platform::UrlDownloadToFile(url, localFile);
    } catch (...) {
        return false;
    }
}

} // namespace common
