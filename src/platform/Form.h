#pragma once
// A window of the program: created hidden, a fixed single border with a system menu and a
// minimise box, opened centred on the desktop. Controls are placed on Client() at fixed positions.
// Closing hides the window; closing the main form ends the program.
#include <QMainWindow>

#include <functional>
#include <utility>

class QAbstractButton;

namespace platform {

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    QWidget* Client() const { return client_; }
    // The client area below the menu bar, in pixels.
    void SetClientSize(int width, int height);
    // A window without a border or title bar that stays above the others.
    void SetBorderlessOnTop();
    // Closing the main form ends the program.
    void SetMainForm(bool main) { mainForm_ = main; }
    bool IsMainForm() const { return mainForm_; }

    // Esc presses this button (the window's cancel button).
    void SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }
    QAbstractButton* CancelButton() const { return cancelButton_; }

    // Maximises the window and puts its client area in a view with both scroll bars always
    // shown, so that a client area larger than the screen can be scrolled into view.
    void MaximizeWithScrollBars();

    void Show();
    void Hide();
    void Close();

    // Handlers of the window's own events; each runs through the handler guard.
    std::function<void()> onShow;     // the window goes from hidden to shown
    std::function<void()> onClose;    // the window is closed (close box, Close())
    std::function<void()> onMinimize; // the window is minimised (the main form without a handler
                                      // minimises the whole program)
    std::function<void()> onRestore;  // the window comes back from minimised

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* client_;
    QAbstractButton* cancelButton_ = nullptr;
    bool mainForm_ = false;
    bool centred_ = false;
    bool minimised_ = false;
};

// What a window listens to from senders that outlive it (the application's focus changes,
// another window). A window keeps one as its last member and connects such signals through it:
// they are cut as soon as the window's destruction begins, before its controls are deleted
// (which moves the focus), so no handler ever runs on a window that is half torn down.
class Listening {
public:
    template <class Sender, class Signal, class F>
    QMetaObject::Connection Listen(Sender* sender, Signal signal, F handler)
    {
        return QObject::connect(sender, signal, &context_, std::move(handler));
    }

private:
    QObject context_;
};

} // namespace platform
