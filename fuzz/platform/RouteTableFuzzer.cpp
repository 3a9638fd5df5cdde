// Any bytes as /proc/net/route: the online test's reading never crashes, and a default route
// that is up on another interface than the loopback is found after whatever comes before it.
#include "platform/Network.h"
#include "support/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using fuzzsupport::Check;

constexpr std::string_view kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view table(reinterpret_cast<const char*>(data), size);
    (void)platform::HasDefaultRoute(table);

    // The table's lines behind a header, with routes of known meaning after them (the input
    // ends with a line end of its own, so that its last line stays apart).
    std::string body(kHeader);
    body += table;
    body += '\n';
    const bool alone = platform::HasDefaultRoute(body);
    // Only the loopback, a route that is down, and a network route: still what the input says.
    Check(platform::HasDefaultRoute(body + "lo\t00000000\t00000000\t0003\t0\t0\t0\t00000000\t0\t0\t0\n") == alone);
    Check(platform::HasDefaultRoute(body + "eth0\t00000000\t0102A8C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n") == alone);
    Check(platform::HasDefaultRoute(body + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n") == alone);
    // A default route that is up on eth0.
    Check(platform::HasDefaultRoute(body + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"));
    return 0;
}
