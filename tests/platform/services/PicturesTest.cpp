// Pictures by extension: bmp and ico through Qt, JPEG through libjpeg at full scale.
#include "Helpers.h"

#include "platform/Files.h"
#include "platform/Pictures.h"
#include "support/ProgramFolder.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {
using namespace servicetest;
using platform::LoadPicture;
using platform::PictureError;

// A JPEG of width x height whose left half has colour left and right half colour right.
// components: 3 (RGB), 1 (grey, from the red value) or 4 (Adobe CMYK, inks inverted).
std::string EncodeJpeg(int width, int height, QColor left, QColor right, int components = 3)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : components == 1 ? JCS_GRAYSCALE : JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width * components));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QColor c = x < width / 2 ? left : right;
            unsigned char* p = &row[static_cast<std::size_t>(x * components)];
            if (components == 3) {
                p[0] = static_cast<unsigned char>(c.red());
                p[1] = static_cast<unsigned char>(c.green());
                p[2] = static_cast<unsigned char>(c.blue());
            } else if (components == 1) {
                p[0] = static_cast<unsigned char>(c.red());
            } else {
                const int k = std::max({c.red(), c.green(), c.blue()});
                // Inverted inks: 255 is no ink.
                p[0] = static_cast<unsigned char>(k ? 255 * c.red() / k : 0);
                p[1] = static_cast<unsigned char>(k ? 255 * c.green() / k : 0);
                p[2] = static_cast<unsigned char>(k ? 255 * c.blue() / k : 0);
                p[3] = static_cast<unsigned char>(k);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

bool Near(QRgb pixel, QColor expected, int tolerance = 12)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

class PictureLoading : public ::testing::Test {
protected:
    testsupport::ProgramFolder folder;
    std::string Path(const std::string& name) const { return folder.path() + "/" + name; }
};

TEST_F(PictureLoading, BitmapAndIconThroughQt)
{
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixel(3, 2, qRgb(255, 0, 0));
    ASSERT_TRUE(image.save(QString::fromStdString(Path("M42.BMP")), "BMP"));
    const QImage bmp = LoadPicture("m42.bmp"); // matched without regard to case
    EXPECT_EQ(bmp.size(), QSize(7, 5));
    EXPECT_EQ(QColor(bmp.pixel(3, 2)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(bmp.pixel(0, 0)), QColor(10, 200, 30));

    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(QColor(0, 0, 255));
    ASSERT_TRUE(icon.save(QString::fromStdString(Path("star.ico")), "ICO"));
    const QImage ico = LoadPicture(Path("star.ico"));
    EXPECT_EQ(ico.size(), QSize(16, 16));
    EXPECT_EQ(QColor(ico.pixel(8, 8)), QColor(0, 0, 255));
}

TEST_F(PictureLoading, JpegAtFullScale)
{
    // Sizes that are no multiple of the JPEG block, so that no scaled decode could match.
    const QColor left(200, 30, 40), right(20, 40, 220);
    WriteFile(Path("sky.jpg"), EncodeJpeg(635, 499, left, right));
    const QImage image = LoadPicture(Path("SKY.JPG"));
    EXPECT_EQ(image.size(), QSize(635, 499));
    EXPECT_TRUE(Near(image.pixel(10, 10), left)) << std::hex << image.pixel(10, 10);
    EXPECT_TRUE(Near(image.pixel(620, 490), right)) << std::hex << image.pixel(620, 490);

    WriteFile(Path("grey.jpeg"), EncodeJpeg(37, 23, QColor(90, 90, 90), QColor(180, 180, 180), 1));
    const QImage grey = LoadPicture(Path("grey.jpeg"));
    EXPECT_EQ(grey.size(), QSize(37, 23));
    EXPECT_TRUE(Near(grey.pixel(2, 2), QColor(90, 90, 90)));
    EXPECT_TRUE(Near(grey.pixel(35, 20), QColor(180, 180, 180)));

    WriteFile(Path("print.jpg"), EncodeJpeg(32, 16, QColor(255, 0, 0), QColor(255, 255, 255), 4));
    const QImage print = LoadPicture(Path("print.jpg"));
    EXPECT_EQ(print.size(), QSize(32, 16));
    EXPECT_TRUE(Near(print.pixel(2, 8), QColor(255, 0, 0))) << std::hex << print.pixel(2, 8);
    EXPECT_TRUE(Near(print.pixel(30, 8), QColor(255, 255, 255))) << std::hex << print.pixel(30, 8);
}

// A 24-bit bitmap of 16 x 16 whose file ends after its first (bottom) rows, all white.
std::string CutBitmap(int rowsPresent)
{
    const int width = 16, height = 16, stride = width * 3;
    std::string b = "BM";
    const auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
    };
    put(54 + stride * height, 4), put(0, 4), put(54, 4);
    put(40, 4), put(width, 4), put(height, 4), put(1, 2), put(24, 2), put(0, 4), put(stride * height, 4);
    put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
    b.append(static_cast<std::size_t>(stride * rowsPresent), '\xFF');
    return b;
}

TEST_F(PictureLoading, ACutBitmapShowsBlackWhereItsRowsAreMissing)
{
    WriteFile(Path("cut.bmp"), CutBitmap(4));
    for (int round = 0; round < 3; ++round) {
        // Leave freed memory of the picture's size with other bytes in it.
        for (int k = 0; k < 64; ++k) {
            std::vector<unsigned char> dirty(16 * 16 * 4, static_cast<unsigned char>(0xA5 + round));
            dirty.back() = 1;
        }
        const QImage bmp = LoadPicture(Path("cut.bmp"));
        ASSERT_EQ(bmp.size(), QSize(16, 16));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(QColor(bmp.pixel(x, y)), y >= 12 ? QColor(Qt::white) : QColor(Qt::black))
                    << "round " << round << " at " << x << ", " << y;
    }
}

TEST_F(PictureLoading, NoValidPicture)
{
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::white);
    ASSERT_TRUE(png.save(QString::fromStdString(Path("real.png")), "PNG"));
    const std::string pngBytes = ReadFile(Path("real.png"));
    WriteFile(Path("garbage.jpg"), "this is no picture at all");
    WriteFile(Path("empty.jpeg"), "");
    WriteFile(Path("png-inside.bmp"), pngBytes); // the extension decides the format
    WriteFile(Path("png-inside.jpg"), pngBytes);
    WriteFile(Path("garbage.ico"), std::string(64, '\x01'));
    WriteFile(Path("garbage.emf"), "no metafile");
    for (const char* name : {"garbage.jpg", "empty.jpeg", "png-inside.bmp", "png-inside.jpg", "garbage.ico",
                             "garbage.emf", "real.png", "noextension"})
        EXPECT_THROW(LoadPicture(Path(name)), PictureError) << name;
}

TEST_F(PictureLoading, UnknownExtensionBeforeAMissingFile)
{
    // The extension is judged first: a missing .gif is no picture, a missing .jpg a file error.
    EXPECT_THROW(LoadPicture(Path("missing.gif")), PictureError);
    EXPECT_THROW(LoadPicture(Path("missing.jpg")), platform::InOutError);
    EXPECT_THROW(LoadPicture(Path("missing.bmp")), platform::InOutError);
}

} // namespace
