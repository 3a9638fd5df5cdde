// The camera field of view, the CCD group and the guiding tolerance with its three verdicts.
#include "BasicWindowFixture.h"

#include <QPalette>

#include <vector>

namespace basicwindowtest {
namespace {

class FieldCcdGuidingTest : public GroupsTest {
protected:
    // The verdict colour is the background (Window role) of Potvrzeni's palette.
    QColor VerdictColour() const { return w->Potvrzeni->palette().color(QPalette::Window); }
};

// The olive and lime texts are padded with spaces to 65 characters each (28 + 9 + 28 and 29 + 6 +
// 30).
const QString kOlive = QString(28, u' ') + QStringLiteral("Potvrzení") + QString(28, u' ');
const QString kLime = QString(29, u' ') + QStringLiteral("Vše OK") + QString(30, u' ');
const QString kRed = QStringLiteral("Nárok na přesnost jako v primárním ohnisku dal.!");

// One camera row: s1 and s2 go into FF1 and FF2, f into FfotEdit4, and zorPole is the expected
// text.
struct FieldCase {
    const char* name;
    const char* s1;
    const char* s2;
    const char* f;
    const char* zorPole;
};

TEST_F(FieldCcdGuidingTest, CameraFieldOfView)
{
    // Each side is converted on its own, so FF1 = 0 still gives the second dimension, while one
    // negative or empty input blanks the whole text.
    const std::vector<FieldCase> cases = {
        {"36 x 24 at 50 mm", "36", "24", "50", "Zorné pole: 39° 35' 52'' x 26° 59' 29''"},
        {"f = 0", "36", "24", "0", "Zorné pole:"},
        {"FF1 = 0", "0", "24", "50", "Zorné pole: 0° 0' 0'' x 26° 59' 29''"},
        {"negative side", "36", "-24", "50", "Zorné pole:"},
        {"negative focal length", "36", "24", "-50", "Zorné pole:"},
        {"empty side", "", "24", "50", "Zorné pole:"},
        {"huge side is swallowed", "1E400", "24", "50", "Zorné pole:"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        Set({{w->FF1, c.s1}, {w->FF2, c.s2}, {w->FfotEdit4, c.f}});
        EXPECT_EQ(Text(w->ZorPole), QString::fromUtf8(c.zorPole));
    }
    // The 1E400 row must not raise a box here, unlike the CCD and guiding overflows.
    EXPECT_TRUE(messages.shown.empty());
}

struct CcdCase {
    const char* name;
    const char* sx;
    const char* sy;
    const char* nx;
    const char* ny;
    const char* f;
    const char* scale;
    const char* field;
};

TEST_F(FieldCcdGuidingTest, CcdPixelScaleAndField)
{
    // CCD3 has no key filter, so a letter can reach the pixel count; negative sides are not
    // guarded here and come out as negative angles.
    const std::vector<CcdCase> cases = {
        {"9 x 6 mm, 1000 x 667 px at 500 mm", "9", "6", "1000", "667", "500",
         "Úhlové zvětšení na pixel: 3,71'' x 3,71''", "Zorné pole: 1° 1' 53'' x 0° 41' 15''"},
        {"f = 0", "9", "6", "1000", "667", "0", "Úhlové zvětšení na pixel:", "Zorné pole:"},
        {"0 pixels", "9", "6", "0", "667", "500", "Úhlové zvětšení na pixel:", "Zorné pole:"},
        {"a letter in the pixel count", "9", "6", "1000a", "667", "500", "Úhlové zvětšení na pixel:", "Zorné pole:"},
        {"negative side gives negative results", "-9", "6", "1000", "667", "500",
         "Úhlové zvětšení na pixel: -3,71'' x 3,71''", "Zorné pole: -1° -1' -53'' x 0° 41' 15''"},
    };
    for (const CcdCase& c : cases) {
        SCOPED_TRACE(c.name);
        Set({{w->CCD1, c.sx}, {w->CCD2, c.sy}, {w->CCD3, c.nx}, {w->CCD4, c.ny}, {w->FobjEdit, c.f}});
        EXPECT_EQ(Text(w->UhlZvetseni), QString::fromUtf8(c.scale));
        EXPECT_EQ(Text(w->ZorPole2), QString::fromUtf8(c.field));
    }
    EXPECT_TRUE(messages.shown.empty());
}

// An overflow from a huge pasted value goes to the error box and leaves the labels as they were.
TEST_F(FieldCcdGuidingTest, CcdOverflowReachesTheErrorBox)
{
    Set({{w->CCD1, "9"}, {w->CCD2, "6"}, {w->CCD3, "1000"}, {w->CCD4, "667"}, {w->FobjEdit, "500"}});
    // The good texts are kept so the overflow can be shown to leave them as they were rather than
    // reset them.
    const QString scale = Text(w->UhlZvetseni), field = Text(w->ZorPole2);
    // 1E400 lies beyond the range of a double, so this input fails where zeros and letters are
    // only swallowed.
    Set({{w->CCD4, "1E400"}});
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(Text(w->UhlZvetseni), scale);
    EXPECT_EQ(Text(w->ZorPole2), field);
}

struct GuidingCase {
    const char* name;
    const char* q;
    const char* Fg;
    const char* Ff;
    const char* tolerance;
    // Compared with the background of the verdict label, as read by VerdictColour.
    QColor colour;
    QString verdict;
};

TEST_F(FieldCcdGuidingTest, GuidingVerdicts)
{
    // At start the verdict is olive, before any field has changed.
    EXPECT_EQ(Text(w->Potvrzeni), kOlive);
    EXPECT_EQ(VerdictColour(), QColor(128, 128, 0));
    EXPECT_EQ(Text(w->Tolerance), QStringLiteral("Tolerance:"));
    EXPECT_EQ(w->Potvrzeni->toolTip(), QStringLiteral("Pouze pro objektiv fotoaparátu."));

    // Ff = 175 is chosen so the tolerance lands on exactly 1 (3.5 × 50 / 175), and 1 is already
    // red; zero or empty inputs return the verdict to olive instead of keeping the previous one.
    const std::vector<GuidingCase> cases = {
        {"3.5: all right", "0,2", "1000", "50", "Tolerance: 3,5", QColor(0, 255, 0), kLime},
        {"0.0875: too strict", "0,2", "1000", "2000", "Tolerance: 0,0875", QColor(255, 0, 0), kRed},
        {"exactly 1 is red", "0,2", "1000", "175", "Tolerance: 1", QColor(255, 0, 0), kRed},
        {"Ff = 0", "0,2", "1000", "0", "Tolerance:", QColor(128, 128, 0), kOlive},
        {"q = 0", "0", "1000", "50", "Tolerance:", QColor(128, 128, 0), kOlive},
        {"empty guide scope", "0,2", "", "50", "Tolerance:", QColor(128, 128, 0), kOlive},
        {"negative values compute", "0,2", "-1000", "50", "Tolerance: -3,5", QColor(255, 0, 0), kRed},
    };
    for (const GuidingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Set({{w->CtverecEdit, c.q}, {w->PointEdit, c.Fg}, {w->FfotEdit5, c.Ff}});
        EXPECT_EQ(Text(w->Tolerance), QString::fromUtf8(c.tolerance));
        EXPECT_EQ(VerdictColour(), c.colour);
        EXPECT_EQ(Text(w->Potvrzeni), c.verdict);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FieldCcdGuidingTest, GuidingOverflowReachesTheErrorBox)
{
    // CtverecEdit keeps its initial text here, and the result is still lime before the overflow.
    Set({{w->PointEdit, "1000"}, {w->FfotEdit5, "50"}});
    ASSERT_EQ(Text(w->Potvrzeni), kLime);
    // After this overflow the tolerance text and the lime verdict stay as they were, not reset to
    // olive.
    Set({{w->PointEdit, "1E400"}});
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(Text(w->Tolerance), QStringLiteral("Tolerance: 3,5"));
    EXPECT_EQ(Text(w->Potvrzeni), kLime);
    EXPECT_EQ(VerdictColour(), QColor(0, 255, 0));
}

// The result labels and buttons that open the field-of-view viewer.
TEST_F(FieldCcdGuidingTest, FieldLabelsShowAHandAndTheirHints)
{
    for (QWidget* opener :
         {static_cast<QWidget*>(w->ZP), static_cast<QWidget*>(w->ZorPole), static_cast<QWidget*>(w->ZorPole2)}) {
        // Only the three openers are checked for the hand cursor; the speed buttons below are
        // checked for the hint alone.
        EXPECT_EQ(opener->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(opener->toolTip(), QStringLiteral("Ukaž zorné pole"));
    }
    for (QWidget* button : {static_cast<QWidget*>(w->SpeedButton1), static_cast<QWidget*>(w->SpeedButton2),
                            static_cast<QWidget*>(w->SpeedButton3)})
        EXPECT_EQ(button->toolTip(), QStringLiteral("Ukaž zorné pole"));
}

} // namespace
} // namespace basicwindowtest
