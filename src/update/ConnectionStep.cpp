/*
 * The wizard's first step waits about a second while dots are added to the checking text, then
 * tests the connection once and shows the result. FormShow starts the 250 ms timer. Each tick adds
 * a dot until the text equals kChecked; the next tick stops the timer and lets
 * platform::Sys().IsOnline() choose the online or offline texts and sign. Only the online case
 * enables "Další >". "< Zpět" puts the texts and signs back, so the next show checks again from
 * the start.
 */
#include "update/ConnectionStep.h"

#include "platform/System.h"
#include "platform/Widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace wizard {

TForm1* Form1 = nullptr;

namespace {
const QString kChecking = QStringLiteral("Průvodce nyní zjistí stav připojení ");
// The timer compares the label with this text, so the three dots here decide how many ticks pass
// before the test.
const QString kChecked = kChecking + QStringLiteral("...");
const QString kUnknown = QStringLiteral("Stav připojení: nezjištěn");
const QString kNoHint = QStringLiteral("   ");
} // namespace

TForm1::TForm1(QWidget* parent) : WizardPage(ButtonRow::Full, parent)
{
    setWindowTitle(QStringLiteral("Průvodce aktualizací pro Morvane (krok 1)"));

    Label3 = AddLabel(kChecking);
    PanelLayout->addSpacing(16);

    Label1 = NewLabel(kUnknown, true);
    Image2 = AddPicture(DrawSign(Sign::Online));
    Image3 = AddPicture(DrawSign(Sign::Offline));
    Image2->hide();
    Image3->hide();
    auto* state = new QGridLayout;
    state->addWidget(Label1, 0, 0, Qt::AlignVCenter);
    state->addWidget(Image2, 0, 1, Qt::AlignRight);
    // Both signs share cell (0,1) of the grid. Each is hidden until a result shows exactly one of
    // them.
    state->addWidget(Image3, 0, 1, Qt::AlignRight);
    state->setColumnStretch(0, 1);
    PanelLayout->addLayout(state);
    PanelLayout->addSpacing(10);

    Label2 = AddLabel(kNoHint);
    Label8 = AddLabel(QString(13, QLatin1Char(' ')));
    PanelLayout->addStretch(1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    platform::OnTimer(Timer1, this, &TForm1::Timer1Timer);

    Button2->setEnabled(false);
    platform::OnClick(Button2, this, &TForm1::Button2Click);
    platform::OnClick(Button3, this, &TForm1::Button3Click);
    onShow = [this] { FormShow(); };
}

void TForm1::FormShow()
{
    Timer1->start();
}

void TForm1::Timer1Timer()
{
    // Tracing from kChecking: ticks 1 to 3 add dots at 250, 500 and 750 ms. Tick 4, at 1 s, finds
    // kChecked and runs the test.
    if (Label3->text() != kChecked) {
        Label3->setText(Label3->text() + QLatin1Char('.'));
        return;
    }
    // The timer stops before the test, so the test runs once per show until FormShow starts the
    // timer again.
    Timer1->stop();
    if (platform::Sys().IsOnline()) {
        Label1->setText(QStringLiteral("Stav připojení: ONLINE"));
        Label2->setText(QStringLiteral("Pokračujte klepnutím na tlačítko Další."));
        Button2->setEnabled(true);
        Image2->show();
    } else {
        // Button2 is not touched here. It stays disabled from the constructor unless an earlier
        // check in this window was online.
        Label1->setText(QStringLiteral("Stav připojení: OFFLINE"));
        Label2->setText(QStringLiteral("Vraťte se o krok zpět, připojte se a postup opakujte."));
        Image3->show();
    }
}

void TForm1::Button2Click()
{
    GoNext();
}

void TForm1::Button3Click()
{
    ShowPrevious();
    // A check under way goes on in the hidden window, and "Další >" keeps its state.
    Label3->setText(kChecking);
    Label1->setText(kUnknown);
    Label2->setText(kNoHint);
    Image2->hide();
    Image3->hide();
    Hide();
}

} // namespace wizard
