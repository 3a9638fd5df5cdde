#include "platform/Widgets.h"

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
    EXPECT_EQ(order, (QStringList{"Achromát", "barlow", "Cirrus", "čočka", "ňadro", "Newton", "Okulár", "rada",
                                  "řada", "Schmidt", "šmidt", "Zoom"}));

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
