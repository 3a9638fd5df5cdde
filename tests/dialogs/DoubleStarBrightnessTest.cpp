// The double-star magnification and relative brightness windows.
#include "DialogsFixture.h"
#include "support/Widgets.h"

namespace dialogstest {
namespace {

using morvane::Form14;
using morvane::Form5;

// Both fixtures use the object-size files; these two windows read no catalogue.
class DoubleStarTest : public ObjectSizesTest {};
class BrightnessTest : public ObjectSizesTest {};

TEST_F(DoubleStarTest, SmallestMagnification)
{
    struct Case {
        const char* separation;
        const char* difference;
        const char* result;
    };
    const Case cases[] = {
        {"2", "1", "Minimální zvětšení: 208x"},   {"0,5", "0", "Minimální zvětšení: 640x"},
        {"3", "2,5", "Minimální zvětšení: 187x"}, // 186,67
        {"0", "0", "Minimální zvětšení:"},        // no separation: division by zero
        {"", "1", "Minimální zvětšení:"},         {"2", "", "Minimální zvětšení:"},
        {"1e-300", "1", "Minimální zvětšení:"}, // too large to round
    };
    Open(Form5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.separation) + " / " + c.difference);
        // Edit1 passes through 9 first, so its last write is a change even when two cases share a
        // separation, and the result is computed with both values in place.
        Set({{Form5->Edit1, "9"}, {Form5->Edit2, c.difference}, {Form5->Edit1, c.separation}});
        // A bare label means the input was refused and no number was written.
        EXPECT_EQ(Form5->Label2->text(), QString::fromUtf8(c.result));
    }
    // No input here, not even division by zero or an unroundable result, opens a box.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DoubleStarTest, OpeningComputesNothingAndAReopeningShowsTheLastResult)
{
    Open(Form5);
    // The edits start at 0 and the label bare: opening computes nothing.
    EXPECT_EQ(Form5->Edit1->text(), "0");
    EXPECT_EQ(Form5->Edit2->text(), "0");
    EXPECT_EQ(Form5->Label2->text(), "Minimální zvětšení:");
    // Opening puts the focus on the separation edit.
    EXPECT_EQ(Form5->focusWidget(), Form5->Edit1);
    Set({{Form5->Edit1, "2"}, {Form5->Edit2, "1"}});
    // Closing keeps the window, its edits and its label, so the next Open finds them unchanged.
    CloseWithButton(Form5->BitBtn1);
    Open(Form5);
    // The label still holds the result computed before closing; nothing is recomputed on opening.
    EXPECT_EQ(Form5->Label2->text(), "Minimální zvětšení: 208x");
}

TEST_F(BrightnessTest, RelativeBrightness)
{
    struct Case {
        const char* magnitude;
        const char* result;
    };
    const Case cases[] = {
        {"9,5", "Jasnost: 1"},
        {"12", "Jasnost: 0,1"},
        {"5", "Jasnost: 63,096"},
        {"0", "Jasnost: 6309,573"},
        {"-1", "Jasnost: 15848,932"},
        {"20", "Jasnost: 0"},       // no zero rule here
        {",", "Jasnost: 6309,573"}, // a lone comma reads 0
        {"-", "Jasnost:"},
        {"", "Jasnost:"},
        {"-31", "Jasnost:"}, // the thousandfold value is beyond 64 bits
    };
    Open(Form14);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magnitude);
        // Edit1 passes through 7, so setting a magnitude equal to the previous case's is still a
        // change and recomputes.
        Set({{Form14->Edit1, "7"}, {Form14->Edit1, c.magnitude}});
        EXPECT_EQ(Form14->Label3->text(), QString::fromUtf8(c.result));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BrightnessTest, OpeningComputesNothingAndAReopeningShowsTheLastResult)
{
    Open(Form14);
    EXPECT_EQ(Form14->Edit1->text(), "0");
    EXPECT_EQ(Form14->Label3->text(), "Jasnost:");
    Set({{Form14->Edit1, "5"}});
    CloseWithButton(Form14->BitBtn1);
    Open(Form14);
    // The result of 5 from before the close is still shown.
    EXPECT_EQ(Form14->Label3->text(), "Jasnost: 63,096");
}

TEST_F(BrightnessTest, CaptionAndNoteHoldTheirTextsExactly)
{
    // Label1's buddy is Edit1, so the label's mnemonic moves the focus to that edit.
    EXPECT_EQ(Form14->Label1->text(), "Magnituda objektu na čtvereční sekundu (m / \"^2):");
    EXPECT_EQ(Form14->Label1->buddy(), Form14->Edit1);
    // The note's spaces around the line breaks are compared as well, including the doubled space
    // before one break.
    EXPECT_EQ(Form14->Memo1->text(), "Magnituda na čtvereční sekundu je standardní fotometrickou \n"
                                     " veličinou. Udává, jakou magnitudu by objekt měl při rozměrech  \n"
                                     "1\" x 1\". Její hodnoty pro některé objekty můžete najít například v \n"
                                     "Sky Catalogue 2000.0, Volume 2 nebo Astrophotography for the \n"
                                     "Amateur, appendix A.");
    EXPECT_EQ(Form5->Label1->text(), "Vzdálenost složek dvojhvězdy (''):");
    EXPECT_EQ(Form5->Label3->text(), "Rozdíl jasností složek dvojhvězdy (m):");
    EXPECT_EQ(Form5->Label1->buddy(), Form5->Edit1);
    EXPECT_EQ(Form5->Label3->buddy(), Form5->Edit2);
}

} // namespace
} // namespace dialogstest
