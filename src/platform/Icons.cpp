#include "platform/Icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>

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

// Answers every question about the icon from the decoded picture; only whether it is null is
// answered without decoding (the style has every picture the windows ask for).
class PictureEngine final : public QIconEngine {
public:
    explicit PictureEngine(std::shared_ptr<Picture> picture) : picture_(std::move(picture)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        picture_->Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture_->Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture_->Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return picture_->Icon().pixmap(scale > 0 ? size / scale : size, scale > 0 ? scale : 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return picture_->Icon().availableSizes(mode, state);
    }
    bool isNull() override { return picture_->decoded && picture_->decoded->isNull(); }
    QString key() const override { return QStringLiteral("morvane.picture"); }
    QIconEngine* clone() const override { return new PictureEngine(picture_); }

private:
    std::shared_ptr<Picture> picture_;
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

} // namespace platform
