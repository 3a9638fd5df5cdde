// The basic-mode window's layout: every text whole, nothing outside its group, no caption
// under an input, on every tab of the two tab groups, with the longest results and after a few
// picks with the shipped catalogues.
#include "AFewPicks.h"
#include "BasicWindowFixture.h"

#include "support/WindowChecks.h"

namespace basicwindowtest {
namespace {

TEST_F(BasicWindowTest, EveryTextWholeOnEveryTab)
{
    morvane::TForm1& f = Create();
    for (int tab = 0; tab < 3; ++tab) {
        f.TabControl1->setCurrentIndex(tab);
        f.TabControl2->setCurrentIndex(tab);
        testsupport::ExpectTidy(f, "tab " + std::to_string(tab));
    }
}

TEST_F(BasicWindowTest, LongestResultTextsFitTheirLabels)
{
    morvane::TForm1& f = Create();
    const std::pair<QLabel*, QString> texts[] = {
        {f.Zvetseni, "Zvětšení: 1250x - větší než max. použitelné zv.!"},
        {f.Mesic, "Teor. mezní detail viděný na Měsíci: 0,0001 km"},
        {f.Max, "Maximální rozlišovací schopnost: 0,0001''"},
        {f.ZP, "Velikost zorného pole: 12° 59' 59''"},
        {f.Info, "D = 1000 mm, F = 10000 mm, f(okuláru) = 25 mm"},
        {f.Exp, "Expoziční čas: 10 hod 59 min 59 sec "},
        {f.Dopor, "Doporučená expozice: B (popř. T)"},
        {f.Potvrzeni, "Nárok na přesnost jako v primárním ohnisku dal.!"},
        {f.UhlZvetseni, "Úhlové zvětšení na pixel: 12,34'' x 12,34''"},
        {f.ZorPole, "Zorné pole: 39° 35' 52'' x 26° 59' 29''"},
        {f.ZorPole2, "Zorné pole: 39° 35' 52'' x 26° 59' 29''"},
        {f.Label31, "Expoziční čas: NEKONEČNĚ DLOUHÁ EXPOZICE"},
        {f.Panel0, " Morvane 1.4 - Volná paměť: 16777216,25kB (100%)"},
        {f.Panel2, "3840 x 2160"},
    };
    for (const auto& [label, text] : texts) {
        label->setText(text);
        EXPECT_LE(label->sizeHint().width(), label->width()) << text.toStdString();
    }
}

class LayoutTest : public GroupsTest {
protected:
    void SetUp() override
    {
        BasicWindowTest::SetUp();
        folder.CopyShipped();
        folder.Write("config.ini", ConfigWithK3(QStringLiteral("1000")));
        w = &Create();
        ShowBasicModeWindow();
        MakeAFewPicks(*w);
        messages.Clear();
    }
};

// The seven groups after the picks: every caption and result fits its place.
TEST_F(LayoutTest, NoTextIsCutOff)
{
    testsupport::ExpectTidy(*w, "after a few picks");
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace basicwindowtest
