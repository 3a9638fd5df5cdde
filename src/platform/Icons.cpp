// The style's standard pictures, decoded at their first use, and the icons of PNG files, whose
// engine is built into the programs as a static plugin.
#define QT_STATICPLUGIN
#include "platform/Icons.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QtPlugin>

#include <cstddef>
#include <memory>
#include <optional>

namespace platform {
namespace {

// What an icon stands for, decoded at its first use.
struct Picture {
    QString themeName; // empty: the style's picture alone
    QStyle::StandardPixmap fallback;
    std::optional<QIcon> decoded;

    QIcon& Icon()
    {
        if (!decoded) {
            if (!themeName.isEmpty()) {
                const QIcon themed = QIcon::fromTheme(themeName);
                if (!themed.isNull() && !themed.availableSizes().isEmpty())
                    decoded = themed;
            }
            if (!decoded)
                decoded = QApplication::style()->standardIcon(fallback);
        }
        return *decoded;
    }
};

// Answers every question about an icon from the icon it stands for.
class ForwardingEngine : public QIconEngine {
public:
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Target().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Target().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Target().pixmap(scale > 0 ? size / scale : size, scale > 0 ? scale : 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Target().availableSizes(mode, state);
    }

protected:
    virtual QIcon& Target() = 0;
};

// The decoded picture; only whether it is null is answered without decoding (the style has
// every picture the windows ask for).
class PictureEngine final : public ForwardingEngine {
public:
    explicit PictureEngine(std::shared_ptr<Picture> picture) : picture_(std::move(picture)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Target().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    bool isNull() override { return picture_->decoded && picture_->decoded->isNull(); }
    QString key() const override { return QStringLiteral("morvane.picture"); }
    QIconEngine* clone() const override { return new PictureEngine(picture_); }

protected:
    QIcon& Target() override { return picture_->Icon(); }

private:
    std::shared_ptr<Picture> picture_;
};

// Qt's reader of PNG files alone. Asked for the format of a file by its name, Qt's reader first
// loads every image-format plugin (jpeg, svg, gif ...) to ask it whether it reads "png"; the
// styles' pictures are PNG files, and the menu bar and the first window shown ask for some.
class PngReader : public QImageReader {
public:
    explicit PngReader(const QString& file) : QImageReader(file, "png") { setAutoDetectImageFormat(false); }
};

// While set, Qt's own engine makes the icons of PNG files.
thread_local bool qtMakesTheIcon = false;

// An icon of PNG files, made when it is first drawn or measured (a menu bar's extension button,
// hidden unless the menu is too wide, never is) as Qt's own engine would make it. Given the
// size of each picture, that engine reads the pictures at once; here they are read by Qt's PNG
// reader alone and put into the icon in their order. A file whose picture is of another size
// than it is given that engine reads only when it is first needed, and answers with the size
// given until then: such an icon is made by Qt's own engine itself.
class PngFileEngine final : public ForwardingEngine {
public:
    // As Qt's own engine paints: the picture of the rectangle's size, drawn into it.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, Target().pixmap(rect.size(), scale, mode, state));
    }
    void addFile(const QString& file, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (QFile::exists(file))
            added_.push_back({file, QPixmap(), size, mode, state});
        made_.reset();
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        added_.push_back({QString(), pixmap, pixmap.size(), mode, state});
        made_.reset();
    }
    bool isNull() override { return made_ ? made_->isNull() : added_.empty(); }
    QString key() const override { return QStringLiteral("morvane.png"); }
    QIconEngine* clone() const override { return new PngFileEngine(*this); }

protected:
    QIcon& Target() override
    {
        if (!made_) {
            made_ = ReadPictures();
            if (!made_)
                made_ = MadeByQt();
        }
        return *made_;
    }

private:
    struct Added {
        QString file; // empty: the pixmap
        QPixmap pixmap;
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
    };

    std::optional<QIcon> ReadPictures() const
    {
        QIcon icon;
        QList<Added> pictures;
        for (const Added& added : added_) {
            if (added.file.isEmpty()) {
                pictures.push_back(added);
                continue;
            }
            PngReader reader(added.file);
            QImage image;
            bool found = false;
            while (reader.read(&image)) {
                if (!added.size.isValid() || image.size() == added.size) {
                    pictures.push_back({added.file, QPixmap::fromImage(image), image.size(), added.mode, added.state});
                    found = true;
                    if (added.size.isValid())
                        break;
                }
            }
            if (!found)
                return std::nullopt;
        }
        for (const Added& picture : pictures) {
            // A second picture of the same size would take the first one's place.
            if (icon.availableSizes(picture.mode, picture.state).contains(picture.size))
                return std::nullopt;
            icon.addPixmap(picture.pixmap, picture.mode, picture.state);
        }
        return icon;
    }

    QIcon MadeByQt() const
    {
        QIcon icon;
        qtMakesTheIcon = true;
        for (const Added& added : added_) {
            if (added.file.isEmpty())
                icon.addPixmap(added.pixmap, added.mode, added.state);
            else
                icon.addFile(added.file, added.size, added.mode, added.state);
        }
        qtMakesTheIcon = false;
        return icon;
    }

    QList<Added> added_;
    std::optional<QIcon> made_;
};

struct IconCache {
    const QStyle* style = nullptr; // the style the pictures come from
    QHash<QString, QIcon> icons;   // by theme name and picture
};

IconCache& Cache()
{
    static IconCache cache;
    return cache;
}

// The pictures go with the application, before Qt's image handling ends.
void ForgetIcons()
{
    Cache().icons.clear();
    Cache().style = nullptr;
}

QIcon CachedIcon(const QString& themeName, QStyle::StandardPixmap fallback)
{
    IconCache& cache = Cache();
    const QStyle* style = QApplication::style();
    if (cache.style != style) {
        if (!cache.style)
            qAddPostRoutine(ForgetIcons);
        cache.icons.clear();
        cache.style = style;
    }
    const QString key = themeName + QLatin1Char('/') + QString::number(static_cast<int>(fallback));
    auto found = cache.icons.constFind(key);
    if (found == cache.icons.cend())
        found = cache.icons.insert(
            key, QIcon(new PictureEngine(std::make_shared<Picture>(Picture{themeName, fallback, std::nullopt}))));
    return *found;
}

} // namespace

QIcon StandardIcon(QStyle::StandardPixmap picture)
{
    return CachedIcon(QString(), picture);
}

QIcon ThemeIcon(const QString& name, QStyle::StandardPixmap fallback)
{
    return CachedIcon(name, fallback);
}

namespace {

// A number as QPixmap::load writes it into a key: its bytes in memory order, each as two
// hexadecimal digits, the low one first.
template <class Number>
void AppendHex(QString& key, Number number)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&number);
    for (std::size_t i = 0; i < sizeof number; ++i) {
        key += QLatin1Char("0123456789abcdef"[bytes[i] & 0xF]);
        key += QLatin1Char("0123456789abcdef"[bytes[i] >> 4]);
    }
}

} // namespace

void PreloadStylePictures()
{
    // The frame of a group box, which the Fusion style loads by its name at every paint.
    const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    // The key QPixmap::load looks the file up by: its path, time, size and kind (a pixmap). Should
    // Qt make it otherwise, the style reads the file itself, as before.
    const QFileInfo info(file);
    QString key = QStringLiteral("qt_pixmap") + info.absoluteFilePath();
    AppendHex(key, static_cast<quint32>(info.lastModified().toSecsSinceEpoch()));
    AppendHex(key, static_cast<quint64>(info.size()));
    AppendHex(key, quint32{0});
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return;
    const QImage image = PngReader(file).read();
    if (!image.isNull())
        QPixmapCache::insert(key, QPixmap::fromImage(image));
}

// Qt asks it for the engine of every icon made from a PNG file; the engine comes empty, and Qt
// adds the file with its size. (nullptr: Qt's own engine.)
class PngIconPlugin final : public QIconEnginePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "PngIcons.json")

public:
    QIconEngine* create(const QString&) override { return qtMakesTheIcon ? nullptr : new PngFileEngine; }
};

} // namespace platform

#include "Icons.moc"

Q_IMPORT_PLUGIN(PngIconPlugin)
