#include "platform/Widgets.h"

#include <QCollator>
#include <QLocale>
#include <QMouseEvent>

namespace platform {
namespace {

QCollator ListCollator()
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

template <class Count, class At>
int SortedPosition(const QString& text, Count count, At at)
{
    const QCollator collator = ListCollator();
    int low = 0;
    int high = count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (collator.compare(at(mid), text) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

} // namespace

int CompareListEntries(const QString& a, const QString& b)
{
    return ListCollator().compare(a, b);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setMaxVisibleItems(8);
}

int ComboBox::AddItem(const QString& text)
{
    int index = count();
    if (sorted_)
        index = SortedPosition(text, [this] { return count(); }, [this](int i) { return itemText(i); });
    insertItem(index, text);
    return index;
}

void ComboBox::SetItemIndex(int index)
{
    setCurrentIndex(index);
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {}

int ListBox::AddItem(const QString& text)
{
    int index = count();
    if (sorted_)
        index = SortedPosition(text, [this] { return count(); }, [this](int i) { return item(i)->text(); });
    insertItem(index, text);
    return index;
}

} // namespace platform
