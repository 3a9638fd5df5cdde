// The metafile module (MetafileModule.h): the SVG of an enhanced metafile (MetafileSvg.h)
// drawn by Qt SVG; libwmf's raster device draws a Windows metafile.
#include "platform/MetafileModule.h"
#include "platform/MetafileSvg.h"
#include "platform/PictureBytes.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

#include <cstring>
#include <optional>
#include <string>

#include <libwmf/api.h>
#include <libwmf/gd.h>

namespace platform {
namespace {

// --- enhanced metafiles ---

// Draws the SVG's view box onto the job's frame, on a transparent ground.
bool DrawSvg(const QByteArray& svg, const MetafileJob& job, unsigned char* pixels)
{
    // An SVG that Qt cannot parse gives false, so the module's entry returns 0 and the picture is
    // rejected.
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    // The image wraps the caller's buffer rather than a copy, width * 4 bytes a row, so painting
    // writes straight into pixels; the buffer must hold width x height values.
    QImage image(pixels, job.width, job.height, job.width * 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Device units to hundredths of a millimetre, and the frame onto the picture.
    const auto x = [&](double device) {
        return (device * job.unit[0] - job.frame[0]) * job.width / (job.frame[2] - job.frame[0]);
    };
    const auto y = [&](double device) {
        return (device * job.unit[1] - job.frame[1]) * job.height / (job.frame[3] - job.frame[1]);
    };
    const QRectF box = renderer.viewBoxF();
    // The SVG's coordinates start at its origin, the device point of the bounds' left and top, so
    // the origin is added back before mapping.
    const double left = x(job.origin[0] + box.left()), top = y(job.origin[1] + box.top());
    QPainter painter(&image);
    // The renderer stretches the view box onto this rectangle, placing the drawing where its
    // device units fall within the frame.
    renderer.render(&painter,
                    QRectF(left, top, x(job.origin[0] + box.right()) - left, y(job.origin[1] + box.bottom()) - top));
    // Ending the painter finishes all drawing before the buffer is handed back.
    painter.end();
    return true;
}

bool DrawEnhanced(const MetafileJob& job, unsigned char* pixels)
{
    const std::optional<std::string> svg = EmfToSvg(job.bytes, job.size);
    if (!svg)
        return false;
    // Only the stripped SVG is drawn; malformed XML or a document type declaration gives nothing,
    // and so false.
    const std::optional<QByteArray> drawing = DrawingOnly(*svg);
    return drawing && DrawSvg(*drawing, job, pixels);
}

// --- Windows metafiles ---

// The pixels as libwmf's raster device draws them, one 32-bit value each (7-bit transparency
// above the colour), as ARGB. libwmf needs a font for any metafile; the DejaVu fonts stand in
// for the standard ones.
bool DrawWindows(const MetafileJob& job, unsigned char* pixels)
{
    // libwmf takes non-const strings, hence mutable arrays; they are static because options point
    // at them for as long as the API lives.
    static char fontFolder[] = "/usr/share/fonts/truetype/dejavu";
    static char* fontFolders[] = {fontFolder, nullptr};
    static char serif[] = "Times-Roman", serifFile[] = "DejaVuSerif.ttf";
    static char sans[] = "Helvetica", sansFile[] = "DejaVuSans.ttf";
    static char mono[] = "Courier", monoFile[] = "DejaVuSansMono.ttf";
    // Each table ends with an all-null entry; only these three standard names map to font files.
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
    // The flags tell libwmf which option fields are set; the others are left at their zero value.
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG |
                                WMF_OPT_FONTDIRS | WMF_OPT_FONTMAP;
    wmfAPI* api = nullptr;
    // Creation can fail after allocating the API, so it is destroyed here too.
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return false;
    }
    // wmf_mem_open takes a non-const pointer while job.bytes is const, so libwmf reads a copy.
    std::string copy(job.bytes, job.size);
    bool drawnAll = false;
    const wmfD_Rect window{{job.window[0], job.window[1]}, {job.window[2], job.window[3]}};
    wmfD_Rect drawn{};
    // Playing needs a successful scan first.
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(copy.data()), static_cast<long>(copy.size())) ==
            wmf_E_None &&
        wmf_scan(api, 0, &drawn) == wmf_E_None) {
        wmf_gd_t* device = WMF_GD_GetData(api);
        // The raster device is set between scan and play: the window is drawn onto the whole width
        // x height picture.
        device->type = wmf_gd_image;
        device->bbox = window;
        device->width = static_cast<unsigned int>(job.width);
        device->height = static_cast<unsigned int>(job.height);
        wmfD_Rect played = window;
        if (wmf_play(api, 0, &played) == wmf_E_None && device->gd_image)
            if (const int* data = wmf_gd_image_pixels(device->gd_image)) {
                const std::uint64_t count = PictureBytes(job.width, job.height) / 4;
                for (std::uint64_t i = 0; i < count; ++i) {
                    std::uint32_t value;
                    std::memcpy(&value, data + i, 4);
                    // libwmf's 7 bits count transparency: 0 gives alpha 255, 127 gives 0, and 64
                    // gives 255 - 64 * 255 / 127 = 127.
                    const std::uint32_t alpha = 255 - (value >> 24 & 0x7F) * 255 / 127;
                    // The colour is kept as it is, not premultiplied, matching the plain ARGB
                    // image that the caller builds.
                    const std::uint32_t argb = alpha << 24 | (value & 0xFFFFFF);
                    std::memcpy(pixels + 4 * i, &argb, 4);
                }
                drawnAll = true;
            }
    }
    wmf_api_destroy(api);
    return drawnAll;
}

} // namespace
} // namespace platform

// The entry is exported unmangled under the name that kDrawMetafileEntry gives, and declared with
// the DrawMetafile type so its signature is checked.
extern "C" __attribute__((visibility("default"))) platform::DrawMetafile morvane_draw_metafile;

int morvane_draw_metafile(const platform::MetafileJob* job, unsigned char* pixels)
{
    return (job->enhanced ? platform::DrawEnhanced(*job, pixels) : platform::DrawWindows(*job, pixels)) ? 1 : 0;
}
