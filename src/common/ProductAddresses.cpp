/*
 * Builds the product's page address from the platform's update server base and returns the
 * author's fixed mail address.
 */
#include "common/ProductAddresses.h"

#include "platform/Network.h"

namespace common {

QString ProductWebAddress()
{
    return platform::UpdateServerBase() + QStringLiteral("/www/morvane/index.html");
}

QString AuthorMailAddress()
{
    return QStringLiteral("autor@morvane.example.org");
}

} // namespace common
