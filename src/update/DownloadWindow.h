#pragma once
// The wizard's download window: the worker TMujThread fetches the planned files one by one,
// swaps each into place and reports in the log Memo1, the status line Label3 and Gauge1.
#include "update/DownloadPlan.h"
#include "update/WizardPage.h"

#include "platform/Network.h"

#include <QThread>

#include <functional>
#include <memory>

class QPlainTextEdit;
class QProgressBar;

namespace wizard {

class TForm4;

// The download worker. It reads the DownloadPlan and never touches a control itself: every
// change of the window goes to the UI thread in the order the worker makes it.
class TMujThread : public QThread {
public:
    explicit TMujThread(TForm4* window);
    // Stops the worker at once: the part file of a running download is removed, no file is
    // replaced any more and the window hears nothing more from it.
    void Stop();

protected:
    void run() override;

private:
    // The thread body.
    void Execute();
    // Hands a change of the window to the UI thread.
    void Queue(std::function<void()> change);
    void Log(const QString& line);
    void Status(const QString& text);

    TForm4* window_;
    platform::DownloadCancel cancel_;
};

class TForm4 : public WizardPage {
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    QLabel* Image2;        // the wizard's sign beside the heading
    QLabel* Label3;        // the status line
    QPlainTextEdit* Memo1; // the log
    QProgressBar* Gauge1;  // 0 to 100

    // Starts the worker.
    void FormShow();
    // "Dokončit" ends the program; "Storno" asks, and Yes deletes "MorvaneNew.exe" and ends
    // the program at once, also in the middle of a download.
    void Button1Click() override;

    // Stops a running worker (see TMujThread::Stop); nothing when none runs.
    void StopWorker();
    bool WorkerRunning() const;

    // The hourglass on the window and its parts while the worker runs.
    void SetWaitCursors(bool wait);

private:
    std::unique_ptr<TMujThread> worker_;
};

extern TForm4* Form4;

} // namespace wizard
