// Showing the editor: the tab's catalogue in the list, the selected record in the fields.
#include "EditorFixture.h"
#include "support/Widgets.h"

#include <QTabBar>

using morvane::TForm3;

namespace editortest {
namespace {

// The file holds "b", "A" and "C" out of order, and the expected list A, b, C shows the entries
// are sorted without regard to case; a case-sensitive order would put C before b.
TEST_F(EditorTest, ShowsTheTabsCatalogueSortedWithTheFirstEntrySelected)
{
    WriteCatalogue(CatalogueKind::Telescopes,
                   QStringLiteral("#name=b$D=100$F=1000$#name=A$D=80$F=400$#name=C$D=1$F=2$"));
    // Tab 0 lists the Telescopes catalogue, so the list shows the records just written rather than
    // the fixture's two telescopes.
    TForm3& editor = Open(0);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(Entries(), (QStringList{"A", "b", "C"}));
    EXPECT_EQ(editor.Menu->currentRow(), 0);
    // Row 0 is A after sorting, so the fields hold A's D=80 and F=400 and not those of b, the
    // file's first record.
    EXPECT_EQ(editor.e1->text(), "A");
    EXPECT_EQ(editor.e2->text(), "80");
    EXPECT_EQ(editor.e3->text(), "400");
    EXPECT_TRUE(Messages().empty());
    // While the editor is open, the two other windows take no input.
    EXPECT_FALSE(morvane::Form1->isEnabled());
    EXPECT_FALSE(morvane::Form4->isEnabled());
}

TEST_F(EditorTest, EveryTabHasItsLabelsAndShowsOnlyItsFields)
{
    // Each case gives a tab index, its caption, the label texts of l2 onwards in order, and the
    // field values of the first record that SetUp wrote for that tab.
    struct TabCase {
        int tab;
        const char* caption;
        std::vector<const char*> labels;
        std::vector<const char*> values;
    };
    // The values are kept as text, decimal commas included: tab 5's x1=6,9, y1=4,6, x2=765 and
    // y2=510 land in e2 to e5 in that order.
    const TabCase cases[] = {
        {0, "Dalekohledy", {"Průměr objektivu D (mm):", "Ohnisková vzdálenost F (mm):"}, {"80", "400"}},
        {1, "Okuláry", {"Ohnisková vzdálenost f (mm):", "Zorný úhel (°):"}, {"25", "50"}},
        {2, "Jasnosti objektů", {"Poměrná jasnost:"}, {"12,5"}},
        {3, "Rozměry objektů", {"Rozměr objektu ( ' )"}, {"180"}},
        {4, "Formáty filmů", {"1 - Rozměr filmu (mm):", "2 - Rozměr filmu (mm):"}, {"24", "36"}},
        {5,
         "CCD čipy",
         {"1 - Rozměr čipu (mm):", "2 - Rozměr čipu (mm):", "1 - Rozlišení čipu (px):", "2 - Rozlišení čipu (px):"},
         {"6,9", "4,6", "765", "510"}},
    };
    TForm3& editor = Open(0);
    // The two arrays run in parallel, so index i pairs the label l(i+2) with the field e(i+2).
    const QLabel* labels[] = {editor.l2, editor.l3, editor.l4, editor.l5};
    const QLineEdit* fields[] = {editor.e2, editor.e3, editor.e4, editor.e5};
    for (const TabCase& c : cases) {
        editor.TabControl1->setCurrentIndex(c.tab); // the change of the tab shows it
        EXPECT_EQ(editor.TabControl1->tabText(c.tab), QString::fromUtf8(c.caption));
        EXPECT_EQ(editor.l1->text(), QStringLiteral("Název:"));
        EXPECT_FALSE(editor.e1->isHidden());
        for (std::size_t i = 0; i < 4; ++i) {
            // A tab with n labels shows the first n label and field pairs and hides the rest. For
            // example, tab 2 has one label, so only l2 and e2 are shown.
            const bool shown = i < c.labels.size();
            EXPECT_EQ(!labels[i]->isHidden(), shown) << c.caption << " field " << i + 2;
            EXPECT_EQ(!fields[i]->isHidden(), shown) << c.caption << " field " << i + 2;
            if (shown) {
                EXPECT_EQ(labels[i]->text(), QString::fromUtf8(c.labels[i])) << c.caption;
                EXPECT_EQ(fields[i]->text(), QString::fromUtf8(c.values[i])) << c.caption;
                // Each shown label is the buddy of its field, so the label's mnemonic moves focus
                // to that field.
                EXPECT_EQ(labels[i]->buddy(), fields[i]);
            }
        }
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EditorTest, EachEntryShowsTheFirstRecordOfExactlyItsName)
{
    struct NameCase {
        const char* what;
        QString file;
        int row;
        QStringList entries;
        QString d, f;
    };
    // Selecting "A" when "AB" comes first in the file still gives 3 and 4, so names must match
    // exactly and not by prefix. A second record with the same name still shows the first record's
    // 1 and 2. Only the file's first line is read, so the record after CR LF never appears in the
    // list.
    const NameCase cases[] = {
        {"A before AB shows A's values", QStringLiteral("#name=AB$D=1$F=2$#name=A$D=3$F=4$"), 0, {"A", "AB"}, "3", "4"},
        {"AB shows its own", QStringLiteral("#name=AB$D=1$F=2$#name=A$D=3$F=4$"), 1, {"A", "AB"}, "1", "2"},
        {"the first of two A",
         QStringLiteral("#name=A$D=1$F=2$#name=B$D=3$F=4$#name=A$D=5$F=6$"),
         0,
         {"A", "A", "B"},
         "1",
         "2"},
        {"the second A shows the first record too",
         QStringLiteral("#name=A$D=1$F=2$#name=B$D=3$F=4$#name=A$D=5$F=6$"),
         1,
         {"A", "A", "B"},
         "1",
         "2"},
        {"a record behind a line break is not listed",
         QStringLiteral("#name=B$D=1$F=2$\r\n#name=A$D=3$F=4$"),
         0,
         {"B"},
         "1",
         "2"},
    };
    // Each pass writes its own file and opens the editor again.
    for (const NameCase& c : cases) {
        WriteCatalogue(CatalogueKind::Telescopes, c.file);
        TForm3& editor = Open(0);
        EXPECT_EQ(Entries(), c.entries) << c.what;
        editor.Menu->setCurrentRow(c.row); // as a click on the entry does
        EXPECT_EQ(editor.e1->text(), c.entries[c.row]) << c.what;
        EXPECT_EQ(editor.e2->text(), c.d) << c.what;
        EXPECT_EQ(editor.e3->text(), c.f) << c.what;
        // BitBtn3 is the cancel button (see the check further down), so the editor is closed
        // before the next pass opens it again.
        editor.BitBtn3->click();
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EditorTest, AChangeOfTheTabLeavesHiddenFieldsAsTheyWere)
{
    // Tab 5 shows all four value fields, so e4 is visible when it is typed into.
    TForm3& editor = Open(5);
    editor.e4->setText(QStringLiteral("99"));
    // Tab 2 shows only e1 and e2. The new record fills just those two, and the hidden e4 keeps the
    // text typed into it.
    editor.TabControl1->setCurrentIndex(2);
    EXPECT_EQ(editor.e1->text(), QStringLiteral("Měsíc"));
    EXPECT_EQ(editor.e2->text(), QStringLiteral("12,5"));
    EXPECT_TRUE(editor.e4->isHidden());
    EXPECT_EQ(editor.e4->text(), QStringLiteral("99"));
}

TEST_F(EditorTest, AnEmptyCatalogueShowsNoEntryAndEmptyFields)
{
    // An empty QString writes an empty file: no entries, no selection and no message.
    WriteCatalogue(CatalogueKind::Telescopes, QString());
    TForm3& editor = Open(0);
    EXPECT_EQ(editor.Menu->count(), 0);
    EXPECT_TRUE(editor.e1->text().isEmpty());
    EXPECT_TRUE(editor.e2->text().isEmpty());
    EXPECT_TRUE(editor.e3->text().isEmpty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EditorTest, ARecordThatCannotBeReadShowsTheMessageAndTheNameOnly)
{
    TForm3& editor = Open(0);
    // The file is removed after the list was filled, so the list still holds A and B from
    // kTwoTelescopes, while reading row 1's record now fails.
    folder.Remove(Path(CatalogueKind::Telescopes));
    editor.Menu->setCurrentRow(1);
    EXPECT_EQ(Messages(), (std::vector<QString>{CatalogueError("data\\Dalekohledy.dat")}));
    // The name comes from the list entry, not from the file, so it is still shown.
    EXPECT_EQ(editor.e1->text(), "B");
    EXPECT_TRUE(editor.e2->text().isEmpty());
    EXPECT_TRUE(editor.e3->text().isEmpty());
}

TEST_F(EditorTest, AListThatCannotBeFilledShowsTheErrorBoxAndKeepsTheList)
{
    TForm3& editor = Open(0);
    // Switching to tab 1 must fill the list from the missing Eyepieces file. The platform shows
    // one error box with the not-found text, and the tab 0 list stays as it was.
    folder.Remove(Path(CatalogueKind::Eyepieces));
    editor.TabControl1->setCurrentIndex(1);
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(Messages(), std::vector<QString>{QStringLiteral("Soubor data\\Okulary.dat nebyl nalezen.")});
    EXPECT_EQ(Entries(), (QStringList{"A", "B"}));
}

TEST_F(EditorTest, WindowIsLaidOutWithNothingCutOff)
{
    TForm3& editor = Open(0);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Úprava dat v databázi"));
    // This is the client area, excluding the frame and the title bar; every geometry below is
    // checked against it.
    EXPECT_EQ(editor.Client()->size(), QSize(491, 273));
    EXPECT_EQ(editor.CancelButton(), editor.BitBtn3);
    const QRect client(QPoint(0, 0), editor.Client()->size());
    // The tab bar's preferred width has to fit, so none of the six captions is elided.
    EXPECT_LE(editor.TabControl1->sizeHint().width(), editor.TabControl1->width());
    // The label texts change with the tab, so each tab's labels are measured against their widths
    // and against the client area.
    for (int tab = 0; tab < 6; ++tab) {
        editor.TabControl1->setCurrentIndex(tab);
        for (QLabel* label : {editor.l1, editor.l2, editor.l3, editor.l4, editor.l5}) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << "cut off: " << label->text().toStdString();
            EXPECT_TRUE(client.contains(label->geometry()));
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{editor.Menu, editor.e1, editor.e5, editor.BitBtn4, editor.BitBtn2,
                                                      editor.BitBtn1, editor.BitBtn3})
        EXPECT_TRUE(client.contains(w->geometry()));
    // The sizes are checked after this click, so the text BitBtn2 shows at that point must fit as
    // well.
    editor.BitBtn2->click(); // "Zrušit" in place of "Nový záznam"
    for (QPushButton* button : {editor.BitBtn4, editor.BitBtn2, editor.BitBtn1, editor.BitBtn3})
        EXPECT_LE(button->sizeHint().width(), button->width()) << "cut off: " << button->text().toStdString();
    // The buttons in one row, left to right, below the fields.
    EXPECT_EQ(editor.BitBtn4->y(), editor.BitBtn3->y());
    EXPECT_LT(editor.BitBtn4->x(), editor.BitBtn2->x());
    EXPECT_LT(editor.BitBtn2->x(), editor.BitBtn1->x());
    EXPECT_LT(editor.BitBtn1->x(), editor.BitBtn3->x());
    // The row of buttons lies wholly below the bottom edge of the last field.
    EXPECT_GT(editor.BitBtn4->y(), editor.e5->geometry().bottom());

    // This is the expected Tab order: the list, the five fields, then the buttons from left to
    // right.
    const QWidget* order[] = {editor.Menu, editor.e1,      editor.e2,      editor.e3,      editor.e4,
                              editor.e5,   editor.BitBtn4, editor.BitBtn2, editor.BitBtn1, editor.BitBtn3};
    // The next widget that Tab moves to.
    const auto next = [](const QWidget* w) {
        // The focus chain is circular, so the loop ends at the next widget that accepts Tab.
        QWidget* n = w->nextInFocusChain();
        // Widgets without Tab focus, such as the labels, are skipped, just as the Tab key skips
        // them.
        while (!(n->focusPolicy() & Qt::TabFocus))
            n = n->nextInFocusChain();
        return n;
    };
    // The loop starts at 1 so that each neighbouring pair in the order is compared.
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_EQ(next(order[i - 1]), order[i]) << i;
}

} // namespace
} // namespace editortest
