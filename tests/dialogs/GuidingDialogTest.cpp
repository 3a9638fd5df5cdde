// The guiding parameters window: the guide scope's magnification, the largest guiding error and
// the tolerance with its verdict bar.
#include "DialogsFixture.h"
#include "support/Widgets.h"

namespace dialogstest {
namespace {

using morvane::Form11;

// Checks the guiding window Form11, whose groups recompute their captions as their edits change.
// They give the guide scope's least magnification from its focal length and chosen accuracy, the
// largest error from focal length and enlargement, and the tolerance with a verdict bar. Opening
// the window computes nothing, and reopening it keeps the last magnification. The padded verdict
// texts are compared whole, spaces included, because the bar takes the width of its text.
const QString kBlankVerdict = QString(28, u' ') + QStringLiteral("Potvrzení") + QString(28, u' ');
const QString kOkVerdict = QString(29, u' ') + QStringLiteral("Vše OK") + QString(30, u' ');
const QString kWarning = QStringLiteral("Nárok na přesnost jako v primárním ohnisku dal.!");
// Olive is the ground of the blank verdict, lime of the OK one and red of the warning.
const QColor kOlive(128, 128, 0), kLime(0, 255, 0), kRed(255, 0, 0);

class GuidingTest : public ObjectSizesTest {};

TEST_F(GuidingTest, StartsWithItsDesignTextsAndComputesNothingOnShowing)
{
    EXPECT_EQ(Form11->Edit1->text(), "0");
    EXPECT_EQ(Form11->Edit2->text(), "0");
    EXPECT_EQ(Form11->Edit3->text(), "3");
    EXPECT_EQ(Form11->CtverecEdit->text(), "0,2");
    EXPECT_EQ(Form11->PointEdit->text(), "0");
    EXPECT_EQ(Form11->FfotEdit5->text(), "0");
    EXPECT_EQ(Form11->draha->text(), "0,035");
    Open(Form11);
    // Index 4 is the 12 mm entry, the default accuracy.
    EXPECT_EQ(Form11->ComboBox1->currentIndex(), 4);
    EXPECT_EQ(Form11->ComboBox1->currentText(), "Odpovídající 12mm okuláru (obvyklá)");
    EXPECT_EQ(Form11->Label2->text(), "Minimální zvětšení:");
    EXPECT_EQ(Form11->Label6->text(), "Maximální chyba:");
    EXPECT_EQ(Form11->Tolerance->text(), "Tolerance:");
    EXPECT_EQ(Form11->Potvrzeni->text(), kBlankVerdict);
    EXPECT_EQ(Background(Form11->Potvrzeni), kOlive);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GuidingTest, AccuracyListHoldsTheSevenEyepiecesInOrder)
{
    EXPECT_EQ(Entries(Form11->ComboBox1),
              QStringList({"Odpovídající 4mm okuláru (vysoká)", "Odpovídající 6mm okuláru", "Odpovídající 8mm okuláru",
                           "Odpovídající 10mm okuláru", "Odpovídající 12mm okuláru (obvyklá)",
                           "Odpovídající 15mm okuláru", "Odpovídající 20mm okuláru (nízká)"}));
}

TEST_F(GuidingTest, GuideScopeMagnification)
{
    struct Case {
        const char* focal;
        int item;
        const char* result;
    };
    // The expected values fit focal length / eyepiece, rounded half to even. 1000 / 12 = 83,3
    // gives 83, 150 / 12 = 12,5 gives 12, 30 / 4 = 7,5 gives 8, and 2000 / 20 = 100.
    const Case cases[] = {
        {"1000", 4, "Minimální zvětšení: 83x"},  {"150", 4, "Minimální zvětšení: 12x"},    // 12,5 to even
        {"30", 0, "Minimální zvětšení: 8x"},                                               // 7,5 to even
        {"2000", 6, "Minimální zvětšení: 100x"}, {"150,5", 4, "Minimální zvětšení:"},      // not a whole number
        {"", 4, "Minimální zvětšení:"},          {"3000000000", 4, "Minimální zvětšení:"}, // beyond 32 bits
    };
    Open(Form11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focal);
        Choose(Form11->ComboBox1, Form11->ComboBox1->itemText(c.item));
        // Writing 7 first makes each case's text a real change of Edit1, even when it repeats the
        // previous case's text.
        Set({{Form11->Edit1, "7"}, {Form11->Edit1, c.focal}});
        EXPECT_EQ(Form11->Label2->text(), QString::fromUtf8(c.result));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GuidingTest, ChoosingAnAccuracyRecomputesAtOnceAndReopeningKeepsTheOldResult)
{
    Open(Form11);
    Set({{Form11->Edit1, "1000"}});
    EXPECT_EQ(Form11->Label2->text(), "Minimální zvětšení: 83x");
    Choose(Form11->ComboBox1, QStringLiteral("Odpovídající 20mm okuláru (nízká)"));
    // The 20 mm entry gives 1000 / 20 = 50 without Edit1 being touched.
    EXPECT_EQ(Form11->Label2->text(), "Minimální zvětšení: 50x");

    CloseWithButton(Form11->BitBtn1);
    Open(Form11);
    // The list goes back to the 12 mm entry, yet the label still shows the 20 mm result because
    // showing recomputes nothing.
    EXPECT_EQ(Form11->ComboBox1->currentIndex(), 4);
    EXPECT_EQ(Form11->Label2->text(), "Minimální zvětšení: 50x");
    EXPECT_EQ(Form11->Edit1->text(), "1000");
}

TEST_F(GuidingTest, LargestGuidingError)
{
    struct Case {
        const char* focal;
        const char* enlargement;
        const char* result;
    };
    // The expected values fit 8250 / (focal length · enlargement) with two decimals: 8250 / 1500 =
    // 5,5, 8250 / 405 = 20,37 and 8250 / 3 = 2750.
    const Case cases[] = {
        {"500", "3", "Maximální chyba: 5,5''"},  {"135", "3", "Maximální chyba: 20,37''"},
        {"0", "3", "Maximální chyba:"}, // division by zero
        {"500", "0", "Maximální chyba:"},        {"500", "", "Maximální chyba:"},
        {"1,5", "2", "Maximální chyba: 2750''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focal) + " / " + c.enlargement);
        // Edit2 gets 7 first so that the focal length set last is always a change, with the
        // enlargement already in place.
        Set({{Form11->Edit2, "7"}, {Form11->Edit3, c.enlargement}, {Form11->Edit2, c.focal}});
        EXPECT_EQ(Form11->Label6->text(), QString::fromUtf8(c.result));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GuidingTest, ToleranceAndVerdict)
{
    struct Case {
        const char* guide;
        const char* lens;
        const char* drift;
        const char* tolerance;
        QString verdict;
        QColor ground;
    };
    // The expected tolerance fits guide / lens · drift / 0,2, so 500 / 50 · 0,035 / 0,2 = 1,75 and
    // 400 / 70 · 0,035 / 0,2 = 1. Only a tolerance above 1 gets the OK verdict on lime, any other
    // number gets the warning on red, and a failed tolerance gets the blank verdict on olive.
    const Case cases[] = {
        {"500", "50", "0,035", "Tolerance: 1,75", kOkVerdict, kLime},
        {"400", "70", "0,035", "Tolerance: 1", kWarning, kRed}, // exactly 1 is not more than 1
        {"0", "50", "0,035", "Tolerance: 0", kWarning, kRed},
        {"500", "50", "0,07", "Tolerance: 3,5", kOkVerdict, kLime},
        {"500", "0", "0,035", "Tolerance:", kBlankVerdict, kOlive}, // division by zero
        {"0", "0", "0,035", "Tolerance:", kBlankVerdict, kOlive},   // 0/0
        {"500", "50", "", "Tolerance:", kBlankVerdict, kOlive},     // no number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.guide) + " / " + c.lens + " / " + c.drift);
        // CtverecEdit is reset to 0,2 and the lens is set last, so every case is computed from all
        // four of its inputs.
        Set({{Form11->CtverecEdit, "0,2"},
             {Form11->draha, c.drift},
             {Form11->PointEdit, c.guide},
             {Form11->FfotEdit5, c.lens}});
        EXPECT_EQ(Form11->Tolerance->text(), QString::fromUtf8(c.tolerance));
        EXPECT_EQ(Form11->Potvrzeni->text(), c.verdict);
        EXPECT_EQ(Background(Form11->Potvrzeni), c.ground);
        // Whatever the ground, the verdict text stays black.
        EXPECT_EQ(Form11->Potvrzeni->palette().color(QPalette::WindowText), QColor(Qt::black));
        // The bar is as wide as its text.
        EXPECT_EQ(Form11->Potvrzeni->width(), Form11->Potvrzeni->sizeHint().width());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GuidingTest, CorrectingAFailedToleranceRestoresAVerdict)
{
    Set({{Form11->PointEdit, "500"}, {Form11->FfotEdit5, "0"}});
    // A lens of 0 fails the tolerance and blanks the verdict.
    EXPECT_EQ(Form11->Potvrzeni->text(), kBlankVerdict);
    Set({{Form11->FfotEdit5, "50"}});
    EXPECT_EQ(Form11->Tolerance->text(), "Tolerance: 1,75");
    EXPECT_EQ(Form11->Potvrzeni->text(), kOkVerdict);
}

// An overflow is no failure of this group: it reaches the error box and the labels stay.
TEST_F(GuidingTest, AnOverflowReachesTheErrorBoxAndKeepsBothLabels)
{
    Set({{Form11->PointEdit, "500"}, {Form11->FfotEdit5, "50"}});
    // After clearing, the only box left to count is the overflow's.
    messages.Clear();
    // 1e400 exceeds the largest double, while the 1e300 in the next test does not.
    Set({{Form11->PointEdit, "1e400"}});
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(Form11->Tolerance->text(), "Tolerance: 1,75");
    EXPECT_EQ(Form11->Potvrzeni->text(), kOkVerdict);
    EXPECT_EQ(Background(Form11->Potvrzeni), kLime);
}

// A value too large to be rounded is an invalid operation: the blank verdict, no message.
TEST_F(GuidingTest, AToleranceBeyondRoundingShowsTheBlankVerdict)
{
    // Here the tolerance would be 1e300 / 50 · 0,035 / 0,2 = 3,5e299.
    Set({{Form11->PointEdit, "1e300"}, {Form11->FfotEdit5, "50"}});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Form11->Tolerance->text(), "Tolerance:");
    EXPECT_EQ(Form11->Potvrzeni->text(), kBlankVerdict);
}

TEST_F(GuidingTest, NotesHoldTheirLinesExactly)
{
    // The texts are compared whole, including the space before each line break.
    EXPECT_EQ(Form11->Memo1->text(), "Pozor, nezapomeňte při použití Barlowova či redukčního členu \n"
                                     "vynásobit ohniskovou délku patřičným koeficientem.");
    EXPECT_EQ(Form11->Memo2->text(), "Zvětšením filmu rozumějte, kolikrát bude film zvětšen ve \n"
                                     "fotolabu. Pro 35mm film se běžně používá zvětšení 3x.");
    EXPECT_EQ(Form11->Memo3->text(), "Tolerance   je   uvedena  v  násobcích velikosti \n"
                                     "záměrného čtverce.  O tento  násobek může hvězda \n"
                                     "maximálně vyjet ze záměrného čtverce, aniž se vyjetí \n"
                                     "záporně projeví na výsledné fotografii \"ocáskem\" u každé \n"
                                     "hvězdy. Standardní hodnota driftu hvězdy je 0,035mm.");
    // NoFocus keeps the notes out of the tab order.
    for (QLabel* note : {Form11->Memo1, Form11->Memo2, Form11->Memo3})
        EXPECT_EQ(note->focusPolicy(), Qt::NoFocus);
}

TEST_F(GuidingTest, CaptionsNameTheirInputs)
{
    const std::pair<QLabel*, QWidget*> pairs[] = {
        {Form11->Label1, Form11->Edit1},        {Form11->Label3, Form11->ComboBox1},
        {Form11->Label4, Form11->Edit2},        {Form11->Label5, Form11->Edit3},
        {Form11->Label16, Form11->CtverecEdit}, {Form11->Label17, Form11->PointEdit},
        {Form11->Label18, Form11->FfotEdit5},   {Form11->Label7, Form11->draha},
    };
    // Each caption must have the input it names as its buddy.
    for (const auto& [label, input] : pairs)
        EXPECT_EQ(label->buddy(), input) << label->text().toStdString();
    EXPECT_EQ(Form11->Potvrzeni->toolTip(), "Pouze pro objektiv fotoaparátu.");
    for (QLineEdit* edit : {Form11->CtverecEdit, Form11->PointEdit, Form11->FfotEdit5})
        EXPECT_EQ(edit->toolTip(), "Zadejte hodnotu");
}

} // namespace
} // namespace dialogstest
