// Any bytes as an executable: the version record is read back from them as from a file on
// disk, never beyond the file, and what is read is a part of the file that holds a valid
// fixed file information, whose numbers GetFileVersionNumbers gives.
#include "common/Versions.h"
#include "platform/VersionInfo.h"
#include "platform/VersionRecord.h"
#include "support/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using fuzzsupport::Check;

// The input as a file: one file in memory, rewritten for every input, named by its descriptor.
struct MemoryFile {
    MemoryFile() : fd(::memfd_create("executable", MFD_CLOEXEC)), name("/proc/self/fd/" + std::to_string(fd))
    {
        Check(fd >= 0);
    }
    void Fill(const std::uint8_t* data, std::size_t size) const
    {
        Check(::ftruncate(fd, 0) == 0);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
            Check(n > 0);
            done += static_cast<std::size_t>(n);
        }
    }
    int fd;
    std::string name;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const MemoryFile file;
    file.Fill(data, size);

    const std::uint32_t infoSize = platform::GetFileVersionInfoSize(file.name);
    const common::FileVersion version = common::GetFileVersionNumbers(file.name);
    if (infoSize == 0) {
        Check(version.major == 0 && version.minor == 0 && version.release == 0 && version.build == 0);
        std::uint32_t dummy = 0;
        Check(!platform::GetFileVersionInfo(file.name, sizeof dummy, &dummy));
        return 0;
    }
    Check(infoSize <= size && infoSize <= (64u << 10));

    // The resource is a part of the file.
    std::vector<unsigned char> resource(infoSize);
    Check(platform::GetFileVersionInfo(file.name, infoSize, resource.data()));
    bool inside = false;
    for (std::size_t at = 0; at + infoSize <= size && !inside; ++at)
        inside = std::memcmp(data + at, resource.data(), infoSize) == 0;
    Check(inside);
    // A shorter buffer gets the start of it, and nothing beyond; a buffer of no bytes is refused.
    std::vector<unsigned char> part(infoSize / 2 + 1, 0xA5);
    const auto shorter = static_cast<std::uint32_t>(part.size() - 1);
    Check(platform::GetFileVersionInfo(file.name, shorter, part.data()) == (shorter > 0));
    Check(std::memcmp(part.data(), resource.data(), part.size() - 1) == 0 && part.back() == 0xA5);

    const void* value = nullptr;
    std::uint32_t length = 0;
    const bool fixed = platform::VerQueryValue(resource.data(), infoSize, "\\", &value, &length);
    Check(!platform::VerQueryValue(resource.data(), infoSize, "\\StringFileInfo", &value, &length) || fixed);
    if (!fixed) {
        Check(version.major == 0 && version.minor == 0 && version.release == 0 && version.build == 0);
        return 0;
    }
    Check(value == resource.data() && length == sizeof(platform::VersionRecord) && length <= infoSize);
    platform::VersionRecord record;
    std::memcpy(&record, resource.data(), sizeof record);
    Check(record.signature == platform::kFixedFileInfoSignature);
    Check(version.major == (record.fileVersionMS >> 16) && version.minor == (record.fileVersionMS & 0xFFFFu));
    Check(version.release == (record.fileVersionLS >> 16) && version.build == (record.fileVersionLS & 0xFFFFu));
    return 0;
}
