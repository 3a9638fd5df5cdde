#include "platform/Pictures.h"

#include "platform/Files.h"
#include "platform/JpegLibrary.h"
#include "platform/Metafiles.h"
#include "platform/PictureBytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QSize>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace platform {
namespace {

constexpr const char* kInvalidPicture = "Neplatný formát obrázku";
constexpr const char* kUnknownExtension = "Neznámá přípona souboru obrázku";
// The largest picture decoded, as Qt's own readers limit it.
constexpr std::uint64_t kMaxPictureBytes = 256u << 20;

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string Extension(std::string_view path)
{
    const auto name = path.substr(std::min(path.size(), path.find_last_of("/\\") + 1));
    const auto dot = name.find_last_of('.');
    return Lower(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1));
}

bool KnownExtension(const std::string& extension)
{
    return extension == "jpg" || extension == "jpeg" || extension == "bmp" || extension == "ico" ||
           extension == "emf" || extension == "wmf";
}

// A whole Huffman-coded picture spends at least one bit on each 8 x 8 block of its largest
// component (the shortest code of a block's first coefficient), so its file holds at most eight
// blocks, 512 pixels, a byte. A file that claims more is cut short or made up: the blocks it
// lacks would all come out as grey rows. Real pictures stay below: a wholly black one takes 170
// to 255 pixels a byte, a photograph of the sky 5 to 15.
constexpr std::uint64_t kMaxJpegPixelsPerByte = 512;
// A progressive picture keeps 128 bytes of coefficients for each block until its last scan: by
// the same count 1 KiB for each byte of its file, besides the library's rows and tables.
constexpr long kJpegMemoryPerByte = 1024;
constexpr long kJpegWorkingMemory = 16L << 20;
// Encoders send a progressive picture in ten to twenty scans; each scan passes over every block
// of its components once more.
constexpr int kMaxJpegScans = 100;

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Warnings (such as a file that ends early, whose missing rows stay grey) do not stop decoding.
void JpegMessage(j_common_ptr, int) {}

struct JpegJob {
    const JpegLibrary* jpeg;
    jpeg_decompress_struct info;
    JpegErrors errors;
    jpeg_progress_mgr progress;
    int scan; // the last scan checked
    // Of each coefficient of each component, the lowest bit its scans have sent so far, or -1.
    std::array<std::array<int, DCTSIZE2>, MAX_COMPONENTS> sent;
    const std::string* bytes;
    QImage image;
    std::vector<unsigned char> row;
};

// Called before every row of blocks that libjpeg reads. In a progressive picture each scan
// sends a coefficient's first bits or refines the bits sent before by one, the first one
// first: a scan that sends bits again would have the library pass over every block once more
// (libjpeg lets a coefficient whose bits are all sent start over).
void JpegProgress(j_common_ptr common)
{
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    auto* job = static_cast<JpegJob*>(info->client_data);
    if (info->input_scan_number > kMaxJpegScans)
        JpegErrorExit(common);
    if (!info->progressive_mode || info->input_scan_number == job->scan)
        return;
    job->scan = info->input_scan_number;
    for (int c = 0; c < info->comps_in_scan; ++c) {
        auto& sent = job->sent[static_cast<std::size_t>(info->cur_comp_info[c]->component_index)];
        if (info->Ss > 0 && sent[0] < 0)
            JpegErrorExit(common);
        for (int k = info->Ss; k <= info->Se; ++k) {
            int& bit = sent[static_cast<std::size_t>(k)];
            if (bit < 0 ? info->Ah != 0 : info->Ah == 0 || info->Ah != bit)
                JpegErrorExit(common);
            bit = info->Al;
        }
    }
}

// Decodes job->bytes at full scale into job->image. libjpeg reports errors by longjmp, so
// everything this function changes lives in *job, outside its own frame.
bool DecodeJpeg(JpegJob* job)
{
    const JpegLibrary& jpeg = *job->jpeg;
    job->info.err = jpeg.std_error(&job->errors.manager);
    job->errors.manager.error_exit = JpegErrorExit;
    job->errors.manager.emit_message = JpegMessage;
    if (setjmp(job->errors.jump)) {
        jpeg.destroy_decompress(&job->info);
        return false;
    }
    jpeg.CreateDecompress(&job->info, JPEG_LIB_VERSION, sizeof(job->info));
    job->info.mem->max_memory_to_use = kJpegWorkingMemory + kJpegMemoryPerByte * static_cast<long>(job->bytes->size());
    job->progress.progress_monitor = JpegProgress;
    job->info.progress = &job->progress;
    job->info.client_data = job;
    for (auto& component : job->sent)
        component.fill(-1);
    jpeg.mem_src(&job->info, reinterpret_cast<const unsigned char*>(job->bytes->data()),
                 static_cast<unsigned long>(job->bytes->size()));
    jpeg.read_header(&job->info, TRUE);
    job->info.scale_num = 1;
    job->info.scale_denom = 1;
    const bool cmyk = job->info.jpeg_color_space == JCS_CMYK || job->info.jpeg_color_space == JCS_YCCK;
    job->info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    const std::uint64_t pixels = std::uint64_t{job->info.image_width} * job->info.image_height;
    if (PictureBytes(job->info.image_width, job->info.image_height) > kMaxPictureBytes ||
        pixels > kMaxJpegPixelsPerByte * job->bytes->size()) {
        jpeg.destroy_decompress(&job->info);
        return false;
    }
    jpeg.start_decompress(&job->info);

    const JDIMENSION width = job->info.output_width;
    const JDIMENSION height = job->info.output_height;
    job->image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (job->image.isNull()) {
        jpeg.destroy_decompress(&job->info);
        return false;
    }
    // Rows after a failed read stay black.
    job->image.fill(0xFF000000);
    job->row.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(job->info.output_components));
    // Adobe's CMYK files store the inks inverted.
    const bool inverted = job->info.saw_Adobe_marker;
    while (job->info.output_scanline < height) {
        const JDIMENSION y = job->info.output_scanline;
        JSAMPROW rows[1] = {job->row.data()};
        if (jpeg.read_scanlines(&job->info, rows, 1) != 1)
            break;
        auto* out = reinterpret_cast<QRgb*>(job->image.scanLine(static_cast<int>(y)));
        const unsigned char* in = job->row.data();
        for (JDIMENSION x = 0; x < width; ++x) {
            if (cmyk) {
                int c = in[0], m = in[1], ye = in[2], k = in[3];
                if (!inverted) {
                    c = 255 - c;
                    m = 255 - m;
                    ye = 255 - ye;
                    k = 255 - k;
                }
                out[x] = qRgb(c * k / 255, m * k / 255, ye * k / 255);
                in += 4;
            } else {
                out[x] = qRgb(in[0], in[1], in[2]);
                in += 3;
            }
        }
    }
    jpeg.finish_decompress(&job->info);
    jpeg.destroy_decompress(&job->info);
    return true;
}

// A missing library refuses the picture as a damaged file would be refused.
QImage LoadJpeg(const std::string& bytes)
{
    const JpegLibrary* jpeg = Jpeg();
    if (!jpeg)
        throw PictureError(kInvalidPicture);
    auto job = std::make_unique<JpegJob>();
    job->jpeg = jpeg;
    job->bytes = &bytes;
    if (!DecodeJpeg(job.get()))
        throw PictureError(kInvalidPicture);
    return std::move(job->image);
}

// Through Qt's reader of exactly that format: content of another format is no valid picture.
QImage LoadWithQt(const std::string& bytes, const char* format)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // A file that ends before its last row leaves the rows it lacks as the reader found them, so
    // the reader fills a picture cleared beforehand where it can: they come out black.
    QImage image;
    const QSize size = reader.size();
    const QImage::Format pixels = reader.imageFormat();
    if (size.isValid() && !size.isEmpty() && pixels != QImage::Format_Invalid &&
        PictureBytes(size.width(), size.height()) <= kMaxPictureBytes) {
        image = QImage(size, pixels);
        image.fill(0);
    }
    if (!reader.read(&image) || image.isNull())
        throw PictureError(kInvalidPicture);
    return image;
}

} // namespace

QImage LoadPicture(std::string_view path)
{
    const PictureFile file = ReadPictureFile(path);
    return DecodePicture(file.bytes, file.extension);
}

PictureFile ReadPictureFile(std::string_view path)
{
    std::string extension = Extension(path);
    if (!KnownExtension(extension))
        throw PictureError(kUnknownExtension);
    return {ReadFileBytesOrThrow(path), std::move(extension)};
}

QImage DecodePicture(const std::string& bytes, std::string_view extension)
{
    const std::string lower = Lower(extension);
    if (!KnownExtension(lower))
        throw PictureError(kUnknownExtension);
    if (lower == "jpg" || lower == "jpeg")
        return LoadJpeg(bytes);
    if (lower == "emf" || lower == "wmf") {
        std::optional<QImage> image =
            DecodeMetafile(bytes, lower == "emf" ? MetafileKind::Enhanced : MetafileKind::Windows, kMaxPictureBytes);
        if (!image)
            throw PictureError(kInvalidPicture);
        return std::move(*image);
    }
    return LoadWithQt(bytes, lower.c_str());
}

} // namespace platform
