/*
 * Paints the about box's picture in layers, each over the last: a vertical sky gradient, a
 * scattered Milky Way band, stars, a hill silhouette with a dome, and a haloed title. Every random
 * value comes from one generator with a fixed seed, drawn in a fixed order, so the same size
 * always gives the same image.
 */
#include "app/NightSky.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <random>

namespace morvane {

QImage NightSkyPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0.0, QColor(2, 4, 18));
    sky.setColorAt(0.6, QColor(10, 20, 58));
    sky.setColorAt(1.0, QColor(28, 40, 86));
    p.fillRect(image.rect(), sky);

    // The same sky every time.
    std::mt19937 random(1408u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    // A faint band of the Milky Way across the sky.
    for (int i = 0; i < 1400; ++i) {
        const double t = unit(random);
        // The sum of three uniforms minus 1.5 lies in -1.5..1.5 and clusters near 0, so most
        // points stay close to the band's centre line; with height 220 the scatter reaches at most
        // 52.8 pixels either way.
        const double spread = (unit(random) + unit(random) + unit(random) - 1.5) * 0.16 * height;
        const double x = t * width;
        // The centre line runs from 0.95·height at the left edge to 0.2·height at the right,
        // rising from left to right.
        const double y = height * (0.95 - 0.75 * t) + spread;
        p.setPen(QColor(170, 180, 230, 20 + static_cast<int>(unit(random) * 45)));
        p.drawPoint(QPointF(x, y));
    }
    // Stars: many faint, a few bright with a glow.
    for (int i = 0; i < 260; ++i) {
        const QPointF at(unit(random) * width, unit(random) * height * 0.85);
        // Cubing a uniform value pushes most stars toward zero brightness: only draws above about
        // 0.82 give bright > 0.55, so roughly 18% of the stars get a glow.
        const double bright = std::pow(unit(random), 3.0);
        const int tint = static_cast<int>(unit(random) * 60);
        // Alpha runs from 90 for the faintest star to 255 for bright 1; tint raises red by up to
        // 59 and green by half that, with blue always full.
        const QColor colour(195 + tint, 205 + tint / 2, 255, 90 + static_cast<int>(bright * 165));
        const double radius = 0.4 + bright * 1.2;
        // The glow is drawn before the star, so the star's disc paints over the centre of its
        // halo.
        if (bright > 0.55) {
            QRadialGradient glow(at, radius * 5);
            glow.setColorAt(0.0, QColor(colour.red(), colour.green(), 255, 110));
            glow.setColorAt(1.0, QColor(0, 0, 0, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(at, radius * 5, radius * 5);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(at, radius, radius);
    }

    // A dark line of hills with a small observatory dome.
    QPainterPath land;
    land.moveTo(0, height);
    for (int x = 0; x <= width; x += 5) {
        // Two sine waves of different periods give an irregular ridge around 0.9·height, swinging
        // at most 14 pixels either way.
        const double y = height * 0.9 - 9 * std::sin(x / 47.0) - 5 * std::sin(x / 13.0 + 1.0);
        land.lineTo(x, y);
    }
    land.lineTo(width, height);
    land.closeSubpath();
    p.setBrush(QColor(4, 6, 12));
    p.drawPath(land);
    // The dome's height uses only the longer wave, so its base can differ from the drawn ridge by
    // up to 5 pixels before the 3-pixel lift.
    const QPointF dome(width * 0.8, height * 0.9 - 9 * std::sin(width * 0.8 / 47.0) - 3);
    p.drawRect(QRectF(dome.x() - 9, dome.y() - 6, 18, 10));
    // Angles are in sixteenths of a degree: 0 to 180·16 is the upper half circle, the roof over
    // the rectangle below it.
    p.drawPie(QRectF(dome.x() - 9, dome.y() - 15, 18, 18), 0, 180 * 16);

    // The program's name.
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(42);
    title.setBold(true);
    title.setLetterSpacing(QFont::PercentageSpacing, 106);
    p.setFont(title);
    const QRectF titleBox(20, 14, width - 40, 56);
    p.setPen(QColor(90, 130, 255, 90));
    // Four faint copies offset by 1.5 pixels in each direction form a soft blue halo under the
    // solid title drawn next.
    for (const QPointF& offset : {QPointF(-1.5, 0), QPointF(1.5, 0), QPointF(0, -1.5), QPointF(0, 1.5)})
        p.drawText(titleBox.translated(offset), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Morvane"));
    p.setPen(QColor(235, 240, 255));
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Morvane"));
    p.end();
    return image;
}

} // namespace morvane
