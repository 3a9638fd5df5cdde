#include "support/HttpServer.h"

#include <QStandardPaths>

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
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
    const QString system = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return system.isEmpty() ? QStringLiteral("python3") : system;
}

} // namespace

int FreePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (s >= 0)
            ::close(s);
        return 0;
    }
    ::close(s);
    return ntohs(address.sin_port);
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
    for (int i = 0; i < 500 && process_.state() == QProcess::Running; ++i) {
        if (Accepts(port_)) {
            ready_ = true;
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

std::string FileServer::Url(const std::string& path, const char* scheme) const
{
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
}

} // namespace testsupport
