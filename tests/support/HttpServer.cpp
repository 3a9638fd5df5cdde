/*
 * Starts a local python3 HTTP server for a test on a port that no parallel test process uses.
 * FreePort gets an ephemeral port from the kernel, then claims it with an abstract Unix socket
 * named after the port; the socket stays open for the rest of the process, and a port that another
 * process has claimed is retried. FileServer either serves its folder with http.server or runs a
 * given script with the port as its argument, then polls until the port accepts connections.
 * MisbehavingServer builds such a script, which runs a helper file with a kind and an optional
 * argument.
 */
#include "support/HttpServer.h"

#include <QStandardPaths>

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {
namespace {

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// If socket fails, s is -1 and connect fails too, so the result is false.
bool Accepts(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(port);
    const bool ok = ::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return ok;
}

// The distribution's python3 where there is one (wrappers on PATH can take a second to start).
QString Python()
{
    // The search is limited to /usr/bin; with nothing found there, the bare name is left for PATH.
    const QString system = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return system.isEmpty() ? QStringLiteral("python3") : system;
}

// Binding to port 0 makes the kernel choose a port, and getsockname reads it back. The result is 0
// on any failure. The socket is closed before the port is returned, so only the claim keeps two
// test processes apart.
int EphemeralPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (s >= 0)
            ::close(s);
        return 0;
    }
    ::close(s);
    return ntohs(address.sin_port);
}

// The tests run as parallel processes; a port handed out is claimed with a socket of an abstract
// name (no file) until this process ends, so that two servers never race for one port. The
// system frees the claims with the process, however it ends.
struct PortClaims {
    std::vector<int> sockets;
    ~PortClaims()
    {
        for (int s : sockets)
            ::close(s);
    }
};

PortClaims& Claims()
{
    // A function-local static, so it is created at the first claim and its sockets are closed at
    // normal exit.
    static PortClaims claims;
    return claims;
}

bool Claim(int port)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = "morvane-test-port-" + std::to_string(port);
    // The address is zero-initialized, so sun_path[0] stays 0 and the name is abstract; the copy
    // is limited so that it fits after that byte.
    name.copy(address.sun_path + 1, sizeof address.sun_path - 2); // sun_path[0] = 0: abstract
    // The length covers the leading zero byte and the name, with no terminator, because an
    // abstract name is defined by its length.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    // The bind fails when another process already holds the same name, that is, has claimed this
    // port.
    if (::bind(s, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        ::close(s);
        return false;
    }
    Claims().sockets.push_back(s);
    return true;
}

} // namespace

int FreePort()
{
    // Each failed claim draws a new ephemeral port, up to 100 times; 0 means no port was found.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int port = EphemeralPort();
        if (port == 0)
            return 0;
        if (Claim(port))
            return port;
    }
    return 0;
}

FileServer::FileServer(const std::string& folder, const QString& script) : port_(FreePort())
{
    process_.setWorkingDirectory(QString::fromStdString(folder));
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    const QString port = QString::number(port_);
    if (script.isEmpty())
        process_.start(Python(), {QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
                                  QStringLiteral("127.0.0.1"), port});
    else
        process_.start(Python(), {QStringLiteral("-c"), script, port});
    if (!process_.waitForStarted(10000))
        return;
    // At most 500 checks 20 ms apart, about ten seconds, ending early if the process exits.
    for (int i = 0; i < 500 && process_.state() == QProcess::Running; ++i) {
        if (Accepts(port_)) {
            // A server that could not bind has ended; only our own running one counts.
            ready_ = !process_.waitForFinished(100) && process_.state() == QProcess::Running;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

FileServer::~FileServer()
{
    process_.kill();
    process_.waitForFinished(5000);
}

QString MisbehavingServer(const QString& kind, const QString& arg)
{
    const QString path = QStringLiteral(MORVANE_SOURCE_DIR "/tests/support/misbehaving_server.py");
    // For example, kind "slow" and arg "5" give ['<path>', sys.argv[1], 'slow', '5'], where
    // sys.argv[1] is the port passed after the -c script.
    QString argv = QStringLiteral("[%1, sys.argv[1], '%2'").arg(QLatin1Char('\'') + path + QLatin1Char('\''), kind);
    if (!arg.isEmpty())
        argv += QStringLiteral(", '%1'").arg(arg);
    argv += QLatin1Char(']');
    // runpy runs the helper file as __main__ with the rebuilt sys.argv.
    return QStringLiteral("import runpy, sys\nsys.argv = %1\nrunpy.run_path(sys.argv[0], run_name='__main__')\n")
        .arg(argv);
}

std::string FileServer::Url(const std::string& path, const char* scheme) const
{
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
}

} // namespace testsupport
