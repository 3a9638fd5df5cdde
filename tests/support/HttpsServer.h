#pragma once
// Servers for the tests of https and of redirects: a certificate of their own for the loopback
// address, and a server script that serves a folder over http or https, or sends every request
// on to another address.
#include <QString>

#include <string>
#include <vector>

namespace testsupport {

// Makes cert.pem and key.pem in folder with openssl: a self-signed certificate for 127.0.0.1, its
// own authority, named authority. False when openssl is missing or fails.
bool MakeLoopbackCertificate(const std::string& folder, const std::string& authority = "127.0.0.1");

// Makes folder a store of authorities laid out as the system's (/etc/ssl/certs): the bundle
// ca-certificates.crt of the given certificate files, and each of them under its name hash.
// False when openssl fails.
bool MakeAuthorityStore(const std::string& folder, const std::vector<std::string>& certificates);

// The script for FileServer of a server of the current folder: over https with the certificate
// of certificateFolder (MakeLoopbackCertificate), or over http when it is empty. A request
// whose path begins with "/moved/" gets the file of the rest of the path. Every other request
// gets the file of its path when redirectBase is empty, and otherwise a redirect to
// redirectBase + "/moved" + its path, where redirectBase "itself" stands for the server's own
// address.
QString WebServer(const std::string& certificateFolder, const std::string& redirectBase);

} // namespace testsupport
