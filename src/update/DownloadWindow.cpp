/*
 * Step 3 of the wizard. A worker thread downloads each planned file to its staging name, moves it
 * over the target and reports through calls queued to the window: log lines, status text and gauge
 * steps. The worker never touches widgets itself. FormShow starts the worker. Stop sets a cancel
 * flag that SetDownloadCancel makes visible to transfers in the worker thread. Once the flag is
 * set, no further changes are queued. Button1 asks before ending the program, unless the finished
 * run has renamed it "Dokončit".
 */
#include "update/DownloadWindow.h"

#include "update/ProgramEnd.h"

#include "common/Versions.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

namespace wizard {

TForm4* Form4 = nullptr;

namespace {
const QString kFinish = QStringLiteral("Dokončit");
} // namespace

TMujThread::TMujThread(TForm4* window) : window_(window) {}

void TMujThread::Stop()
{
    cancel_.Cancel();
}

void TMujThread::run()
{
    // The cancel flag is registered only while Execute runs in this thread.
    platform::SetDownloadCancel(&cancel_);
    Execute();
    platform::SetDownloadCancel(nullptr);
}

void TMujThread::Queue(std::function<void()> change)
{
    // Changes queued before Stop may still run. Only later ones are dropped.
    if (cancel_.Cancelled())
        return;
    // The window is the call's context, so Qt runs the change in the window's thread. Qt discards
    // the call if the window is destroyed first.
    QMetaObject::invokeMethod(
        window_, [change = std::move(change)] { platform::GuardedPassingNothing(change); }, Qt::QueuedConnection);
}

void TMujThread::Log(const QString& line)
{
    Queue([w = window_, line] { w->Memo1->appendPlainText(line); });
}

void TMujThread::Status(const QString& text)
{
    Queue([w = window_, text] { w->Label3->setText(text); });
}

void TMujThread::Execute()
{
    // Sizes become percents here. Each successful file then adds its share to the gauge, and a run
    // with no failure ends at exactly 100.
    ComputeProgressShares(DownloadPlan);
    Queue([w = window_] { w->SetWaitCursors(true); });
    const QString folder = common::UpdateDownloadFolder();
    Log(QStringLiteral("Zahájeno stahování ze serveru ") + folder + QStringLiteral(" ..."));
    Log(QString());

    // Every failure leaves the loop, so this count is only ever 0 or 1.
    std::uint8_t ErrorCount = 0;
    for (const PlanEntry& entry : DownloadPlan) {
        const QString name = LocalFileName(entry);
        const QString staging = StagingFileName(entry);
        // The remote name is percent-encoded for the URL, so a space becomes %20.
        const QString url = folder + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(entry.RemoteName));
        if (!common::DownloadFile(url.toStdString(), staging.toStdString())) {
            Log(QStringLiteral("Chyba při stahování souboru ") + name);
            Status(QStringLiteral("Chyba při stahování souboru ") + name);
            ++ErrorCount;
            // The first failure ends the run. Files already moved into place stay replaced.
            break;
        }
        Status(QStringLiteral("Aktualizuji soubor ") + name + QStringLiteral(" ..."));
        // One step from the staging name to the file's own: the old file is never missing.
        if (!platform::MoveIntoPlace(staging.toStdString(), TargetFileName(entry).toStdString())) {
            // After a cancel, the staging file is left as it is.
            if (!cancel_.Cancelled())
                platform::DeleteFile(staging.toStdString());
            Log(QStringLiteral("Chyba při nahrazování souboru ") + name);
            Status(QStringLiteral("Chyba při nahrazování souboru ") + name);
            ++ErrorCount;
            break;
        }
        Log(QStringLiteral("Aktualizace souboru ") + name + QStringLiteral(" ... OK"));
        Status(QStringLiteral("Aktualizace souboru ") + name + QStringLiteral(" proběhla v pořádku."));
        Queue([w = window_, share = entry.Share] {
            // The clamp keeps the gauge within its 0..100 range whatever the shares add up to.
            w->Gauge1->setValue(std::clamp(w->Gauge1->value() + share, 0, 100));
        });
    }

    const QString result = ErrorCount > 0 ? QStringLiteral("Při stahování souborů došlo k chybě!")
                                          : QStringLiteral("Aktualizace proběhla v pořádku.");
    // The final status is shown in red for success and failure alike.
    Queue([w = window_] { MakeRed(w->Label3); });
    Status(result);
    Log(QString());
    Log(result);
    Queue([w = window_] {
        // This text is what Button1Click tests to end the program without asking.
        w->Button1->setText(kFinish);
        w->SetWaitCursors(false);
    });
}

TForm4::TForm4(QWidget* parent) : WizardPage(ButtonRow::CancelOnly, parent)
{
    setWindowTitle(QStringLiteral("Průvodce aktualizací pro Morvane (krok 3)"));

    Label3 = NewLabel(QStringLiteral("Průvodce nyní provede aktulizaci ..."));
    Image2 = AddHeading({Label3});

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PanelLayout->addWidget(Memo1, 1);

    Gauge1 = new QProgressBar(Panel1);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    QPalette gauge = Gauge1->palette();
    gauge.setColor(QPalette::Highlight, QColor(0, 0, 128));
    Gauge1->setPalette(gauge);
    PanelLayout->addWidget(Gauge1);

    onShow = [this] { FormShow(); };
}

TForm4::~TForm4()
{
    // The window goes at once; the worker's transfer ends within a moment.
    hide();
    // Stop only sets the flag. The wait then blocks until Execute returns, so the worker never
    // outlives the window it reports to.
    if (worker_) {
        worker_->Stop();
        worker_->wait();
    }
}

void TForm4::FormShow()
{
    // A repeated show during a run starts nothing. After the run has ended, a show replaces the
    // finished worker with a new one.
    if (WorkerRunning())
        return;
    worker_ = std::make_unique<TMujThread>(this);
    worker_->start();
}

void TForm4::Button1Click()
{
    if (Button1->text() == kFinish) {
        EndProgram();
        return;
    }
    if (platform::MessageDlg(QStringLiteral("Chcete přerušit aktualizaci?"), platform::MsgKind::Confirmation,
                             platform::mbYes | platform::mbNo) != platform::ModalResult::Yes)
        return;
    // The worker first, so that no download puts the file back after it is deleted.
    StopWorker();
    // A relative name, taken against the current folder.
    platform::DeleteFile("MorvaneNew.exe");
    EndProgram();
}

void TForm4::StopWorker()
{
    // This does not wait for the worker. EndProgram may follow while the current transfer is still
    // ending.
    if (worker_)
        worker_->Stop();
}

bool TForm4::WorkerRunning() const
{
    return worker_ && worker_->isRunning();
}

void TForm4::SetWaitCursors(bool wait)
{
    // Memo1's viewport is listed separately because a scroll area's viewport has its own cursor.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Image1),
                       static_cast<QWidget*>(Image2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Gauge1),
                       static_cast<QWidget*>(Memo1), Memo1->viewport()}) {
        if (wait)
            w->setCursor(Qt::WaitCursor);
        else
            w->unsetCursor();
    }
}

} // namespace wizard
