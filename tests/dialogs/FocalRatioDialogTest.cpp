// The focal ratios of setups window: the three results with 2 decimals, their bare caption for
// failures and for 0, the catalogue lists and look-ups.
#include "DialogsFixture.h"
#include "support/Widgets.h"

namespace dialogstest {
namespace {

using morvane::Form9;

// Checks the focal-ratio window Form9, where three groups each turn their edits into a
// "Světelnost:" caption with at most two decimals. Each group falls back to kBare on zero, empty,
// unreadable or zero-rounded input. Show fills the telescope and eyepiece lists and copies the
// selected records into the edits, but a missing eyepiece file stops it before any look-up.
const QString kBare = QStringLiteral("Světelnost:");

class FocalRatioDialogTest : public SetupsTest {};

// One case: inputs holds one text per edit in the group's order, and result is the full expected
// caption.
struct RatioCase {
    const char* name;
    std::vector<const char*> inputs;
    const char* result;
};

// Each table: the inputs of one result in the order of the group's edits.
void ExpectResults(std::vector<QLineEdit*> edits, QLabel* label, const std::vector<RatioCase>& cases)
{
    // Every case sets every edit, and only the caption left by the last change is checked. Because
    // of this, inputs must have at least as many entries as there are edits.
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < edits.size(); ++i)
            edits[i]->setText(U(c.inputs[i]));
        EXPECT_EQ(label->text(), U(c.result));
    }
}

TEST_F(FocalRatioDialogTest, TelescopeAlone)
{
    // The cases compute F/D: 1000 / 80 = 12,5, and 1,0004 / 8 = 0,12505 is shown as 0,13. 1 /
    // 100000 rounds to 0,00 and gives the bare caption.
    ExpectResults({Form9->ddaledit, Form9->fdaledit}, Form9->Label3,
                  {
                      {"F/D", {"80", "1000"}, "Světelnost: 12,5"},
                      {"2 decimals", {"8", "1,0004"}, "Světelnost: 0,13"},
                      {"F 0 shows the bare caption", {"80", "0"}, "Světelnost:"},
                      {"D 0", {"0", "1000"}, "Světelnost:"},
                      {"rounds to 0", {"100000", "1"}, "Světelnost:"},
                      {"empty D", {"", "1000"}, "Světelnost:"},
                      {"negative values are not guarded", {"-80", "1000"}, "Světelnost: -12,5"},
                  });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FocalRatioDialogTest, AfocalFromApertureAndFocalLength)
{
    // The cases compute F·fc / (D·fe): 1000 · 50 / (80 · 25) = 25, and an aperture of 80,5 gives
    // 50000 / 2012,5 = 24,84.
    ExpectResults({Form9->ddaledit2, Form9->fdaledit2, Form9->fokedit, Form9->ffotedit}, Form9->Label8,
                  {
                      {"F·fc / (D·fe)", {"80", "1000", "25", "50"}, "Světelnost: 25"},
                      {"decimal eyepiece", {"80", "1000", "12,5", "50"}, "Světelnost: 50"},
                      {"decimal aperture", {"80,5", "1000", "25", "50"}, "Světelnost: 24,84"},
                      {"camera lens 0", {"80", "1000", "25", "0"}, "Světelnost:"},
                      {"eyepiece 0", {"80", "1000", "0", "50"}, "Světelnost:"},
                      {"not a number", {"80", "1000", "25", "5x"}, "Světelnost:"},
                  });
}

TEST_F(FocalRatioDialogTest, AfocalFromMagnification)
{
    // The cases compute M·fc / D: 33 · 50 / 70 = 23,571, which is shown as 23,57.
    ExpectResults({Form9->Edit3, Form9->Edit2, Form9->Edit1}, Form9->Label12,
                  {
                      {"M·fc / D", {"40", "80", "50"}, "Světelnost: 25"},
                      {"2 decimals", {"33", "70", "50"}, "Světelnost: 23,57"},
                      {"magnification 0", {"0", "80", "50"}, "Světelnost:"},
                      {"aperture 0", {"40", "0", "50"}, "Světelnost:"},
                  });
}

TEST_F(FocalRatioDialogTest, ShowFillsTheListsAndRunsTheLookUps)
{
    Form9->Show();
    EXPECT_TRUE(messages.shown.empty());
    for (const QComboBox* list : {Form9->ComboBox1, Form9->ComboBox2, Form9->ComboBox4})
        EXPECT_EQ(Entries(list), (QStringList{U("Newton"), U("Refraktor")}));
    EXPECT_EQ(Entries(Form9->ComboBox3), (QStringList{U("Kellner 25"), U("Plössl 12,5")}));
    EXPECT_EQ(Form9->ddaledit->text(), U("80"));
    EXPECT_EQ(Form9->fdaledit->text(), U("1000"));
    EXPECT_EQ(Form9->ddaledit2->text(), U("80"));
    EXPECT_EQ(Form9->fdaledit2->text(), U("1000"));
    EXPECT_EQ(Form9->fokedit->text(), U("25"));
    EXPECT_EQ(Form9->Edit2->text(), U("80")); // the aperture only
    EXPECT_EQ(Form9->Label3->text(), U("Světelnost: 12,5"));
    // The camera lens and the magnification are still 0.
    EXPECT_EQ(Form9->Label8->text(), kBare);
    EXPECT_EQ(Form9->Label12->text(), kBare);
    Form9->ffotedit->setText(U("50"));
    Form9->Edit3->setText(U("40"));
    Form9->Edit1->setText(U("50"));
    // Both captions show 25: 1000 · 50 / (80 · 25) for one and 40 · 50 / 80 for the other.
    EXPECT_EQ(Form9->Label8->text(), U("Světelnost: 25"));
    EXPECT_EQ(Form9->Label12->text(), U("Světelnost: 25"));

    // A choice copies the other record; the typed fields survive a new showing.
    Choose(Form9->ComboBox2, 1);
    // With ffotedit at 50 and fokedit at 25, a result of 16 means the second record's F/D is 8.
    EXPECT_EQ(Form9->Label8->text(), U("Světelnost: 16"));
    Form9->BitBtn1->click();
    // The new showing resets the list to its first record and reruns the look-ups, which gives 25
    // again, but it leaves the typed ffotedit and Edit3 alone.
    Form9->Show();
    EXPECT_EQ(Form9->ffotedit->text(), U("50"));
    EXPECT_EQ(Form9->Edit3->text(), U("40"));
    EXPECT_EQ(Form9->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(Form9->Label8->text(), U("Světelnost: 25"));
}

TEST_F(FocalRatioDialogTest, MissingEyepiecesEndTheShowBeforeAnyLookUp)
{
    // ComboBox4 is filled before the eyepiece catalogue is read, ComboBox3 stays empty, and
    // ddaledit keeps 0 because no look-up ran.
    folder.Remove("data/Okulary.dat");
    Form9->Show();
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(Form9->ComboBox4->count(), 2);
    EXPECT_EQ(Form9->ComboBox3->count(), 0);
    EXPECT_EQ(Form9->ddaledit->text(), U("0"));
}

} // namespace
} // namespace dialogstest
