// The standard pictures of the icon helper: the style's own pictures, decoded once and shared.
#include "platform/Icons.h"

#include <QApplication>
#include <QPainter>
#include <gtest/gtest.h>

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
          QStyle::SP_DirIcon, QStyle::SP_BrowserReload, QStyle::SP_ComputerIcon}) {
        const QIcon own = QApplication::style()->standardIcon(picture);
        const QIcon shared = platform::StandardIcon(picture);
        EXPECT_FALSE(shared.isNull());
        EXPECT_EQ(shared.availableSizes(), own.availableSizes()) << picture;
        for (const QSize size : {QSize(13, 13), QSize(16, 16), QSize(18, 18), QSize(32, 32)}) {
            EXPECT_EQ(shared.actualSize(size), own.actualSize(size)) << picture;
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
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

} // namespace
