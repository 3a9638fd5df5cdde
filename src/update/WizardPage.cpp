/*
 * Provides the shared frame of every wizard page: a picture on the left, and a white panel whose
 * vertical layout holds the page's content, with a dividing line and the button row at fixed pixel
 * positions. Pages build their content with NewLabel, AddLabel and AddHeading. They move between
 * each other with GoNext and ShowPrevious, using the neighbours set by SetNeighbours. Storno asks
 * before ending, while closing the window ends at once; both go through EndProgram. DrawSign
 * paints the round signs in code, so they need no picture file.
 */
#include "update/WizardPage.h"

#include "update/ProgramEnd.h"

#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/Widgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizard {

WizardPage::WizardPage(ButtonRow row, QWidget* parent) : platform::Form(parent)
{
    // A fixed border with a title and no title-bar buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    SetClientSize(512, 373);

    Image1 = new QLabel(Client());
    Image1->setGeometry(4, 4, 160, 330);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A missing or unreadable picture leaves the area empty.
    try {
        Image1->setPixmap(QPixmap::fromImage(platform::LoadPicture("pics\\update.bmp")));
    } catch (const std::exception&) {}

    Panel1 = new QFrame(Client());
    Panel1->setGeometry(164, 4, 345, 330);
    Panel1->setAutoFillBackground(true);
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    Panel1->setPalette(palette);
    PanelLayout = new QVBoxLayout(Panel1);
    PanelLayout->setContentsMargins(12, 10, 12, 10);
    PanelLayout->setSpacing(4);

    Bevel1 = new QFrame(Client());
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(4, 337, 504, 2);

    constexpr int top = 343, width = 80, height = 25;
    // Button2 and Button3 are created only for ButtonRow::Full; with any other row this
    // constructor never sets them.
    if (row == ButtonRow::Full) {
        Button3 = new QPushButton(QStringLiteral("< Zpět"), Client());
        Button3->setGeometry(248, top, width, height);
        Button2 = new QPushButton(QStringLiteral("Další >"), Client());
        Button2->setGeometry(330, top, width, height);
    }
    Button1 = new QPushButton(QStringLiteral("Storno"), Client());
    Button1->setGeometry(424, top, width, height);
    SetCancelButton(Button1);
    platform::OnClick(Button1, this, &WizardPage::Button1Click);
    // A page can replace or clear onClose after this, as the welcome page does.
    onClose = [this] { FormClose(); };
}

void WizardPage::Button1Click()
{
    if (platform::MessageDlg(QStringLiteral("Opravdu chcete aktualizaci ukončit?"), platform::MsgKind::Confirmation,
                             platform::mbYes | platform::mbNo) == platform::ModalResult::Yes)
        EndProgram();
}

void WizardPage::FormClose()
{
    EndProgram();
}

void WizardPage::SetNeighbours(WizardPage* previous, WizardPage* next)
{
    previous_ = previous;
    next_ = next;
}

void WizardPage::GoNext()
{
    // The last page has no next page, so it only hides.
    if (next_)
        next_->Show();
    Hide();
}

void WizardPage::ShowPrevious()
{
    // Unlike GoNext, this does not hide the current page; callers hide it themselves.
    if (previous_)
        previous_->Show();
}

QLabel* WizardPage::NewLabel(const QString& text, bool red, int pixelSize)
{
    auto* label = new QLabel(text, Panel1);
    label->setWordWrap(true);
    if (red)
        MakeRed(label);
    // A pixelSize of 0 or less keeps the panel's font size. The label goes into Panel1 but not
    // into the layout; AddLabel places it there.
    if (pixelSize > 0) {
        QFont font = label->font();
        font.setPixelSize(pixelSize);
        label->setFont(font);
    }
    return label;
}

QLabel* WizardPage::AddLabel(const QString& text, bool red, int pixelSize)
{
    QLabel* label = NewLabel(text, red, pixelSize);
    PanelLayout->addWidget(label);
    return label;
}

QLabel* WizardPage::AddPicture(const QPixmap& picture)
{
    auto* image = new QLabel(Panel1);
    image->setPixmap(picture);
    // The fixed size keeps the layout from stretching or squeezing the sign.
    image->setFixedSize(picture.size());
    return image;
}

QLabel* WizardPage::AddHeading(std::initializer_list<QLabel*> texts)
{
    QLabel* sign = AddPicture(DrawSign(Sign::Wizard));
    auto* heading = new QHBoxLayout;
    auto* column = new QVBoxLayout;
    for (QLabel* text : texts)
        column->addWidget(text);
    column->addStretch(1);
    heading->addLayout(column, 1);
    heading->addWidget(sign, 0, Qt::AlignTop);
    PanelLayout->addLayout(heading);
    // The sign label is returned so pages can keep it as Image2.
    return sign;
}

void MakeRed(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    // Both colour roles are set, so labels and text widgets such as the description box all turn
    // red.
    palette.setColor(QPalette::Text, Qt::red);
    widget->setPalette(palette);
}

QPixmap DrawSign(Sign sign)
{
    constexpr int size = 32;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Green for Online, red for Offline, and dark blue for every other sign, which here means
    // Wizard.
    const QColor fill = sign == Sign::Online    ? QColor(0, 150, 60)
                        : sign == Sign::Offline ? QColor(200, 30, 30)
                                                : QColor(0, 0, 128);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The 1-pixel inset keeps the antialiased edge of the circle inside the 32-pixel pixmap.
    painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    switch (sign) {
    case Sign::Wizard: // an arrow down onto a line: a download
        path.moveTo(16, 7);
        path.lineTo(16, 20);
        path.moveTo(10, 15);
        path.lineTo(16, 21);
        path.lineTo(22, 15);
        path.moveTo(9, 25);
        path.lineTo(23, 25);
        break;
    case Sign::Online: // a tick
        path.moveTo(9, 17);
        path.lineTo(14, 22);
        path.lineTo(23, 10);
        break;
    case Sign::Offline: // a cross
        path.moveTo(10, 10);
        path.lineTo(22, 22);
        path.moveTo(22, 10);
        path.lineTo(10, 22);
        break;
    }
    painter.drawPath(path);
    return pixmap;
}

} // namespace wizard
