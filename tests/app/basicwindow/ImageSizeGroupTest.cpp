// The image-size group: sizes on all three tabs, a failed input that keeps the previous text,
// the tab switch that clears it, the zero text and the negative guard.
#include "BasicWindowFixture.h"

#include <vector>

namespace basicwindowtest {
namespace {

const QString kBare = QStringLiteral("Rozměr:");

class ImageSizeGroupTest : public GroupsTest {};

struct SizeCase {
    const char* name;
    int tab;
    const char* D;
    const char* F;
    const char* a;
    const char* fc; // FfotEdit3
    const char* fe; // ffokedit3
    const char* rozmer;
};

// Each case starts from the bare caption, so a kept text cannot hide in it.
TEST_F(ImageSizeGroupTest, SizesOnEveryTab)
{
    const std::vector<SizeCase> cases = {
        {"camera lens 30' at 50 mm", 0, "0", "0", "30", "50", "0", "Rozměr: 0,436 mm"},
        {"camera lens, a = 0 gives the bare caption", 0, "0", "0", "0", "50", "0", "Rozměr:"},
        {"camera lens ignores the telescope", 0, "100", "1000", "30", "50", "0", "Rozměr: 0,436 mm"},
        {"camera lens, negative size", 0, "0", "0", "-30", "50", "0", "Rozměr:"},
        {"camera lens, negative focal length", 0, "0", "0", "30", "-50", "0", "Rozměr:"},
        {"telescope F = 1000", 1, "100", "1000", "30", "0", "0", "Rozměr: 8,726 mm"},
        {"telescope, negative F", 1, "100", "-1000", "30", "0", "0", "Rozměr:"},
        {"telescope ignores the camera lens", 1, "100", "1000", "30", "-50", "0", "Rozměr: 8,726 mm"},
        {"afocal", 2, "100", "1000", "30", "50", "25", "Rozměr: 17,452 mm"},
        {"afocal, negative aperture is cleared", 2, "-100", "1000", "30", "50", "25", "Rozměr:"},
        {"afocal, negative eyepiece", 2, "100", "1000", "30", "50", "-25", "Rozměr:"},
        {"afocal, fe = 0 keeps the text", 2, "100", "1000", "30", "50", "0", "Rozměr:"},
        {"afocal, tiny size rounds to the bare caption", 2, "100", "1", "0,01", "1", "1000", "Rozměr:"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        w->TabControl2->setCurrentIndex(c.tab);
        Set({{w->DdalEdit, c.D}, {w->FdalEdit, c.F}});
        Set({{w->RozmerEdit, ""}, {w->FfotEdit3, ""}, {w->ffokedit3, ""}});
        w->Rozmer->setText(kBare);
        Set({{w->RozmerEdit, c.a}, {w->FfotEdit3, c.fc}, {w->ffokedit3, c.fe}});
        EXPECT_EQ(Text(w->Rozmer), QString::fromUtf8(c.rozmer));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ImageSizeGroupTest, FailedInputKeepsThePreviousTextAndTheTabSwitchClearsIt)
{
    Set({{w->DdalEdit, "100"}, {w->FdalEdit, "1000"}});
    w->TabControl2->setCurrentIndex(2);
    Set({{w->RozmerEdit, "30"}, {w->FfotEdit3, "50"}, {w->ffokedit3, "25"}});
    ASSERT_EQ(Text(w->Rozmer), QStringLiteral("Rozměr: 17,452 mm"));

    Set({{w->ffokedit3, ""}});
    EXPECT_EQ(Text(w->Rozmer), QStringLiteral("Rozměr: 17,452 mm"));
    Set({{w->ffokedit3, "0"}}); // zero divisor
    EXPECT_EQ(Text(w->Rozmer), QStringLiteral("Rozměr: 17,452 mm"));
    Set({{w->ffokedit3, "abc"}}); // this field takes every character
    EXPECT_EQ(Text(w->Rozmer), QStringLiteral("Rozměr: 17,452 mm"));
    // A huge value is swallowed as well, without a box.
    Set({{w->RozmerEdit, "1E400"}});
    EXPECT_EQ(Text(w->Rozmer), QStringLiteral("Rozměr: 17,452 mm"));
    EXPECT_TRUE(messages.shown.empty());

    // Tab 0 with an empty camera lens: the switch clears, and nothing computes.
    Set({{w->RozmerEdit, "30"}, {w->FfotEdit3, ""}});
    w->TabControl2->setCurrentIndex(0);
    EXPECT_EQ(Text(w->Rozmer), kBare);
}

TEST_F(ImageSizeGroupTest, TabsShowTheirControlsAndSetupTexts)
{
    Set({{w->DdalEdit, "100"}, {w->FdalEdit, "1000"}, {w->FokEdit, "25"}});
    auto shown = [this](QWidget* widget) { return widget->isVisibleTo(w->GroupBox4); };
    struct Tab {
        int index;
        bool camera, info, eyepiece;
        const char* info_text;
    };
    for (const Tab& t : {Tab{1, false, true, false, "F = 1000 mm"},
                         Tab{2, true, true, true, "D = 100 mm, F = 1000 mm, f(okuláru) = 25 mm"},
                         Tab{0, true, false, false, nullptr}}) {
        SCOPED_TRACE(t.index);
        w->TabControl2->setCurrentIndex(t.index);
        EXPECT_EQ(shown(w->Label12), t.camera);
        EXPECT_EQ(shown(w->FfotEdit3), t.camera);
        EXPECT_EQ(shown(w->info2), t.info);
        EXPECT_EQ(shown(w->Label29), t.eyepiece);
        EXPECT_EQ(shown(w->ffokedit3), t.eyepiece);
        if (t.info_text) {
            EXPECT_EQ(Text(w->info2), QString::fromUtf8(t.info_text));
        }
        EXPECT_TRUE(shown(w->RozmerEdit));
        EXPECT_TRUE(shown(w->Objekt));
        EXPECT_TRUE(shown(w->Rozmer));
    }
}

// The afocal setup text of this group takes the afocal eyepiece field.
TEST_F(ImageSizeGroupTest, AfocalSetupTextTakesTheExposureEyepieceField)
{
    Set({{w->DdalEdit, "100"}, {w->FdalEdit, "1000"}, {w->FokEdit, "25"}});
    Set({{w->FokEdit2, "12"}});
    w->TabControl2->setCurrentIndex(2);
    EXPECT_EQ(Text(w->info2), QStringLiteral("D = 100 mm, F = 1000 mm, f(okuláru) = 12 mm"));
}

} // namespace
} // namespace basicwindowtest
