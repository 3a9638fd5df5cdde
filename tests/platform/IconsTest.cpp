// The standard pictures of the icon helper: the style's own pictures, decoded once and shared.
#include "platform/Icons.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

QImage Drawn(const QIcon& icon, const QSize& size, QIcon::Mode mode)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect(), Qt::AlignCenter, mode);
    return image;
}

TEST(StandardIcons, LookAsTheStylesOwnPictures)
{
    for (QStyle::StandardPixmap picture :
         {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton, QStyle::SP_MessageBoxInformation,
          QStyle::SP_DirIcon, QStyle::SP_BrowserReload, QStyle::SP_ComputerIcon, QStyle::SP_DesktopIcon,
          QStyle::SP_DriveHDIcon, QStyle::SP_DriveNetIcon, QStyle::SP_LineEditClearButton}) {
        // Each made with nothing in Qt's pixmap cache: the style reads its own pictures.
        QPixmapCache::clear();
        const QIcon shared = platform::StandardIcon(picture);
        EXPECT_FALSE(shared.isNull());
        const QList<QSize> sizes = shared.availableSizes();
        QPixmapCache::clear();
        const QIcon own = QApplication::style()->standardIcon(picture);
        EXPECT_EQ(sizes, own.availableSizes()) << picture;
        for (const QSize size : {QSize(13, 13), QSize(16, 16), QSize(18, 18), QSize(32, 32)}) {
            EXPECT_EQ(shared.actualSize(size), own.actualSize(size)) << picture;
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                EXPECT_EQ(shared.pixmap(size, mode).toImage(), own.pixmap(size, mode).toImage()) << picture;
                EXPECT_EQ(Drawn(shared, size, mode), Drawn(own, size, mode)) << picture;
            }
        }
        // One icon for every asker.
        EXPECT_EQ(platform::StandardIcon(picture).cacheKey(), shared.cacheKey());
    }
}

TEST(StandardIcons, AThemeIconWithoutThemeIsTheStylesPicture)
{
    const QIcon themed = platform::ThemeIcon(QStringLiteral("morvane-no-such-icon"), QStyle::SP_ComputerIcon);
    const QIcon own = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    EXPECT_EQ(themed.pixmap(QSize(18, 18)).toImage(), own.pixmap(QSize(18, 18)).toImage());
    EXPECT_NE(themed.cacheKey(), platform::StandardIcon(QStyle::SP_ComputerIcon).cacheKey());
    EXPECT_EQ(platform::ThemeIcon(QStringLiteral("morvane-no-such-icon"), QStyle::SP_ComputerIcon).cacheKey(),
              themed.cacheKey());
}

// An icon of PNG files is the icon Qt's own engine makes of them, also where a file's picture
// is of another size than the one given (the style's 128-pixel OK picture is 128 x 126, its
// Yes pictures 16 x 14, 32 x 29 and 128 x 116). Copies of the files without their ".png" go
// to Qt's own engine.
TEST(StandardIcons, OfPngFilesAreTheIconsOfQtsOwnEngine)
{
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
    for (const char* name : {"standardbutton-ok", "standardbutton-yes", "dirclosed"}) {
        SCOPED_TRACE(name);
        QIcon own;
        QIcon ofCopies;
        for (const int size : {16, 32, 128}) {
            const QString file = QLatin1String(name) + QStringLiteral("-%1").arg(size);
            ASSERT_TRUE(QFile::copy(folder + file + QStringLiteral(".png"), copies.filePath(file)));
            own.addFile(folder + file + QStringLiteral(".png"), QSize(size, size));
            ofCopies.addFile(copies.filePath(file), QSize(size, size));
        }
        // The same questions in the same order: the engine reads a picture of another size
        // only when it first needs it, and knows the size given until then.
        EXPECT_EQ(own.availableSizes(), ofCopies.availableSizes());
        for (const QSize size : {QSize(13, 13), QSize(16, 16), QSize(18, 18), QSize(32, 32), QSize(64, 64),
                                  QSize(127, 127), QSize(200, 150)}) {
            EXPECT_EQ(own.actualSize(size), ofCopies.actualSize(size)) << size.width();
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                EXPECT_EQ(Drawn(own, size, mode), Drawn(ofCopies, size, mode)) << size.width();
                EXPECT_EQ(own.pixmap(size, mode).toImage(), ofCopies.pixmap(size, mode).toImage()) << size.width();
            }
        }
        EXPECT_EQ(own.availableSizes(), ofCopies.availableSizes());
    }
}

bool ImageFormatPluginLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::ostringstream text;
    text << maps.rdbuf();
    return text.str().find("/imageformats/") != std::string::npos;
}

// Qt, asked for the format of a PNG file by its name, loads every image-format plugin (jpeg,
// svg ...) to ask it first: neither the menu bar, nor the standard pictures of the basic-mode
// window's buttons, nor the frame of a group box make it do so.
TEST(StylePictures, AreDrawnWithoutImageFormatPlugins)
{
    // In a process of its own, where no picture has been drawn yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            platform::PreloadStylePictures();
            QMainWindow window;
            window.menuBar()->addMenu(QStringLiteral("Soubor"));
            auto* box = new QGroupBox(QStringLiteral("Dalekohled"));
            new QPushButton(platform::StandardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("O programu"),
                            box);
            auto* tool = new QToolButton(box);
            tool->setIcon(QApplication::style()->standardIcon(QStyle::SP_DirIcon));
            tool->move(0, 40);
            window.setCentralWidget(box);
            window.resize(300, 200);
            const QImage drawn = window.grab().toImage();
            const bool loaded = ImageFormatPluginLoaded();
            std::fprintf(stderr, "drawn %dx%d, an image-format plugin loaded: %d\n", drawn.width(), drawn.height(),
                         loaded);
            std::_Exit(!drawn.isNull() && !loaded ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Nor does any other standard picture, whether the style makes it of files of several sizes or
// loads its one file by name; all but the title bar's menu button, which no window shows: the
// style adds its file to an icon of Qt's own.
TEST(StylePictures, NoneMakesQtLoadImageFormatPlugins)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            for (int picture = QStyle::SP_TitleBarMenuButton + 1; picture <= QStyle::SP_TabCloseButton; ++picture) {
                const QIcon icon = platform::StandardIcon(static_cast<QStyle::StandardPixmap>(picture));
                for (const int size : {16, 22, 32})
                    Drawn(icon, QSize(size, size), QIcon::Normal);
                if (ImageFormatPluginLoaded()) {
                    std::fprintf(stderr, "picture %d loaded an image-format plugin\n", picture);
                    std::_Exit(1);
                }
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(StylePictures, AGroupBoxLooksAsWhenTheStyleReadsItsFrameItself)
{
    QGroupBox box(QStringLiteral("Dalekohled"));
    box.resize(160, 90);
    QPixmapCache::clear();
    const QImage byStyle = box.grab().toImage();
    QPixmapCache::clear();
    platform::PreloadStylePictures();
    EXPECT_EQ(box.grab().toImage(), byStyle);
}

} // namespace
