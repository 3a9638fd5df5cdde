// The fields of view of setups window: the camera, telescope and CCD fields, their failures,
// the catalogue lists and the four look-ups with their ways of filling the edits.
#include "DialogsFixture.h"
#include "support/Widgets.h"

#include <QTest>

#include <functional>

namespace dialogstest {
namespace {

using morvane::Form10;

// Checks the field-of-view window Form10, where each of three groups turns its edits into a
// degree, minute and second caption as a text changes, and falls back to kBare on zero or empty
// input, and on negative input in the camera group. Show fills four catalogue lists and copies the
// selected records into the edits, but a missing eyepiece file ends it before any look-up. Each
// group's button or caption opens the Form16 viewer on its own tab and keeps Form10 disabled until
// the viewer closes.
const QString kBare = QStringLiteral("Zorné pole:");

class FieldOfViewDialogTest : public SetupsTest {};

// One row of a three-edit table: s1 and s2 are the sides, f the focal length and result the whole
// expected caption. The telescope test reuses the fields for telescope focal length, eyepiece
// focal length and eyepiece field.
struct LensCase {
    const char* name;
    const char* s1;
    const char* s2;
    const char* f;
    const char* result;
};

// The expected angles agree with 2·atan(side / (2·f)) for each side, so 36 at 50 mm gives
// 2·atan(0,36) = 39,598°, shown as 39° 35' 52''. The sides use a decimal comma, so "6,9" reads as
// 6.9.
const LensCase kLensCases[] = {
    {"36 x 24 at 50 mm", "36", "24", "50", "Zorné pole: 39° 35' 52'' x 26° 59' 29''"},
    {"focal length 0", "36", "24", "0", "Zorné pole:"},
    {"sides 0 at 0 mm", "0", "0", "0", "Zorné pole:"},
    {"empty side", "36", "", "50", "Zorné pole:"},
    {"decimal sides", "6,9", "4,6", "500", "Zorné pole: 0° 47' 26'' x 0° 31' 38''"},
};

TEST_F(FieldOfViewDialogTest, CameraField)
{
    for (const LensCase& c : kLensCases) {
        SCOPED_TRACE(c.name);
        Set({{Form10->ff1, c.s1}, {Form10->ff2, c.s2}, {Form10->ffotedit, c.f}});
        EXPECT_EQ(Form10->zorpole->text(), U(c.result));
    }
    // A negative input puts the bare caption back.
    for (QLineEdit* edit : {Form10->ff1, Form10->ff2, Form10->ffotedit}) {
        // The valid triple is restored on each round, so only the one edit prefixed with a minus
        // is negative when the caption is read.
        Set({{Form10->ff1, "36"}, {Form10->ff2, "24"}, {Form10->ffotedit, "50"}});
        edit->setText(QStringLiteral("-") + edit->text());
        EXPECT_EQ(Form10->zorpole->text(), kBare);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FieldOfViewDialogTest, CcdField)
{
    for (const LensCase& c : kLensCases) {
        SCOPED_TRACE(c.name);
        Set({{Form10->ccd1, c.s1}, {Form10->ccd2, c.s2}, {Form10->Edit1, c.f}});
        EXPECT_EQ(Form10->Label8->text(), U(c.result));
    }
    // No guard: a negative side gives a negative angle.
    Set({{Form10->ccd1, "-36"}, {Form10->ccd2, "24"}, {Form10->Edit1, "50"}});
    // Only the first side is negative, and each of its units carries the sign.
    EXPECT_EQ(Form10->Label8->text(), U("Zorné pole: -39° -35' -52'' x 26° 59' 29''"));
}

TEST_F(FieldOfViewDialogTest, TelescopeField)
{
    // The expected values fit eyepiece field · eyepiece focal length / telescope focal length: 52
    // · 25 / 1000 = 1,3° = 1° 18' 0'', and 50 · 9 / 2000 = 0,225° = 0° 13' 30''.
    const LensCase cases[] = {
        {"1.3 degrees", "1000", "25", "52", "Velikost zorného pole: 1° 18' 0''"},
        {"fractional minutes", "2000", "9", "50", "Velikost zorného pole: 0° 13' 30''"},
        {"F 0", "0", "25", "52", "Zorné pole:"},
        {"empty field of the eyepiece", "1000", "25", "", "Zorné pole:"},
    };
    for (const LensCase& c : cases) {
        SCOPED_TRACE(c.name);
        Set({{Form10->fdaledit, c.s1}, {Form10->fokedit, c.s2}, {Form10->uheledit, c.f}});
        EXPECT_EQ(Form10->Label7->text(), U(c.result));
    }
    Set({{Form10->fdaledit, "-1000"}, {Form10->fokedit, "25"}, {Form10->uheledit, "52"}});
    EXPECT_TRUE(Form10->Label7->text().startsWith(U("Velikost zorného pole: -1° -18' ")))
        << Form10->Label7->text().toStdString();
}

TEST_F(FieldOfViewDialogTest, ShowFillsTheListsAndRunsTheLookUps)
{
    // The trails record every text each edit takes during Show, which shows how the look-ups write
    // to it.
    TextTrail side1(Form10->ff1), side2(Form10->ff2), focal(Form10->fdaledit), chip(Form10->ccd1);
    Form10->Show();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Entries(Form10->Film), (QStringList{U("Kinofilm"), U("Střední formát")}));
    EXPECT_EQ(Entries(Form10->ComboBox1), (QStringList{U("Newton"), U("Refraktor")}));
    EXPECT_EQ(Entries(Form10->ComboBox2), (QStringList{U("Kellner 25"), U("Plössl 12,5")}));
    EXPECT_EQ(Entries(Form10->CCD), QStringList{U("KAF-400")});
    // The film frame one character at a time, the rest at once; the chip not emptied first.
    EXPECT_EQ(side1.texts, (QStringList{QString(), U("2"), U("24")}));
    EXPECT_EQ(side2.texts, (QStringList{QString(), U("3"), U("36")}));
    EXPECT_EQ(focal.texts, (QStringList{QString(), U("1000")}));
    EXPECT_EQ(chip.texts, QStringList{U("6,9")});
    EXPECT_EQ(Form10->fokedit->text(), U("25"));
    EXPECT_EQ(Form10->uheledit->text(), U("52"));
    EXPECT_EQ(Form10->ccd2->text(), U("4,6"));

    // The lens focal lengths are still 0.
    EXPECT_EQ(Form10->zorpole->text(), kBare);
    EXPECT_EQ(Form10->Label8->text(), kBare);
    EXPECT_EQ(Form10->Label7->text(), U("Velikost zorného pole: 1° 18' 0''"));
    Form10->ffotedit->setText(U("50"));
    // ff1 was filled with 24 and ff2 with 36, so the angles come out in the opposite order from
    // the 36 x 24 table row.
    EXPECT_EQ(Form10->zorpole->text(), U("Zorné pole: 26° 59' 29'' x 39° 35' 52''"));
    // Another film format recomputes the field.
    Choose(Form10->Film, 1);
    EXPECT_EQ(Form10->ff1->text(), U("60"));
    // Both angles equal 2·atan(30 / 50) = 61,928°, so each side of the second format reads 60.
    EXPECT_EQ(Form10->zorpole->text(), U("Zorné pole: 61° 55' 39'' x 61° 55' 39''"));
}

TEST_F(FieldOfViewDialogTest, MissingEyepiecesEndTheShowBeforeAnyLookUp)
{
    // Without the eyepiece catalogue, the film and telescope lists are already full, while the
    // eyepiece and chip lists stay empty and the edits keep their 0.
    folder.Remove("data/Okulary.dat");
    Form10->Show();
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(Form10->Film->count(), 2);
    EXPECT_EQ(Form10->ComboBox1->count(), 2);
    EXPECT_EQ(Form10->ComboBox2->count(), 0);
    EXPECT_EQ(Form10->CCD->count(), 0);
    EXPECT_EQ(Form10->ff1->text(), U("0"));
    EXPECT_EQ(Form10->fdaledit->text(), U("0"));
}

// One way of opening the viewer: trigger does the click, tab is Form16's expected tab, and aa, bb
// and cc are the three texts it must receive.
struct OpenerCase {
    const char* name;
    std::function<void()> trigger;
    int tab;
    const char* aa;
    const char* bb;
    const char* cc;
};

// Each field's label and button show it in the viewer, which disables this window until it closes.
TEST_F(FieldOfViewDialogTest, FieldLabelsAndButtonsOpenTheViewer)
{
    Form10->Show();
    Set({{Form10->ffotedit, "50"}, {Form10->Edit1, "500"}});
    const OpenerCase cases[] = {
        {"film button", [] { Form10->Speed1->click(); }, 2, "50", "24", "36"},
        {"film label", [] { QTest::mouseClick(Form10->zorpole, Qt::LeftButton); }, 2, "50", "24", "36"},
        {"telescope button", [] { Form10->Speed2->click(); }, 0, "1000", "25", "52"},
        {"telescope label", [] { QTest::mouseClick(Form10->Label7, Qt::LeftButton); }, 0, "1000", "25", "52"},
        {"chip button", [] { Form10->Speed3->click(); }, 1, "500", "6,9", "4,6"},
        {"chip label", [] { QTest::mouseClick(Form10->Label8, Qt::LeftButton); }, 1, "500", "6,9", "4,6"},
    };
    for (const OpenerCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.trigger();
        morvane::TForm16& viewer = *morvane::Form16;
        EXPECT_TRUE(viewer.isVisible());
        EXPECT_FALSE(Form10->isEnabled());
        EXPECT_EQ(viewer.TabControl1->currentIndex(), c.tab);
        EXPECT_EQ(viewer.aa->text(), U(c.aa));
        EXPECT_EQ(viewer.bb->text(), U(c.bb));
        EXPECT_EQ(viewer.cc->text(), U(c.cc));
        // The rotace control is enabled on every tab except the telescope one.
        EXPECT_EQ(viewer.rotace->isEnabled(), c.tab != 0);
        // Each case needs the viewer closed and Form10 enabled again before the next trigger runs.
        viewer.BitBtn1->click();
        EXPECT_TRUE(Form10->isEnabled());
    }
}

} // namespace
} // namespace dialogstest
