#pragma once
// The version record an executable carries: the fixed file information of a version
// resource, kept in an ELF section of its own so that it can be read back from the file.
#include <cstdint>

#define MORVANE_VERSION_SECTION ".morvane_version"

namespace platform {

constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BDu;

struct VersionRecord {
    std::uint32_t signature;
    std::uint32_t structVersion;
    std::uint32_t fileVersionMS; // major << 16 | minor
    std::uint32_t fileVersionLS; // release << 16 | build
    std::uint32_t productVersionMS;
    std::uint32_t productVersionLS;
};

constexpr VersionRecord MakeVersionRecord(std::uint32_t major, std::uint32_t minor, std::uint32_t release,
                                          std::uint32_t build)
{
    return VersionRecord{kFixedFileInfoSignature,           0x00010000u,
                         (major << 16) | (minor & 0xFFFFu), (release << 16) | (build & 0xFFFFu),
                         (major << 16) | (minor & 0xFFFFu), (release << 16) | (build & 0xFFFFu)};
}

} // namespace platform
