#pragma once
// The update server and the product's addresses, and downloads of single files.
#include <QString>

#include <string>
#include <string_view>

namespace platform {

// The update server's base address, e.g. "http://morvane.example.org" (no trailing '/').
// Read from the environment variable MORVANE_SERVER, else the built-in address.
QString UpdateServerBase();
// The product's web page and the author's mail address, built on the same setting.
QString ProductWebAddress();
QString AuthorMailAddress();

// Downloads url (http or https; redirects are followed, https peers are verified) into the
// local file, which is created or overwritten. True only for a completed transfer with a
// success status. The bytes go to a new file beside the target first, which replaces the
// target only then (an existing target keeps its permissions): a failed download leaves the
// old file as it was. Safe to call from any thread; blocks until the transfer ends.
bool UrlDownloadToFile(const std::string& url, const std::string& localFile);

// Whether a routing table in the layout of /proc/net/route holds a default route that is up
// on an interface other than the loopback. (RealSystem::IsOnline is true when such a route
// exists or a non-loopback interface is up with an address that is not link-local; nothing
// is sent over the network.)
bool HasDefaultRoute(std::string_view routeTable);

} // namespace platform
