/*
 * Finds one named section in an ELF64 file on disk and copies its bytes out, checking every offset
 * and size taken from the file against the file's length before it reads there. FindVersionSection
 * reads the file header, then the section header table, then the section name table, and walks the
 * section headers looking for the name. GetFileVersionInfoSize and GetFileVersionInfo each open
 * the file and search it anew, so the usual pair of calls parses it twice. VerQueryValue then
 * works only on the copied bytes.
 */
#include "platform/VersionInfo.h"

#include "platform/Descriptor.h"
#include "platform/FileStatus.h"
#include "platform/Files.h"
#include "platform/VersionRecord.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <elf.h>
#include <unistd.h>

namespace platform {
namespace {

// Limits that no real executable reaches; a file beyond them is taken as malformed.
constexpr std::uint64_t kMaxSectionTable = 16u << 20;
// kMaxResource (64 KiB) bounds the version section; kMaxSectionTable (16 MiB) bounds both the
// section header table and the name table.
constexpr std::uint64_t kMaxResource = 64u << 10;

// The offsets read below (40, 58, 60, 62) are e_shoff, e_shentsize, e_shnum and e_shstrndx in this
// fixed 64-byte header.
constexpr std::size_t kHeaderSize = 64;        // Elf64_Ehdr
constexpr std::size_t kSectionHeaderSize = 64; // Elf64_Shdr

// The size of a regular file; nullopt for anything else (a folder, a device, a pipe).
std::optional<std::uint64_t> RegularSize(const Descriptor& file)
{
    const auto status = StatusOf(file);
    if (!status || !status->IsRegular())
        return std::nullopt;
    return status->size;
}

// Reads exactly length bytes at offset.
bool ReadAt(const Descriptor& file, std::uint64_t offset, void* buffer, std::size_t length)
{
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        // pread reads at an explicit offset, so the descriptor's file position is never moved. A
        // short read goes on from where it stopped; 0 (end of file first) or an error gives false.
        const ssize_t n = RetryOnInterrupt(
            [&] { return ::pread(file.Get(), out + done, length - done, static_cast<off_t>(offset + done)); });
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Fields of the file in its own byte order.
class Fields {
public:
    Fields(const unsigned char* data, bool bigEndian) : data_(data), bigEndian_(bigEndian) {}

    std::uint64_t Get(std::size_t offset, std::size_t width) const
    {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            // For a little-endian file the last byte is taken first, so it becomes the most
            // significant. The bytes 34 12 read with width 2 give 0x1234 little-endian and 0x3412
            // big-endian. The caller keeps offset + width inside data.
            const std::size_t index = bigEndian_ ? i : width - 1 - i;
            value = (value << 8) | data_[offset + index];
        }
        return value;
    }
    std::uint16_t U16(std::size_t offset) const { return static_cast<std::uint16_t>(Get(offset, 2)); }
    std::uint32_t U32(std::size_t offset) const { return static_cast<std::uint32_t>(Get(offset, 4)); }
    std::uint64_t U64(std::size_t offset) const { return Get(offset, 8); }

private:
    const unsigned char* data_;
    bool bigEndian_;
};

// Only the Elf64_Shdr fields the search uses: the name's offset into the name table, the type, the
// file offset, the size and the link.
struct SectionHeader {
    std::uint32_t name;
    std::uint32_t type;
    std::uint64_t offset;
    std::uint64_t size;
    std::uint32_t link;
};

struct Location {
    std::uint64_t offset;
    std::uint64_t size;
};

// Whether [offset, offset + size) lies inside a file of fileSize bytes.
bool Inside(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize)
{
    // Comparing against fileSize - offset, after offset <= fileSize, cannot wrap, while offset +
    // size could (an offset near 2^64 plus 16).
    return offset <= fileSize && size <= fileSize - offset;
}

// Finds the version section of an ELF64 file by the section headers and the section name
// table. Every offset and size is checked against the file before it is used.
std::optional<Location> FindVersionSection(const Descriptor& file)
{
    const auto fileSize = RegularSize(file);
    if (!fileSize || *fileSize < kHeaderSize)
        return std::nullopt;

    unsigned char header[kHeaderSize];
    if (!ReadAt(file, 0, header, sizeof header))
        return std::nullopt;
    if (std::memcmp(header, ELFMAG, SELFMAG) != 0 || header[EI_CLASS] != ELFCLASS64)
        return std::nullopt;
    if (header[EI_DATA] != ELFDATA2LSB && header[EI_DATA] != ELFDATA2MSB)
        return std::nullopt;
    const Fields ehdr(header, header[EI_DATA] == ELFDATA2MSB);

    const std::uint64_t tableOffset = ehdr.U64(40);
    const std::uint16_t entrySize = ehdr.U16(58);
    std::uint64_t count = ehdr.U16(60);
    std::uint32_t namesIndex = ehdr.U16(62);
    // An offset of 0 means the file has no section table. A larger entry size is allowed; only the
    // first 64 bytes of each entry are read.
    if (tableOffset == 0 || entrySize < kSectionHeaderSize)
        return std::nullopt;

    auto readHeader = [&](std::uint64_t index) -> std::optional<SectionHeader> {
        unsigned char raw[kSectionHeaderSize];
        const std::uint64_t at = tableOffset + index * entrySize;
        if (!Inside(at, kSectionHeaderSize, *fileSize) || !ReadAt(file, at, raw, sizeof raw))
            return std::nullopt;
        const Fields f(raw, header[EI_DATA] == ELFDATA2MSB);
        return SectionHeader{f.U32(0), f.U32(4), f.U64(24), f.U64(32), f.U32(40)};
    };

    // More sections than the header field holds: the real numbers are in section 0.
    if (count == 0 || namesIndex == SHN_XINDEX) {
        // Under ELF extended numbering, section 0 keeps the section count in its size and the name
        // table index in its link.
        const auto first = readHeader(0);
        if (!first)
            return std::nullopt;
        if (count == 0)
            count = first->size;
        if (namesIndex == SHN_XINDEX)
            namesIndex = first->link;
    }
    // The cap keeps count * entrySize at or under 16 MiB, so that product cannot overflow.
    if (count == 0 || count > kMaxSectionTable / entrySize || namesIndex >= count)
        return std::nullopt;
    if (!Inside(tableOffset, count * entrySize, *fileSize))
        return std::nullopt;

    const auto names = readHeader(namesIndex);
    if (!names || names->type == SHT_NOBITS || !Inside(names->offset, names->size, *fileSize) ||
        names->size > kMaxSectionTable)
        return std::nullopt;
    // An empty name table is allowed; every name then fails the check below and nothing is found.
    std::vector<char> nameTable(static_cast<std::size_t>(names->size));
    if (!nameTable.empty() && !ReadAt(file, names->offset, nameTable.data(), nameTable.size()))
        return std::nullopt;

    const std::string_view wanted = MORVANE_VERSION_SECTION;
    // Section 0 is the null entry and is skipped.
    for (std::uint64_t i = 1; i < count; ++i) {
        const auto section = readHeader(i);
        if (!section)
            return std::nullopt;
        // The name must end with its terminating zero inside the table.
        if (section->name >= nameTable.size() || nameTable.size() - section->name <= wanted.size())
            continue;
        const char* name = nameTable.data() + section->name;
        if (std::memcmp(name, wanted.data(), wanted.size()) != 0 || name[wanted.size()] != '\0')
            continue;
        // The first section with the name decides; if it is unusable, the search ends instead of
        // looking further.
        if (section->type == SHT_NOBITS || section->size == 0 || section->size > kMaxResource ||
            !Inside(section->offset, section->size, *fileSize))
            return std::nullopt;
        return Location{section->offset, section->size};
    }
    return std::nullopt;
}

} // namespace

std::uint32_t GetFileVersionInfoSize(std::string_view fileName)
{
    const auto section = FindVersionSection(OpenToRead(fileName));
    // The size fits in 32 bits, as FindVersionSection never returns more than kMaxResource.
    return section ? static_cast<std::uint32_t>(section->size) : 0;
}

bool GetFileVersionInfo(std::string_view fileName, std::uint32_t size, void* buffer)
{
    if (!buffer || size == 0)
        return false;
    const Descriptor file = OpenToRead(fileName);
    const auto section = FindVersionSection(file);
    if (!section)
        return false;
    // A 16-byte buffer and a 24-byte section copy 16 bytes.
    const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(size, section->size));
    return ReadAt(file, section->offset, buffer, length);
}

bool VerQueryValue(const void* block, std::uint32_t blockSize, std::string_view subBlock, const void** value,
                   std::uint32_t* length)
{
    // Only the root block is known, and the block must hold a whole record.
    if (!block || !value || !length || subBlock != "\\" || blockSize < sizeof(VersionRecord))
        return false;
    VersionRecord record;
    // The record is copied out, so the block needs no alignment for VersionRecord.
    std::memcpy(&record, block, sizeof record);
    if (record.signature != kFixedFileInfoSignature)
        return false;
    *value = block;
    *length = sizeof(VersionRecord);
    return true;
}

} // namespace platform
