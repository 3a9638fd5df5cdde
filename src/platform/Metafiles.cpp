#include "platform/Metafiles.h"

#include "platform/BoundedChild.h"
#include "platform/Files.h"
#include "platform/MetafileModule.h"
#include "platform/PictureBytes.h"
#include "platform/SharedLibrary.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace platform {
namespace {

// The memory that drawing a picture may take beyond what the program holds.
constexpr std::uint64_t kDrawingMemory = std::uint64_t{2} << 30;
constexpr double kPixelsPerInch = 96.0;
constexpr double kHundredthsOfMmPerInch = 2540.0;

std::uint32_t Word16(const std::string& b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

std::uint32_t Word32(const std::string& b, std::size_t at)
{
    return Word16(b, at) | Word16(b, at + 2) << 16;
}

std::int32_t Int32(const std::string& b, std::size_t at)
{
    return static_cast<std::int32_t>(Word32(b, at));
}

std::int32_t Int16(const std::string& b, std::size_t at)
{
    return static_cast<std::int16_t>(Word16(b, at));
}

void PutI32(std::string& b, std::size_t at, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<char>(bits >> (8 * i) & 0xFF);
}

// A side of the picture in pixels; nothing when it is empty or larger than any picture.
std::optional<int> Pixels(double length)
{
    if (!(length > 0) || length > 1e6)
        return std::nullopt;
    return std::max(1, static_cast<int>(std::lround(length)));
}

// --- enhanced metafiles ---

// EMR_HEADER: type 1, its size, rclBounds at 8, rclFrame at 24 (hundredths of a millimetre),
// the signature " EMF" at 40, nDescription and offDescription at 60 and 64, szlDevice at 72
// and szlMillimeters at 80.
constexpr std::size_t kEmfHeaderSize = 88;
constexpr std::uint32_t kEmfSignature = 0x464D4520;

// The job of an enhanced metafile; converted holds the bytes handed to the converter.
std::optional<MetafileJob> ReadEmfHeader(const std::string& bytes, std::uint64_t maxImageBytes, std::string& converted)
{
    if (bytes.size() < kEmfHeaderSize || Word32(bytes, 0) != 1 || Word32(bytes, 40) != kEmfSignature)
        return std::nullopt;
    const std::uint32_t headerSize = Word32(bytes, 4);
    if (headerSize < kEmfHeaderSize || headerSize > bytes.size())
        return std::nullopt;
    MetafileJob job{};
    job.enhanced = true;
    for (int i = 0; i < 4; ++i)
        job.frame[i] = Int32(bytes, 24 + 4 * static_cast<std::size_t>(i));
    const auto width = Pixels((job.frame[2] - job.frame[0]) * kPixelsPerInch / kHundredthsOfMmPerInch);
    const auto height = Pixels((job.frame[3] - job.frame[1]) * kPixelsPerInch / kHundredthsOfMmPerInch);
    if (!width || !height || PictureBytes(*width, *height) > maxImageBytes)
        return std::nullopt;
    job.width = *width;
    job.height = *height;

    // The reference device's size in pixels and millimetres; 96 pixels per inch where it has none.
    const double deviceX = Int32(bytes, 72), deviceY = Int32(bytes, 76);
    const double mmX = Int32(bytes, 80), mmY = Int32(bytes, 84);
    job.unit[0] = deviceX > 0 && mmX > 0 ? 100.0 * mmX / deviceX : kHundredthsOfMmPerInch / kPixelsPerInch;
    job.unit[1] = deviceY > 0 && mmY > 0 ? 100.0 * mmY / deviceY : kHundredthsOfMmPerInch / kPixelsPerInch;

    // The converter draws the bounds; they become the frame in device units, so that the whole
    // frame is drawn whatever the file's bounds say. The description is not needed.
    converted = bytes;
    const double limit = std::numeric_limits<std::int32_t>::max() / 2.0;
    const double bounds[4] = {std::floor(job.frame[0] / job.unit[0]), std::floor(job.frame[1] / job.unit[1]),
                              std::ceil(job.frame[2] / job.unit[0]), std::ceil(job.frame[3] / job.unit[1])};
    for (int i = 0; i < 4; ++i) {
        if (!(std::abs(bounds[i]) < limit))
            return std::nullopt;
        PutI32(converted, 8 + 4 * static_cast<std::size_t>(i), static_cast<std::int32_t>(bounds[i]));
    }
    job.origin[0] = static_cast<std::int32_t>(bounds[0]);
    job.origin[1] = static_cast<std::int32_t>(bounds[1]);
    PutI32(converted, 60, 0);
    PutI32(converted, 64, 0);
    job.bytes = converted.data();
    job.size = converted.size();
    return job;
}

// --- Windows metafiles ---

// The placeable header (22 bytes): the key, a handle, the bounding box (left, top, right,
// bottom) in metafile units, the units per inch, a reserved word and a checksum. Then the
// metafile header: type, header size in words, version, file size in words, number of objects,
// the largest record in words, a reserved word.
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kMetaHeaderSize = 18;
constexpr std::uint32_t kSetWindowOrg = 0x020B;
constexpr std::uint32_t kSetWindowExt = 0x020C;

std::optional<MetafileJob> ReadWmfHeader(const std::string& bytes, std::uint64_t maxImageBytes)
{
    if (bytes.size() < kPlaceableSize + kMetaHeaderSize || Word32(bytes, 0) != kPlaceableKey)
        return std::nullopt;
    const double left = Int16(bytes, 6), top = Int16(bytes, 8), right = Int16(bytes, 10), bottom = Int16(bytes, 12);
    const double inch = Word16(bytes, 14);
    if (inch == 0)
        return std::nullopt;
    const auto width = Pixels((right - left) * kPixelsPerInch / inch);
    const auto height = Pixels((bottom - top) * kPixelsPerInch / inch);
    if (!width || !height || PictureBytes(*width, *height) > maxImageBytes)
        return std::nullopt;
    // The converter takes the largest record's size at its word and allocates for it.
    const std::size_t headerWords = Word16(bytes, kPlaceableSize + 2);
    const std::uint64_t largestRecord = Word32(bytes, kPlaceableSize + 12);
    if (headerWords * 2 < kMetaHeaderSize || largestRecord * 2 > bytes.size() - kPlaceableSize)
        return std::nullopt;

    // The window that the records set, else the bounding box.
    std::optional<std::pair<double, double>> origin, extent;
    for (std::size_t at = kPlaceableSize + headerWords * 2; at + 6 <= bytes.size();) {
        const std::uint64_t words = Word32(bytes, at);
        const std::uint32_t function = Word16(bytes, at + 4);
        if (words < 3 || function == 0 || words * 2 > bytes.size() - at)
            break;
        if ((function == kSetWindowOrg || function == kSetWindowExt) && words >= 5) {
            const std::pair<double, double> point{Int16(bytes, at + 8), Int16(bytes, at + 6)};
            auto& slot = function == kSetWindowOrg ? origin : extent;
            if (!slot)
                slot = point;
        }
        at += static_cast<std::size_t>(words * 2);
    }
    if (extent && (extent->first == 0 || extent->second == 0))
        return std::nullopt;
    // The converter's units are points from the origin that the records set, in the direction
    // of their extent.
    const double scale = 72.0 / inch;
    const std::pair<double, double> from = origin.value_or(std::pair{0.0, 0.0});
    const std::pair<double, double> windowOrigin = origin.value_or(std::pair{left, top});
    const std::pair<double, double> windowExtent = extent.value_or(std::pair{right - left, bottom - top});
    const double signX = extent && extent->first < 0 ? -1 : 1, signY = extent && extent->second < 0 ? -1 : 1;
    const double x0 = (windowOrigin.first - from.first) * scale * signX;
    const double x1 = (windowOrigin.first + windowExtent.first - from.first) * scale * signX;
    const double y0 = (windowOrigin.second - from.second) * scale * signY;
    const double y1 = (windowOrigin.second + windowExtent.second - from.second) * scale * signY;
    MetafileJob job{};
    job.enhanced = false;
    job.width = *width;
    job.height = *height;
    job.window[0] = static_cast<float>(std::min(x0, x1));
    job.window[1] = static_cast<float>(std::min(y0, y1));
    job.window[2] = static_cast<float>(std::max(x0, x1));
    job.window[3] = static_cast<float>(std::max(y0, y1));
    job.bytes = bytes.data();
    job.size = bytes.size();
    return job;
}

// --- drawing in the child ---

// The pixels of the job, drawn by the module in a bounded child. The child reads and writes
// numbers in the C locale, whatever the user's: the converters print the SVG's numbers with
// the C library, whose decimal separator follows the process's locale.
std::optional<QImage> Draw(const MetafileJob& job, std::chrono::milliseconds timeLimit)
{
    const std::uint64_t size = PictureBytes(job.width, job.height);
    const std::string module = ExecutableFolder() + kMetafileModule;
    const std::optional<std::string> pixels = RunApart(
        [&]() -> std::optional<std::string> {
            std::setlocale(LC_ALL, "C");
            DrawMetafile* draw = nullptr;
            if (!TakeFunctions(OpenLibrary({module.c_str()}), std::pair{kDrawMetafileEntry, &draw}))
                return std::nullopt;
            std::string drawn(size, '\0');
            if (draw(&job, reinterpret_cast<unsigned char*>(drawn.data())) != 1)
                return std::nullopt;
            return drawn;
        },
        {timeLimit, kDrawingMemory, size});
    if (!pixels || pixels->size() != size)
        return std::nullopt;
    QImage image(job.width, job.height, job.enhanced ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    if (image.isNull())
        return std::nullopt;
    const std::size_t row = static_cast<std::size_t>(job.width) * 4;
    for (int y = 0; y < job.height; ++y)
        std::memcpy(image.scanLine(y), pixels->data() + row * static_cast<std::size_t>(y), row);
    return image;
}

} // namespace

std::optional<MetafileJob> ReadMetafileHeader(const std::string& bytes, MetafileKind kind, std::uint64_t maxImageBytes,
                                              std::string& converted)
{
    return kind == MetafileKind::Enhanced ? ReadEmfHeader(bytes, maxImageBytes, converted)
                                          : ReadWmfHeader(bytes, maxImageBytes);
}

std::optional<QImage> DecodeMetafile(const std::string& bytes, MetafileKind kind, std::uint64_t maxImageBytes,
                                     std::chrono::milliseconds timeLimit)
{
    std::string converted;
    const std::optional<MetafileJob> job = ReadMetafileHeader(bytes, kind, maxImageBytes, converted);
    if (!job)
        return std::nullopt;
    return Draw(*job, timeLimit);
}

} // namespace platform
