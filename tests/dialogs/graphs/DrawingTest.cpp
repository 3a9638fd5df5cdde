// Tick labels, the curve, the zero and low-precision messages, the range fields and the keys.
#include "GraphsFixture.h"
#include "support/Widgets.h"

#include <QTest>

namespace {

using graphstest::GraphsTest;
using graphstest::Strings;
using testsupport::Choose;

// The curve colour and the plot area's background, compared pixel for pixel.
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);

TEST_F(GraphsTest, RangeOnXLabelsBothAxesAndDrawsCornerToCorner)
{
    Open();
    // The range 50–300 is split into ten steps of 25, giving eleven X labels.
    EXPECT_EQ(Texts(form->XTicks()),
              Strings({"50", "75", "100", "125", "150", "175", "200", "225", "250", "275", "300"}));
    const auto y = Texts(form->YTicks());
    EXPECT_EQ(y.front(), QStringLiteral("2,32"));
    EXPECT_EQ(y[1], QStringLiteral("2,13"));
    EXPECT_EQ(y.back(), QStringLiteral("0,39"));
    // The tooltips hold the top Y label and the last X label.
    EXPECT_EQ(form->Label3->toolTip(), QStringLiteral("2,32"));
    EXPECT_EQ(form->Label24->toolTip(), QStringLiteral("300"));
    // The curve starts at the plot area's top-left corner and ends on the X axis at its right.
    EXPECT_EQ(Pixel(50, 20), kRed);
    bool endsOnAxis = false;
    // The curve's end is accepted on rows 228 to 230, allowing for how the line is drawn near the
    // axis at row 230.
    for (int row = 228; row <= 230; ++row)
        endsOnAxis = endsOnAxis || Pixel(409, row) == kRed;
    EXPECT_TRUE(endsOnAxis);
    EXPECT_EQ(Pixel(0, 0), QColor(Qt::black)); // the image's edge
    EXPECT_EQ(Pixel(5, 5), QColor(Qt::white));
    EXPECT_EQ(Pixel(400, 30), kSilver);            // above the curve, inside the plot area
    EXPECT_EQ(Pixel(200, 230), QColor(Qt::black)); // the X axis
    EXPECT_EQ(Pixel(86, 234), QColor(Qt::black));  // a tick
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GraphsTest, RangeOnYPrintsTheTypedEndsAndInvertsForX)
{
    Open();
    form->Checkbox2->setChecked(true);
    form->Edit1->setText(QStringLiteral("1"));
    form->Edit2->setText(QStringLiteral("5"));
    form->SpinEdit1->setValue(1);
    form->SpinEdit2->setValue(0);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const auto y = Texts(form->YTicks()); // top to bottom
    // The range 1–5 in ten steps of 0,4 is rounded to 0 decimals. For example, 1,4 gives 1, 1,8
    // gives 2 and 4,6 gives 5, which yields the repeated labels.
    EXPECT_EQ(std::vector<QString>(y.rbegin(), y.rend()),
              Strings({"1", "1", "2", "2", "3", "3", "3", "4", "4", "5", "5"}));
    const auto x = Texts(form->XTicks()); // left to right
    EXPECT_EQ(std::vector<QString>(x.rbegin(), x.rend()),
              Strings({"115,8", "106,5", "97,3", "88", "78,8", "69,5", "60,2", "51", "41,7", "32,5", "23,2"}));

    // The end is printed from its parsed value, so "1,50" shows as 1,5.
    form->Edit2->setText(QStringLiteral("1,50"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(form->Label3->text(), QStringLiteral("1,5"));
}

TEST_F(GraphsTest, RedrawExchangesAReversedRange)
{
    Open();
    // With the start above the end, the redraw swaps the two fields and rewrites Label14, the
    // first X label, to 50, replacing the "x" marker.
    form->Edit1->setText(QStringLiteral("300"));
    form->Edit2->setText(QStringLiteral("50"));
    form->Label14->setText(QStringLiteral("x"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("50"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("300"));
    EXPECT_EQ(form->Label14->text(), QStringLiteral("50"));
    EXPECT_EQ(form->Label24->text(), QStringLiteral("300"));
}

TEST_F(GraphsTest, ZeroFieldShowsTheMessageAndDrawsNothing)
{
    Open();
    const QImage before = form->Image1->Picture();
    // A start of exactly "0" stops before drawing. Label14 keeps its marker and the image stays as
    // it was.
    form->Edit1->setText(QStringLiteral("0"));
    form->Edit2->setText(QStringLiteral("100"));
    form->Label14->setText(QStringLiteral("x"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(PlainMessages(), std::vector<QString>{graphstest::kZeroField});
    EXPECT_EQ(form->Label14->text(), QStringLiteral("x"));
    EXPECT_EQ(form->Image1->Picture(), before);
}

TEST_F(GraphsTest, ZeroChecksAreExactTexts)
{
    struct Case {
        const char* what;
        int graph;
        const char* start;
        const char* end;
        const char* parameter;
        bool zeroMessage;
    };
    // Zero is detected by comparing the text with "0" exactly, after a reversed range has been
    // swapped. The parameter is checked only where it is enabled, as in graph 2.
    const std::vector<Case> cases = {
        {"end 0 (exchanged to the start)", 0, "50", "0", "0", true},
        {"0,0 is not zero text", 0, "0,0", "100", "0", false},
        {"00 is not zero text", 0, "00", "100", "0", false},
        {"graph 0 ignores its disabled parameter", 0, "50", "300", "0", false},
        {"an enabled parameter 0", 2, "4", "15", "0", true},
        {"an enabled parameter 0,0", 2, "4", "15", "0,0", false},
    };
    Open();
    for (const Case& c : cases) {
        Choose(form->ComboBox1, c.graph);
        // The messages are cleared for each case, so front() is the first message of that case.
        messages.Clear();
        form->Edit1->setText(QString::fromUtf8(c.start));
        form->Edit2->setText(QString::fromUtf8(c.end));
        form->Edit3->setText(QString::fromUtf8(c.parameter));
        form->Button1->click();
        const auto plain = PlainMessages();
        EXPECT_EQ(!plain.empty() && plain.front() == graphstest::kZeroField, c.zeroMessage) << c.what;
    }
}

TEST_F(GraphsTest, StartThatRoundsToZeroEndsWithTheLowPrecisionBox)
{
    Open();
    const auto yBefore = Texts(form->YTicks());
    // The text 0,001 is not "0", so the zero check passes. The value still rounds to 0, which sets
    // Label14 to 0 and ends with an OK-only information box while the Y labels stay unchanged.
    form->Edit1->setText(QStringLiteral("0,001"));
    form->Edit2->setText(QStringLiteral("300"));
    form->Button1->click();
    EXPECT_EQ(form->Label14->text(), QStringLiteral("0"));
    EXPECT_EQ(Texts(form->YTicks()), yBefore);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, graphstest::kLowPrecision);
    EXPECT_EQ(messages.shown[0].kind, platform::MsgKind::Information);
    EXPECT_EQ(messages.shown[0].buttons, platform::mbOK);
    EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_F(GraphsTest, EqualXEndsReachTheErrorBoxNotTheInformationBox)
{
    Open();
    form->Edit1->setText(QStringLiteral("1"));
    form->Edit2->setText(QStringLiteral("1,4"));
    form->Button1->click();
    // The ends 1 and 1,4 print alike, as the equal first and last X labels show. The result is a
    // single error box and no information box.
    EXPECT_EQ(form->Label14->text(), form->Label24->text());
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(GraphsTest, UnparsableRangeFieldReachesTheErrorBoxBeforeAnythingChanges)
{
    for (const char* field : {"start", "end"}) {
        // Each field gets a fresh Open. The text "12a" fails to parse before any label or pixel
        // changes.
        Open();
        const auto xBefore = Texts(form->XTicks());
        const QImage before = form->Image1->Picture();
        messages.Clear();
        (std::string(field) == "start" ? form->Edit1 : form->Edit2)->setText(QStringLiteral("12a"));
        form->Button1->click();
        EXPECT_EQ(ErrorBoxes(), 1) << field;
        EXPECT_EQ(messages.shown.size(), 1u) << field;
        EXPECT_EQ(Texts(form->XTicks()), xBefore) << field;
        EXPECT_EQ(form->Image1->Picture(), before) << field;
    }
}

TEST_F(GraphsTest, AnUnparsableParameterReachesTheErrorBoxFromTheCurve)
{
    Open();
    Choose(form->ComboBox1, 2);
    messages.Clear();
    // The parameter text is parsed only when the curve is computed, so the error box comes from
    // drawing the curve.
    form->Edit3->setText(QStringLiteral("x"));
    form->Button1->click();
    EXPECT_EQ(ErrorBoxes(), 1);
}

TEST_F(GraphsTest, KeysThatDoNotPassRedraw)
{
    Open();
    // A redraw exchanges a reversed range: that shows whether the key ran it.
    const auto reversed = [&] {
        form->Edit1->setText(QStringLiteral("300"));
        form->Edit2->setText(QStringLiteral("50"));
    };
    const auto redrawn = [&] { return form->Edit1->text() == QStringLiteral("50"); };

    reversed();
    // A key the range field refuses redraws instead of being typed, and so does Return.
    QTest::keyClick(form->Edit1, Qt::Key_A);
    EXPECT_TRUE(redrawn());
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("50")); // the letter is not typed

    reversed();
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    EXPECT_TRUE(redrawn());

    reversed();
    form->Edit1->setCursorPosition(3);
    // A comma is typed into the field. The text is then reset for the next case.
    QTest::keyClick(form->Edit1, Qt::Key_Comma);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("300,"));
    form->Edit1->setText(QStringLiteral("300"));

    reversed();
    // In SpinEdit1, Return and a letter do not redraw, but minus does. In SpinEdit2, plus redraws.
    QTest::keyClick(form->SpinEdit1, Qt::Key_Return);
    EXPECT_FALSE(redrawn());
    QTest::keyClick(form->SpinEdit1, Qt::Key_A);
    EXPECT_FALSE(redrawn());
    QTest::keyClick(form->SpinEdit1, Qt::Key_Minus);
    EXPECT_TRUE(redrawn());

    reversed();
    QTest::keyClick(form->SpinEdit2, Qt::Key_Plus);
    EXPECT_TRUE(redrawn());
    EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_F(GraphsTest, ShowingAgainRestoresTheDefinition)
{
    Open();
    form->Edit1->setText(QStringLiteral("70"));
    form->SpinEdit2->setValue(5);
    form->Checkbox2->setChecked(true);
    form->Hide();
    Open();
    // Showing again restores the range, the Y decimals (2) and the X axis choice from graph 0's
    // line.
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("50"));
    EXPECT_EQ(form->SpinEdit2->value(), 2);
    EXPECT_TRUE(form->Checkbox1->isChecked());
}

} // namespace
