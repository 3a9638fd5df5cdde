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

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace platform {
namespace {

// Qt's reader of PNG files alone. Asked for the format of a file by its name, Qt's reader first
// loads every image-format plugin (jpeg, svg, gif ...) to ask it whether it reads "png"; the
// styles' pictures are PNG files, and the menu bar and the first window shown ask for some.
class PngReader : public QImageReader {
public:
    explicit PngReader(const QString& file) : QImageReader(file, "png") { setAutoDetectImageFormat(false); }
};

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

// Puts a PNG file of the style's pictures that the style loads by its name (QPixmap::load) into
// Qt's pixmap cache, read by Qt's PNG reader alone, so that the style finds it there.
void PreloadStylePicture(const char* name)
{
    const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + QLatin1String(name);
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

// The standard pictures that the style loads by the name of their one file, rather than as an
// icon of files of several sizes.
const char* FileLoadedByName(QStyle::StandardPixmap picture)
{
    switch (picture) {
    case QStyle::SP_DesktopIcon: return "desktop-16.png";
    case QStyle::SP_ComputerIcon: return "computer-16.png";
    case QStyle::SP_DriveFDIcon: return "floppy-16.png";
    case QStyle::SP_DriveHDIcon: return "harddrive-16.png";
    case QStyle::SP_DriveNetIcon: return "networkdrive-16.png";
    case QStyle::SP_DirOpenIcon: return "diropen-16.png";
    case QStyle::SP_DirClosedIcon: return "dirclosed-16.png";
    case QStyle::SP_DirLinkIcon: return "dirlink-16.png";
    case QStyle::SP_CommandLink: return "right-16.png";
    case QStyle::SP_LineEditClearButton: return "cleartext-16.png";
    default: return nullptr;
    }
}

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
            if (!decoded) {
                if (const char* file = FileLoadedByName(fallback))
                    PreloadStylePicture(file);
                decoded = QApplication::style()->standardIcon(fallback);
            }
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

// While set, Qt's own engine makes the icons of PNG files.
thread_local bool qtMakesTheIcon = false;

// An icon of PNG files that answers as Qt's own engine would. That engine reads a file given
// with its size at once, or, when the file's picture is of another size, keeps the size given
// and reads the picture when it is first chosen, and then knows its real size. Here every file
// given with its size is read when its picture is first chosen, by Qt's PNG reader alone: a
// button that shows the 16-pixel picture never reads the 128-pixel one. The icon asked is
// then Qt's own engine holding the pictures read and, for those not read yet, blank pictures
// of their sizes, which it never chooses for drawing. A file given without its size is read
// at once, as Qt reads it; where two pictures of one mode and state share a size, Qt's own
// engine itself makes the icon.
class PngFileEngine final : public ForwardingEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Ready(size, mode, state).pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const QSize asked = scale > 0 ? size / scale : size;
        const qreal ratio = scale > 0 ? scale : 1.0;
        return Ready(asked * ratio, mode, state).pixmap(asked, ratio, mode, state);
    }
    // As Qt's own engine paints: the picture of the rectangle's size, drawn into it.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, Ready(rect.size() * scale, mode, state).pixmap(rect.size(), scale, mode, state));
    }
    void addFile(const QString& file, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (QFile::exists(file))
            added_.push_back({file, QPixmap(), size, mode, state});
        Reset();
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        added_.push_back({QString(), pixmap, pixmap.size(), mode, state});
        Reset();
    }
    bool isNull() override { return made_ ? made_->isNull() : added_.empty(); }
    QString key() const override { return QStringLiteral("morvane.png"); }
    QIconEngine* clone() const override { return new PngFileEngine(*this); }

protected:
    QIcon& Target() override
    {
        if (!made_) {
            qtMade_ = !Prepare();
            made_ = qtMade_ ? MadeByQt() : Assembled();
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
    // A picture of the icon; one of a file given with its size is read when first chosen.
    struct Entry {
        QString file; // empty: read
        QPixmap pixmap;
        QSize size; // the size given until the picture is read, then the picture's
        QIcon::Mode mode;
        QIcon::State state;
    };

    void Reset()
    {
        made_.reset();
        entries_.clear();
        qtMade_ = false;
    }

    // The entries of the pictures; false where Qt's own engine is to make the icon.
    bool Prepare()
    {
        entries_.clear();
        for (const Added& added : added_) {
            if (added.file.isEmpty()) {
                entries_.push_back({QString(), added.pixmap, added.size, added.mode, added.state});
            } else if (added.size.isValid()) {
                if (!PngReader(added.file).canRead())
                    continue; // as Qt's engine leaves out a file it cannot read
                entries_.push_back({added.file, QPixmap(), added.size, added.mode, added.state});
            } else {
                PngReader reader(added.file);
                QImage image;
                while (reader.read(&image))
                    entries_.push_back({QString(), QPixmap::fromImage(image), image.size(), added.mode, added.state});
            }
        }
        // A second picture of the same size would take the first one's place.
        for (qsizetype i = 0; i < entries_.size(); ++i)
            for (qsizetype j = 0; j < i; ++j)
                if (entries_[i].size == entries_[j].size && entries_[i].mode == entries_[j].mode &&
                    entries_[i].state == entries_[j].state)
                    return false;
        return true;
    }

    // Qt's own engine holding the pictures read, and blank ones in place of those not read.
    QIcon Assembled() const
    {
        QIcon icon;
        for (const Entry& entry : entries_) {
            if (!entry.file.isEmpty() && entry.pixmap.isNull()) {
                QPixmap blank(entry.size);
                blank.fill(Qt::transparent);
                icon.addPixmap(blank, entry.mode, entry.state);
            } else {
                icon.addPixmap(entry.pixmap, entry.mode, entry.state);
            }
        }
        return icon;
    }

    // The icon, with the picture that Qt's engine chooses for drawing at that size read.
    QIcon& Ready(const QSize& size, QIcon::Mode mode, QIcon::State state)
    {
        QIcon& icon = Target();
        if (qtMade_)
            return icon;
        bool changed = false;
        while (Entry* chosen = BestMatch(size, mode, state)) {
            if (chosen->file.isEmpty() || !chosen->pixmap.isNull())
                break;
            const QImage image = PngReader(chosen->file).read();
            if (image.isNull()) {
                entries_.removeAt(chosen - entries_.data()); // as Qt's engine drops it
            } else {
                chosen->pixmap = QPixmap::fromImage(image);
                chosen->size = chosen->pixmap.size();
            }
            changed = true;
        }
        if (changed)
            made_ = Assembled();
        return *made_;
    }

    // Of two pictures, as Qt's engine chooses: the smaller one if both are at least as large
    // as the size asked, else the larger one.
    static Entry* BestSizeMatch(const QSize& size, Entry* a, Entry* b)
    {
        const int asked = size.width() * size.height();
        const int areaA = a->size.width() * a->size.height();
        const int areaB = b->size.width() * b->size.height();
        const int best = std::min(areaA, areaB) >= asked ? std::min(areaA, areaB) : std::max(areaA, areaB);
        return best == areaA ? a : b;
    }

    Entry* TryMatch(const QSize& size, QIcon::Mode mode, QIcon::State state)
    {
        Entry* found = nullptr;
        for (Entry& entry : entries_)
            if (entry.mode == mode && entry.state == state)
                found = found ? BestSizeMatch(size, &entry, found) : &entry;
        return found;
    }

    // The picture Qt's engine chooses: of the mode and state asked, else of the others in its
    // order.
    Entry* BestMatch(const QSize& size, QIcon::Mode mode, QIcon::State state)
    {
        if (Entry* found = TryMatch(size, mode, state))
            return found;
        const QIcon::State opposite = state == QIcon::On ? QIcon::Off : QIcon::On;
        using Choice = std::pair<QIcon::Mode, QIcon::State>;
        std::array<Choice, 7> order;
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            const QIcon::Mode other = mode == QIcon::Disabled ? QIcon::Selected : QIcon::Disabled;
            order = {Choice{QIcon::Normal, state}, {QIcon::Active, state}, {mode, opposite}, {QIcon::Normal, opposite},
                     {QIcon::Active, opposite},    {other, state},         {other, opposite}};
        } else {
            const QIcon::Mode other = mode == QIcon::Normal ? QIcon::Active : QIcon::Normal;
            order = {Choice{other, state},       {mode, opposite},         {other, opposite},
                     {QIcon::Disabled, state},   {QIcon::Selected, state}, {QIcon::Disabled, opposite},
                     {QIcon::Selected, opposite}};
        }
        for (const auto& [m, s] : order)
            if (Entry* found = TryMatch(size, m, s))
                return found;
        return nullptr;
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
    QList<Entry> entries_;
    std::optional<QIcon> made_;
    bool qtMade_ = false;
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

void PreloadStylePictures()
{
    // The frame of a group box, which the Fusion style loads by its name at every paint.
    PreloadStylePicture("fusion_groupbox.png");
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
