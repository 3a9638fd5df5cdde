// Any bytes as the version.txt that the check at start has downloaded, under its own name, in
// another case, behind a link, or a folder or nothing in its place: the check reads the file's
// first line (up to the first CR or LF), one character for each Windows-1250 byte, and nothing
// when there is no file to read; the version rule then gives its verdict on that line.
#include "app/UpdateCheck.h"
#include "common/Versions.h"
#include "platform/Files.h"
#include "support/FuzzSupport.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using fuzzsupport::Check;

enum class Kind { File, OtherCase, Link, Folder, Missing, Count };

void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

// The first byte picks what stands at version.txt; the rest is the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::EnterScratchFolder();
    if (size == 0)
        return 0;
    const auto kind = static_cast<Kind>(data[0] % static_cast<unsigned>(Kind::Count));
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    for (const auto& entry : std::filesystem::directory_iterator("."))
        std::filesystem::remove_all(entry.path());
    switch (kind) {
    case Kind::File:
        WriteBytes("version.txt", bytes);
        break;
    case Kind::OtherCase:
        WriteBytes("VERSION.TXT", bytes);
        break;
    case Kind::Link:
        WriteBytes("stazeno.txt", bytes);
        std::filesystem::create_symlink("stazeno.txt", "version.txt");
        break;
    case Kind::Folder:
        std::filesystem::create_directory("version.txt");
        break;
    case Kind::Missing:
    case Kind::Count:
        break;
    }

    const QString line = morvane::ReadAvailableVersion();
    if (kind == Kind::Folder || kind == Kind::Missing) {
        Check(line.isEmpty());
    } else {
        std::size_t end = 0;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const std::string_view first = bytes.substr(0, end);
        Check(line.size() == static_cast<qsizetype>(first.size()));
        for (std::size_t i = 0; i < first.size(); ++i) {
            const auto byte = static_cast<unsigned char>(first[i]);
            if (byte < 0x80)
                Check(line.at(static_cast<qsizetype>(i)) == QLatin1Char(static_cast<char>(byte)));
        }
        Check(platform::ToCp1250(line) == first);
    }
    (void)common::IsNewerVersion(line, 1, 4);
    return 0;
}
