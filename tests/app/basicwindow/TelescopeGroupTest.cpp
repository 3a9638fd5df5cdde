// The telescope-and-eyepiece group of the basic-mode window and the look-ups that feed it.
#include "BasicWindowFixture.h"

#include <QTest>
#include <QToolButton>

#include <array>

namespace {

using basicwindowtest::BasicWindowTest;
using basicwindowtest::ConfigWithConstants;
using basicwindowtest::kConfigError;
using testsupport::Choose;

// One text per result label of the telescope group, in the order Read takes them.
struct Results {
    QString svetelnost, zvetseni, max, zp, vp, maxroz, minroz, tmag, pmag, mesic;
};

// The text each label shows when its result is zero. Several cases and helpers below start from
// these.
const Results kZeroTexts{
    "Světelnost: 0",
    "Zvětšení: 0x",
    "Maximální rozlišovací schopnost: 0",
    "Velikost zorného pole: 0°",
    "Velikost výstupní pupily: 0 mm",
    "Maximální použitelné zvětšení: 0x",
    "Minimální použitelné zvětšení: 0x",
    "Teoretická mezní magnituda: 0",
    "Praktická mezní magnituda: 0",
    "Teor. mezní detail viděný na Měsíci: 0 m",
};

Results Read(const morvane::TForm1& f)
{
    return {f.Svetelnost->text(), f.Zvetseni->text(), f.Max->text(),  f.ZP->text(),   f.VP->text(),
            f.Maxroz->text(),     f.Minroz->text(),   f.Tmag->text(), f.Pmag->text(), f.Mesic->text()};
}

// One EXPECT_EQ per label, so a failing case reports every wrong label, not just the first.
void ExpectResults(const Results& actual, const Results& expected)
{
    EXPECT_EQ(actual.svetelnost, expected.svetelnost);
    EXPECT_EQ(actual.zvetseni, expected.zvetseni);
    EXPECT_EQ(actual.max, expected.max);
    EXPECT_EQ(actual.zp, expected.zp);
    EXPECT_EQ(actual.vp, expected.vp);
    EXPECT_EQ(actual.maxroz, expected.maxroz);
    EXPECT_EQ(actual.minroz, expected.minroz);
    EXPECT_EQ(actual.tmag, expected.tmag);
    EXPECT_EQ(actual.pmag, expected.pmag);
    EXPECT_EQ(actual.mesic, expected.mesic);
}

// Results with every label of the example D 100, F 1000, f 25, u 50, k1 2, k2 2,7.
const Results kExample{
    "Světelnost: 10",
    "Zvětšení: 40x",
    "Maximální rozlišovací schopnost: 1,158''",
    "Velikost zorného pole: 1° 15' 0''",
    "Velikost výstupní pupily: 2,5 mm",
    "Maximální použitelné zvětšení: 200x",
    "Minimální použitelné zvětšení: 17x",
    "Teoretická mezní magnituda: 12,7 m",
    "Praktická mezní magnituda: 10,9 m",
    "Teor. mezní detail viděný na Měsíci: 3,1 km",
};

// Takes r by value and replaces one member through a pointer to member. Cases can derive from
// kExample or kZeroTexts without changing those constants.
Results With(Results r, QString Results::*field, const QString& text)
{
    r.*field = text;
    return r;
}

// The example with another eyepiece: magnification, exit pupil and field change.
Results ExampleWithEyepiece(const QString& zvetseni, const QString& vp, const QString& zp)
{
    // Nested With calls replace the three labels that depend on the eyepiece and keep the other
    // seven from kExample.
    return With(With(With(kExample, &Results::zvetseni, zvetseni), &Results::vp, vp), &Results::zp, zp);
}

// No eyepiece read: what needs only D shows, the rest keeps the zero texts.
Results WithoutEyepiece(const QString& zp)
{
    // Starts from the zero texts and copies only the labels that kExample gets without an
    // eyepiece. zp comes from the caller because it differs: the zero text when f does not parse,
    // and 0° 0' 0'' when f is 0.
    Results r = kZeroTexts;
    r.svetelnost = kExample.svetelnost;
    r.max = kExample.max;
    r.maxroz = kExample.maxroz;
    r.minroz = kExample.minroz;
    r.mesic = kExample.mesic;
    r.zp = zp;
    return r;
}

// The four raw field texts, decoded as UTF-8, in the order the test sets them, plus the ten
// expected labels.
struct Case {
    const char* name;
    const char* d;
    const char* F;
    const char* f;
    const char* u;
    Results expected;
};

// Google Test uses this to print a parameter, so a failing case is named instead of dumped as
// bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class TelescopeGroup : public BasicWindowTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TelescopeGroup, ResultsOfTheFourFields)
{
    const Case& c = GetParam();
    morvane::TForm1& f = Create();
    // A pasted text reaches the field whole: the key filter plays no part here.
    f.DdalEdit->setText(QString::fromUtf8(c.d));
    // Each setText can run the group's handler, so only the labels left after the fourth field are
    // checked.
    f.FdalEdit->setText(QString::fromUtf8(c.F));
    f.FokEdit->setText(QString::fromUtf8(c.f));
    f.UhelEdit->setText(QString::fromUtf8(c.u));
    ExpectResults(Read(f), c.expected);
    // With the fixture's config in place, none of these inputs, whether empty, negative or not a
    // number, may show a message.
    EXPECT_TRUE(messages.shown.empty());
}

// Worked numbers for the full example: F/D = 1000/100 = 10, M = F/f = 40, pupil D/M = 2,5 mm,
// field u/M = 50/40 = 1,25° = 1° 15' 0''. With f = 4, M = 250 is over D·k1 = 200, giving pupil 0,4
// mm and field 12'. With f = 5, M equals 200 and no warning shows, so the check is strictly
// greater.
INSTANTIATE_TEST_SUITE_P(
    Cases, TelescopeGroup,
    ::testing::Values(
        Case{"FullExample", "100", "1000", "25", "50", kExample},
        // 250 > D·k1 = 200.
        Case{"WarningAboveLargestUsefulMagnification", "100", "1000", "4", "50",
             ExampleWithEyepiece("Zvětšení: 250x - větší než max. použitelné zv.!", "Velikost výstupní pupily: 0,4 mm",
                                 "Velikost zorného pole: 0° 12' 0''")},
        // M = D·k1 = 200: no warning.
        Case{"NoWarningAtEquality", "100", "1000", "5", "50",
             ExampleWithEyepiece("Zvětšení: 200x", "Velikost výstupní pupily: 0,5 mm",
                                 "Velikost zorného pole: 0° 15' 0''")},
        // Block A stops before reading f: the pupil is computed with f = 0, the field needs no D.
        Case{"ApertureZero", "0", "1000", "25", "50",
             With(kZeroTexts, &Results::zp, "Velikost zorného pole: 1° 15' 0''")},
        Case{"ApertureEmpty", "", "1000", "25", "50", kZeroTexts},
        // f does not parse: f stays 0 for the pupil instead of an older value.
        Case{"EyepieceNotANumber", "100", "1000", "x", "50", WithoutEyepiece(kZeroTexts.zp)},
        // f = 0: no magnification and no magnitudes, the rest is shown.
        Case{"EyepieceZero", "100", "1000", "0", "50", WithoutEyepiece("Velikost zorného pole: 0° 0' 0''")},
        Case{"NegativeFieldByPaste", "100", "1000", "25", "-50", kZeroTexts},
        Case{"NegativeAperture", "-100", "1000", "25", "50", kZeroTexts}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The negative u clears every result, yet the eyepiece copies in FokEdit2 and ffokedit3 are
// already made.
TEST_F(BasicWindowTest, NegativeValueRecomputesTheOtherGroupsFirst)
{
    morvane::TForm1& f = Create();
    f.DdalEdit->setText("100");
    f.FdalEdit->setText("1000");
    f.FokEdit->setText("25");
    f.UhelEdit->setText("-50");
    // The copies and setup texts are made before the guard clears the results.
    EXPECT_EQ(f.FokEdit2->text(), "25");
    EXPECT_EQ(f.ffokedit3->text(), "25");
    ExpectResults(Read(f), kZeroTexts);
}

// The constants section exists but holds no values. One config error shows, k1 counts as 0, so the
// largest useful magnification is 0x and the 40x gets the warning. The theoretical magnitude also
// differs from the example's 12,7 m.
TEST_F(BasicWindowTest, UnreadableConstantsCountAsZero)
{
    morvane::TForm1& f = Create();
    f.DdalEdit->setText("100");
    f.FdalEdit->setText("1000");
    f.FokEdit->setText("25");
    folder.Write("config.ini", QStringLiteral("[KONSTANTY]\r\n;"));
    f.UhelEdit->setText("50");
    EXPECT_EQ(messages.Texts(), std::vector<QString>{kConfigError});
    EXPECT_EQ(f.Maxroz->text(), "Maximální použitelné zvětšení: 0x");
    EXPECT_EQ(f.Zvetseni->text(), "Zvětšení: 40x - větší než max. použitelné zv.!");
    EXPECT_EQ(f.Tmag->text(), "Teoretická mezní magnituda: 10 m");
}

// After config.ini is rewritten with k1 = 2,5, the next run gives 100·2,5 = 250x. No value is kept
// from the first run.
TEST_F(BasicWindowTest, ConstantsAreReadAnewOnEveryRun)
{
    morvane::TForm1& f = Create();
    f.DdalEdit->setText("100");
    f.FdalEdit->setText("1000");
    f.FokEdit->setText("25");
    f.UhelEdit->setText("50");
    EXPECT_EQ(f.Maxroz->text(), "Maximální použitelné zvětšení: 200x");
    folder.Write("config.ini", ConfigWithConstants("2,5", "2,7"));
    // "100,0" rather than "100": setting the same text would emit no change and run nothing.
    f.DdalEdit->setText("100,0");
    EXPECT_EQ(f.Maxroz->text(), "Maximální použitelné zvětšení: 250x");
}

// Which text each setup label gets depends on its tab index. Index 2 gives the full D, F, f text,
// index 1 a shorter one, and index 0 leaves the label unchanged.
TEST_F(BasicWindowTest, SetupTextsAndCopiesOfTheEyepiece)
{
    morvane::TForm1& f = Create();
    f.TabControl1->setCurrentIndex(2);
    f.TabControl2->setCurrentIndex(1);
    f.DdalEdit->setText("100");
    f.FdalEdit->setText("1000");
    f.FokEdit->setText("25");
    EXPECT_EQ(f.FokEdit2->text(), "25");
    EXPECT_EQ(f.ffokedit3->text(), "25");
    EXPECT_EQ(f.Info->text(), "D = 100 mm, F = 1000 mm, f(okuláru) = 25 mm");
    EXPECT_EQ(f.info2->text(), "F = 1000 mm");

    // With the indexes swapped, Info and info2 swap their kinds of text too, so the form follows
    // the tab index, not the label.
    f.TabControl1->setCurrentIndex(1);
    f.TabControl2->setCurrentIndex(2);
    // The raw texts of the fields, not re-formatted.
    f.FdalEdit->setText("1000,0");
    EXPECT_EQ(f.Info->text(), "D = 100 mm, F = 1000,0 mm");
    EXPECT_EQ(f.info2->text(), "D = 100 mm, F = 1000,0 mm, f(okuláru) = 25 mm");

    // On tab 0 the setup labels are left alone.
    f.TabControl1->setCurrentIndex(0);
    f.TabControl2->setCurrentIndex(0);
    f.DdalEdit->setText("80");
    EXPECT_EQ(f.Info->text(), "D = 100 mm, F = 1000,0 mm");
    EXPECT_EQ(f.info2->text(), "D = 100 mm, F = 1000,0 mm, f(okuláru) = 25 mm");
}

// The same checks run twice, first with the reset button and then with Escape. The window is shown
// and made active so the key reaches it.
TEST_F(BasicWindowTest, ResetButtonAndEscapeSetTheFieldsToZero)
{
    morvane::TForm1& f = Create();
    Show();
    QApplication::setActiveWindow(&f);
    for (const bool escape : {false, true}) {
        f.DdalEdit->setText("100");
        f.FdalEdit->setText("1000");
        f.FokEdit->setText("25");
        f.UhelEdit->setText("50");
        ExpectResults(Read(f), kExample);
        if (escape)
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            f.BitBtn9->click();
        for (QLineEdit* e : {f.DdalEdit, f.FdalEdit, f.FokEdit, f.UhelEdit})
            EXPECT_EQ(e->text(), "0") << escape;
        ExpectResults(Read(f), kZeroTexts);
        // Zeroing FokEdit also zeroes its two copies in the other groups.
        EXPECT_EQ(f.FokEdit2->text(), "0");
        EXPECT_EQ(f.ffokedit3->text(), "0");
    }
    EXPECT_TRUE(f.isVisible()) << "Escape does not close the window";
}

// ---- Look-ups ----

// Each run of the telescope group's handler without config.ini shows one message, so the
// messages count the recomputations.
TEST_F(BasicWindowTest, TelescopeLookupRecomputesOncePerFieldChange)
{
    // Without config.ini every run of the handler shows one config error, so counting those
    // messages counts the runs.
    morvane::TForm1& f = Create();
    folder.Remove("config.ini");
    f.Dalekohled->AddItem("B Newton");
    f.Dalekohled->AddItem("A Refraktor");
    f.Dalekohled->SetItemIndex(0);
    EXPECT_TRUE(messages.shown.empty()) << "a selection from code runs nothing";

    std::vector<QString> seen;
    for (QLineEdit* e : {f.DdalEdit, f.FdalEdit})
        QObject::connect(e, &QLineEdit::textChanged, [&seen](const QString& t) { seen.push_back(t); });
    // Choose acts as a user choice, unlike SetItemIndex. The look-up first clears D and F, then
    // sets each once: four changes and four messages.
    Choose(f.Dalekohled, 0);
    EXPECT_EQ(f.DdalEdit->text(), "100");
    EXPECT_EQ(f.FdalEdit->text(), "1000");
    // Two clearings, then each value set once.
    EXPECT_EQ(seen, (std::vector<QString>{"", "", "100", "1000"}));
    EXPECT_EQ(CountMessages(kConfigError), 4);
}

// Film clears both fields, then fills each one character at a time. Brightness does the same for
// its one field. CCD clears all four fields first and then sets each value whole.
TEST_F(BasicWindowTest, LookupsPutValuesOneCharacterAtATimeWhereTheyShould)
{
    morvane::TForm1& f = Create();
    f.Film->AddItem("Kinofilm");
    f.Film->SetItemIndex(0);
    f.Jasnosti->AddItem("Měsíc");
    f.Jasnosti->SetItemIndex(0);
    f.CCD->AddItem("Čip");
    f.CCD->SetItemIndex(0);
    std::vector<QString> seen;
    auto record = [&seen](QLineEdit* e, const char* name) {
        QObject::connect(e, &QLineEdit::textChanged,
                         [&seen, name](const QString& t) { seen.push_back(QString::fromUtf8(name) + "=" + t); });
    };
    record(f.FF1, "FF1");
    record(f.FF2, "FF2");
    record(f.JasEdit, "J");
    record(f.CCD1, "CCD1");
    record(f.CCD2, "CCD2");
    record(f.CCD3, "CCD3");
    record(f.CCD4, "CCD4");

    Choose(f.Film, f.Film->currentIndex());
    EXPECT_EQ(seen, (std::vector<QString>{"FF1=", "FF2=", "FF1=2", "FF1=24", "FF2=3", "FF2=36"}));
    seen.clear();
    Choose(f.Jasnosti, f.Jasnosti->currentIndex());
    EXPECT_EQ(seen, (std::vector<QString>{"J=", "J=1", "J=12", "J=12,", "J=12,5"}));
    seen.clear();
    Choose(f.CCD, 0);
    EXPECT_EQ(seen, (std::vector<QString>{"CCD1=", "CCD2=", "CCD3=", "CCD4=", "CCD1=6,9", "CCD2=4,6", "CCD3=765",
                                          "CCD4=510"}));
    EXPECT_TRUE(messages.shown.empty());
}

// The item is not in the eyepiece catalogue. Both fields stay cleared and the message names the
// catalogue path with a backslash.
TEST_F(BasicWindowTest, FailedLookupLeavesItsFieldsEmpty)
{
    morvane::TForm1& f = Create();
    f.Okular->AddItem("Zmizelý");
    f.FokEdit->setText("25");
    Choose(f.Okular, QStringLiteral("Zmizelý"));
    EXPECT_EQ(f.FokEdit->text(), "");
    EXPECT_EQ(f.UhelEdit->text(), "");
    EXPECT_EQ(messages.Texts().back(), "Chyba při zpracování databázového souboru data\\okulary.dat");
}

} // namespace
