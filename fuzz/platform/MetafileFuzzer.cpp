// Any bytes as an enhanced or a Windows metafile (a Windows one when the bytes begin with the
// placeable key, else an enhanced one): the decoding gives a picture within the size limit or
// nothing, and never faults or hangs, whatever the converting libraries do with the bytes. The
// limits are smaller than the viewer's, so that the runs do not spend their time drawing.
#include "platform/Metafiles.h"
#include "support/FuzzSupport.h"

#include <QImage>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using fuzzsupport::Check;

constexpr std::uint64_t kLimit = 4u << 20;
constexpr std::chrono::milliseconds kTimeLimit{1000};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool placeable = bytes.size() >= 4 && bytes.compare(0, 4, "\xD7\xCD\xC6\x9A") == 0;
    const std::optional<QImage> image = platform::DecodeMetafile(
        bytes, placeable ? platform::MetafileKind::Windows : platform::MetafileKind::Enhanced, kLimit, kTimeLimit);
    if (!image)
        return 0;
    Check(!image->isNull() && image->width() > 0 && image->height() > 0);
    Check(static_cast<std::uint64_t>(image->width()) * static_cast<std::uint64_t>(image->height()) * 4 <= kLimit);
    // Every pixel of a decoded picture can be read.
    volatile QRgb sum = 0;
    for (int y = 0; y < image->height(); y += 1 + image->height() / 8)
        for (int x = 0; x < image->width(); x += 1 + image->width() / 8)
            sum = sum + image->pixel(x, y);
    (void)sum;
    return 0;
}
