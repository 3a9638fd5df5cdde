#include "platform/Metafiles.h"

#include "platform/Files.h"
#include "platform/Pictures.h"

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define MORVANE_ADDRESS_SANITIZER 1
#endif
#endif

namespace platform {
namespace {

// The memory a conversion may take beyond what the program holds.
constexpr rlim_t kConversionMemory = rlim_t{2} << 30;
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

// --- the child process ---

// The address space the child may reach: what it inherits and kConversionMemory more.
void LimitChildMemory()
{
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    if (pages <= 0)
        return;
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + kConversionMemory;
    const rlimit bound{limit, limit};
    ::setrlimit(RLIMIT_AS, &bound);
}

[[noreturn]] void RunChild(int out, const std::function<std::optional<std::string>()>& work)
{
    // A fault ends the child alone, without any handler of the program.
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGPIPE}) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        ::sigaction(sig, &action, nullptr);
    }
#ifdef MORVANE_ADDRESS_SANITIZER
    __sanitizer_set_death_callback(nullptr);
#endif
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
    }
    LimitChildMemory();
    // The converters print numbers with the C library, whose decimal separator follows the
    // process's locale; the SVG they write needs the full stop whatever the user's locale is.
    std::setlocale(LC_ALL, "C");
    const std::optional<std::string> result = work();
    ::_exit(result && WriteAll(out, *result) ? 0 : 1);
}

// The result of work run in a child process; nothing when the child fails, faults, runs
// longer than timeLimit or gives more than maxOutput bytes.
std::optional<std::string> RunApart(const std::function<std::optional<std::string>()>& work, std::uint64_t maxOutput,
                                    std::chrono::milliseconds timeLimit)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        RunChild(fds[1], work);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return std::nullopt;
    }

    std::string output;
    bool complete = false;
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    char buffer[65536];
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd poll{fds[0], POLLIN, 0};
        const int ready = ::poll(&poll, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        if (n == 0) {
            complete = true;
            break;
        }
        output.append(buffer, static_cast<std::size_t>(n));
        if (output.size() > maxOutput)
            break;
    }
    ::close(fds[0]);
    if (!complete)
        ::kill(pid, SIGKILL);
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {}
    if (!complete || waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

// --- drawing the SVG ---

std::optional<QImage> DrawSvg(const std::string& svg, int width, int height,
                              const std::function<QRectF(const QRectF& viewBox)>& target)
{
    QSvgRenderer renderer(QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid())
        return std::nullopt;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, target(renderer.viewBoxF()));
    painter.end();
    return image;
}

// --- enhanced metafiles ---

// EMR_HEADER: type 1, its size, rclBounds at 8, rclFrame at 24 (hundredths of a millimetre),
// the signature " EMF" at 40, nDescription and offDescription at 60 and 64, szlDevice at 72
// and szlMillimeters at 80.
constexpr std::size_t kEmfHeaderSize = 88;
constexpr std::uint32_t kEmfSignature = 0x464D4520;

struct EmfPicture {
    int width = 0;
    int height = 0;
    double frame[4] = {}; // left, top, right, bottom
    double unitX = 0;     // hundredths of a millimetre per device unit
    double unitY = 0;
    std::int32_t origin[2]{}; // the device point of the SVG's own origin
    std::string converted;    // the bytes handed to the converter
};

std::optional<EmfPicture> ReadEmfHeader(const std::string& bytes, std::uint64_t maxImageBytes)
{
    if (bytes.size() < kEmfHeaderSize || Word32(bytes, 0) != 1 || Word32(bytes, 40) != kEmfSignature)
        return std::nullopt;
    const std::uint32_t headerSize = Word32(bytes, 4);
    if (headerSize < kEmfHeaderSize || headerSize > bytes.size())
        return std::nullopt;
    EmfPicture picture;
    for (int i = 0; i < 4; ++i)
        picture.frame[i] = Int32(bytes, 24 + 4 * static_cast<std::size_t>(i));
    const auto width = Pixels((picture.frame[2] - picture.frame[0]) * kPixelsPerInch / kHundredthsOfMmPerInch);
    const auto height = Pixels((picture.frame[3] - picture.frame[1]) * kPixelsPerInch / kHundredthsOfMmPerInch);
    if (!width || !height || PictureBytes(*width, *height) > maxImageBytes)
        return std::nullopt;
    picture.width = *width;
    picture.height = *height;

    // The reference device's size in pixels and millimetres; 96 pixels per inch where it has none.
    const double deviceX = Int32(bytes, 72), deviceY = Int32(bytes, 76);
    const double mmX = Int32(bytes, 80), mmY = Int32(bytes, 84);
    picture.unitX = deviceX > 0 && mmX > 0 ? 100.0 * mmX / deviceX : kHundredthsOfMmPerInch / kPixelsPerInch;
    picture.unitY = deviceY > 0 && mmY > 0 ? 100.0 * mmY / deviceY : kHundredthsOfMmPerInch / kPixelsPerInch;

    // The converter draws the bounds; they become the frame in device units, so that the whole
    // frame is drawn whatever the file's bounds say. The description is not needed.
    picture.converted = bytes;
    const double limit = std::numeric_limits<std::int32_t>::max() / 2.0;
    const double bounds[4] = {std::floor(picture.frame[0] / picture.unitX),
                              std::floor(picture.frame[1] / picture.unitY), std::ceil(picture.frame[2] / picture.unitX),
                              std::ceil(picture.frame[3] / picture.unitY)};
    for (int i = 0; i < 4; ++i) {
        if (!(std::abs(bounds[i]) < limit))
            return std::nullopt;
        PutI32(picture.converted, 8 + 4 * static_cast<std::size_t>(i), static_cast<std::int32_t>(bounds[i]));
    }
    picture.origin[0] = static_cast<std::int32_t>(bounds[0]);
    picture.origin[1] = static_cast<std::int32_t>(bounds[1]);
    PutI32(picture.converted, 60, 0);
    PutI32(picture.converted, 64, 0);
    return picture;
}

std::optional<std::string> EmfToSvg(std::string& bytes)
{
    generatorOptions options{};
    char nameSpace[] = "";
    options.nameSpace = nameSpace;
    options.svgDelimiter = true;
    char* out = nullptr;
    std::size_t length = 0;
    const int ok = emf2svg(bytes.data(), bytes.size(), &out, &length, &options);
    std::optional<std::string> svg;
    if (ok && out)
        svg.emplace(out, length);
    std::free(out);
    return svg;
}

std::optional<QImage> DecodeEnhanced(const std::string& bytes, std::uint64_t maxImageBytes,
                                     std::chrono::milliseconds timeLimit)
{
    std::optional<EmfPicture> picture = ReadEmfHeader(bytes, maxImageBytes);
    if (!picture)
        return std::nullopt;
    const std::optional<std::string> svg =
        RunApart([&] { return EmfToSvg(picture->converted); }, maxImageBytes, timeLimit);
    if (!svg)
        return std::nullopt;
    // Device units to hundredths of a millimetre, and the frame onto the picture.
    const EmfPicture& p = *picture;
    const auto x = [&](double device) { return (device * p.unitX - p.frame[0]) * p.width / (p.frame[2] - p.frame[0]); };
    const auto y = [&](double device) {
        return (device * p.unitY - p.frame[1]) * p.height / (p.frame[3] - p.frame[1]);
    };
    return DrawSvg(*svg, p.width, p.height, [&](const QRectF& box) {
        const double left = x(p.origin[0] + box.left()), top = y(p.origin[1] + box.top());
        return QRectF(left, top, x(p.origin[0] + box.right()) - left, y(p.origin[1] + box.bottom()) - top);
    });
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

struct WmfPicture {
    int width = 0;
    int height = 0;
    wmfD_Rect window{}; // the window in the converter's units, drawn onto the whole picture
};

std::optional<WmfPicture> ReadWmfHeader(const std::string& bytes, std::uint64_t maxImageBytes)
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
    WmfPicture picture;
    picture.width = *width;
    picture.height = *height;
    picture.window.TL = {static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1))};
    picture.window.BR = {static_cast<float>(std::max(x0, x1)), static_cast<float>(std::max(y0, y1))};
    return picture;
}

// The pixels as libwmf's raster device draws them, one 32-bit value each (7-bit transparency
// above the colour). libwmf needs a font for any metafile; the DejaVu fonts stand in for the
// standard ones.
std::optional<std::string> WmfToPixels(const std::string& bytes, const WmfPicture& picture)
{
    static char fontFolder[] = "/usr/share/fonts/truetype/dejavu";
    static char* fontFolders[] = {fontFolder, nullptr};
    static char serif[] = "Times-Roman", serifFile[] = "DejaVuSerif.ttf";
    static char sans[] = "Helvetica", sansFile[] = "DejaVuSans.ttf";
    static char mono[] = "Courier", monoFile[] = "DejaVuSansMono.ttf";
    static wmfMapping fontFiles[] = {{serif, serifFile, FT_ENCODING_NONE},
                                     {sans, sansFile, FT_ENCODING_NONE},
                                     {mono, monoFile, FT_ENCODING_NONE},
                                     {nullptr, nullptr, FT_ENCODING_NONE}};
    static wmfFontMap noFonts[] = {{nullptr, nullptr, nullptr, nullptr, nullptr}};
    static wmfMapping noSubstitutes[] = {{nullptr, nullptr, FT_ENCODING_NONE}};

    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    options.fontdirs = fontFolders;
    options.font.wmf = noFonts;
    options.font.sub = noSubstitutes;
    options.font.ps = fontFiles;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG |
                                WMF_OPT_FONTDIRS | WMF_OPT_FONTMAP;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return std::nullopt;
    }
    std::string copy = bytes;
    std::optional<std::string> pixels;
    wmfD_Rect drawn{};
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(copy.data()), static_cast<long>(copy.size())) ==
            wmf_E_None &&
        wmf_scan(api, 0, &drawn) == wmf_E_None) {
        wmf_gd_t* device = WMF_GD_GetData(api);
        device->type = wmf_gd_image;
        device->bbox = picture.window;
        device->width = static_cast<unsigned int>(picture.width);
        device->height = static_cast<unsigned int>(picture.height);
        wmfD_Rect window = picture.window;
        if (wmf_play(api, 0, &window) == wmf_E_None && device->gd_image)
            if (const int* data = wmf_gd_image_pixels(device->gd_image))
                pixels.emplace(reinterpret_cast<const char*>(data), PictureBytes(picture.width, picture.height));
    }
    wmf_api_destroy(api);
    return pixels;
}

std::optional<QImage> DecodeWindows(const std::string& bytes, std::uint64_t maxImageBytes,
                                    std::chrono::milliseconds timeLimit)
{
    const std::optional<WmfPicture> picture = ReadWmfHeader(bytes, maxImageBytes);
    if (!picture)
        return std::nullopt;
    const std::uint64_t size = PictureBytes(picture->width, picture->height);
    const std::optional<std::string> pixels = RunApart([&] { return WmfToPixels(bytes, *picture); }, size, timeLimit);
    if (!pixels || pixels->size() != size)
        return std::nullopt;
    QImage image(picture->width, picture->height, QImage::Format_ARGB32);
    if (image.isNull())
        return std::nullopt;
    const char* from = pixels->data();
    for (int y = 0; y < picture->height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture->width; ++x, from += 4) {
            std::uint32_t value;
            std::memcpy(&value, from, 4);
            const std::uint32_t alpha = 255 - (value >> 24 & 0x7F) * 255 / 127;
            row[x] = alpha << 24 | (value & 0xFFFFFF);
        }
    }
    return image;
}

} // namespace

std::optional<QImage> DecodeMetafile(const std::string& bytes, MetafileKind kind, std::uint64_t maxImageBytes,
                                     std::chrono::milliseconds timeLimit)
{
    return kind == MetafileKind::Enhanced ? DecodeEnhanced(bytes, maxImageBytes, timeLimit)
                                          : DecodeWindows(bytes, maxImageBytes, timeLimit);
}

} // namespace platform
