/*
 * Drives a file dialog through timer polls: the constructor schedules the first poll, and each
 * poll looks for an exposed QFileDialog and its visible list or tree view, then either schedules
 * itself again or acts. On first sight it records the folder and the filters and steps the filter
 * list with arrow keys. It then waits for the awaited names and the pause, changes the process's
 * current folder, and picks, types or cancels. After an answer it keeps pressing Open or Save
 * while the dialog stays, at most 100 times.
 */
#include "support/FileDialogUser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace testsupport {
namespace {

// Takes the first top-level file dialog that is visible and has an exposed native window, so a
// dialog that is still being mapped is skipped.
QFileDialog* ShownDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(w);
            dialog && dialog->isVisible() && dialog->windowHandle() && dialog->windowHandle()->isExposed())
            return dialog;
    return nullptr;
}

// Of the children named listView or treeView, only a visible one is returned, so the poll works
// with whichever of the two the dialog shows.
QAbstractItemView* ShownView(QFileDialog* dialog)
{
    for (auto* view : dialog->findChildren<QAbstractItemView*>())
        if (view->isVisible() && (view->objectName() == "listView" || view->objectName() == "treeView"))
            return view;
    return nullptr;
}

// Open for an open dialog, Save for a save dialog.
QPushButton* AcceptButton(QDialogButtonBox* buttons)
{
    if (QPushButton* open = buttons->button(QDialogButtonBox::Open))
        return open;
    return buttons->button(QDialogButtonBox::Save);
}

} // namespace

FileDialogUser::FileDialogUser(Answer answer) : answer_(std::move(answer))
{
    Later(10);
}

void FileDialogUser::Later(int ms)
{
    // Because context_ is the timer's context, a pending poll is dropped when the user object is
    // destroyed.
    QTimer::singleShot(ms, &context_, [this] { Poll(); });
}

void FileDialogUser::Poll()
{
    QFileDialog* dialog = ShownDialog();
    QAbstractItemView* view = dialog ? ShownView(dialog) : nullptr;
    // With no dialog or view yet, polling goes on every 10 ms until there is an answer; once
    // answered, a vanished dialog ends the polling.
    if (!view) {
        if (!answered_)
            Later(10);
        return;
    }
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (answered_) {
        // A dialog that stays after the answer gets it again.
        if (++polls_ < 100)
            QTest::mouseClick(AcceptButton(buttons), Qt::LeftButton);
        return;
    }
    if (!seen) {
        seen = true;
        openedIn = dialog->directory().absolutePath();
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; types && i < types->count(); ++i)
            filters << types->itemText(i);
        if (!answer_.filter.isEmpty() && types) {
            // Down or Up in the closed list, as a user steps through the filters.
            for (int step = 0; step < types->count() && types->currentText() != answer_.filter; ++step)
                QTest::keyClick(types,
                                filters.indexOf(answer_.filter) > types->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        }
    }
    const QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    listed.clear();
    QModelIndex picked;
    // Only rows under the view's root index are read, which are the entries of the folder the
    // dialog shows.
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        listed << index.data().toString();
        if (!answer_.pick.isEmpty() && listed.back() == answer_.pick)
            picked = index;
    }
    listed.sort();
    const bool complete = std::all_of(answer_.awaited.begin(), answer_.awaited.end(),
                                      [&](const QString& name) { return listed.contains(name); });
    // At 20 ms a poll, 3000 polls is about a minute; after that the answer goes ahead with
    // whatever is listed.
    if (!complete && ++polls_ < 3000) {
        Later(20);
        return;
    }
    if (!waited_ && answer_.pauseMs > 0) {
        waited_ = true;
        Later(answer_.pauseMs);
        return;
    }
    answered_ = true;
    // polls_ is reset so that it counts the clicks after the answer, which stop at 100.
    polls_ = 0;
    QDir::setCurrent(QDir::tempPath());
    if (picked.isValid()) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(picked).center());
    } else if (answer_.pick.isEmpty() && !answer_.type.isEmpty()) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(answer_.type);
    } else {
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        // No poll is scheduled after Cancel, so polling ends here.
        return;
    }
    QTest::mouseClick(AcceptButton(buttons), Qt::LeftButton);
    Later(20);
}

} // namespace testsupport
