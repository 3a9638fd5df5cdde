// data/pics.dat at the level of its bytes: which lines are entries, where the list ends, and
// how an entry line splits into its fields.
#include "viewer/PictureList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using viewer::SplitEntry;
using viewer::SplitPictureList;

// One table row: the raw file text, the entry lines expected in their order, and whether the lone
// ";" line that ends the list was found.
struct ListCase {
    const char* name;
    std::string text;
    std::vector<std::string> entries;
    bool complete;
};

TEST(PictureList, EntryLinesUpToTheEndMarker)
{
    const ListCase cases[] = {
        {"three entries",
         "A$a.jpg$7200\r\nB$b.jpg$3600\r\nC$c.bmp$1800\r\n;",
         {"A$a.jpg$7200", "B$b.jpg$3600", "C$c.bmp$1800"},
         true},
        {"marker with a line end", "A$a.jpg$1\r\n;\r\n", {"A$a.jpg$1"}, true},
        {"lone line feeds", "A$a$1\nB$b$2\n;", {"A$a$1", "B$b$2"}, true},
        {"empty line and a line without $ are no entries",
         "A$a$1\r\n\r\nkomentář\r\nB$b$2\r\n;",
         {"A$a$1", "B$b$2"},
         true},
        {"lines after the marker are not read", "A$a$1\r\n;\r\nB$b$2\r\n", {"A$a$1"}, true},
        {"no marker", "A$a$1\r\nB$b$2", {"A$a$1", "B$b$2"}, false},
        {"empty file", "", {}, false},
        {"a marker with a blank is no marker", "A$a$1\r\n; \r\n", {"A$a$1"}, false},
        {"a line with one or three $ is still counted", "A$a\r\nB$b$2$x\r\n;", {"A$a", "B$b$2$x"}, true},
        {"marker alone", ";", {}, true},
    };
    for (const ListCase& c : cases) {
        // Names the failing case in the output, since all cases run inside one test.
        SCOPED_TRACE(c.name);
        const viewer::PictureList list = SplitPictureList(c.text);
        // The entries are turned into std::string so they compare with the expected vector of
        // strings.
        EXPECT_EQ(std::vector<std::string>(list.entries.begin(), list.entries.end()), c.entries);
        EXPECT_EQ(list.complete, c.complete);
    }
}

TEST(PictureList, CaptionIsTheTextBeforeTheFirstDollar)
{
    // The caption is everything before the first "$", so a leading "$" gives an empty caption and
    // any later fields are ignored.
    EXPECT_EQ(viewer::EntryCaption("Galaxie M 31$m31.jpg$14400"), "Galaxie M 31");
    EXPECT_EQ(viewer::EntryCaption("$m31.jpg$14400"), "");
    EXPECT_EQ(viewer::EntryCaption("A$b$c$d"), "A");
}

TEST(PictureList, EntryFields)
{
    // Non-ASCII text and a blank inside the file name stay whole; a line splits only at "$".
    const auto entry = SplitEntry("Měsíc v úplňku$data x.jpg$3600");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->caption, "Měsíc v úplňku");
    EXPECT_EQ(entry->fileName, "data x.jpg");
    EXPECT_EQ(entry->width, "3600");

    // A third "$" stays in the width, which then is no whole number.
    const auto extra = SplitEntry("A$a.jpg$7200$x");
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->width, "7200$x");

    // Fewer than two "$" gives no entry at all, while "$$" gives three empty fields.
    EXPECT_FALSE(SplitEntry("A$a.jpg"));
    EXPECT_FALSE(SplitEntry("bez dolaru"));
    const auto empty = SplitEntry("$$");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->width, "");
}

} // namespace
