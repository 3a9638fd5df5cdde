#pragma once
// What every window test has: a temporary program folder made current, the message and system
// doubles in place, and the user's ways into a window (fields, lists, keys, the close box).
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace testsupport {

// Field texts as the program or a paste sets them, in this order; each change runs the field's
// handler.
void Set(std::initializer_list<std::pair<QLineEdit*, const char*>> fields);
// The user's choice of a list entry: Alt+Down opens the list, the arrow keys go to the entry and
// Enter takes it, so the list's change handler runs once, also for the entry already selected.
void Choose(QComboBox* list, int index);
// The same by the entry's text; a list without it fails the test.
void Choose(QComboBox* list, const QString& entry);
// The user moves to the entry with the arrow keys of the closed list; each step is a choice.
// An entry already selected is left and chosen again.
void ChooseWithKeys(QComboBox* list, int index);
// The entries of a list in their order.
QStringList Entries(const QComboBox* list);

// Makes the window the active one, as the user's click on it does, then presses the key there.
void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Closes a window as its close box does: a close request from the window system.
void PressCloseBox(QWidget* window);

// A label and the text it should show.
struct Expected {
    const char* what;
    const QLabel* label;
    QString text;
};
void ExpectTexts(const std::vector<Expected>& table);

// Every text an edit held, in order, while it is watched.
class TextTrail {
public:
    explicit TextTrail(QLineEdit* edit);
    ~TextTrail();
    TextTrail(const TextTrail&) = delete;
    TextTrail& operator=(const TextTrail&) = delete;
    QStringList texts;

private:
    QMetaObject::Connection connection_;
};

// Counts the close events that reach a window.
class CloseCounter : public QObject {
public:
    explicit CloseCounter(QWidget* window);
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class WindowTest : public ::testing::Test {
protected:
    // The texts of every box since the last messages.Clear(), of the plain boxes among them, and
    // the number of the platform's error boxes.
    std::vector<QString> Messages() const { return messages.Texts(); }
    std::vector<QString> PlainMessages() const;
    int ErrorBoxes() const;
    // How many boxes showed this text.
    int CountMessages(const QString& text) const;

    ProgramFolder folder;
    MessageRecorder messages;
    SystemDouble system;
};

} // namespace testsupport
