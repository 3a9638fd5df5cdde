#include "optics/Memory.h"

#include "optics/Extended.h"
#include "optics/Numbers.h"
#include "optics/Version.h"

namespace optics {

FreeMemory FreeMemoryFigures(std::uint64_t totalBytes, std::uint64_t availableBytes)
{
    FreeMemory figures;
    figures.kilobytes = Store(Ext(static_cast<long double>(availableBytes)) / Ext(1024.0L));
    const Ext totalKilobytes = Ext(static_cast<long double>(totalBytes)) / Ext(1024.0L);
    figures.percent = RoundToDecimals(Ext(100.0L) * Ext(figures.kilobytes) / totalKilobytes, 0);
    return figures;
}

std::string FreeMemoryText(std::uint64_t totalBytes, std::uint64_t availableBytes)
{
    const FreeMemory figures = FreeMemoryFigures(totalBytes, availableBytes);
    return " " + std::string(kProductTitle) + " - Volná paměť: " + FormatNumber(figures.kilobytes) + "kB (" +
           FormatNumber(figures.percent) + "%)";
}

} // namespace optics
