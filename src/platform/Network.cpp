#include "platform/Network.h"

#include "platform/System.h"

#include <cstdlib>

namespace platform {

QString UpdateServerBase()
{
    if (const char* value = std::getenv("MORVANE_SERVER"); value && *value)
        return QString::fromUtf8(value);
    return QStringLiteral("http://morvane.example.org");
}

QString ProductWebAddress()
{
    return UpdateServerBase() + QStringLiteral("/www/morvane/index.html");
}

QString AuthorMailAddress()
{
    return QStringLiteral("autor@morvane.example.org");
}

bool UrlDownloadToFile(const std::string&, const std::string&)
{
    return false;
}

bool RealSystem::IsOnline()
{
    return false;
}

} // namespace platform
