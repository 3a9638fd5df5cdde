#pragma once
// The update server and the product's addresses, and downloads of single files.
#include <QString>

#include <string>

namespace platform {

// The update server's base address, e.g. "http://morvane.example.org" (no trailing '/').
// Read from the environment variable MORVANE_SERVER, else the built-in address.
QString UpdateServerBase();
// The product's web page and the author's mail address, built on the same setting.
QString ProductWebAddress();
QString AuthorMailAddress();

// Downloads url into the local file (created or overwritten). True only for a completed
// transfer with a success status.
bool UrlDownloadToFile(const std::string& url, const std::string& localFile);

} // namespace platform
