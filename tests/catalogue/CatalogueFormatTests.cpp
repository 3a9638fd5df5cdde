// The editor's two changes of a catalogue's text: cutting a record and adding one.
#include "catalogue/CatalogueFormat.h"

#include <gtest/gtest.h>

namespace {

using catalogue::CatalogueKind;

struct CutCase {
    const char* what;
    CatalogueKind kind;
    std::string before;
    std::string name;
    std::string after;
};

// WithoutRecord looks only at the text before the first CR or LF, and the result is that first
// line alone, so any later lines are dropped even when nothing is cut. It takes the first record
// whose name matches exactly, with case. The cut runs from its "#" through the name's "$" and then
// one "$" per field of the kind, or to the line's end if fewer "$" follow.
TEST(CatalogueRecordText, CutsTheFirstRecordOfTheNameUpToItsLastField)
{
    const CutCase cases[] = {
        {"first of two", CatalogueKind::Telescopes, "#name=A$D=80$F=400$#name=B$D=100$F=1000$", "A",
         "#name=B$D=100$F=1000$"},
        {"last of two", CatalogueKind::Telescopes, "#name=A$D=80$F=400$#name=B$D=100$F=1000$", "B",
         "#name=A$D=80$F=400$"},
        {"a prefix finds only its own record", CatalogueKind::Telescopes, "#name=AB$D=1$F=2$#name=A$D=3$F=4$", "A",
         "#name=AB$D=1$F=2$"},
        {"the first of two records of one name", CatalogueKind::Telescopes, "#name=A$D=1$F=2$#name=A$D=3$F=4$", "A",
         "#name=A$D=3$F=4$"},
        {"the name with its case", CatalogueKind::Telescopes, "#name=a$D=1$F=2$", "A", "#name=a$D=1$F=2$"},
        {"no record of the name: nothing cut", CatalogueKind::Telescopes, "#name=A$D=1$F=2$", "C", "#name=A$D=1$F=2$"},
        {"one field", CatalogueKind::ObjectBrightness, "#name=M$j=1$#name=S$j=2$", "M", "#name=S$j=2$"},
        {"four fields", CatalogueKind::CcdChips, "#name=K$x1=1$y1=2$x2=3$y2=4$#name=L$x1=5$y1=6$x2=7$y2=8$", "K",
         "#name=L$x1=5$y1=6$x2=7$y2=8$"},
        {"fewer ends than fields: to the line's end", CatalogueKind::Telescopes, "#name=B$D=1$F=2$#name=A$D=80", "A",
         "#name=B$D=1$F=2$"},
        {"what stands behind the line break goes", CatalogueKind::Telescopes,
         "#name=A$D=1$F=2$#name=B$D=3$F=4$\r\n#name=Z$D=5$F=6$", "A", "#name=B$D=3$F=4$"},
        {"a record behind the line break is not found", CatalogueKind::Telescopes, "#name=A$D=1$F=2$\n#name=Z$D=5$F=6$",
         "Z", "#name=A$D=1$F=2$"},
        {"an empty file", CatalogueKind::Telescopes, "", "A", ""},
    };
    // The row's label goes into the failure message, so a failing row names itself.
    for (const CutCase& c : cases)
        EXPECT_EQ(catalogue::WithoutRecord(c.before, c.name, c.kind), c.after) << c.what;
}

// WithRecordAdded puts the new record right after the first line's text and before its line break.
// Unlike the cut, it keeps every byte behind the break. An empty text becomes the record alone.
TEST(CatalogueRecordText, AddsARecordAtTheEndOfTheFirstLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "#name=N$D=1$F=2$"},
        {"#name=A$D=80$F=400$", "#name=A$D=80$F=400$#name=N$D=1$F=2$"},
        // Behind a line break the record would be seen by no reader.
        {"#name=A$D=80$F=400$\n", "#name=A$D=80$F=400$#name=N$D=1$F=2$\n"},
        {"#name=A$D=80$F=400$\r\n#name=Z$D=5$F=6$", "#name=A$D=80$F=400$#name=N$D=1$F=2$\r\n#name=Z$D=5$F=6$"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(catalogue::WithRecordAdded(before, "#name=N$D=1$F=2$"), after) << before;
}

} // namespace
