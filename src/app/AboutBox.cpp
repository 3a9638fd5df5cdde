/*
 * Builds the about box as a borderless form the size of the stored night-sky picture. It holds the
 * version line, two link labels, a credits line and an OK button that only hides the box. The
 * picture is converted from the built-in pixel array on the first show, not on construction.
 * ShowAboutBox reaches the form through Form2, while HideAboutBox uses IfBuilt and does nothing
 * when that gives null.
 */
#include "app/AboutBox.h"

#include "app/NightSky.h"
#include "common/ProductAddresses.h"
#include "kit/Links.h"
#include "optics/Version.h"
#include "platform/Icons.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace morvane {

Lazy<TForm2> Form2;

namespace {

constexpr int kWidth = kNightSkyWidth;
constexpr int kHeight = kNightSkyHeight;

// The sky as the build drew it.
QPixmap StoredNightSky()
{
    // The array is read as rows of kWidth * 4 bytes of 32-bit RGB, so it must hold kWidth *
    // kHeight pixels.
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(kNightSkyPixels), kWidth, kHeight,
                                     kWidth * 4, QImage::Format_RGB32));
}

// A label whose whole text is a link in the given colour, with the hand cursor.
void MakeLink(QLabel* label, const QString& text, const char* colour)
{
    label->setTextFormat(Qt::RichText);
    // Escaping makes & or < show as typed; the href "#" is never followed, because the click
    // arrives through linkActivated.
    label->setText(QStringLiteral("<a href=\"#\" style=\"color:%1; text-decoration:none\">%2</a>")
                       .arg(QLatin1String(colour), text.toHtmlEscaped()));
    // Without these flags neither mouse nor keyboard could activate the rich-text link.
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

TForm2::TForm2(QWidget* parent) : platform::Form(parent)
{
    SetBorderlessOnTop();
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    SetClientSize(kWidth, kHeight);

    Image1 = new QLabel(Client());
    Image1->setGeometry(0, 0, kWidth, kHeight);
    // Made when the box is first shown; most sessions never show it.
    onShow = [this] {
        // The pixmap stays set afterwards, so later shows skip the conversion.
        if (Image1->pixmap().isNull())
            Image1->setPixmap(StoredNightSky());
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
    // Window-context shortcuts fire wherever the focus is in the box, even when a link label holds
    // it.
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
    // Only hides; the form stays built for the next ShowAboutBox.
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
