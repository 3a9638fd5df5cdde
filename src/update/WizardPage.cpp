#include "update/WizardPage.h"

#include "platform/Pictures.h"

#include <QFrame>
#include <QLabel>

namespace wizard {

WizardPage::WizardPage(QWidget* parent) : platform::Form(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetClientSize(512, 373);

    Image1 = new QLabel(Client());
    Image1->setGeometry(8, 8, 160, 330);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A missing or unreadable picture leaves the area empty.
    try {
        Image1->setPixmap(QPixmap::fromImage(platform::LoadPicture("pics\\update.bmp")));
    } catch (const std::exception&) {
    }

    Panel1 = new QFrame(Client());
    Panel1->setGeometry(160, 8, 345, 330);
    Panel1->setAutoFillBackground(true);
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(palette);

    Bevel1 = new QFrame(Client());
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 340, 496, 2);
}

} // namespace wizard
