#include "app/AboutBox.h"

#include "common/ProductAddresses.h"
#include "kit/Links.h"
#include "optics/Version.h"
#include "platform/Icons.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QShortcut>
#include <QStyle>

#include <cmath>
#include <random>

namespace morvane {

Lazy<TForm2> Form2;

namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 220;

// A label whose whole text is a link in the given colour, with the hand cursor.
void MakeLink(QLabel* label, const QString& text, const char* colour)
{
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<a href=\"#\" style=\"color:%1; text-decoration:none\">%2</a>")
                       .arg(QLatin1String(colour), text.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleName(text);
}

void SetColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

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
        const double spread = (unit(random) + unit(random) + unit(random) - 1.5) * 0.16 * height;
        const double x = t * width;
        const double y = height * (0.95 - 0.75 * t) + spread;
        p.setPen(QColor(170, 180, 230, 20 + static_cast<int>(unit(random) * 45)));
        p.drawPoint(QPointF(x, y));
    }
    // Stars: many faint, a few bright with a glow.
    for (int i = 0; i < 260; ++i) {
        const QPointF at(unit(random) * width, unit(random) * height * 0.85);
        const double bright = std::pow(unit(random), 3.0);
        const int tint = static_cast<int>(unit(random) * 60);
        const QColor colour(195 + tint, 205 + tint / 2, 255, 90 + static_cast<int>(bright * 165));
        const double radius = 0.4 + bright * 1.2;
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
        const double y = height * 0.9 - 9 * std::sin(x / 47.0) - 5 * std::sin(x / 13.0 + 1.0);
        land.lineTo(x, y);
    }
    land.lineTo(width, height);
    land.closeSubpath();
    p.setBrush(QColor(4, 6, 12));
    p.drawPath(land);
    const QPointF dome(width * 0.8, height * 0.9 - 9 * std::sin(width * 0.8 / 47.0) - 3);
    p.drawRect(QRectF(dome.x() - 9, dome.y() - 6, 18, 10));
    p.drawPie(QRectF(dome.x() - 9, dome.y() - 15, 18, 18), 0, 180 * 16);

    // The program's name.
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(42);
    title.setBold(true);
    title.setLetterSpacing(QFont::PercentageSpacing, 106);
    p.setFont(title);
    const QRectF titleBox(20, 14, width - 40, 56);
    p.setPen(QColor(90, 130, 255, 90));
    for (const QPointF& offset : {QPointF(-1.5, 0), QPointF(1.5, 0), QPointF(0, -1.5), QPointF(0, 1.5)})
        p.drawText(titleBox.translated(offset), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Morvane"));
    p.setPen(QColor(235, 240, 255));
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Morvane"));
    p.end();
    return image;
}

TForm2::TForm2(QWidget* parent) : platform::Form(parent)
{
    SetBorderlessOnTop();
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    SetClientSize(kWidth, kHeight);

    Image1 = new QLabel(Client());
    Image1->setGeometry(0, 0, kWidth, kHeight);
    // Drawn when the box is first shown; most sessions never show it.
    onShow = [this] {
        if (Image1->pixmap().isNull())
            Image1->setPixmap(QPixmap::fromImage(NightSkyPicture(kWidth, kHeight)));
    };

    Label3 = new QLabel(QStringLiteral("verze ") + QString::fromUtf8(optics::kVersionText), Client());
    SetColour(Label3, QColor(255, 40, 40));
    QFont version = Label3->font();
    version.setBold(true);
    Label3->setFont(version);
    Label3->setGeometry(24, 70, 150, 18);

    Label1 = new QLabel(Client());
    MakeLink(Label1, common::ProductWebAddress(), "#ffff00");
    Label1->setGeometry(14, 136, 322, 18);
    platform::Connect(Label1, &QLabel::linkActivated, this, &TForm2::Label1Click);

    Label2 = new QLabel(Client());
    MakeLink(Label2, common::AuthorMailAddress(), "#ffff00");
    Label2->setGeometry(14, 156, 322, 18);
    platform::Connect(Label2, &QLabel::linkActivated, this, &TForm2::Label2Click);

    Label4 = new QLabel(QStringLiteral("© 2003–2025  Jan Novák"), Client());
    SetColour(Label4, QColor(255, 255, 0));
    Label4->setGeometry(14, 190, 240, 18);

    BitBtn1 = new QPushButton(platform::StandardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), Client());
    BitBtn1->setGeometry(265, 186, 75, 25);
    BitBtn1->setDefault(true);
    platform::OnClick(BitBtn1, this, &TForm2::BitBtn1Click);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        enter->setContext(Qt::WindowShortcut);
        connect(enter, &QShortcut::activated, BitBtn1, &QPushButton::click);
    }
}

void TForm2::Label1Click()
{
    OpenProductWebPageDirect();
}

void TForm2::Label2Click()
{
    OpenMailLink();
}

void TForm2::BitBtn1Click()
{
    Hide();
}

void ShowAboutBox()
{
    Form2->Show();
}

void HideAboutBox()
{
    if (TForm2* box = Form2.IfBuilt(); box && box->isVisible())
        box->Hide();
}

} // namespace morvane
