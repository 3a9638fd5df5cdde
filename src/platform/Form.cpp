#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Handler.h"
#include "platform/System.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>

namespace platform {
namespace {

// Esc while a drop-down list is open belongs to the list: it closes the list and nothing else.
// Qt's list closes itself on the key but leaves it to the window's shortcuts, which would then
// press the cancel button; the key is claimed here before the shortcuts see it.
class ListEscape final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Cancel))
            return false;
        QWidget* popup = QApplication::activePopupWidget();
        auto* list = popup ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
        if (!list)
            return false;
        key->accept();
        list->hidePopup();
        return true;
    }
};

// Installs the claim once, with the first window; the application owns it.
void ClaimEscapeForOpenLists()
{
    static const bool claimed = [] {
        qApp->installEventFilter(new ListEscape(qApp));
        return true;
    }();
    (void)claimed;
}

} // namespace

Form::Form(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setCentralWidget(client_);
    setStatusBar(nullptr);
    // A single border: the window keeps the size of its client area and menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible())
            cancelButton_->click();
    });
    ClaimEscapeForOpenLists();
}

void Form::SetClientSize(int width, int height)
{
    client_->setFixedSize(width, height);
    adjustSize();
}

void Form::SetBorderlessOnTop()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void Form::MaximizeWithScrollBars()
{
    if (!qobject_cast<QScrollArea*>(centralWidget())) {
        auto* view = new QScrollArea;
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->setWidget(takeCentralWidget());
        setCentralWidget(view);
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Form::Show()
{
    show();
    raise();
    activateWindow();
}

void Form::Hide()
{
    hide();
}

void Form::Close()
{
    close();
}

void Form::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    if (!centred_) {
        centred_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    if (onShow)
        GuardedPassingNothing(onShow);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (onClose)
        GuardedPassingNothing(onClose);
    event->accept();
    if (mainForm_)
        TerminateApplication();
}

void Form::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const bool minimised = windowState() & Qt::WindowMinimized;
    if (minimised && !minimised_) {
        minimised_ = true;
        if (onMinimize)
            GuardedPassingNothing(onMinimize);
        else if (mainForm_)
            MinimizeApplication(); // the main form takes the whole program with it
    } else if (!minimised && minimised_) {
        minimised_ = false;
        if (onRestore)
            GuardedPassingNothing(onRestore);
    }
}

} // namespace platform
