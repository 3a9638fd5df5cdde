// "Zavřít": the editor closes, the main windows are free again, and the basic-mode window's
// six lists are refilled with their look-ups run, so that a change reaches it at once.
#include "EditorFixture.h"
#include "support/Widgets.h"

#include <QTest>

using morvane::Form1;
using morvane::TForm3;

namespace editortest {
namespace {

class CloseTest : public EditorTest {};

// A new telescope "0 Malý" with D 50 and F 500 is saved, then the film on tab 4 is changed to 60
// by 60. Closing must list three telescopes with the new one first and carry its values, the
// film's and the chip's into the basic-mode fields.
TEST_F(CloseTest, ClosingRefillsTheBasicModeListsAndRecomputesTheirGroups)
{
    StartBasicMode();
    // The starting value comes from the first fixture telescope, A with D=80, so a later 50 shows
    // that the refill took effect.
    ASSERT_EQ(Form1->DdalEdit->text(), "80");
    TForm3& editor = Open(0);
    editor.BitBtn2->click();
    Fill({{&TForm3::e1, "0 Malý"}, {&TForm3::e2, "50"}, {&TForm3::e3, "500"}});
    editor.BitBtn1->click();
    editor.TabControl1->setCurrentIndex(4);
    Fill({{&TForm3::e2, "60"}, {&TForm3::e3, "60"}});
    editor.BitBtn1->click();
    // Cleared so that only the messages caused by closing are checked at the end.
    messages.Clear();

    editor.BitBtn3->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(morvane::Form4->isEnabled());
    // Two fixture telescopes plus the saved one. "0 Malý" sorts ahead of A and B and is selected,
    // so its D and F fill the fields.
    ASSERT_EQ(Form1->Dalekohled->count(), 3);
    EXPECT_EQ(Form1->Dalekohled->itemText(0), QStringLiteral("0 Malý"));
    EXPECT_EQ(Form1->Dalekohled->currentIndex(), 0);
    EXPECT_EQ(Form1->DdalEdit->text(), "50");
    EXPECT_EQ(Form1->FdalEdit->text(), "500");
    EXPECT_EQ(Form1->Svetelnost->text(), QStringLiteral("Světelnost: 10"));
    EXPECT_EQ(Form1->FF1->text(), "60");
    EXPECT_EQ(Form1->FF2->text(), "60");
    // 510 is y2 of the fixture chip K, untouched here, so the chip list was looked up too.
    EXPECT_EQ(Form1->CCD4->text(), "510");
    EXPECT_TRUE(Messages().empty());
}

// Each broken catalogue yields one message. Closing reports the film file before the brightness
// file, the reverse of the order that the next test records when the main window is shown.
TEST_F(CloseTest, TheLookUpsRunInTheEditorsOrder)
{
    // A name without its closing "$" is listed, but its record is never found.
    WriteCatalogue(CatalogueKind::FilmFormats, QStringLiteral("#name=X"));
    WriteCatalogue(CatalogueKind::ObjectBrightness, QStringLiteral("#name=Y"));
    StartBasicMode(); // the show's own order: brightness before films
    TForm3& editor = Open(0);
    messages.Clear();
    editor.BitBtn3->click();
    EXPECT_EQ(Messages(),
              (std::vector<QString>{CatalogueError("data\\filmy.dat"), CatalogueError("data\\jasnosti.dat")}));
}

TEST_F(CloseTest, TheShowKeepsItsOwnOrderOfLookUps)
{
    WriteCatalogue(CatalogueKind::FilmFormats, QStringLiteral("#name=X"));
    WriteCatalogue(CatalogueKind::ObjectBrightness, QStringLiteral("#name=Y"));
    // The main window is shown alone, without the editor; the timer is stopped so that nothing
    // later adds messages.
    Form1->Show();
    Form1->Timer1->stop();
    EXPECT_EQ(Messages(),
              (std::vector<QString>{CatalogueError("data\\jasnosti.dat"), CatalogueError("data\\filmy.dat")}));
}

// After the editor opened, the sizes catalogue gains M 42 and the eyepiece catalogue is removed.
// The refill stops at the eyepiece list, so the telescope list already holds A, B and C while the
// object list keeps M 31.
TEST_F(CloseTest, ACatalogueThatCannotBeReadStopsTheRefillWithTheErrorBox)
{
    StartBasicMode();
    TForm3& editor = Open(0);
    editor.BitBtn2->click();
    Fill({{&TForm3::e1, "C"}, {&TForm3::e2, "50"}, {&TForm3::e3, "500"}});
    editor.BitBtn1->click();
    WriteCatalogue(CatalogueKind::ObjectSizes, QStringLiteral("#name=M 42$r=85$"));
    folder.Remove(Path(CatalogueKind::Eyepieces));
    // A typed value that a look-up would overwrite; it staying 7 shows that no look-up ran.
    Form1->DdalEdit->setText("7");
    messages.Clear();

    editor.BitBtn3->click();
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(messages.shown.size(), 1u); // no look-up ran
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_EQ(Form1->Dalekohled->count(), 3);      // refilled
    EXPECT_EQ(Form1->Objekt->itemText(0), "M 31"); // not refilled
    EXPECT_EQ(Form1->DdalEdit->text(), "7");
}

// Escape closes the editor from new-record mode, leaves that mode and refills like the close
// button, so the saved "0" with D 50 is listed first.
TEST_F(CloseTest, EscapeActsAsTheCloseButton)
{
    StartBasicMode();
    TForm3& editor = Open(0);
    editor.BitBtn2->click();
    Fill({{&TForm3::e1, "0"}, {&TForm3::e2, "50"}, {&TForm3::e3, "500"}});
    editor.BitBtn1->click();
    editor.BitBtn2->click(); // back in new-record mode before leaving
    testsupport::PressKey(&editor, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(editor.InNewRecordMode());
    EXPECT_EQ(editor.BitBtn2->text(), QStringLiteral("Nový záznam"));
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_EQ(Form1->Dalekohled->itemText(0), "0");
    EXPECT_EQ(Form1->DdalEdit->text(), "50");
}

// The window's close box only re-enables the main windows: Dalekohled keeps its two entries,
// without the saved record.
TEST_F(CloseTest, TheCloseBoxFreesTheMainWindowsButRefillsNothing)
{
    StartBasicMode();
    TForm3& editor = Open(0);
    EXPECT_FALSE(Form1->isEnabled());
    editor.BitBtn2->click();
    Fill({{&TForm3::e1, "0"}, {&TForm3::e2, "50"}, {&TForm3::e3, "500"}});
    editor.BitBtn1->click();
    testsupport::PressCloseBox(&editor);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(morvane::Form4->isEnabled());
    EXPECT_EQ(Form1->Dalekohled->count(), 2);
}

} // namespace
} // namespace editortest
