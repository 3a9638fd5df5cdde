#pragma once
// File versions and the version rule both programs use.
#include <QString>

#include <cstdint>
#include <string>

namespace common {

// The calculator's executable, whose file version is the installed one.
inline constexpr const char* kCalculatorProgram = "Morvane.exe";
// The update server's version file, downloaded into the current folder under the same name.
inline constexpr const char* kVersionFileName = "version.txt";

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

// One download of url into localFile, which is created or overwritten. True only on success;
// a body beyond 256 MiB, or a transfer that stalls for the platform's download timeout, fails.
bool DownloadFile(const std::string& url, const std::string& localFile);

// The update server's folder of the version file and the program files, without a trailing '/'.
QString UpdateDownloadFolder();

// The version file holds a few short lines: a download of it that brings more fails.
inline constexpr std::uint64_t kMaxVersionFileBytes = 64 * 1024;
// Downloads the update server's version file into localFile with DownloadFile's rules, but at
// most kMaxVersionFileBytes, and the whole download (connection and transfer) within the
// platform's download timeout.
bool DownloadVersionFile(const std::string& localFile);

} // namespace common
