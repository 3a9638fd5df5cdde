#include "platform/Widgets.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QLocale>
#include <QMouseEvent>
#include <QStringListModel>

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The keys of the entries sorted lately, so that a list filled again with mostly the same names
// (the editor after a save, the basic-mode window after the editor) computes keys only for the
// new ones. Kept in two generations: when the newer one holds more than kRememberedKeys after
// a sort it becomes the older one, and the keys that no sort has asked for since go.
class RememberedKeys {
public:
    // The entry's key, made by make on the first request. Stays valid until Forget().
    template <class Make>
    const QCollatorSortKey& For(const QString& entry, Make make)
    {
        if (const auto found = recent_.find(entry); found != recent_.end())
            return found->second;
        if (auto node = older_.extract(entry))
            return recent_.insert(std::move(node)).position->second;
        return recent_.emplace(entry, make(entry)).first->second;
    }
    // Between two sorts.
    void Forget()
    {
        if (recent_.size() <= kRememberedKeys)
            return;
        older_ = std::move(recent_);
        recent_.clear();
    }
    void Clear()
    {
        recent_.clear();
        older_.clear();
    }

private:
    static constexpr std::size_t kRememberedKeys = 1u << 17;
    std::unordered_map<QString, QCollatorSortKey> recent_;
    std::unordered_map<QString, QCollatorSortKey> older_;
};

RememberedKeys& LocaleKeys()
{
    static RememberedKeys keys;
    return keys;
}

// One collator for every list, made again (with the keys forgotten) when the locale changes.
const QCollator& ListCollator()
{
    static std::optional<QCollator> collator;
    const QLocale locale;
    if (!collator || collator->locale() != locale) {
        collator.emplace(locale);
        collator->setCaseSensitivity(Qt::CaseInsensitive);
        LocaleKeys().Clear();
    }
    return *collator;
}

template <class Count, class At>
int SortedPosition(const QString& text, Count count, At at)
{
    const QCollator& collator = ListCollator();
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

QString ShownEntryText(const QString& entry)
{
    if (entry.size() <= kShownEntryLength)
        return entry;
    // A character of two halves stays whole.
    const bool splitsPair = entry.at(kShownEntryLength - 1).isHighSurrogate();
    return entry.left(splitsPair ? kShownEntryLength - 1 : kShownEntryLength);
}

int CompareListEntries(const QString& a, const QString& b)
{
    return ListCollator().compare(a, b);
}

namespace {

// Whether the entries in that order stand as the collator orders them, entries that compare
// equal in their first order.
bool InListOrder(const QStringList& entries, const std::vector<qsizetype>& order, const QCollator& collator)
{
    for (std::size_t i = 1; i < order.size(); ++i) {
        const int c = collator.compare(entries.at(order[i - 1]), entries.at(order[i]));
        if (c > 0 || (c == 0 && order[i - 1] > order[i]))
            return false;
    }
    return true;
}

} // namespace

QStringList SortedListEntries(QStringList entries)
{
    const QCollator& collator = ListCollator();
    std::vector<qsizetype> order(static_cast<std::size_t>(entries.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // An entry longer than a list shows is compared by the collator itself, which stops at the
    // first difference, rather than folded or given a key whole.
    const auto isLong = [&entries](qsizetype i) { return entries.at(i).size() > kShownEntryLength; };
    const auto collated = [&](qsizetype a, qsizetype b) { return collator.compare(entries.at(a), entries.at(b)) < 0; };
    if (collator.locale().language() == QLocale::C) {
        // There the collator compares the case-folded characters one by one (its sort keys would
        // regard case). The folded texts order almost every list the same way; the check below
        // catches the rest (a character that folds to several, as ß to ss).
        QStringList folded;
        folded.reserve(entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i)
            folded.append(isLong(i) ? QString() : entries.at(i).toCaseFolded());
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return isLong(a) || isLong(b) ? collated(a, b) : folded.at(a) < folded.at(b);
        });
        if (!InListOrder(entries, order, collator))
            std::stable_sort(order.begin(), order.end(), collated);
    } else {
        // Each entry's key once; the keys compare as the collator does.
        RememberedKeys& remembered = LocaleKeys();
        std::vector<const QCollatorSortKey*> keys;
        keys.reserve(order.size());
        for (qsizetype i = 0; i < entries.size(); ++i)
            keys.push_back(isLong(i) ? nullptr : &remembered.For(entries.at(i), [&collator](const QString& e) {
                return collator.sortKey(e);
            }));
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return keys[a] && keys[b] ? keys[a]->compare(*keys[b]) < 0 : collated(a, b);
        });
        remembered.Forget();
    }
    QStringList sorted;
    sorted.reserve(entries.size());
    for (qsizetype i : order)
        sorted.append(std::move(entries[i]));
    return sorted;
}

// The entries of a drop-down list: the whole entries, of which the list shows ShownEntryText.
class ComboBox::Entries : public QStringListModel {
public:
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return ShownEntryText(QStringListModel::data(index, Qt::EditRole).toString());
        return QStringListModel::data(index, role);
    }
};

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), entries_(new Entries(this))
{
    // A model of plain texts: a whole list is put in at once.
    setModel(entries_);
    setMaxVisibleItems(8);
}

int ComboBox::AddItem(const QString& text)
{
    int index = count();
    if (sorted_)
        index = SortedPosition(
            text, [this] { return count(); }, [this](int i) { return Entry(i); });
    insertItem(index, text);
    return index;
}

QString ComboBox::Entry(int index) const
{
    return index < 0 || index >= count() ? QString() : itemData(index, Qt::EditRole).toString();
}

void ComboBox::SetItems(const QStringList& entries)
{
    ReplaceItems(sorted_ ? SortedListEntries(entries) : entries);
}

void ComboBox::ReplaceItems(const QStringList& ordered)
{
    entries_->setStringList(ordered);
    if (count() > 0)
        setCurrentIndex(0);
}

void ComboBox::SetItemIndex(int index)
{
    setCurrentIndex(index);
}

void ComboBox::showPopup()
{
    if (fitDropDown_) {
        fitDropDown_ = false;
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + 8);
    }
    QComboBox::showPopup();
}

void SetListEntries(std::initializer_list<ComboBox*> lists, const QStringList& entries)
{
    std::optional<QStringList> sorted;
    for (ComboBox* list : lists) {
        if (list->Sorted() && !sorted)
            sorted = SortedListEntries(entries);
        list->ReplaceItems(list->Sorted() ? *sorted : entries);
    }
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

namespace {

// Where a list box keeps an entry that it shows shortened.
constexpr int kWholeEntryRole = Qt::UserRole;

// An item of the entry's text shows ShownEntryText of a longer entry and keeps it whole.
void ShortenItem(QListWidgetItem* item, const QString& entry)
{
    if (entry.size() <= kShownEntryLength)
        return;
    item->setData(kWholeEntryRole, entry);
    item->setText(ShownEntryText(entry));
}

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    // A long list is measured a batch of entries at a time between other events, so that it
    // shows without waiting for the size of every entry.
    setLayoutMode(QListView::Batched);
    // Every entry is one line of text in one font: its height is measured once, not per entry.
    setUniformItemSizes(true);
}

int ListBox::AddItem(const QString& text)
{
    int index = count();
    if (sorted_)
        index = SortedPosition(
            text, [this] { return count(); }, [this](int i) { return Entry(i); });
    auto* entry = new QListWidgetItem(text);
    ShortenItem(entry, text);
    insertItem(index, entry);
    return index;
}

QString ListBox::Entry(int row) const
{
    const QListWidgetItem* entry = item(row);
    if (!entry)
        return {};
    const QVariant whole = entry->data(kWholeEntryRole);
    return whole.isValid() ? whole.toString() : entry->text();
}

void ListBox::SetItems(const QStringList& entries)
{
    clear();
    const QStringList ordered = sorted_ ? SortedListEntries(entries) : entries;
    // Put in together; the few long entries then get their shortened text.
    addItems(ordered);
    for (qsizetype row = 0; row < ordered.size(); ++row)
        ShortenItem(item(static_cast<int>(row)), ordered.at(row));
}

} // namespace platform
