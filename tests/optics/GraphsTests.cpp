// The graphs dialog's labels, curve rows and pointer read-out.
#include "optics/Graphs.h"
#include "optics/Numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace optics;

// The ticks of both axes as the labels show them, "-" for a missing one.
std::vector<std::string> Shown(const std::array<std::optional<double>, 11>& axis)
{
    std::vector<std::string> shown;
    for (const std::optional<double>& tick : axis)
        shown.push_back(tick ? FormatNumber(*tick) : "-");
    return shown;
}

TEST(Graphs, ResolvingPowerWithTheRangeOnX)
{
    // 50 to 300 on X with 0 decimals, Y with 2.
    const GraphTicks ticks = GraphTickValues(GraphKind::ResolvingPower, true, u"50", u"300", std::nullopt,
                                             GraphMultiplier(0), GraphMultiplier(2));
    EXPECT_EQ(Shown(ticks.x),
              (std::vector<std::string>{"50", "75", "100", "125", "150", "175", "200", "225", "250", "275", "300"}));
    // Y from round(115,8·100 / 50) / 100 = 2,32 at the top to round(115,8·100 / 300) / 100 = 0,39
    // at the bottom; tick k is round(232 − 19,3·k) / 100 (k = 5 falls on the tie 135,5).
    const std::vector<std::string> y = Shown(ticks.y);
    const std::pair<int, const char*> expected[] = {{0, "2,32"}, {1, "2,13"}, {2, "1,93"}, {3, "1,74"}, {4, "1,55"},
                                                    {6, "1,16"}, {7, "0,97"}, {8, "0,78"}, {9, "0,58"}, {10, "0,39"}};
    for (const auto& [k, text] : expected)
        EXPECT_EQ(y[k], text) << "tick " << k;
}

TEST(Graphs, ResolvingPowerWithTheRangeOnY)
{
    // 1 to 5 on Y with 0 decimals, X with 1: Y bottom to top, X right to left.
    const GraphTicks ticks = GraphTickValues(GraphKind::ResolvingPower, false, u"1", u"5", std::nullopt,
                                             GraphMultiplier(1), GraphMultiplier(0));
    const std::vector<std::string> y = Shown(ticks.y); // top to bottom
    EXPECT_EQ(std::vector<std::string>(y.rbegin(), y.rend()),
              (std::vector<std::string>{"1", "1", "2", "2", "3", "3", "3", "4", "4", "5", "5"}));
    const std::vector<std::string> x = Shown(ticks.x); // left to right
    EXPECT_EQ(std::vector<std::string>(x.rbegin(), x.rend()),
              (std::vector<std::string>{"115,8", "106,5", "97,3", "88", "78,8", "69,5", "60,2", "51", "41,7", "32,5",
                                        "23,2"}));
}

TEST(Graphs, ParameterGraphs)
{
    EXPECT_EQ(GraphValue(GraphKind::FieldOfView, 1000, 25), 1.25);
    EXPECT_EQ(GraphValue(GraphKind::ExitPupil, 5, 25), 5.0);
    EXPECT_EQ(FormatNumber(GraphValueRounded(GraphKind::FieldOfView, 1000, 25, 100)), "1,25");
    EXPECT_EQ(FormatNumber(GraphInverseRounded(GraphKind::ExitPupil, 4, 25, 10)),
              "6,2"); // 25·10 / 4 = 62.5: to the even 62
    EXPECT_THROW(GraphValue(GraphKind::ExitPupil, 0, 25), ZeroDivideError);
    EXPECT_THROW(GraphValue(GraphKind::ExitPupil, 0, 0), InvalidOpError);
    EXPECT_THROW(GraphInverseRounded(GraphKind::ResolvingPower, 0, 0, 10), ZeroDivideError);
}

// The dialog's plot area: columns 50 to 410, rows 20 to 230.
constexpr GraphPlotBox kBox{50, 20, 410, 230};

TEST(Graphs, CurveAndReadout)
{
    // X ends 50 and 300, Y with 2 decimals.
    const double a = 50;
    const double b = 300;
    const double ya = GraphValue(GraphKind::ResolvingPower, a, 0);
    const double yb = GraphValue(GraphKind::ResolvingPower, b, 0);
    const double sy = GraphStepY(kBox, ya, yb);
    EXPECT_EQ(GraphRow(kBox, ya, yb, sy), 20);
    EXPECT_EQ(GraphRow(kBox, yb, yb, sy), 230);
    const double sx = GraphStepX(kBox, a, b);
    EXPECT_EQ(GraphPointX(360, sx, a), 300.0);

    struct Case {
        int px;
        const char* x;
        const char* y;
        std::int64_t row;
    };
    const Case cases[] = {
        {230, "175", "0,66", 200},
        {140, "112", "1,03", 160}, // 62.5 goes to 62, the curve is read at 112.5
        {50, "50", "2,32", 20},
        {410, "300", "0,39", 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.px);
        EXPECT_EQ(FormatNumber(GraphReadoutX(kBox, a, b, c.px, GraphMultiplier(0))), c.x);
        const double yc = GraphValue(GraphKind::ResolvingPower, GraphPointerX(kBox, a, b, c.px), 0);
        EXPECT_EQ(FormatNumber(RoundToDecimals(yc, 2)), c.y);
        EXPECT_EQ(GraphRow(kBox, yc, yb, sy), c.row);
    }
    EXPECT_THROW(GraphRow(kBox, 1, 1, GraphStepY(kBox, 2, 2)), InvalidOpError); // both ends equal: 0/0
    EXPECT_THROW(GraphRow(kBox, 2, 1, GraphStepY(kBox, 1, 1)), ZeroDivideError);
}

TEST(Graphs, TicksCutTheAxesOfTheBoxIntoTenSteps)
{
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(kBox.TickColumn(k), 50 + 36 * k);
        EXPECT_EQ(kBox.TickRow(k), 20 + 21 * k);
    }
    EXPECT_TRUE(kBox.Contains(50, 20));
    EXPECT_TRUE(kBox.Contains(410, 230));
    EXPECT_FALSE(kBox.Contains(49, 100));
    EXPECT_FALSE(kBox.Contains(200, 231));
}

TEST(Graphs, CurveAndReadoutFillAnyBox)
{
    // X ends 50 and 300 over 100 columns and 50 rows: 2,5 a column. In the middle column the
    // curve is read at 175, where 115,8 / 175 lies 7,14 rows of (2,316 − 0,386) / 50 above the
    // X end's value.
    const double a = 50;
    const double b = 300;
    const double ya = GraphValue(GraphKind::ResolvingPower, a, 0);
    const double yb = GraphValue(GraphKind::ResolvingPower, b, 0);
    for (const GraphPlotBox box : {GraphPlotBox{0, 0, 100, 50}, GraphPlotBox{10, 5, 110, 55}}) {
        SCOPED_TRACE(box.left);
        const double sy = GraphStepY(box, ya, yb);
        EXPECT_EQ(GraphRow(box, ya, yb, sy), box.top);
        EXPECT_EQ(GraphRow(box, yb, yb, sy), box.bottom);
        EXPECT_EQ(GraphPointX(100, GraphStepX(box, a, b), a), 300.0);
        const int middle = box.left + 50;
        EXPECT_EQ(FormatNumber(GraphReadoutX(box, a, b, middle, GraphMultiplier(0))), "175");
        EXPECT_EQ(GraphPointerX(box, a, b, middle), 175.0);
        const double yc = GraphValue(GraphKind::ResolvingPower, GraphPointerX(box, a, b, middle), 0);
        EXPECT_EQ(GraphRow(box, yc, yb, sy), box.bottom - 7);
    }
}

struct TickCase {
    const char* name;
    GraphKind graph;
    bool rangeOnX;
    std::u16string start, end;
    std::optional<std::u16string> parameter;
    int dX, dY;
    std::vector<std::string> x, y;
};

TEST(Graphs, TickValuesOfBothAxesAndWhereAFailureEndsThem)
{
    const std::vector<std::string> none(11, "-");
    // Worked by hand: X from 100 to 200 in steps of 10; Y ends round(115,8·100 / x) / 100, so
    // 1,16 and 0,58, and Y tick k is round((1,16 − 0,058·k)·100) / 100.
    const std::vector<std::string> x100 = {"100", "110", "120", "130", "140", "150", "160", "170", "180", "190", "200"};
    const std::vector<std::string> y100 = {"1,16", "1,1",  "1,04", "0,99", "0,93", "0,87",
                                           "0,81", "0,75", "0,7",  "0,64", "0,58"};
    // Y from 1 at the bottom to 5 at the top, whole; X ends round(115,8 / y·10) / 10, so 115,8
    // at the right and 23,2 at the left.
    const std::vector<std::string> xOfY = {"23,2", "32,5", "41,7", "51",    "60,2", "69,5",
                                           "78,8", "88",   "97,3", "106,5", "115,8"};
    const std::vector<std::string> yOnY = {"5", "5", "4", "4", "3", "3", "3", "2", "2", "1", "1"};
    // clang-format off
    const std::vector<TickCase> cases = {
        {"range on X", GraphKind::ResolvingPower, true, u"100", u"200", std::nullopt, 0, 2, x100, y100},
        {"range on X, rounded to its decimals", GraphKind::ResolvingPower, true, u"99,6", u"200,4", std::nullopt, 0, 2, x100, y100},
        {"range on Y", GraphKind::ResolvingPower, false, u"1", u"5", std::nullopt, 1, 0, xOfY, yOnY},
        {"end that does not parse", GraphKind::ResolvingPower, true, u"100", u"2x", std::nullopt, 0, 2,
         {"100", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}, none},
        {"start that does not parse", GraphKind::ResolvingPower, false, u"", u"5", std::nullopt, 0, 0, none, none},
        {"zero X start divides by zero", GraphKind::ResolvingPower, true, u"0", u"10", std::nullopt, 0, 0,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, none},
        {"parameter that does not parse", GraphKind::ExitPupil, true, u"100", u"200", u"a", 0, 2, x100, none},
        {"parameter used", GraphKind::ExitPupil, true, u"1", u"2", u"4", 1, 1,
         {"1", "1,1", "1,2", "1,3", "1,4", "1,5", "1,6", "1,7", "1,8", "1,9", "2"},
         {"4", "3,8", "3,6", "3,4", "3,2", "3", "2,8", "2,6", "2,4", "2,2", "2"}},
    };
    // clang-format on
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::u16string_view> parameter =
            c.parameter ? std::optional<std::u16string_view>(*c.parameter) : std::nullopt;
        const GraphTicks ticks = GraphTickValues(c.graph, c.rangeOnX, c.start, c.end, parameter, GraphMultiplier(c.dX),
                                                 GraphMultiplier(c.dY));
        EXPECT_EQ(Shown(ticks.x), c.x);
        EXPECT_EQ(Shown(ticks.y), c.y);
    }
}

} // namespace
