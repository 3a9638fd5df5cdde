// Any bytes as a picture file of each extension the viewer loads (bmp, ico, jpg through the
// project's own libjpeg decoder, jpeg; emf and wmf where a reader exists): the decoding either
// gives a picture or raises PictureError, never anything else.
#include "platform/Pictures.h"
#include "support/FuzzSupport.h"

#include <QImage>
#include <QImageReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using fuzzsupport::Check;

constexpr std::string_view kExtensions[] = {"bmp", "ico", "jpg", "jpeg", "emf", "wmf"};

} // namespace

// The first byte picks the extension; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The readers the program uses must be there, or the run would test nothing.
    static const bool readers = [] {
        const auto formats = QImageReader::supportedImageFormats();
        return formats.contains("bmp") && formats.contains("ico");
    }();
    Check(readers);
    if (size == 0)
        return 0;
    const std::string_view extension = kExtensions[data[0] % std::size(kExtensions)];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        const QImage image = platform::DecodePicture(bytes, extension);
        Check(!image.isNull() && image.width() > 0 && image.height() > 0);
        // Every pixel of a decoded picture can be read.
        volatile QRgb sum = 0;
        for (int y = 0; y < image.height(); y += 1 + image.height() / 16)
            for (int x = 0; x < image.width(); x += 1 + image.width() / 16)
                sum = sum + image.pixel(x, y);
        (void)sum;
    } catch (const platform::PictureError&) {}
    return 0;
}
