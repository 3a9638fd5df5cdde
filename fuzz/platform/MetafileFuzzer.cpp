// Any bytes as an enhanced or a Windows metafile (a Windows one when the bytes begin with the
// placeable key, else an enhanced one).
//
// Every input, in this process, as the program reads it before the child: the header gives a
// picture within the size limit or nothing. And for an enhanced metafile, the converter's SVG
// of the bytes it gets, cleared to the drawing alone, names nothing outside itself (no picture,
// no reference or url() but a fragment of the document) and stays the same when it is cleared
// once more.
//
// One input in kWholeWayShare, by a hash of its bytes, also goes the program's whole way: the
// decoding, converted and drawn by the metafile module in a bounded child, gives a picture of
// the header's size or nothing, and never faults or hangs, whatever the converting
// libraries and the SVG do. A child costs a fork and the module's loading, some hundred times
// what an input costs in this process. The limits are smaller than the viewer's, so that the runs do not
// spend their time drawing; text is drawn with the fonts of the application object,
// offscreen, as in the program.
#include "platform/MetafileModule.h"
#include "platform/MetafileSvg.h"
#include "platform/Metafiles.h"
#include "platform/PictureBytes.h"
#include "support/FuzzSupport.h"
#include "viewer/MetafileWriter.h"

#include <QGuiApplication>
#include <QImage>
#include <QStringView>
#include <QXmlStreamReader>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using fuzzsupport::Check;

constexpr std::uint64_t kLimit = 4u << 20;
constexpr std::chrono::milliseconds kTimeLimit{1000};
constexpr std::uint32_t kWholeWayShare = 128;

std::uint32_t Hash(const std::string& bytes)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// Whether an attribute's value refers only to the document itself.
bool RefersInside(const QXmlStreamAttribute& attribute)
{
    const QStringView value = attribute.value();
    if (attribute.name() == u"href" && !value.startsWith(u'#'))
        return false;
    for (qsizetype at = value.indexOf(u"url(", 0, Qt::CaseInsensitive); at >= 0;
         at = value.indexOf(u"url(", at + 1, Qt::CaseInsensitive)) {
        const QStringView target = value.mid(at + 4).trimmed();
        if (!target.startsWith(u'#') && !target.startsWith(u"'#") && !target.startsWith(u"\"#"))
            return false;
    }
    return true;
}

void CheckDrawingOnly(const QByteArray& drawing)
{
    QXmlStreamReader reader(drawing);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        Check(token != QXmlStreamReader::DTD && token != QXmlStreamReader::EntityReference);
        if (token == QXmlStreamReader::StartElement) {
            Check(reader.name() != u"image");
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                Check(RefersInside(attribute));
        }
    }
    Check(!reader.hasError());
    const std::optional<QByteArray> again = platform::DrawingOnly(std::string_view(drawing.data(), drawing.size()));
    Check(again && *again == drawing);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // The metafile module must be there, or the runs would test nothing.
    metafiletest::EmfWriter emf({0, 0, 63, 49}, {0, 0, 1693, 1323});
    emf.NoPen();
    emf.FilledRectangle(1, Qt::red, {0, 0, 64, 50});
    const std::optional<QImage> red = platform::DecodeMetafile(emf.Bytes(), platform::MetafileKind::Enhanced, kLimit);
    Check(red && red->size() == QSize(64, 50) && red->pixel(32, 25) == qRgb(255, 0, 0));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool placeable = bytes.size() >= 4 && bytes.compare(0, 4, "\xD7\xCD\xC6\x9A") == 0;
    const platform::MetafileKind kind = placeable ? platform::MetafileKind::Windows : platform::MetafileKind::Enhanced;
    std::string converted;
    const std::optional<platform::MetafileJob> job = platform::ReadMetafileHeader(bytes, kind, kLimit, converted);
    if (!job)
        return 0;
    Check(job->width > 0 && job->height > 0 && platform::PictureBytes(job->width, job->height) <= kLimit);
    if (job->enhanced)
        if (const std::optional<std::string> svg = platform::EmfToSvg(job->bytes, job->size))
            if (const std::optional<QByteArray> drawing = platform::DrawingOnly(*svg))
                CheckDrawingOnly(*drawing);

    if (Hash(bytes) % kWholeWayShare != 0)
        return 0;
    const std::optional<QImage> image = platform::DecodeMetafile(bytes, kind, kLimit, kTimeLimit);
    if (!image)
        return 0;
    Check(!image->isNull() && image->size() == QSize(job->width, job->height));
    // Every pixel of a decoded picture can be read.
    volatile QRgb sum = 0;
    for (int y = 0; y < image->height(); y += 1 + image->height() / 8)
        for (int x = 0; x < image->width(); x += 1 + image->width() / 8)
            sum = sum + image->pixel(x, y);
    (void)sum;
    return 0;
}
