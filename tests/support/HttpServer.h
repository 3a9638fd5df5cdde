#pragma once
// python3's file server on the loopback address, for the tests that download.
#include <QProcess>
#include <QString>

#include <string>

namespace testsupport {

// A port of 127.0.0.1 on which nothing listens (the kernel's choice, released again); 0 when
// none can be had.
int FreePort();

// Serves a folder on 127.0.0.1 from a free port until the object goes.
class FileServer {
public:
    // script: a Python program that serves the current folder on the port given as argv[1];
    // empty for the standard http.server.
    explicit FileServer(const std::string& folder, const QString& script = {});
    ~FileServer();
    FileServer(const FileServer&) = delete;
    FileServer& operator=(const FileServer&) = delete;

    bool ready() const { return ready_; }
    int port() const { return port_; }
    // scheme://127.0.0.1:port + path
    std::string Url(const std::string& path, const char* scheme = "http") const;
    // http://127.0.0.1:port, the form of the update server's base address.
    std::string Base() const { return Url(""); }

private:
    int port_;
    QProcess process_;
    bool ready_ = false;
};

// The script for FileServer of a server that misbehaves (tests/support/misbehaving_server.py):
// kind "trickle" (one byte every half second, for arg seconds or 40), "stall" (1000 bytes,
// then a wait of a minute), "huge" (the same, announcing 300 MiB), "unsized" (arg bytes without
// an announced length).
QString MisbehavingServer(const QString& kind, const QString& arg = {});

} // namespace testsupport
