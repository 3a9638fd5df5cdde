#pragma once
// File versions and the version rule both programs use.
#include <QString>

#include <cstdint>
#include <string>

namespace common {

struct FileVersion {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t release = 0;
    std::uint16_t build = 0;
};

// The file version of an executable; all zero when it has no version record or is missing.
FileVersion GetFileVersionNumbers(const std::string& fileName);

enum class VersionVerdict { Newer, NotNewer, Failed };

// The first line of the version file against the installed major and minor version:
// its first and third characters are the available major and minor digits.
VersionVerdict IsNewerVersion(const QString& firstLine, unsigned major, unsigned minor);

// One download of url into localFile, which is created or overwritten. True only on success.
bool DownloadFile(const std::string& url, const std::string& localFile);

} // namespace common
