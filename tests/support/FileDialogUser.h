#pragma once
// The user at a window's file dialog.
#include <QObject>
#include <QString>
#include <QStringList>

namespace testsupport {

// Once a file dialog is on the screen, records the filters it offers and chooses the one asked
// for with the keys of its list of filters; once it lists the awaited names (for at most a
// minute) and has been there pauseMs, records the folder it opened in and the names it lists, moves
// the process to another folder, as a dialog may (the window must undo that), then answers:
// clicks the entry to pick, or types the name into the name field, and presses the dialog's
// Open or Save; with nothing to pick or type, or an entry that is not listed, presses Cancel.
class FileDialogUser {
public:
    struct Answer {
        QString pick{};        // an entry of the list to click
        QString type{};        // a name to type, when there is nothing to pick
        QStringList awaited{}; // names to wait for
        int pauseMs = 0;
        QString filter{}; // the filter to choose, as the dialog shows it
    };
    explicit FileDialogUser(Answer answer);

    bool seen = false;   // the dialog was shown
    QString openedIn;    // the folder it showed first
    QStringList listed;  // the names it listed, sorted
    QStringList filters; // the filters it offered, in order

private:
    void Poll();
    void Later(int ms);

    QObject context_; // the polls end with the user
    Answer answer_;
    int polls_ = 0;
    bool waited_ = false;
    bool answered_ = false;
};

} // namespace testsupport
