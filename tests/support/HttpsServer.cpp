#include "support/HttpsServer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <fstream>
#include <iterator>

namespace testsupport {

namespace {

// Runs openssl with the arguments in folder; true when it ends well.
bool Openssl(const std::string& folder, const QStringList& arguments)
{
    // A missing tool gives false here, before any process is started.
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        return false;
    QProcess openssl;
    openssl.setWorkingDirectory(QString::fromStdString(folder));
    openssl.setStandardOutputFile(QProcess::nullDevice());
    openssl.setStandardErrorFile(QProcess::nullDevice());
    openssl.start(QStringLiteral("openssl"), arguments);
    // Gives false when openssl runs longer than 60000 ms, crashes, or exits with a nonzero code;
    // because output goes to the null device, no reason for a failure is kept.
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

} // namespace

bool MakeLoopbackCertificate(const std::string& folder, const std::string& authority)
{
    // -nodes writes key.pem unencrypted, so the Python server can load it without a passphrase.
    // The subject carries the authority name, while subjectAltName carries the address that
    // clients check. -days 1 keeps the certificate short-lived.
    return Openssl(folder, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                            QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                            QStringLiteral("key.pem"), QStringLiteral("-out"), QStringLiteral("cert.pem"),
                            QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                            QStringLiteral("/CN=") + QString::fromStdString(authority), QStringLiteral("-addext"),
                            QStringLiteral("subjectAltName=IP:127.0.0.1")});
}

bool MakeAuthorityStore(const std::string& folder, const std::vector<std::string>& certificates)
{
    std::string bundle;
    for (std::size_t i = 0; i < certificates.size(); ++i) {
        // Only a file that cannot be opened or that is empty stops the store with false; files
        // already written for earlier certificates stay in place.
        std::ifstream in(certificates[i], std::ios::binary);
        const std::string pem{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in || pem.empty())
            return false;
        // Each certificate also gets a file of its own, named after its place in the list
        // (authority0.pem, authority1.pem, ...), so that rehash below has single certificates to
        // link.
        std::ofstream(folder + "/authority" + std::to_string(i) + ".pem", std::ios::binary) << pem;
        bundle += pem;
    }
    // The bundle is the inputs joined in order, so a store built from two files holds both PEM
    // texts back to back.
    std::ofstream(folder + "/ca-certificates.crt", std::ios::binary) << bundle;
    // The hash names are links to the single certificates (a bundle of several gets none).
    return Openssl(folder, {QStringLiteral("rehash"), QStringLiteral(".")});
}

QString WebServer(const std::string& certificateFolder, const std::string& redirectBase)
{
    return QStringLiteral("import http.server, ssl, sys\n"
                          "PORT = int(sys.argv[1])\n"
                          "CERTIFICATES = '%1'\n"
                          "REDIRECT = '%2'\n"
                          "if REDIRECT == 'itself':\n"
                          "    REDIRECT = ('https' if CERTIFICATES else 'http') + '://127.0.0.1:%d' % PORT\n"
                          "class Handler(http.server.SimpleHTTPRequestHandler):\n"
                          "    def do_GET(self):\n"
                          "        if self.path.startswith('/moved/'):\n"
                          "            self.path = self.path[len('/moved'):]\n"
                          "        elif REDIRECT:\n"
                          "            self.send_response(302)\n"
                          "            self.send_header('Location', REDIRECT + '/moved' + self.path)\n"
                          "            self.send_header('Content-Length', '0')\n"
                          "            self.end_headers()\n"
                          "            return\n"
                          "        super().do_GET()\n"
                          "    def log_message(self, *args):\n"
                          "        pass\n"
                          "server = http.server.HTTPServer(('127.0.0.1', PORT), Handler)\n"
                          "if CERTIFICATES:\n"
                          "    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)\n"
                          "    context.load_cert_chain(CERTIFICATES + '/cert.pem', CERTIFICATES + '/key.pem')\n"
                          "    server.socket = context.wrap_socket(server.socket, server_side=True)\n"
                          "server.serve_forever()\n")
        .arg(QString::fromStdString(certificateFolder), QString::fromStdString(redirectBase));
}

} // namespace testsupport
