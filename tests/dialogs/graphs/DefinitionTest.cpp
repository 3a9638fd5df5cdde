// data/grafy.dat: the line of a graph, its twelve fields, the refusals; the shipped file.
#include "GraphsFixture.h"

#include "support/Cp1250.h"
#include "support/Widgets.h"

namespace {

using morvane::ParseGraphDefinition;

// A full line for graph 0: the index, then twelve fields, each ending in '#'. The refusal cases
// reuse it as their valid line.
const std::string kLine0 = "0#Průměr#Rozlišení#50#300#D#R#0#2#1#0#Žádný#0#";

TEST(GraphDefinition, FieldsOfTheWantedLine)
{
    // The text is converted to the file's single-byte encoding. The parser then reads index 1 and
    // index 0 from the same two CRLF-separated lines.
    const std::string bytes =
        testsupport::Cp1250(QString::fromStdString(kLine0 + "\r\n1#Ohnisko#Pole#400#2000#F#P#0#2#2#1#Okulár:#25#\r\n"));
    const auto graph = ParseGraphDefinition(bytes, 1);
    ASSERT_TRUE(graph);
    // The checks confirm this field order: 1 and 2 are the quantities, 3 and 4 the range, 9 the
    // range axis, and 11 and 12 the parameter name and value.
    EXPECT_EQ(graph->xQuantity, QStringLiteral("Ohnisko"));
    EXPECT_EQ(graph->yQuantity, QStringLiteral("Pole"));
    EXPECT_EQ(graph->rangeStart, QStringLiteral("400"));
    EXPECT_EQ(graph->rangeEnd, QStringLiteral("2000"));
    EXPECT_EQ(graph->rangeAxis, QStringLiteral("2"));
    EXPECT_EQ(graph->parameterName, QStringLiteral("Okulár:"));
    EXPECT_EQ(graph->parameterValue, QStringLiteral("25"));
    const auto first = ParseGraphDefinition(bytes, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->xQuantity, QStringLiteral("Průměr"));
}

TEST(GraphDefinition, FirstCharacterOfAFieldBelongsToIt)
{
    // The character after the index ('x' here) is skipped without a check. Each field takes its
    // first character before it looks for the closing '#'. So the fields read "#", "A", "3" to
    // "11", and the final "##" makes a twelfth field, "#".
    const auto graph = ParseGraphDefinition("0x##A#3#4#5#6#7#8#9#10#11###", 0);
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->xQuantity, QStringLiteral("#"));
    EXPECT_EQ(graph->yQuantity, QStringLiteral("A"));
    EXPECT_EQ(graph->parameterValue, QStringLiteral("#"));
}

TEST(GraphDefinition, Refusals)
{
    struct Case {
        const char* what;
        std::string bytes;
        int index;
    };
    // Reading stops at an empty line, so a wanted line after one is never reached. A line counts
    // only if all twelve fields end in '#'.
    const std::vector<Case> cases = {
        {"empty file", "", 0},
        {"no line of the index", kLine0 + "\r\n", 2},
        {"empty line before the wanted one", "\r\n" + kLine0, 0},
        {"empty line between", "2#a#b#c#d#e#f#0#0#1#0#x#0#\r\n\r\n" + kLine0, 0},
        {"eleven fields", "0#a#b#c#d#e#f#0#0#1#0#x#", 0},
        {"last field without its #", "0#a#b#c#d#e#f#0#0#1#0#x#0", 0},
        {"index alone", "0", 0},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ParseGraphDefinition(c.bytes, c.index)) << c.what;
}

TEST(GraphDefinition, LineEndsOfEachKind)
{
    for (const char* end : {"\r\n", "\n", "\r"}) {
        // Index 0 sits on the second line, so lines are matched by their index rather than their
        // position. CRLF, LF and CR each end a line.
        const std::string bytes = "2#a#b#c#d#e#f#0#0#1#0#x#0#" + std::string(end) + "0#a#b#3#4#e#f#0#0#1#0#x#0#";
        const auto graph = ParseGraphDefinition(bytes, 0);
        ASSERT_TRUE(graph) << "line end " << int(end[0]);
        EXPECT_EQ(graph->rangeStart, QStringLiteral("3"));
    }
}

TEST(GraphDefinition, ShippedFileHoldsThreeGraphsInWindows1250WithCrLf)
{
    const std::string bytes = graphstest::ShippedGraphs();
    ASSERT_FALSE(bytes.empty());
    // Three lines, each ended by CRLF: three '\r' and three '\n' in all, with the last two bytes
    // being CRLF.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 3);
    // "á" is one byte in Windows-1250; no UTF-8 sequence in the file.
    EXPECT_NE(bytes.find('\xe1'), std::string::npos);
    EXPECT_EQ(bytes.find("\xc3"), std::string::npos);
    for (int index = 0; index < 3; ++index) {
        const auto graph = ParseGraphDefinition(bytes, index);
        ASSERT_TRUE(graph) << index;
        EXPECT_FALSE(graph->xCaption.isEmpty());
        bool ok = false;
        graph->xDecimals.toInt(&ok);
        EXPECT_TRUE(ok) << index;
        graph->yDecimals.toInt(&ok);
        EXPECT_TRUE(ok) << index;
        // Only graph 0 has parameter flag "0"; graphs 1 and 2 have another value.
        EXPECT_EQ(graph->parameterFlag == QStringLiteral("0"), index == 0) << index;
    }
}

// ---- Reading it in the window ----

using graphstest::GraphsTest;

TEST_F(GraphsTest, ShowingLoadsGraphZero)
{
    Open();
    // Opening selects graph 0. Because its parameter flag is "0", Edit3 stays disabled at x 292
    // and Label31 shows the parameter name.
    EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->Label2->text(), form->ComboBox1->itemText(0));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("50"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("300"));
    EXPECT_TRUE(form->Checkbox1->isChecked());
    EXPECT_TRUE(form->Checkbox1->text().startsWith(QStringLiteral("X: ")));
    EXPECT_TRUE(form->Checkbox2->text().startsWith(QStringLiteral("Y: ")));
    // Label29 and Label30 repeat Label28 and Label27 with a colon appended.
    EXPECT_EQ(form->Label29->text(), form->Label28->text() + QStringLiteral(":"));
    EXPECT_EQ(form->Label30->text(), form->Label27->text() + QStringLiteral(":"));
    EXPECT_FALSE(form->Edit3->isEnabled());
    EXPECT_EQ(form->Label31->text(), QStringLiteral("Žádný"));
    EXPECT_EQ(form->Edit3->x(), 292);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GraphsTest, ChoosingAGraphWithAParameterPlacesItsField)
{
    Open();
    testsupport::Choose(form->ComboBox1, 1);
    EXPECT_TRUE(form->Edit3->isEnabled());
    EXPECT_TRUE(form->Label31->isEnabled());
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("25"));
    // The parameter field sits 4 pixels to the right of its label's right edge, so a longer name
    // pushes it further right.
    EXPECT_EQ(form->Edit3->x(), form->Label31->x() + form->Label31->width() + 4);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GraphsTest, MissingFileLeavesTheInitialTexts)
{
    // Without the file, a single plain message appears. The labels keep their initial texts and no
    // picture is drawn.
    folder.Remove("data/grafy.dat");
    Open();
    EXPECT_EQ(PlainMessages(), std::vector<QString>{graphstest::kFileError});
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Závislost"));
    EXPECT_EQ(form->Label28->text(), QStringLiteral("Popis"));
    EXPECT_EQ(form->Label14->text(), QStringLiteral("0"));
    EXPECT_TRUE(form->Image1->Picture().isNull());
}

TEST_F(GraphsTest, LineAfterAnEmptyLineIsNeverReached)
{
    folder.WriteBytes("data/grafy.dat", "\r\n" + graphstest::ShippedGraphs());
    Open();
    EXPECT_EQ(PlainMessages(), std::vector<QString>{graphstest::kFileError});
}

TEST_F(GraphsTest, DecimalsThatAreNoIntegerEndWithTheErrorBox)
{
    // The X decimals (1) parse, but the Y decimals "dva" do not. Everything up to the X decimals
    // is applied before the error box.
    folder.WriteBytes("data/grafy.dat", "0#A#B#50#300#XC#YC#1#dva#1#0#x#0#\r\n");
    Open();
    EXPECT_EQ(ErrorBoxes(), 1);
    // Steps up to the X decimals are applied; no tick label changes, nothing is drawn.
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("50"));
    EXPECT_EQ(form->Label28->text(), QStringLiteral("XC"));
    EXPECT_EQ(form->SpinEdit1->value(), 1);
    EXPECT_EQ(form->Label14->text(), QStringLiteral("0"));
    EXPECT_TRUE(form->Image1->Picture().isNull());
}

TEST_F(GraphsTest, DecimalsBeyondNineStayWithinTheSpinEdit)
{
    // X decimals of 25 are clamped to 9 and Y decimals of -3 to 0. The multipliers become 10^9 and
    // 10^0.
    folder.WriteBytes("data/grafy.dat", "0#A#B#50#300#XC#YC#25#-3#1#0#x#0#\r\n");
    Open();
    EXPECT_EQ(form->SpinEdit1->value(), 9);
    EXPECT_EQ(form->SpinEdit2->value(), 0);
    EXPECT_EQ(form->XMultiplier(), 1000000000);
    EXPECT_EQ(form->YMultiplier(), 1);
    EXPECT_EQ(ErrorBoxes(), 0);
}

} // namespace
