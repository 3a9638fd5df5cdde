// Metafile sky pictures in the viewer: enhanced and Windows metafiles written record by record,
// listed in pics.dat, chosen in the list and read back from the pixels of the picture area.
#include "MetafileWriter.h"

#include "platform/Pictures.h"
#include "support/CalculatorTest.h"
#include "support/PipeGuard.h"
#include "support/Widgets.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace morvane;
using metafiletest::EmfWriter;
using metafiletest::kFullFrame;
using metafiletest::Rect;
using metafiletest::WmfWriter;

namespace {

using testsupport::ChooseWithKeys;

// The picture area of the client at 100 %.
constexpr QPoint kArea(8, 104);
constexpr QSize kAreaSize(635, 500);

struct MetafileCase {
    const char* what;
    const char* file;
    std::function<std::string()> bytes;
    QSize size;      // the picture's own size
    QRectF coloured; // where the coloured rectangle lies, as a share of the picture's width and height
    QColor colour;
    bool groundDrawn; // a black ground record, else the ground is left undrawn
};

// A rectangle in pixels of a 635 x 500 picture as shares of it.
QRectF Share(double left, double top, double right, double bottom)
{
    return QRectF(QPointF(left / 635, top / 500), QPointF(right / 635, bottom / 500));
}

std::string EmfAtScreenResolution()
{
    EmfWriter emf({0, 0, 634, 499}, kFullFrame);
    emf.NoPen();
    emf.FilledRectangle(1, Qt::black, {0, 0, 635, 500});
    emf.FilledRectangle(2, QColor(220, 30, 40), {100, 150, 300, 250});
    return emf.Bytes();
}

std::string EmfWithBoundsOfTheDrawingOnly()
{
    EmfWriter emf({200, 100, 399, 199}, kFullFrame);
    emf.NoPen();
    emf.FilledRectangle(1, QColor(30, 200, 60), {200, 100, 400, 200});
    return emf.Bytes();
}

// A reference device of 0.25 mm per pixel: 600 x 400 device units make a frame of 150 x 100 mm.
std::string EmfOfAnotherDevice()
{
    EmfWriter emf({0, 0, 599, 399}, {0, 0, 15000, 10000}, 1280, 1024, 320, 256);
    emf.NoPen();
    emf.FilledRectangle(1, Qt::black, {0, 0, 600, 400});
    emf.FilledRectangle(2, QColor(40, 60, 230), {150, 100, 450, 300});
    return emf.Bytes();
}

std::string EmfFilledAllOver()
{
    EmfWriter emf({0, 0, 634, 499}, kFullFrame);
    emf.NoPen();
    emf.FilledRectangle(1, QColor(240, 220, 20), {0, 0, 635, 500});
    return emf.Bytes();
}

// The picture starts at device point (100, 100): 2646 hundredths of a millimetre.
std::string EmfFrameAwayFromTheOrigin()
{
    EmfWriter emf({100, 100, 734, 599}, {2646, 2646, 2646 + 16801, 2646 + 13229});
    emf.NoPen();
    emf.FilledRectangle(1, Qt::black, {100, 100, 735, 600});
    emf.FilledRectangle(2, QColor(220, 30, 40), {200, 250, 400, 350});
    return emf.Bytes();
}

void WmfGroundAndRectangle(WmfWriter& wmf, Rect ground, Rect coloured, QColor colour)
{
    wmf.NoPen();
    wmf.Select(0);
    wmf.SolidBrush(Qt::black);
    wmf.Select(1);
    wmf.Rectangle(ground);
    wmf.SolidBrush(colour);
    wmf.Select(2);
    wmf.Rectangle(coloured);
}

// A black ground over the whole box and a coloured rectangle, in a window of 635 x 500 units
// from windowOrigin when there is one, else in the box's own units.
std::string Wmf(Rect box, int unitsPerInch, std::optional<QPoint> windowOrigin, Rect coloured, QColor colour)
{
    WmfWriter wmf(box, unitsPerInch);
    Rect ground = box;
    if (windowOrigin) {
        wmf.WindowOrg(windowOrigin->x(), windowOrigin->y());
        wmf.WindowExt(635, 500);
        ground = {windowOrigin->x(), windowOrigin->y(), windowOrigin->x() + 635, windowOrigin->y() + 500};
    }
    WmfGroundAndRectangle(wmf, ground, coloured, colour);
    return wmf.Bytes();
}

// In twips (1440 to the inch), without window records.
std::string WmfInTwips()
{
    return Wmf({0, 0, 9525, 7500}, 1440, std::nullopt, {1500, 2250, 4500, 3750}, QColor(220, 30, 40));
}

// A window of its own over a box in twips.
std::string WmfWithAWindow()
{
    return Wmf({0, 0, 9525, 7500}, 1440, QPoint(0, 0), {100, 150, 300, 250}, QColor(30, 200, 60));
}

std::string WmfWithAWindowAwayFromZero()
{
    return Wmf({1000, 1000, 1635, 1500}, 96, QPoint(1000, 1000), {1100, 1150, 1300, 1250}, QColor(40, 60, 230));
}

std::string WmfBoxAwayFromZero()
{
    return Wmf({1000, 1000, 1635, 1500}, 96, std::nullopt, {1100, 1150, 1300, 1250}, QColor(220, 30, 40));
}

std::string WmfFilledAllOver()
{
    WmfWriter wmf({0, 0, 635, 500}, 96);
    wmf.NoPen();
    wmf.Select(0);
    wmf.SolidBrush(QColor(20, 210, 220));
    wmf.Select(1);
    wmf.Rectangle({0, 0, 635, 500});
    return wmf.Bytes();
}

const std::vector<MetafileCase>& Cases()
{
    static const QRectF kMiddle = Share(100, 150, 300, 250);
    // clang-format off
    static const std::vector<MetafileCase> cases{
        {"emf at screen resolution",        "a.emf", EmfAtScreenResolution,         {635, 500}, kMiddle,                   QColor(220, 30, 40),  true},
        {"emf, bounds of the drawing only", "b.EMF", EmfWithBoundsOfTheDrawingOnly, {635, 500}, Share(200, 100, 400, 200), QColor(30, 200, 60),  false},
        {"emf of another device",           "c.emf", EmfOfAnotherDevice,            {567, 378}, QRectF(0.25, 0.25, 0.5, 0.5), QColor(40, 60, 230), true},
        {"emf filled all over",             "d.emf", EmfFilledAllOver,              {635, 500}, QRectF(0, 0, 1, 1),        QColor(240, 220, 20), true},
        {"emf frame away from the origin",  "e.emf", EmfFrameAwayFromTheOrigin,     {635, 500}, kMiddle,                   QColor(220, 30, 40),  true},
        {"wmf in twips",                    "f.WMF", WmfInTwips,                    {635, 500}, kMiddle,                   QColor(220, 30, 40),  true},
        {"wmf with a window",               "g.wmf", WmfWithAWindow,                {635, 500}, kMiddle,                   QColor(30, 200, 60),  true},
        {"wmf window away from zero",       "h.wmf", WmfWithAWindowAwayFromZero,    {635, 500}, kMiddle,                   QColor(40, 60, 230),  true},
        {"wmf box away from zero",          "i.wmf", WmfBoxAwayFromZero,            {635, 500}, kMiddle,                   QColor(220, 30, 40),  true},
        {"wmf filled all over",             "j.wmf", WmfFilledAllOver,              {635, 500}, QRectF(0, 0, 1, 1),        QColor(20, 210, 220), true},
    };
    // clang-format on
    return cases;
}

bool Near(QRgb pixel, QColor expected)
{
    return std::abs(qRed(pixel) - expected.red()) <= 8 && std::abs(qGreen(pixel) - expected.green()) <= 8 &&
           std::abs(qBlue(pixel) - expected.blue()) <= 8;
}

// Points inside and around the coloured rectangle, 3 pixels from every edge, in the box.
void ExpectPicture(const QImage& shot, QRect box, const MetafileCase& c)
{
    const QRectF r(box.left() + c.coloured.left() * box.width(), box.top() + c.coloured.top() * box.height(),
                   c.coloured.width() * box.width(), c.coloured.height() * box.height());
    const auto at = [&](double x, double y) { return shot.pixel(static_cast<int>(x), static_cast<int>(y)); };
    for (const QPointF p : {r.center(), r.topLeft() + QPointF(3, 3), r.bottomRight() - QPointF(3, 3),
                            QPointF(r.left() + 3, r.bottom() - 3), QPointF(r.right() - 3, r.top() + 3)})
        EXPECT_TRUE(Near(at(p.x(), p.y()), c.colour))
            << "inside at " << p.x() << ", " << p.y() << ": " << std::hex << at(p.x(), p.y());
    const QRectF inner = QRectF(box).adjusted(3, 3, -3, -3);
    for (const QPointF p : {QPointF(r.left() - 3, r.center().y()), QPointF(r.right() + 3, r.center().y()),
                            QPointF(r.center().x(), r.top() - 3), QPointF(r.center().x(), r.bottom() + 3),
                            inner.topLeft(), inner.bottomRight()}) {
        if (!inner.contains(p) || r.adjusted(-2, -2, 2, 2).contains(p))
            continue;
        EXPECT_TRUE(Near(at(p.x(), p.y()), Qt::black))
            << "outside at " << p.x() << ", " << p.y() << ": " << std::hex << at(p.x(), p.y());
    }
}

class MetafileTest : public testsupport::CalculatorTest {
protected:
    // Writes every case and a bitmap into data/ and lists them; the bitmap comes first.
    TForm16& Create(const std::vector<std::pair<std::string, std::string>>& extra = {})
    {
        QImage bitmap(64, 50, QImage::Format_RGB32);
        bitmap.fill(Qt::darkBlue);
        folder.WriteBytes("data/.keep", "");
        EXPECT_TRUE(bitmap.save(QString::fromStdString(folder.path() + "/data/m42.bmp"), "BMP"));
        QString list = QStringLiteral("M 42$m42.bmp$7200\r\n");
        for (const MetafileCase& c : Cases()) {
            folder.WriteBytes(std::string("data/") + c.file, c.bytes());
            list += QString::fromUtf8(c.what) + u'$' + QString::fromUtf8(c.file) + QStringLiteral("$7200\r\n");
        }
        for (const auto& [name, bytes] : extra) {
            folder.WriteBytes("data/" + name, bytes);
            list += QString::fromStdString(name) + u'$' + QString::fromStdString(name) + QStringLiteral("$7200\r\n");
        }
        folder.Write("config.ini", testsupport::StandardConfig());
        folder.Write("data/pics.dat", list + u';');
        CreateWindows();
        Form16->PictureFolder = QString::fromStdString(folder.path()) + u'/';
        Form16->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form16));
        return *Form16;
    }

    QImage Shot(TForm16& v)
    {
        QApplication::processEvents();
        return v.Client()->grab().toImage();
    }

    // Chooses the bitmap, then the extra file of Create's index.
    void ChooseExtra(TForm16& v, std::size_t index)
    {
        ChooseWithKeys(v.ComboBox1, 0);
        ASSERT_FALSE(v.Image->pixmap().isNull());
        ChooseWithKeys(v.ComboBox1, 1 + static_cast<int>(Cases().size() + index));
    }

    // Chooses every case in turn and checks the picture area.
    void ExpectEveryCaseChosen(TForm16& v)
    {
        for (std::size_t i = 0; i < Cases().size(); ++i) {
            const MetafileCase& c = Cases()[i];
            SCOPED_TRACE(c.what);
            ChooseWithKeys(v.ComboBox1, static_cast<int>(i) + 1);
            ASSERT_FALSE(v.Image->pixmap().isNull());
            EXPECT_EQ(v.Image->pixmap().size(), c.size);
            ExpectPicture(Shot(v), QRect(kArea, kAreaSize), c);
        }
    }
};

TEST_F(MetafileTest, ChosenMetafilesShowAsTheirBitmapWould)
{
    TForm16& v = Create();
    ExpectEveryCaseChosen(v);
    EXPECT_TRUE(messages.shown.empty());
}

// The process's locale for the scope; the program's is the user's, set at start.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_ = false;
};

// On a Czech desktop the C library writes numbers with a decimal comma.
TEST_F(MetafileTest, MetafilesShowAlikeWhateverTheNumberFormat)
{
    TForm16& v = Create();
    for (const char* locale : {"cs_CZ.UTF-8", "C.UTF-8"}) {
        SCOPED_TRACE(locale);
        const ScopedLocale scoped(locale);
        ASSERT_TRUE(scoped.ok()) << "the locale is missing (scripts/setup.sh generates it)";
        ExpectEveryCaseChosen(v);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MetafileTest, ZoomShrinksAMetafileLikeABitmap)
{
    TForm16& v = Create();
    ChooseWithKeys(v.ComboBox1, 1);
    for (const auto& [zoom, box] : {std::pair{2, QRect(167, 229, 318, 250)}, std::pair{1, QRect(88, 167, 476, 375)}}) {
        SCOPED_TRACE(zoom);
        ChooseWithKeys(v.ComboBox2, zoom);
        ASSERT_EQ(v.Image->geometry(), box);
        EXPECT_EQ(v.ComboBox1->currentIndex(), 1);
        ExpectPicture(Shot(v), box, Cases()[0]);
    }
}

TEST_F(MetafileTest, UndrawnGroundOfAnEnhancedMetafileIsTransparent)
{
    Create();
    const QImage image = platform::LoadPicture(folder.path() + "/data/b.emf");
    ASSERT_EQ(image.size(), QSize(635, 500));
    EXPECT_EQ(qAlpha(image.pixel(10, 10)), 0);
    EXPECT_EQ(qAlpha(image.pixel(300, 150)), 255);
}

TEST_F(MetafileTest, DamagedMetafilesAreRejectedWithoutAMessage)
{
    const std::string emf = EmfAtScreenResolution();
    const std::string wmf = WmfInTwips();
    EmfWriter huge({0, 0, 999999, 999999}, {0, 0, 26458333, 26458333});
    huge.FilledRectangle(1, Qt::red, {0, 0, 1000000, 1000000});
    WmfWriter noInch({0, 0, 635, 500}, 0);
    WmfGroundAndRectangle(noInch, {0, 0, 635, 500}, {100, 150, 300, 250}, Qt::red);
    std::string bigRecord = wmf;
    bigRecord[22 + 12] = '\x7F'; // the largest record far beyond the file
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"garbage.emf",      "no metafile at all"},
        {"empty.wmf",        ""},
        {"header-only.emf",  emf.substr(0, 88)},
        {"half.emf",         emf.substr(0, emf.size() / 2)},
        {"half.wmf",         wmf.substr(0, wmf.size() / 2)},
        {"no-placeable.wmf", wmf.substr(22)},
        {"emf-as.wmf",       emf},
        {"wmf-as.emf",       wmf},
        {"huge.emf",         huge.Bytes()},
        {"no-inch.wmf",      noInch.Bytes()},
        {"big-record.wmf",   bigRecord},
    };
    // clang-format on
    TForm16& v = Create(damaged);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(damaged[i].first);
        ChooseExtra(v, i);
        EXPECT_TRUE(v.StatusPanel0->text().endsWith(QString::fromStdString("/data/" + damaged[i].first)));
        EXPECT_TRUE(v.Image->pixmap().isNull());
        EXPECT_THROW(platform::LoadPicture(folder.path() + "/data/" + damaged[i].first), platform::PictureError);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Where the metafile module cannot be loaded the program starts all the same, and a metafile is
// refused as a damaged one is: the picture area is cleared.
TEST_F(MetafileTest, WithoutTheModuleAMetafileIsRefusedAsADamagedOneIs)
{
    {
        const testsupport::ScopedEnv preload("LD_PRELOAD", MORVANE_NO_JPEG);
        const testsupport::ScopedEnv refused("MORVANE_REFUSED_LIBRARY", "metafiles.so");
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                TForm16& v = Create();
                bool refusedAll = true;
                for (int index : {1, 6}) { // an enhanced and a Windows metafile
                    ChooseWithKeys(v.ComboBox1, 0);
                    const bool bitmapShown = !v.Image->pixmap().isNull();
                    ChooseWithKeys(v.ComboBox1, index);
                    refusedAll = refusedAll && bitmapShown && v.Image->pixmap().isNull();
                }
                std::fprintf(stderr, "refused %d, %zu messages\n", refusedAll, messages.shown.size());
                std::_Exit(refusedAll && messages.shown.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
    // With the module the same files show.
    TForm16& v = Create();
    for (int index : {1, 6}) {
        ChooseWithKeys(v.ComboBox1, index);
        EXPECT_FALSE(v.Image->pixmap().isNull());
    }
}

// --- metafiles whose text is markup ---

using metafiletest::EmfWithAManyPointLine;
using metafiletest::MarkupMetafiles;
using metafiletest::Png;

// Counts the openings of files from the moment it is made, by any process.
class OpenWatch {
public:
    explicit OpenWatch(const std::vector<std::string>& paths) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const std::string& path : paths)
            EXPECT_GE(::inotify_add_watch(fd_, path.c_str(), IN_OPEN), 0) << path;
    }
    ~OpenWatch() { ::close(fd_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    int Opens()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd_, buffer, sizeof buffer)) > 0)
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                opens_ += (event->mask & IN_OPEN) != 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return opens_;
    }

private:
    int fd_;
    int opens_ = 0;
};

// Whether the picture holds no colour but black (its edges may be partly transparent).
bool OnlyBlack(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
    return true;
}

TEST_F(MetafileTest, MarkupInAMetafilesTextOpensNothingAndDrawsNoPictureItNames)
{
    const std::string data = folder.path() + "/data/";
    folder.WriteBytes("data/.keep", "");
    ASSERT_EQ(::mkfifo((data + "pipe").c_str(), 0644), 0);
    folder.WriteBytes("data/big.png", Png(5600, 5600, qRgb(0, 255, 0)));
    folder.WriteBytes("g", Png(635, 500, qRgb(0, 255, 0)));
    enum Outcome { Drawn, Refused };
    // clang-format off
    const std::map<std::string, Outcome> outcomes{
        {"pipe.emf", Drawn}, {"zero.emf", Drawn}, {"big.emf", Drawn}, {"http.emf", Drawn}, {"inline.emf", Drawn},
        {"face.emf", Drawn}, {"open.emf", Refused}, {"line.emf", Refused},
    };
    // clang-format on
    std::vector<std::pair<std::string, std::string>> files = MarkupMetafiles(data);
    files.emplace_back("line.emf", EmfWithAManyPointLine(4096));
    ASSERT_EQ(files.size(), outcomes.size());
    // A reader of the pipe would wait for a writer for ever: this one comes after a while.
    const testsupport::PipeGuard writer(data + "pipe");
    OpenWatch watch({data + "pipe", data + "big.png", folder.path() + "/g"});
    TForm16& v = Create(files);
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].first);
        ChooseExtra(v, i);
        if (outcomes.at(files[i].first) == Refused) {
            EXPECT_TRUE(v.Image->pixmap().isNull());
        } else {
            ASSERT_FALSE(v.Image->pixmap().isNull());
            EXPECT_EQ(v.Image->pixmap().size(), QSize(635, 500));
            EXPECT_TRUE(OnlyBlack(v.Image->pixmap().toImage()));
        }
    }
    EXPECT_EQ(watch.Opens(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
