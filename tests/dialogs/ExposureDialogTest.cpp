// The exposure times window: the three photographic groups with filter and reciprocity, the
// longest point-like exposure, the presets, the catalogue lists and look-ups, the manual link.
#include "DialogsFixture.h"
#include "support/Widgets.h"

#include <QTest>

namespace dialogstest {
namespace {

using morvane::Form8;

// Label texts with no number after them: the group computed nothing or refused its input.
const QString kBareExp = QStringLiteral("Expoziční čas:");
const QString kBareDopor = QStringLiteral("Doporučená expozice:");
const QString kBareSvet = QStringLiteral("Světelnost:");

// The setup catalogues: the sorted lists start with Jupiter, Newton and Kellner 25.
class ExposureDialogTest : public SetupsTest {};

// ---- The photographic groups ----

struct CameraCase {
    const char* name;
    // The camera lens's f-number.
    const char* N;
    const char* asa;
    const char* J;
    // Filter factor, multiplying the exposure.
    const char* ff;
    // Reciprocity exponent; 1,00 leaves the time unchanged.
    const char* r;
    const char* exp;
    const char* dopor;
};

TEST_F(ExposureDialogTest, CameraLensExposures)
{
    // The plain rows fit N²/(J·ASA)·ff: 8²/(32·100) = 0,02 sec, which the verdict rounds to 1/60;
    // a filter factor 2,0 gives 0,04 sec and 1/30; with N = 2 and J = 0,01, 4/(0,01·100) = 4 sec,
    // long enough for the hour form and B.
    const CameraCase cases[] = {
        {"1/60", "8", "100", "32", "1,0", "1,00", "Expoziční čas: 0,02 sec", "Doporučená expozice: 1/60 sec"},
        {"filter doubles it", "8", "100", "32", "2,0", "1,00", "Expoziční čas: 0,04 sec",
         "Doporučená expozice: 1/30 sec"},
        {"reciprocity lengthens it", "8", "100", "32", "1,0", "0,80", "Expoziční čas: 0,0250622 sec",
         "Doporučená expozice: 1/30 sec"},
        {"hour form with B", "2", "100", "0,01", "1,0", "1,00", "Expoziční čas: 0 hod 0 min 4 sec ",
         "Doporučená expozice: B (popř. T)"},
        {"f-number 0: no speed", "0", "100", "32", "1,0", "1,00", "Expoziční čas: 0 sec", "Doporučená expozice:"},
        {"initial texts", "0", "0", "0", "1,0", "1,00", "Expoziční čas:", "Doporučená expozice:"},
        {"brightness 0", "8", "100", "0", "1,0", "1,00", "Expoziční čas:", "Doporučená expozice:"},
        {"film speed 0", "8", "0", "32", "1,0", "1,00", "Expoziční čas:", "Doporučená expozice:"},
        {"empty film speed", "8", "", "32", "1,0", "1,00", "Expoziční čas:", "Doporučená expozice:"},
        {"empty filter factor", "8", "100", "32", "", "1,00", "Expoziční čas:", "Doporučená expozice:"},
        {"exponent 0", "8", "100", "32", "1,0", "0", "Expoziční čas:", "Doporučená expozice:"},
        {"negative brightness", "8", "100", "-32", "1,0", "1,00", "Expoziční čas:", "Doporučená expozice:"},
        {"negative film speed", "8", "-100", "32", "1,0", "1,00", "Expoziční čas:", "Doporučená expozice:"},
        {"negative f-number", "-8", "100", "32", "1,0", "1,00", "Expoziční čas:", "Doporučená expozice:"},
        {"negative filter factor is not guarded", "8", "100", "32", "-1", "1,00", "Expoziční čas: -0,02 sec",
         "Doporučená expozice:"},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The five edits are written in this order in every case, and each case starts from the
        // previous one's values.
        Set({{Form8->clonaedit, c.N},
             {Form8->asaedit, c.asa},
             {Form8->jasedit, c.J},
             {Form8->ff1, c.ff},
             {Form8->r1, c.r}});
        EXPECT_EQ(Form8->exp->text(), U(c.exp));
        EXPECT_EQ(Form8->dopor->text(), U(c.dopor));
    }
    EXPECT_TRUE(messages.shown.empty());
}

// The telescope's focal ratio F/D enters unrounded; a negative D gives the exposure of its absolute value.
TEST_F(ExposureDialogTest, TelescopeExposureEqualsTheCameraLensAtTheSameFocalRatio)
{
    // The camera group is set to N = 8 and the telescope group to F/D = 800/100 = 8 with the same
    // brightness, speed and exponent, so their results must match.
    Set({{Form8->clonaedit, "8"}, {Form8->asaedit, "100"}, {Form8->jasedit, "32"}, {Form8->r1, "0,90"}});
    for (const char* D : {"100", "-100"}) {
        SCOPED_TRACE(D);
        Set({{Form8->ddaledit2, D},
             {Form8->fdaledit2, "800"},
             {Form8->asaedit2, "100"},
             {Form8->jasedit2, "32"},
             {Form8->r2, "0,90"}});
        // With D = -100, F/D is -8, and the result still equals the camera lens at N = 8.
        EXPECT_EQ(Form8->exp2->text(), Form8->exp->text());
        EXPECT_EQ(Form8->dopor2->text(), Form8->dopor->text());
    }
    // A negative brightness empties the telescope result as it does the camera lens's.
    Set({{Form8->jasedit2, "-32"}});
    EXPECT_EQ(Form8->exp2->text(), kBareExp);
    // With D = 0 the ratio F/D has no value, and the result stays bare.
    Set({{Form8->jasedit2, "32"}, {Form8->ddaledit2, "0"}});
    EXPECT_EQ(Form8->exp2->text(), kBareExp);
}

struct AfocalCase {
    const char* name;
    const char* D;
    const char* F;
    const char* fe;
    const char* fc;
    const char* asa;
    // Expected focal-ratio label: F/fe·fc/D.
    const char* svet;
    const char* exp;
    const char* dopor;
};

TEST_F(ExposureDialogTest, AfocalExposureAndFocalRatio)
{
    // N = 1000/25·50/80 = 25, and 25²/(32·100) = 0,1953125 sec; likewise 700/9·7/70 ≈ 7,778 gives
    // 0,0189043 sec; a negative D turns the ratio negative but squaring leaves the time positive.
    const AfocalCase cases[] = {
        {"N = 25", "80", "1000", "25", "50", "100", "Světelnost: 25", "Expoziční čas: 0,1953125 sec",
         "Doporučená expozice: 1/4 sec"},
        {"ratio with 3 decimals", "70", "700", "9", "7", "100", "Světelnost: 7,778", "Expoziční čas: 0,0189043 sec",
         "Doporučená expozice: 1/60 sec"},
        {"film speed 0 hides the ratio", "80", "1000", "25", "50", "0",
         "Světelnost:", "Expoziční čas:", "Doporučená expozice:"},
        {"eyepiece 0", "80", "1000", "0", "50", "100", "Světelnost:", "Expoziční čas:", "Doporučená expozice:"},
        {"negative D is not guarded", "-80", "1000", "25", "50", "100", "Světelnost: -25",
         "Expoziční čas: 0,1953125 sec", "Doporučená expozice: 1/4 sec"},
        {"negative eyepiece", "80", "1000", "-25", "50", "100",
         "Světelnost:", "Expoziční čas:", "Doporučená expozice:"},
        {"negative camera lens", "80", "1000", "25", "-50", "100",
         "Světelnost:", "Expoziční čas:", "Doporučená expozice:"},
        {"camera lens 0", "80", "1000", "25", "0", "100", "Světelnost: 0", "Expoziční čas: 0 sec",
         "Doporučená expozice:"},
    };
    // The brightness of this group stays 32 for every case.
    Set({{Form8->jasedit3, "32"}});
    for (const AfocalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Set({{Form8->ddaledit3, c.D},
             {Form8->fdaledit3, c.F},
             {Form8->fokedit3, c.fe},
             {Form8->ffotedit3, c.fc},
             {Form8->asaedit3, c.asa}});
        EXPECT_EQ(Form8->svet->text(), U(c.svet));
        EXPECT_EQ(Form8->exp3->text(), U(c.exp));
        EXPECT_EQ(Form8->dopor3->text(), U(c.dopor));
    }
}

// An overflow is no input failure: it reaches the error box, and the labels stay as they were
// at that moment (the negative guard does not run after it).
TEST_F(ExposureDialogTest, OverflowOfTheReciprocityReachesTheErrorBox)
{
    // 8²/(0,0001·100) gives a base time of 6400 sec, still without an error box.
    Set({{Form8->clonaedit, "8"}, {Form8->asaedit, "100"}, {Form8->jasedit, "0,0001"}});
    ASSERT_EQ(ErrorBoxes(), 0);
    // Exponent 0,001 then overflows the reciprocity step.
    Set({{Form8->r1, "0,001"}});
    EXPECT_EQ(ErrorBoxes(), 1);
    // Both labels keep the texts they held before the overflow.
    EXPECT_EQ(Form8->exp->text(), kBareExp);
    EXPECT_EQ(Form8->dopor->text(), kBareDopor);
}

// ---- The point-like exposure ----

struct PointCase {
    const char* name;
    // The constant k of the longest exposure, divided by the focal length f.
    const char* k;
    // Declination degrees; the minutes and seconds add with their own signs.
    const char* d;
    const char* m;
    const char* s;
    const char* f;
    const char* exp;
    const char* dopor;
    bool message;
};

TEST_F(ExposureDialogTest, LongestPointLikeExposure)
{
    // The time is k/f/cos δ: 1000/50 = 20 sec at the equator; with k/f = 200, δ = -45 + 30/60 =
    // -44,5° gives 200/cos 44,5° ≈ 280 sec = 4 min 40 sec, and -60 - 9/60 = -60,15° gives ≈ 402
    // sec = 6 min 42 sec.
    const PointCase cases[] = {
        {"equator", "1000", "0", "0", "0", "50", "Expoziční čas: 0 hod 0 min 20 sec ",
         "Doporučená expozice: B (popř. T)", false},
        {"pole", "1000", "90", "0", "0", "50", "Expoziční čas: NEKONEČNĚ DLOUHÁ EXPOZICE",
         "Doporučená expozice:", false},
        {"pole from minutes", "1000", "89", "60", "0", "50", "Expoziční čas: NEKONEČNĚ DLOUHÁ EXPOZICE",
         "Doporučená expozice:", false},
        {"south pole", "1000", "-90", "0", "0", "50", "Expoziční čas: NEKONEČNĚ DLOUHÁ EXPOZICE",
         "Doporučená expozice:", false},
        {"beyond the pole", "1000", "90", "0", "1", "50", "Expoziční čas:", "Doporučená expozice:", true},
        {"-45 30 is -44.5", "1000", "-45", "30", "0", "5", "Expoziční čas: 0 hod 4 min 40 sec ",
         "Doporučená expozice: B (popř. T)", false},
        {"-60 -9 is -60.15", "1000", "-60", "-9", "0", "5", "Expoziční čas: 0 hod 6 min 42 sec ",
         "Doporučená expozice: B (popř. T)", false},
        {"-60 9 is -59.85", "1000", "-60", "9", "0", "5", "Expoziční čas: 0 hod 6 min 38 sec ",
         "Doporučená expozice: B (popř. T)", false},
        {"short exposure", "200", "0", "0", "0", "500", "Expoziční čas: 0,4 sec", "Doporučená expozice: 1/2 sec",
         false},
        {"focal length 0", "1000", "0", "0", "0", "0", "Expoziční čas:", "Doporučená expozice:", false},
        {"negative focal length", "1000", "0", "0", "0", "-50", "Expoziční čas:", "Doporučená expozice:", false},
        {"negative k is not guarded", "-1000", "0", "0", "0", "50", "Expoziční čas: -20 sec",
         "Doporučená expozice:", false},
        {"empty minutes", "1000", "0", "", "0", "50", "Expoziční čas:", "Doporučená expozice:", false},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declination reset to 0 first, so the previous case's out-of-range value adds no message.
        Set({{Form8->d4, "0"}, {Form8->d5, "0"}, {Form8->d6, "0"}});
        Set({{Form8->konst, c.k}, {Form8->f, c.f}, {Form8->d4, c.d}, {Form8->d5, c.m}, {Form8->d6, c.s}});
        EXPECT_EQ(Form8->exp4->text(), U(c.exp));
        EXPECT_EQ(Form8->dopor4->text(), U(c.dopor));
        // Only the range check shows a plain box; every other refusal stays silent.
        EXPECT_EQ(PlainMessages(),
                  c.message ? std::vector<QString>{U("Deklinace musí být mezi -90° a 90°!")} : std::vector<QString>{});
        // Cleared per case, so each case's message count is its own.
        messages.Clear();
    }
}

// The range message comes again on every change while the declination stays out of range.
TEST_F(ExposureDialogTest, RangeMessageOnEveryChange)
{
    // Declination 91 gives the first range message.
    Set({{Form8->konst, "1000"}, {Form8->f, "50"}, {Form8->d4, "91"}});
    // Two more changes of f, two more messages.
    Set({{Form8->f, "5"}, {Form8->f, "50"}});
    EXPECT_EQ(PlainMessages().size(), 3u);
    // An empty focal length adds no message, so the count stays at three.
    Set({{Form8->f, ""}});
    EXPECT_EQ(PlainMessages().size(), 3u);
}

// ---- Presets ----

struct PresetCase {
    const char* name;
    // Pointers to members, so the table names the list and edit of whichever TForm8 the running
    // test has.
    platform::ComboBox* morvane::TForm8::*list;
    QLineEdit* morvane::TForm8::*edit;
    int item;
    // Expected text after the preset, in the form the edit shows it.
    const char* value;
};

TEST_F(ExposureDialogTest, PresetsPutTheirValueInOneCharacterAtATime)
{
    using T = morvane::TForm8;
    const PresetCase cases[] = {
        {"filter 17", &T::ComboBox8, &T::ff1, 17, "20,0"},
        {"solar filter", &T::ComboBox12, &T::ff2, 36, "1000000"},
        {"last solar filter", &T::ComboBox10, &T::ff3, 39, "6300"},
        {"reciprocity 5", &T::ComboBox9, &T::r1, 5, "0,70"},
        {"reciprocity 0", &T::ComboBox13, &T::r2, 0, "1,00"},
        {"reciprocity 3", &T::ComboBox11, &T::r3, 3, "0,85"},
    };
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* edit = Form8->*c.edit;
        // Any text other than the empty string, so the trail shows that the preset first clears
        // it.
        edit->setText(QStringLiteral("9"));
        TextTrail trail(edit);
        Choose(Form8->*c.list, c.item);
        // The trail starts with the cleared text, then each longer prefix: "20,0" gives "", "2",
        // "20", "20,", "20,0".
        QStringList expected{QString()};
        const QString value = U(c.value);
        for (qsizetype n = 1; n <= value.size(); ++n)
            expected << value.left(n);
        EXPECT_EQ(trail.texts, expected);
    }
    // 40 filter presets and 6 reciprocity presets.
    EXPECT_EQ(Form8->ComboBox8->count(), 40);
    EXPECT_EQ(Form8->ComboBox9->count(), 6);
}

// Each appended character recomputes the group; the last one on the whole value.
TEST_F(ExposureDialogTest, FilterPresetRecomputesTheExposure)
{
    Set({{Form8->clonaedit, "8"}, {Form8->asaedit, "100"}, {Form8->jasedit, "32"}});
    // Factor 2,0 doubles 0,02 sec to 0,04 sec, with the last character written computing on the
    // whole value.
    Choose(Form8->ComboBox8, 4); // "2,0   #12 tmavě žlutý, černobílý film"
    EXPECT_EQ(Form8->ff1->text(), QStringLiteral("2,0"));
    EXPECT_EQ(Form8->exp->text(), QStringLiteral("Expoziční čas: 0,04 sec"));
}

TEST_F(ExposureDialogTest, ConstantPresetsSetKAtOnce)
{
    Set({{Form8->f, "50"}});
    // The list's items 0 to 3 and the k each writes.
    const std::pair<int, const char*> cases[] = {{0, "200"}, {1, "600"}, {2, "1000"}, {3, "1397"}};
    for (const auto& [item, k] : cases) {
        TextTrail trail(Form8->konst);
        Choose(Form8->ComboBox7, item);
        // A single entry: k is written whole, not character by character.
        EXPECT_EQ(trail.texts, QStringList{U(k)});
    }
    // Back to 200 from 1397, a change, so the point exposure recomputes: 200/50 = 4 sec.
    Choose(Form8->ComboBox7, 0);
    EXPECT_EQ(Form8->exp4->text(), QStringLiteral("Expoziční čas: 0 hod 0 min 4 sec "));
    EXPECT_EQ(Form8->dopor4->text(), QStringLiteral("Doporučená expozice: B (popř. T)"));
}

// ---- Showing, lists and look-ups ----

TEST_F(ExposureDialogTest, ShowFillsTheListsAndRunsTheLookUps)
{
    // Records every text jasedit takes during the show.
    TextTrail brightness(Form8->jasedit);
    Form8->Show();
    EXPECT_TRUE(messages.shown.empty());
    // The lists show sorted names, not file order.
    const QStringList objects{U("Jupiter"), U("Měsíc"), U("Venuše")};
    const QStringList telescopes{U("Newton"), U("Refraktor")};
    for (const QComboBox* list : {Form8->ComboBox1, Form8->ComboBox3, Form8->ComboBox6})
        EXPECT_EQ(Entries(list), objects);
    for (const QComboBox* list : {Form8->ComboBox2, Form8->ComboBox4})
        EXPECT_EQ(Entries(list), telescopes);
    EXPECT_EQ(Entries(Form8->ComboBox5), (QStringList{U("Kellner 25"), U("Plössl 12,5")}));

    // The look-up of Jupiter (j = 32) clears the edit and writes the value one character at a
    // time.
    EXPECT_EQ(brightness.texts, (QStringList{QString(), U("3"), U("32")}));
    for (const QLineEdit* edit : {Form8->jasedit, Form8->jasedit2, Form8->jasedit3})
        EXPECT_EQ(edit->text(), U("32"));
    // Newton, the first sorted telescope, fills D = 80 and F = 1000.
    EXPECT_EQ(Form8->ddaledit2->text(), U("80"));
    EXPECT_EQ(Form8->fdaledit2->text(), U("1000"));
    EXPECT_EQ(Form8->ddaledit3->text(), U("80"));
    EXPECT_EQ(Form8->fdaledit3->text(), U("1000"));
    // Kellner 25, the first sorted eyepiece, fills f = 25.
    EXPECT_EQ(Form8->fokedit3->text(), U("25"));
    EXPECT_EQ(Form8->konst->text(), U("1000"));
    // Item 2 is the preset whose k is 1000, matching konst.
    EXPECT_EQ(Form8->ComboBox7->currentIndex(), 2);
    // Film speeds are still 0: every group shows its blank texts.
    for (const QLabel* label : {Form8->exp, Form8->exp2, Form8->exp3})
        EXPECT_EQ(label->text(), kBareExp);
    EXPECT_EQ(Form8->svet->text(), kBareSvet);
    // konst changed from "0" to "1000": the point exposure ran (f is still 0).
    EXPECT_EQ(Form8->exp4->text(), kBareExp);
    EXPECT_EQ(Form8->dopor4->text(), kBareDopor);
}

TEST_F(ExposureDialogTest, ReopeningKeepsTypedValuesAndResetsTheCatalogueFields)
{
    // The first show fills the lists, so the choices below have items.
    Form8->Show();
    Set({{Form8->asaedit, "400"}, {Form8->jasedit, "5"}, {Form8->ddaledit2, "250"}, {Form8->f, "35"}});
    Choose(Form8->ComboBox8, 17);
    Choose(Form8->ComboBox7, 1);
    Form8->BitBtn1->click();
    ASSERT_FALSE(Form8->isVisible());
    Form8->Show();
    // The filter factor keeps the preset's value though the list is back on its first item.
    EXPECT_EQ(Form8->ff1->text(), U("20,0"));
    EXPECT_EQ(Form8->ComboBox8->currentText(), U("1,0   Bez filtru"));
    // The show sets k back to 1000 even after the 600 preset.
    EXPECT_EQ(Form8->konst->text(), U("1000"));
    // Typed values without a catalogue behind them survive the reopening.
    EXPECT_EQ(Form8->asaedit->text(), U("400"));
    EXPECT_EQ(Form8->f->text(), U("35"));
    // Brightness and aperture are looked up again from the catalogues.
    EXPECT_EQ(Form8->jasedit->text(), U("32"));
    EXPECT_EQ(Form8->ddaledit2->text(), U("80"));
}

struct FillFailureCase {
    const char* name;
    const char* missing;
    // Lists filled before the missing catalogue's turn, for example 3 when the telescope file is
    // missing.
    int filledLists; // in fill order: ComboBox1, 6, 3, then 2, 4, then 5
};

TEST_F(ExposureDialogTest, UnreadableCatalogueEndsTheShowBeforeAnyLookUp)
{
    const FillFailureCase cases[] = {
        {"brightness", "data/Jasnosti.dat", 0},
        {"telescopes", "data/Dalekohledy.dat", 3},
        {"eyepieces", "data/Okulary.dat", 5},
    };
    for (const FillFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh set of windows and files for each case, so an earlier case's lists and removal
        // do not carry over.
        TearDown();
        SetUp();
        folder.Remove(c.missing);
        // The window still shows, with exactly one error box and no plain message.
        Form8->Show();
        EXPECT_TRUE(Form8->isVisible());
        EXPECT_EQ(ErrorBoxes(), 1);
        EXPECT_TRUE(PlainMessages().empty());
        const platform::ComboBox* lists[] = {Form8->ComboBox1, Form8->ComboBox6, Form8->ComboBox3,
                                             Form8->ComboBox2, Form8->ComboBox4, Form8->ComboBox5};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(lists[i]->count() > 0, i < c.filledLists) << "list " << i;
        // Each catalogue field stays at its initial 0: no look-up ran.
        for (const QLineEdit* edit : {Form8->jasedit, Form8->ddaledit2, Form8->fokedit3})
            EXPECT_EQ(edit->text(), U("0"));
        // k is 1000 even when no list was filled, so it is set before the lists.
        EXPECT_EQ(Form8->konst->text(), U("1000"));
    }
}

// An empty catalogue gives empty lists; each of their look-ups at the show reports the record.
TEST_F(ExposureDialogTest, EmptyBrightnessCatalogue)
{
    // An empty file still reads, so the show goes on with empty lists.
    folder.Write("data/Jasnosti.dat", QString());
    Form8->Show();
    EXPECT_EQ(Form8->ComboBox1->count(), 0);
    // One record error from each of the three brightness lists' look-ups, naming the file as
    // lower-case data\jasnosti.dat.
    EXPECT_EQ(PlainMessages(), std::vector<QString>(3, CatalogueError("data\\jasnosti.dat")));
    // The look-up cleared the edit and wrote nothing back.
    EXPECT_EQ(Form8->jasedit->text(), QString());
    // The telescope look-ups still run after the brightness failures.
    EXPECT_EQ(Form8->ddaledit2->text(), U("80"));
}

// ---- Manual link ----

TEST_F(ExposureDialogTest, ManualLinkOpensTheFormulasPage)
{
    // Memo3 serves as the link to the manual; the click goes through the system double, so no page
    // opens.
    QTest::mouseClick(Form8->Memo3, Qt::LeftButton);
    ASSERT_EQ(system.opens.size(), 1u);
    EXPECT_EQ(system.opens[0].target, U("HTML/vypocty.html"));
    // The page opens maximized.
    EXPECT_EQ(system.opens[0].mode, platform::ShowMode::Maximized);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace dialogstest
