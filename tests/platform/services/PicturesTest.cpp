// Pictures by extension: bmp and ico through Qt, JPEG through libjpeg at full scale and within
// what its file can hold.
#include "Helpers.h"

#include "platform/Files.h"
#include "platform/Pictures.h"
#include "support/JpegFiles.h"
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

namespace {
using namespace servicetest;
using platform::LoadPicture;
using platform::PictureError;
using testsupport::EncodeJpeg;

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

// A JPEG that ends early is shown whole: the blocks it lacks are all 0, a flat grey, as
// libjpeg leaves them.
TEST_F(PictureLoading, ACutJpegShowsTheBlocksItLacksGrey)
{
    const QColor left(200, 30, 40), right(20, 40, 220);
    WriteFile(Path("cut.jpg"), testsupport::CutInScan(EncodeJpeg(64, 64, left, right), 0));
    const QImage cut = LoadPicture(Path("cut.jpg"));
    ASSERT_EQ(cut.size(), QSize(64, 64));
    EXPECT_TRUE(Near(cut.pixel(4, 4), left)) << std::hex << cut.pixel(4, 4);
    EXPECT_TRUE(Near(cut.pixel(60, 4), right)) << std::hex << cut.pixel(60, 4);
    const QColor grey(testsupport::kFlatGrey, testsupport::kFlatGrey, testsupport::kFlatGrey);
    for (const int x : {0, 31, 32, 63})
        EXPECT_EQ(QColor(cut.pixel(x, 63)), grey) << x;

    // A progressive file cut after its first scans shows all of its blocks, coarser.
    WriteFile(Path("cut-progressive.jpg"), testsupport::CutInScan(EncodeJpeg(64, 64, left, right, 3, 10), 3));
    const QImage coarse = LoadPicture(Path("cut-progressive.jpg"));
    ASSERT_EQ(coarse.size(), QSize(64, 64));
    EXPECT_TRUE(Near(coarse.pixel(4, 60), left, 24)) << std::hex << coarse.pixel(4, 60);
    EXPECT_TRUE(Near(coarse.pixel(60, 60), right, 24)) << std::hex << coarse.pixel(60, 60);
}

// What a JPEG's decoding may take is bounded by what its file can hold: at most 512 pixels for
// each byte of the file (one bit for each block of 8 x 8), libjpeg's memory at most 16 MiB and
// 1 KiB for each byte, at most 100 scans, and no scan that sends a coefficient's bits again or
// before their turn.
struct Claim {
    const char* name;
    std::string (*file)();
    int width;          // of the picture decoded; 0: refused
    int height;         // -1: as many rows as the file has bytes
    bool whole = false; // the file holds the whole picture: its halves show their colours
};

const QColor kLeft(200, 30, 40), kRight(20, 40, 220);

std::string Small()
{
    return EncodeJpeg(64, 64, kLeft, kRight);
}

std::string SmallProgressive()
{
    return EncodeJpeg(64, 64, kLeft, kRight, 3, 10);
}

// A progressive file claiming 4096 x 1024 pixels, 65536 blocks of each component: of four
// inks 32 MiB of coefficients, of grey 8 MiB. A file of 9 KiB accounts for 25 MiB, one of
// 25 KiB for 41 MiB.
std::string Claimed(int components, std::size_t comment)
{
    const std::string file = EncodeJpeg(64, 64, kLeft, kRight, components, components == 1 ? 4 : 10);
    return testsupport::WithFrameSize(testsupport::WithComment(file, comment), 4096, 1024);
}

const Claim kClaims[] = {
    // clang-format off
    {"baseline claiming 8192 x 8192",
     [] { return testsupport::WithFrameSize(Small(), 8192, 8192); }, 0, 0},
    {"progressive claiming 8192 x 8192 whose last scan repeats",
     [] { return testsupport::WithLastScanRepeated(testsupport::WithFrameSize(SmallProgressive(), 8192, 8192), 200); }, 0, 0},
    {"progressive whose last scan repeats once",
     [] { return testsupport::WithLastScanRepeated(SmallProgressive(), 1); }, 0, 0},
    {"flat progressive",
     [] { return testsupport::FlatProgressiveJpeg(64, 64, {{0, 0, 0, 0}, {1, 63, 0, 1}, {1, 63, 1, 0}}); }, 64, 64},
    {"flat progressive whose last scan repeats",
     [] { return testsupport::FlatProgressiveJpeg(64, 64, {{0, 0, 0, 0}, {1, 63, 0, 0}, {1, 63, 0, 0}}); }, 0, 0},
    {"flat progressive sending coefficients anew after all their bits",
     [] { return testsupport::FlatProgressiveJpeg(64, 64, {{0, 0, 0, 0}, {1, 63, 0, 1}, {1, 63, 1, 0}, {1, 63, 0, 1}}); },
     0, 0},
    {"flat progressive sending the others before the first coefficient",
     [] { return testsupport::FlatProgressiveJpeg(64, 64, {{1, 63, 0, 0}, {0, 0, 0, 0}}); }, 0, 0},
    {"progressive of 100 scans",
     [] { return EncodeJpeg(64, 48, kLeft, kRight, 1, 100); }, 64, 48, true},
    {"progressive of 101 scans",
     [] { return EncodeJpeg(64, 48, kLeft, kRight, 1, 101); }, 0, 0},
    {"512 pixels for each byte",
     [] { const std::string f = Small(); return testsupport::WithFrameSize(f, 512, static_cast<int>(f.size())); },
     512, -1},
    {"one row more",
     [] { const std::string f = Small(); return testsupport::WithFrameSize(f, 512, static_cast<int>(f.size()) + 1); },
     0, 0},
    {"four inks in 9 KiB",  [] { return Claimed(4, 8000); },  0, 0},
    {"four inks in 25 KiB", [] { return Claimed(4, 24000); }, 4096, 1024},
    {"grey in 9 KiB",       [] { return Claimed(1, 8000); },  4096, 1024},
    // clang-format on
};

TEST_F(PictureLoading, AJpegDecodesOnlyWhatItsFileCanHold)
{
    for (const Claim& claim : kClaims) {
        SCOPED_TRACE(claim.name);
        const std::string bytes = claim.file();
        WriteFile(Path("claim.jpg"), bytes);
        if (claim.width == 0) {
            EXPECT_THROW(LoadPicture(Path("claim.jpg")), PictureError) << bytes.size() << " bytes";
            continue;
        }
        const QImage image = LoadPicture(Path("claim.jpg"));
        const int height = claim.height < 0 ? static_cast<int>(bytes.size()) : claim.height;
        EXPECT_EQ(image.size(), QSize(claim.width, height)) << bytes.size() << " bytes";
        if (claim.whole) {
            // Grey from the red values.
            EXPECT_TRUE(Near(image.pixel(4, 4), QColor(kLeft.red(), kLeft.red(), kLeft.red())));
            EXPECT_TRUE(Near(image.pixel(60, 44), QColor(kRight.red(), kRight.red(), kRight.red())));
        }
    }
}

TEST_F(PictureLoading, UnknownExtensionBeforeAMissingFile)
{
    // The extension is judged first: a missing .gif is no picture, a missing .jpg a file error.
    EXPECT_THROW(LoadPicture(Path("missing.gif")), PictureError);
    EXPECT_THROW(LoadPicture(Path("missing.jpg")), platform::InOutError);
    EXPECT_THROW(LoadPicture(Path("missing.bmp")), platform::InOutError);
}

} // namespace
