// The free-memory text of the main windows' status bars.
#pragma once
#include <cstdint>
#include <string>

namespace optics {

// The free physical memory in kilobytes, fraction kept, and its whole percentage (halves to
// even) of the total.
struct FreeMemory {
    double kilobytes = 0;
    double percent = 0;
};
// A total of 0 is a zero division.
FreeMemory FreeMemoryFigures(std::uint64_t totalBytes, std::uint64_t availableBytes);

// " " + kProductTitle + " - Volná paměť: " + kilobytes + "kB (" + percent + "%)", no blank before "kB".
std::string FreeMemoryText(std::uint64_t totalBytes, std::uint64_t availableBytes);

} // namespace optics
