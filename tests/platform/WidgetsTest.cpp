#include "platform/Widgets.h"

#include <QAbstractItemView>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct Counter : QObject {
    int runs = 0;
    QStringList texts;
    QLineEdit* edit = nullptr;
    void Changed()
    {
        ++runs;
        if (edit)
            texts << edit->text();
    }
};
} // namespace

TEST(ChangeRules, AnEditsHandlerRunsWhenItsTextReallyChanges)
{
    QLineEdit edit;
    Counter counter;
    counter.edit = &edit;
    platform::OnChange(&edit, &counter, &Counter::Changed);
    for (const char* text : {"0", "0", "1", ""})
        edit.setText(QString::fromLatin1(text));
    EXPECT_EQ(counter.runs, 3);
    EXPECT_EQ(counter.texts, (QStringList{"0", "1", ""}));
    // Typing by the user runs it once per character.
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("25"));
    EXPECT_EQ(counter.texts.mid(3), (QStringList{"2", "25"}));
}

TEST(ChangeRules, AListsHandlerRunsOnTheUsersChoiceOnly)
{
    platform::ComboBox list;
    list.addItems({"a", "b", "c"});
    Counter counter;
    platform::OnUserChoice(&list, &counter, &Counter::Changed);
    list.SetItemIndex(1);
    list.setCurrentIndex(2);
    EXPECT_EQ(counter.runs, 0);
    // The user's choice with the keys.
    list.show();
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(counter.runs, 1);
    EXPECT_EQ(list.currentIndex(), 1);
}

TEST(ChangeRules, SortedListsUseTheLocalesOrderWithoutRegardToCase)
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    platform::ComboBox list;
    list.SetSorted(true);
    for (const char* name : {"Okulár", "čočka", "Cirrus", "barlow", "Achromát", "Zoom", "ňadro", "Newton", "šmidt",
                             "Schmidt", "řada", "rada"})
        list.AddItem(QString::fromUtf8(name));
    QStringList order;
    for (int i = 0; i < list.count(); ++i)
        order << list.itemText(i);
    // Czech order: č and ř are letters of their own, ň sorts with n.
    EXPECT_EQ(order, (QStringList{"Achromát", "barlow", "Cirrus", "čočka", "ňadro", "Newton", "Okulár", "rada", "řada",
                                  "Schmidt", "šmidt", "Zoom"}));

    platform::ComboBox unsorted;
    unsorted.AddItem("b");
    unsorted.AddItem("A");
    EXPECT_EQ(unsorted.itemText(0), "b");

    platform::ListBox box;
    box.SetSorted(true);
    for (const char* name : {"b", "C", "a"})
        box.AddItem(QString::fromUtf8(name));
    EXPECT_EQ(box.item(0)->text(), "a");
    EXPECT_EQ(box.item(2)->text(), "C");
    QLocale::setDefault(QLocale::c());
}

// ---- Sorted lists filled in one pass ----

namespace {

// Names whose order differs between a plain comparison of the texts and the Czech one; the
// three spellings of Orion compare equal without regard to case and keep their file order.
const QStringList kFileOrder{"Zoom", "Čočka", "chromát",  "Cirrus", "Hvězda", "barlow", "Řada",  "rada", "Šmidt",
                             "sova", "Ábel",  "Achromát", "ňadro",  "Newton", "orion",  "ORION", "Orion"};

// Czech: č, ř and š are letters of their own after c, r and s; ch is one letter after h;
// á and ň sort with a and n.
const QStringList kCzechOrder{"Ábel",  "Achromát", "barlow", "Cirrus", "Čočka", "Hvězda", "chromát", "ňadro", "Newton",
                              "orion", "ORION",    "Orion",  "rada",   "Řada",  "sova",   "Šmidt",   "Zoom"};

// C: letter by letter without regard to case, the letters with a mark after z.
const QStringList kCOrder{"Achromát", "barlow", "chromát", "Cirrus", "Hvězda", "Newton", "orion", "ORION", "Orion",
                          "rada",     "sova",   "Zoom",    "Ábel",   "Čočka",  "ňadro",  "Řada",  "Šmidt"};

QStringList Entries(const QComboBox& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

QStringList Entries(const QListWidget& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.item(i)->text();
    return entries;
}

struct LocaleOrder {
    const char* name;
    QLocale locale;
    const QStringList* order;
};

void PrintTo(const LocaleOrder& order, std::ostream* out)
{
    *out << order.name;
}

class SortedLists : public ::testing::TestWithParam<LocaleOrder> {
protected:
    void SetUp() override { QLocale::setDefault(GetParam().locale); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Every way of filling a sorted list gives the locale's order, the one that adding the names
// one at a time gives.
TEST_P(SortedLists, OnePassFillGivesTheLocalesOrder)
{
    const QStringList& expected = *GetParam().order;
    EXPECT_EQ(platform::SortedListEntries(kFileOrder), expected);

    platform::ComboBox added;
    added.SetSorted(true);
    for (const QString& name : kFileOrder)
        added.AddItem(name);
    EXPECT_EQ(Entries(added), expected);

    platform::ComboBox filled;
    filled.SetSorted(true);
    filled.AddItem(QStringLiteral("staré"));
    filled.SetItems(kFileOrder);
    EXPECT_EQ(Entries(filled), expected);
    EXPECT_EQ(filled.currentIndex(), 0);

    platform::ListBox box;
    box.SetSorted(true);
    box.AddItem(QStringLiteral("staré"));
    box.SetItems(kFileOrder);
    EXPECT_EQ(Entries(box), expected);

    // Lists of one catalogue: the sorted ones in the locale's order, the other in file order.
    platform::ComboBox first, second, unsorted;
    first.SetSorted(true);
    second.SetSorted(true);
    platform::SetListEntries({&first, &unsorted, &second}, kFileOrder);
    EXPECT_EQ(Entries(first), expected);
    EXPECT_EQ(Entries(second), expected);
    EXPECT_EQ(Entries(unsorted), kFileOrder);
}

// Entries longer than a list shows sort by their whole text among the others, and the lists
// show their beginning while they give back the whole entry.
TEST_P(SortedLists, LongEntriesSortByTheirWholeText)
{
    const QString tail(1200, QLatin1Char('x'));
    const QString zoomA = QStringLiteral("Zoom") + tail + QStringLiteral("a");
    const QString zoomB = QStringLiteral("Zoom") + tail + QStringLiteral("b");
    const QString cocka = QStringLiteral("Čočka") + tail;
    const QStringList entries = QStringList{zoomB, cocka} + kFileOrder + QStringList{zoomA};
    // Each right behind its beginning, which no other entry continues.
    QStringList expected = *GetParam().order;
    expected.insert(expected.indexOf(QStringLiteral("Zoom")) + 1, zoomB);
    expected.insert(expected.indexOf(QStringLiteral("Zoom")) + 1, zoomA);
    expected.insert(expected.indexOf(QStringLiteral("Čočka")) + 1, cocka);
    EXPECT_EQ(platform::SortedListEntries(entries), expected);

    platform::ComboBox list;
    list.SetSorted(true);
    list.SetItems(entries);
    platform::ListBox box;
    box.SetSorted(true);
    box.SetItems(entries);
    ASSERT_EQ(list.count(), expected.size());
    ASSERT_EQ(box.count(), expected.size());
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.Entry(i), expected.at(i)) << i;
        EXPECT_EQ(list.itemText(i), expected.at(i).left(1000)) << i;
        EXPECT_EQ(box.Entry(i), expected.at(i)) << i;
        EXPECT_EQ(box.item(i)->text(), expected.at(i).left(1000)) << i;
    }

    platform::ComboBox added;
    added.SetSorted(true);
    for (const QString& entry : entries)
        added.AddItem(entry);
    for (int i = 0; i < added.count(); ++i)
        EXPECT_EQ(added.Entry(i), expected.at(i)) << i;
}

INSTANTIATE_TEST_SUITE_P(Locales, SortedLists,
                         ::testing::Values(LocaleOrder{"Czech", QLocale(QLocale::Czech, QLocale::CzechRepublic),
                                                       &kCzechOrder},
                                           LocaleOrder{"C", QLocale::c(), &kCOrder}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same names sorted again and again, as the windows refill their lists, in turn in both
// locales and with an entry renamed: each sort gives the order of the locale it runs in.
TEST(SortedListsAgain, EachSortFollowsItsLocaleAndItsEntries)
{
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    QStringList renamed = kFileOrder;
    renamed.replace(renamed.indexOf(QStringLiteral("Zoom")), QStringLiteral("Ahoj"));
    QStringList czechRenamed = kCzechOrder;
    czechRenamed.removeOne(QStringLiteral("Zoom"));
    czechRenamed.insert(0, QStringLiteral("Ahoj")); // after Ábel, before Achromát
    czechRenamed.swapItemsAt(0, 1);
    QStringList cRenamed = kCOrder;
    cRenamed.removeOne(QStringLiteral("Zoom"));
    cRenamed.insert(0, QStringLiteral("Ahoj"));
    cRenamed.swapItemsAt(0, 1);

    for (int round = 0; round < 2; ++round) {
        QLocale::setDefault(czech);
        EXPECT_EQ(platform::SortedListEntries(kFileOrder), kCzechOrder) << round;
        EXPECT_EQ(platform::SortedListEntries(renamed), czechRenamed) << round;
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(platform::SortedListEntries(kFileOrder), kCOrder) << round;
        EXPECT_EQ(platform::SortedListEntries(renamed), cRenamed) << round;
    }
}

// The locale of the system (LC_ALL): the test runs once with C.UTF-8 and once with cs_CZ.UTF-8.
TEST(SystemLocale, SortedListsFollowIt)
{
    const QLocale system = QLocale::system();
    const QStringList* expected = system.language() == QLocale::Czech ? &kCzechOrder
                                  : system.language() == QLocale::C   ? &kCOrder
                                                                      : nullptr;
    if (!expected)
        GTEST_SKIP() << "no table for the locale " << system.name().toStdString();
    QLocale::setDefault(system);
    platform::ComboBox list;
    list.SetSorted(true);
    list.SetItems(kFileOrder);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Entries(list), *expected);
}

// A list narrower than its longest entry opens a drop-down that shows the entry whole.
TEST(DropDown, ShowsTheLongestEntryWhole)
{
    QWidget window;
    window.resize(300, 200);
    auto* list = new platform::ComboBox(&window);
    list->setGeometry(10, 10, 60, 20);
    const QString longest = QStringLiteral("Schmidt-Cassegrain 203/2032 s reduktorem");
    list->SetItems({QStringLiteral("A"), longest, QStringLiteral("Newton 150/750")});
    list->SetItemIndex(0);
    list->FitDropDownToEntries();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    EXPECT_GE(view->viewport()->width(), view->fontMetrics().horizontalAdvance(longest));
    list->hidePopup();

    // Entries replaced later are measured again at the next opening.
    const QString longer = longest + QStringLiteral(" a s korekcí zklenutí pole");
    list->SetItems({longer});
    list->FitDropDownToEntries();
    QTest::mouseClick(list, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    EXPECT_GE(view->viewport()->width(), view->fontMetrics().horizontalAdvance(longer));
    list->hidePopup();
}

} // namespace
