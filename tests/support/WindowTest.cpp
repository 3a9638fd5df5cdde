/*
 * Drives windows as a user does, by QTest keys and spontaneous events, and holds small watchers
 * (TextTrail, CloseCounter) and readers of the recorded message boxes for WindowTest. Choose works
 * through the list's open popup, ChooseWithKeys through the closed list. Both report a bad index
 * with ADD_FAILURE and return, so the test goes on.
 */
#include "support/WindowTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace testsupport {

void Set(std::initializer_list<std::pair<QLineEdit*, const char*>> fields)
{
    for (const auto& [field, text] : fields)
        field->setText(QString::fromUtf8(text));
}

void Choose(QComboBox* list, int index)
{
    if (index < 0 || index >= list->count()) {
        ADD_FAILURE() << "no entry " << index;
        return;
    }
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = list->view();
    if (!view->isVisible()) {
        ADD_FAILURE() << "the list did not open";
        return;
    }
    // Each key moves one row; after count + 1 steps without reaching the row, Escape closes the
    // list and the choice fails.
    for (int steps = 0; view->currentIndex().row() != index; ++steps) {
        if (steps > list->count()) {
            ADD_FAILURE() << "the open list does not reach entry " << index;
            QTest::keyClick(view, Qt::Key_Escape);
            return;
        }
        QTest::keyClick(view, view->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(view->isVisible()) << "Enter left the list open";
}

void Choose(QComboBox* list, const QString& entry)
{
    const int index = list->findText(entry);
    // ASSERT_GE returns only from this function; the caller's test goes on.
    ASSERT_GE(index, 0) << "no entry " << entry.toStdString();
    Choose(list, index);
}

void ChooseWithKeys(QComboBox* list, int index)
{
    if (index < 0 || index >= list->count()) {
        ADD_FAILURE() << "no entry " << index;
        return;
    }
    list->setFocus();
    // An entry already current is left by one step and then reached again, so the change handler
    // runs for it: index 2 of 3 goes Up to 1, then Down to 2.
    if (list->currentIndex() == index)
        QTest::keyClick(list, index + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
    while (list->currentIndex() != index)
        QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

QStringList Entries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, key, modifiers);
}

void PressCloseBox(QWidget* window)
{
    QCloseEvent request;
    // Marked spontaneous and sent to the QWindow, not the widget, so the close arrives as a
    // request from the window system.
    QSpontaneKeyEvent::setSpontaneous(&request);
    QApplication::sendEvent(window->windowHandle(), &request);
}

void ExpectTexts(const std::vector<Expected>& table)
{
    for (const Expected& row : table)
        EXPECT_EQ(row.label->text(), row.text) << row.what;
}

TextTrail::TextTrail(QLineEdit* edit)
    : connection_(QObject::connect(edit, &QLineEdit::textChanged, edit, [this](const QString& text) { texts << text; }))
{}

TextTrail::~TextTrail()
{
    QObject::disconnect(connection_);
}

// Parented to the window, so it goes with it.
CloseCounter::CloseCounter(QWidget* window) : QObject(window)
{
    window->installEventFilter(this);
}

bool CloseCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Close)
        ++count;
    // Returning false lets every event, the close among them, reach the window.
    return false;
}

std::vector<QString> WindowTest::PlainMessages() const
{
    std::vector<QString> texts;
    for (const auto& request : messages.shown)
        if (request.form == platform::MessageRequest::Form::Plain)
            texts.push_back(request.text);
    return texts;
}

int WindowTest::ErrorBoxes() const
{
    int n = 0;
    for (const auto& request : messages.shown)
        n += request.form == platform::MessageRequest::Form::Error;
    return n;
}

int WindowTest::CountMessages(const QString& text) const
{
    int n = 0;
    for (const auto& request : messages.shown)
        n += request.text == text;
    return n;
}

} // namespace testsupport
