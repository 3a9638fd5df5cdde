// New-record mode: the button's caption and picture, the list's state and colour, the fields;
// and the key handlers of the fields.
#include "EditorFixture.h"
#include "support/Widgets.h"

#include <QTest>

using morvane::TForm3;
using platform::ModalResult;

namespace editortest {
namespace {

// The list's base colour in edit mode (white) and, when disabled, in new-record mode (silver).
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kSilver(0xC0, 0xC0, 0xC0);

// One pixel of the button's picture in a state: the shipped pictures hold the normal glyph on
// the left and the disabled one on the right, on a magenta ground that is transparent.
QColor GlyphPixel(const QPushButton* button, QIcon::Mode mode, QPoint at)
{
    // Renders the icon at 16 by 16 in the given mode and reads one pixel, so a disabled glyph is
    // checked as the icon shows it.
    return button->icon().pixmap(QSize(16, 16), mode).toImage().pixelColor(at);
}

// The expected colour of one pixel in one icon mode, given for each of the two pictures.
struct GlyphCase {
    QIcon::Mode mode;
    QPoint at;
    QColor newRecord; // pics\novy.bmp: a green cross
    QColor cancel;    // pics\zpet.bmp: a blue arrow
};

// Checks the centre in both modes and the top-left corner, where the magenta ground must come out
// transparent.
const GlyphCase kGlyphs[] = {
    {QIcon::Normal, {7, 7}, QColor(0x00, 0x96, 0x28), QColor(0x14, 0x3C, 0xBE)},
    {QIcon::Disabled, {7, 7}, QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)},
    {QIcon::Normal, {0, 0}, Qt::transparent, Qt::transparent},
};

void ExpectGlyph(const QPushButton* button, bool cancel)
{
    // ASSERT returns only from this helper, so the caller's later checks still run.
    ASSERT_FALSE(button->icon().isNull());
    for (const GlyphCase& g : kGlyphs) {
        const QColor expected = cancel ? g.cancel : g.newRecord;
        const QColor pixel = GlyphPixel(button, g.mode, g.at);
        // A transparent expectation compares alpha alone; the colour channels of that pixel are
        // left unchecked.
        if (expected.alpha() == 0)
            EXPECT_EQ(pixel.alpha(), 0) << "mode " << g.mode;
        else
            EXPECT_EQ(pixel.rgb(), expected.rgb()) << "mode " << g.mode << (cancel ? " zpet" : " novy");
    }
}

// Edit mode: the list is usable and white, the button is captioned "Nový záznam" with the green
// cross, and delete is enabled.
void ExpectEditMode(const TForm3& editor)
{
    EXPECT_FALSE(editor.InNewRecordMode());
    EXPECT_TRUE(editor.Menu->isEnabled());
    EXPECT_EQ(editor.Menu->palette().color(QPalette::Base), kWhite);
    EXPECT_EQ(editor.BitBtn2->text(), QStringLiteral("Nový záznam"));
    ExpectGlyph(editor.BitBtn2, false);
    EXPECT_TRUE(editor.BitBtn4->isEnabled());
}

// New-record mode reverses each point of edit mode: the list is disabled and silver, the button
// shows "Zrušit" with the blue arrow, and delete is disabled.
void ExpectNewRecordMode(const TForm3& editor)
{
    EXPECT_TRUE(editor.InNewRecordMode());
    EXPECT_FALSE(editor.Menu->isEnabled());
    EXPECT_EQ(editor.Menu->palette().color(QPalette::Disabled, QPalette::Base), kSilver);
    EXPECT_EQ(editor.BitBtn2->text(), QStringLiteral("Zrušit"));
    ExpectGlyph(editor.BitBtn2, true);
    EXPECT_FALSE(editor.BitBtn4->isEnabled());
}

TEST_F(EditorTest, TheNewRecordButtonTogglesTheModeWithItsPictures)
{
    // Tab 5 is the chip catalogue, the one that uses all five fields, so the emptying of every
    // field can be seen.
    TForm3& editor = Open(5);
    ExpectEditMode(editor);
    editor.BitBtn2->click();
    ExpectNewRecordMode(editor);
    for (const QLineEdit* field : {editor.e1, editor.e2, editor.e3, editor.e4, editor.e5})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(editor.focusWidget(), editor.e1);

    editor.e1->setText("X");
    editor.e2->setText("1");
    editor.BitBtn2->click(); // "Zrušit": the fields are emptied, the record is not shown again
    ExpectEditMode(editor);
    EXPECT_TRUE(editor.e1->text().isEmpty());
    EXPECT_TRUE(editor.e2->text().isEmpty());
    // The cancel leaves row 0 selected as before the mode, yet the emptied fields stay empty.
    EXPECT_EQ(editor.Menu->currentRow(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EditorTest, WithoutItsPicturesTheButtonStillToggles)
{
    // Without either picture file the icon is null and no message is shown; only the caption and
    // the state change.
    folder.Remove("pics/novy.bmp");
    folder.Remove("pics/zpet.bmp");
    TForm3& editor = Open(0);
    editor.BitBtn2->click();
    EXPECT_TRUE(editor.InNewRecordMode());
    EXPECT_EQ(editor.BitBtn2->text(), QStringLiteral("Zrušit"));
    EXPECT_TRUE(editor.BitBtn2->icon().isNull());
    EXPECT_FALSE(editor.BitBtn4->isEnabled());
    editor.BitBtn2->click();
    EXPECT_FALSE(editor.InNewRecordMode());
    EXPECT_EQ(editor.BitBtn2->text(), QStringLiteral("Nový záznam"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EditorTest, ACancelledNewRecordKeepsTheModeAndTheFields)
{
    TForm3& editor = Open(0);
    editor.BitBtn2->click();
    Fill({{&TForm3::e1, "N"}, {&TForm3::e2, "5"}, {&TForm3::e3, "50"}});
    // One Cancel answer is queued, so the first save question is refused and the file keeps the
    // fixture bytes.
    messages.Answer({ModalResult::Cancel});
    editor.BitBtn1->click();
    ExpectNewRecordMode(editor);
    EXPECT_EQ(editor.e1->text(), "N");
    EXPECT_EQ(Bytes(CatalogueKind::Telescopes), Cp1250(kTwoTelescopes));
    // Asked again and confirmed, the record is added.
    editor.BitBtn1->click();
    ExpectEditMode(editor);
    EXPECT_EQ(Bytes(CatalogueKind::Telescopes), Cp1250(kTwoTelescopes + "#name=N$D=5$F=50$"));
}

TEST_F(EditorTest, AChangeOfTheTabOrAnotherShowingLeavesTheNewRecordMode)
{
    TForm3& editor = Open(0);
    editor.BitBtn2->click();
    // Tab 5 holds chip K, whose y2 of 510 is shown in e5.
    editor.TabControl1->setCurrentIndex(5);
    ExpectEditMode(editor);
    EXPECT_EQ(Entries(), (QStringList{"K"}));
    EXPECT_EQ(editor.e5->text(), "510");

    // The close box keeps the mode until the next showing.
    editor.BitBtn2->click();
    // Close() takes the close-box path: the main windows are freed, but the mode survives until
    // Open resets it.
    editor.Close();
    EXPECT_TRUE(morvane::Form1->isEnabled());
    EXPECT_TRUE(editor.InNewRecordMode());
    Open(1);
    ExpectEditMode(editor);
    EXPECT_EQ(editor.e1->text(), QStringLiteral("Plössl 25"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EditorTest, TheNameFieldDropsRecordMarksAndTheValueFieldsTakeOnlyNumbers)
{
    // The name field discards # and $ as they are typed. The value fields keep only digits and the
    // comma, so "1a,5-$ 2" becomes "1,52", and Backspace still works in them.
    TForm3& editor = Open(5);
    editor.e1->clear();
    QTest::keyClicks(editor.e1, QStringLiteral("A#B$C d"));
    EXPECT_EQ(editor.e1->text(), QStringLiteral("ABC d"));
    for (QLineEdit* field : {editor.e2, editor.e3, editor.e4, editor.e5}) {
        field->clear();
        QTest::keyClicks(field, QStringLiteral("1a,5-$ 2"));
        EXPECT_EQ(field->text(), QStringLiteral("1,52"));
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), QStringLiteral("1,5"));
    }
}

} // namespace
} // namespace editortest
