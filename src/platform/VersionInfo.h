#pragma once
// The version resource of an executable: the record (VersionRecord.h) that the build puts
// into the ELF section MORVANE_VERSION_SECTION, read back from the file on disk.
#include <cstdint>
#include <string_view>

namespace platform {

// Size in bytes of the file's version resource; 0 when the file is missing, is no readable
// ELF64 file or has no version section. A malformed file never reads past its end.
std::uint32_t GetFileVersionInfoSize(std::string_view fileName);

// Reads the version resource into buffer, which holds size bytes (at most the whole
// resource is copied). False when the file has no resource or cannot be read.
bool GetFileVersionInfo(std::string_view fileName, std::uint32_t size, void* buffer);

// Looks up a block of a version resource read by GetFileVersionInfo. The root block "\"
// gives the fixed file information (a VersionRecord) in place, with its length. False when
// the block is unknown or the resource holds no valid fixed file information.
bool VerQueryValue(const void* block, std::uint32_t blockSize, std::string_view subBlock, const void** value,
                   std::uint32_t* length);

} // namespace platform
