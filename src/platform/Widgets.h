#pragma once
// The change rules the windows rest on:
// - an edit's change handler runs whenever its text really changes, whoever changes it;
// - a drop-down list's change handler runs on the user's choice only, never on a selection from code;
// - writing a label runs nothing.
// Sorted lists keep their entries in the locale's order without regard to case.
// A list shows at most the first kShownEntryLength characters of an entry, since no list is
// wider; it keeps the whole entry, which is what it gives back and what it sorts by.
#include "platform/Handler.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QStringListModel>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <utility>

namespace platform {

template <class Receiver>
void OnChange(QLineEdit* edit, Receiver* receiver, void (Receiver::*handler)())
{
    Connect(edit, &QLineEdit::textChanged, receiver, handler);
}

template <class Receiver>
void OnUserChoice(QComboBox* list, Receiver* receiver, void (Receiver::*handler)())
{
    Connect(list, &QComboBox::activated, receiver, handler);
}

template <class Receiver>
void OnClick(QAbstractButton* button, Receiver* receiver, void (Receiver::*handler)())
{
    Connect(button, &QAbstractButton::clicked, receiver, handler);
}

template <class Receiver>
void OnTrigger(QAction* action, Receiver* receiver, void (Receiver::*handler)())
{
    Connect(action, &QAction::triggered, receiver, handler);
}

template <class Receiver>
void OnTimer(QTimer* timer, Receiver* receiver, void (Receiver::*handler)())
{
    Connect(timer, &QTimer::timeout, receiver, handler);
}

// A label that reacts to a click of the left mouse button (a result label with a hand cursor).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

template <class Receiver>
void OnClick(ClickLabel* label, Receiver* receiver, void (Receiver::*handler)())
{
    Connect(label, &ClickLabel::clicked, receiver, handler);
}

inline constexpr qsizetype kShownEntryLength = 1000;
// The text a list shows of an entry: the entry itself, or its first kShownEntryLength characters.
QString ShownEntryText(const QString& entry);

// Compares two entries as a sorted list does: the locale's order, case not regarded.
int CompareListEntries(const QString& a, const QString& b);
// The entries in that order, sorted in one pass; entries that compare equal keep their order.
QStringList SortedListEntries(QStringList entries);

// A drop-down list; when sorted, its entries stand in the order above.
class ComboBox : public QComboBox {
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void SetSorted(bool sorted) { sorted_ = sorted; }
    bool Sorted() const { return sorted_; }
    // Adds the entry and gives its index.
    int AddItem(const QString& text);
    // The whole entry at that index, and the selected one (empty when none is selected).
    QString Entry(int index) const;
    QString CurrentEntry() const { return Entry(currentIndex()); }
    // Replaces the entries by these, sorted once and put in together; the first is selected.
    void SetItems(const QStringList& entries);
    // Selects an entry from code: no change handler runs.
    void SetItemIndex(int index);
    // The drop-down shows every entry it holds now as wide as the list shows it, also where the
    // closed list is narrower; measured when the drop-down next opens.
    void FitDropDownToEntries() { fitDropDown_ = true; }

    void showPopup() override;

private:
    friend void SetListEntries(std::initializer_list<ComboBox*> lists, const QStringList& entries);
    void ReplaceItems(const QStringList& ordered);
    class Entries;
    Entries* entries_;
    bool sorted_ = false;
    bool fitDropDown_ = false;
};

// Gives each list these entries in place of its own; the sorted lists share one sort.
void SetListEntries(std::initializer_list<ComboBox*> lists, const QStringList& entries);

// A list box with the same sorting rule.
class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent = nullptr);
    void SetSorted(bool sorted) { sorted_ = sorted; }
    int AddItem(const QString& text);
    // The whole entry of that row (empty when there is none).
    QString Entry(int row) const;
    // Replaces the entries by these, sorted once and inserted together.
    void SetItems(const QStringList& entries);

private:
    bool sorted_ = false;
};

// A member control that is made when it is first used rather than with its window (a file
// dialog that most sessions never open). The first access runs the maker, which assigns the
// control; from then on it is the control itself.
template <class Control>
class MadeOnFirstUse {
public:
    explicit MadeOnFirstUse(std::function<void()> make) : make_(std::move(make)) {}
    MadeOnFirstUse(const MadeOnFirstUse&) = delete;
    MadeOnFirstUse& operator=(const MadeOnFirstUse&) = delete;

    MadeOnFirstUse& operator=(Control* control)
    {
        control_ = control;
        return *this;
    }
    Control* get()
    {
        if (!control_ && make_)
            std::exchange(make_, nullptr)();
        return control_;
    }
    Control* operator->() { return get(); }
    operator Control*() { return get(); }
    // Whether the control has been made.
    bool Made() const { return control_ != nullptr; }

private:
    std::function<void()> make_;
    Control* control_ = nullptr;
};

} // namespace platform
