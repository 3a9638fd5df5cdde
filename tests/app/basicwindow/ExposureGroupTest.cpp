// The exposure group: its three tabs, the exposure texts and recommendations, the afocal
// focal ratio, the failures each routine swallows and the one it does not.
#include "BasicWindowFixture.h"

#include <vector>

namespace basicwindowtest {
namespace {

using morvane::TForm1;

// One row of the exposure table: tab selects the TabControl1 page, the text fields go into the
// edits named beside them, and exp, dopor and svet are the expected label texts; a null svet means
// Svet is not checked for that row.
struct ExposureCase {
    const char* name;
    int tab;
    const char* D;
    const char* F;
    const char* fe; // FokEdit2
    const char* fc; // FfotEdit
    const char* N;  // ClonaEdit
    const char* J;
    const char* asa;
    const char* exp;
    const char* dopor;
    const char* svet; // tab 2 only
};

// The bare captions are what Exp and Dopor show when a routine gives up, whether on a zero
// divisor, a failed parse or the negative guard.
const QString kBareExp = QStringLiteral("Expoziční čas:");
const QString kBareDopor = QStringLiteral("Doporučená expozice:");

class ExposureGroupTest : public GroupsTest {};

TEST_F(ExposureGroupTest, ResultsOfEveryTab)
{
    // Rows run on one window without a reset, so each row must set every field it depends on; rows
    // for tab 0 use the f-number field, rows for tabs 1 and 2 take the ratio from D and F instead.
    const std::vector<ExposureCase> cases = {
        {"0.04 s with 1/30", 0, "0", "0", "0", "0", "2", "1", "100", "Expoziční čas: 0,04 sec",
         "Doporučená expozice: 1/30 sec", nullptr},
        {"64 s in the hour form with B", 0, "0", "0", "0", "0", "8", "0,01", "100", "Expoziční čas: 0 hod 1 min 4 sec ",
         "Doporučená expozice: B (popř. T)", nullptr},
        {"N = 0 empties the recommendation", 0, "0", "0", "0", "0", "0", "1", "100", "Expoziční čas: 0 sec", "",
         nullptr},
        {"ASA = 0 divides by zero", 0, "0", "0", "0", "0", "2", "1", "0",
         "Expoziční čas:", "Doporučená expozice:", nullptr},
        {"N and ASA 0: 0/0", 0, "0", "0", "0", "0", "0", "1", "0", "Expoziční čas:", "Doporučená expozice:", nullptr},
        {"empty film speed", 0, "0", "0", "0", "0", "2", "1", "", "Expoziční čas:", "Doporučená expozice:", nullptr},
        {"negative brightness is cleared by the guard", 0, "0", "0", "0", "0", "2", "-1", "100",
         "Expoziční čas:", "Doporučená expozice:", nullptr},
        {"negative f-number is cleared by the guard", 0, "0", "0", "0", "0", "-2", "1", "100",
         "Expoziční čas:", "Doporučená expozice:", nullptr},
        {"telescope F/D = 10: 1 s", 1, "100", "1000", "0", "0", "0", "1", "100", "Expoziční čas: 1 sec",
         "Doporučená expozice: 1 sec", nullptr},
        {"telescope F/D unrounded", 1, "3", "10", "0", "0", "0", "1", "100", "Expoziční čas: 0,1111111 sec",
         "Doporučená expozice: 1/8 sec", nullptr},
        {"telescope without aperture", 1, "0", "1000", "0", "0", "0", "1", "100",
         "Expoziční čas:", "Doporučená expozice:", nullptr},
        {"telescope ignores the f-number field", 1, "100", "1000", "0", "0", "-5", "1", "100", "Expoziční čas: 1 sec",
         "Doporučená expozice: 1 sec", nullptr},
        {"afocal N = 20: 4 s", 2, "100", "1000", "25", "50", "0", "1", "100", "Expoziční čas: 0 hod 0 min 4 sec ",
         "Doporučená expozice: B (popř. T)", "Světelnost: 20"},
        {"afocal ratio with 3 decimals", 2, "70", "700", "9", "7", "0", "1", "100", "Expoziční čas: 0,6049383 sec",
         "Doporučená expozice: 1/2 sec", "Světelnost: 7,778"},
        {"afocal fe = 0 keeps the bare captions", 2, "100", "1000", "0", "50", "0", "1", "100",
         "Expoziční čas:", "Doporučená expozice:", "Světelnost:"},
        {"afocal negative fc is cleared by the guard", 2, "100", "1000", "25", "-50", "0", "1", "100",
         "Expoziční čas:", "Doporučená expozice:", "Světelnost:"},
        {"afocal without film speed", 2, "100", "1000", "25", "50", "0", "1", "0",
         "Expoziční čas:", "Doporučená expozice:", "Světelnost:"},
    };
    // SCOPED_TRACE labels any failure with the row name, since every row shares the same
    // expectations.
    for (const ExposureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The tab is chosen before the fields are set, so the last field change recomputes for
        // that tab and not for the previous row's tab.
        w->TabControl1->setCurrentIndex(c.tab);
        // D and F go in first, as a pair, so the later fields recompute with this row's telescope
        // already in place.
        Set({{w->DdalEdit, c.D}, {w->FdalEdit, c.F}});
        Set({{w->FokEdit2, c.fe}, {w->FfotEdit, c.fc}, {w->ClonaEdit, c.N}, {w->JasEdit, c.J}, {w->ASAEdit, c.asa}});
        EXPECT_EQ(Text(w->Exp), QString::fromUtf8(c.exp));
        EXPECT_EQ(Text(w->Dopor), QString::fromUtf8(c.dopor));
        if (c.svet) {
            EXPECT_EQ(Text(w->Svet), QString::fromUtf8(c.svet));
        }
        // Every failure in this table, including 0/0 and the empty film speed, must be swallowed
        // without an error box.
        EXPECT_EQ(ErrorBoxes(), 0);
    }
    // Checked once after all rows: no message of any form, not only error boxes, may appear.
    EXPECT_TRUE(messages.shown.empty());
}

// Which controls each tab shows, and the setup texts of the telescope tabs.
TEST_F(ExposureGroupTest, TabsShowTheirControlsAndSetupTexts)
{
    // The telescope fields are set before any tab switch, so both setup texts are built from 150,
    // 1200 and 25.
    Set({{w->DdalEdit, "150"}, {w->FdalEdit, "1200"}, {w->FokEdit, "25"}});
    // isVisibleTo the group works while the window is hidden, where plain isVisible would be false
    // for every widget.
    auto shown = [this](QWidget* widget) { return widget->isVisibleTo(w->GroupBox2); };
    struct Tab {
        int index;
        bool clona, info, afocal;
        const char* info_text;
    };
    // Tab 0 is visited last so that Info already holds the afocal text, which proves tab 0 leaves
    // it unchanged.
    for (const Tab& t : {Tab{1, false, true, false, "D = 150 mm, F = 1200 mm"},
                         Tab{2, false, true, true, "D = 150 mm, F = 1200 mm, f(okuláru) = 25 mm"},
                         Tab{0, true, false, false, nullptr}}) {
        SCOPED_TRACE(t.index);
        const QString before = Text(w->Info);
        w->TabControl1->setCurrentIndex(t.index);
        EXPECT_EQ(shown(w->clona), t.clona);
        EXPECT_EQ(shown(w->ClonaEdit), t.clona);
        EXPECT_EQ(shown(w->Info), t.info);
        for (QWidget* widget :
             {static_cast<QWidget*>(w->Fok2), static_cast<QWidget*>(w->FokEdit2), static_cast<QWidget*>(w->Ffot),
              static_cast<QWidget*>(w->FfotEdit), static_cast<QWidget*>(w->Svet)})
            EXPECT_EQ(shown(widget), t.afocal);
        // Tab 0 leaves the hidden setup text as it was.
        EXPECT_EQ(Text(w->Info), t.info_text ? QString::fromUtf8(t.info_text) : before);
    }
    // These six controls belong to every tab; they are checked once, on tab 0, after the loop.
    for (QWidget* widget :
         {static_cast<QWidget*>(w->Jas), static_cast<QWidget*>(w->JasEdit), static_cast<QWidget*>(w->ASA),
          static_cast<QWidget*>(w->ASAEdit), static_cast<QWidget*>(w->Exp), static_cast<QWidget*>(w->Dopor)})
        EXPECT_TRUE(shown(widget));
}

// The afocal setup text takes the telescope group's eyepiece field, not the afocal tab's own.
TEST_F(ExposureGroupTest, AfocalSetupTextTakesTheTelescopeEyepiece)
{
    Set({{w->DdalEdit, "100"}, {w->FdalEdit, "1000"}, {w->FokEdit, "25"}});
    // FokEdit2 is given a value different from FokEdit, so the expected 25 can only have come from
    // the telescope field.
    Set({{w->FokEdit2, "10"}});
    w->TabControl1->setCurrentIndex(2);
    EXPECT_EQ(Text(w->Info), QStringLiteral("D = 100 mm, F = 1000 mm, f(okuláru) = 25 mm"));
}

// Switching the tab writes the bare captions before it recomputes.
TEST_F(ExposureGroupTest, SwitchingTheTabRecomputes)
{
    Set({{w->DdalEdit, "100"}, {w->FdalEdit, "1000"}});
    Set({{w->ClonaEdit, "2"}, {w->JasEdit, "1"}, {w->ASAEdit, "100"}});
    // The starting tab 0 result is asserted first, so the following changes can only come from the
    // tab switches.
    ASSERT_EQ(Text(w->Exp), QStringLiteral("Expoziční čas: 0,04 sec"));
    w->TabControl1->setCurrentIndex(1);
    EXPECT_EQ(Text(w->Exp), QStringLiteral("Expoziční čas: 1 sec"));
    w->TabControl1->setCurrentIndex(2); // fe = 0: nothing computes
    EXPECT_EQ(Text(w->Exp), kBareExp);
    EXPECT_EQ(Text(w->Dopor), kBareDopor);
    EXPECT_EQ(Text(w->Svet), QStringLiteral("Světelnost:"));
}

// The telescope group's eyepiece reaches the afocal tab and recomputes it.
TEST_F(ExposureGroupTest, TelescopeEyepieceFeedsTheAfocalTab)
{
    // The afocal tab is active before any input, and FokEdit is the last field set, so its change
    // alone must reach FokEdit2 and trigger the recompute.
    w->TabControl1->setCurrentIndex(2);
    Set({{w->FfotEdit, "50"}, {w->JasEdit, "1"}, {w->ASAEdit, "100"}});
    Set({{w->DdalEdit, "100"}, {w->FdalEdit, "1000"}, {w->FokEdit, "25"}});
    // The telescope eyepiece is copied into the afocal eyepiece field, which in turn recomputes
    // the ratio: 1000 / 100 × 50 / 25 gives 20.
    EXPECT_EQ(w->FokEdit2->text(), QStringLiteral("25"));
    EXPECT_EQ(Text(w->Svet), QStringLiteral("Světelnost: 20"));
    EXPECT_EQ(Text(w->Exp), QStringLiteral("Expoziční čas: 0 hod 0 min 4 sec "));
}

// An overflow from a huge pasted value is not swallowed: the error box, and the bare captions stay.
TEST_F(ExposureGroupTest, OverflowReachesTheErrorBox)
{
    Set({{w->ClonaEdit, "2"}, {w->JasEdit, "1"}, {w->ASAEdit, "100"}});
    ASSERT_EQ(Text(w->Exp), QStringLiteral("Expoziční čas: 0,04 sec"));
    // Clearing drops the messages of the setup, so the counts below see only the overflow.
    messages.Clear();
    // 1E400 lies beyond the range of a double, unlike the zero and negative inputs that the
    // routine swallows.
    Set({{w->JasEdit, "1E400"}});
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(Text(w->Exp), kBareExp);
    EXPECT_EQ(Text(w->Dopor), kBareDopor);

    // Afocal: the overflow leaves the focal ratio at its bare caption too.
    Set({{w->JasEdit, "1"}});
    Set({{w->DdalEdit, "100"}, {w->FdalEdit, "1000"}, {w->FokEdit, "25"}});
    w->TabControl1->setCurrentIndex(2);
    // These inputs repeat the table's afocal row, so the ratio reads 20 before the overflow.
    Set({{w->FfotEdit, "50"}});
    ASSERT_EQ(Text(w->Svet), QStringLiteral("Světelnost: 20"));
    messages.Clear();
    // 1E309 is just past the largest finite double, about 1.8E308.
    Set({{w->FfotEdit, "1E309"}});
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(Text(w->Svet), QStringLiteral("Světelnost:"));
    EXPECT_EQ(Text(w->Exp), kBareExp);
}

} // namespace
} // namespace basicwindowtest
