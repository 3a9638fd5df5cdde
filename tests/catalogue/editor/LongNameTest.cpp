// Names longer than a list shows: the lists show their beginning, while the look-ups, the
// order of the lists and the editor's save and delete work on the whole name.
#include "EditorFixture.h"
#include "support/Widgets.h"

#include <QTest>

using morvane::Form1;
using morvane::Form9;
using morvane::TForm3;
using platform::ModalResult;

namespace editortest {
namespace {

// A name of 5 000 characters, and two of 1 200 that differ only in their last character.
QString Repeated(const QString& start, const QString& word, qsizetype length)
{
    QString text = start;
    while (text.size() < length)
        text += word;
    return text.left(length);
}
const QString kLong = Repeated(QStringLiteral("Apochromát "), QStringLiteral("řetěz "), 5000);
const QString kLongP1 = Repeated(QStringLiteral("Pq"), QStringLiteral("rs "), 1198) + QStringLiteral(" 1");
const QString kLongP2 = Repeated(QStringLiteral("Pq"), QStringLiteral("rs "), 1198) + QStringLiteral(" 2");

// The long ones around an ordinary name; P2 stands before P1 in the file.
const QString kNewton = QStringLiteral("#name=Newton$D=150$F=750$");
const QString kP2 = QStringLiteral("#name=") + kLongP2 + QStringLiteral("$D=2$F=20$");
const QString kP1 = QStringLiteral("#name=") + kLongP1 + QStringLiteral("$D=1$F=10$");
const QString kLongRecord = QStringLiteral("#name=") + kLong + QStringLiteral("$D=200$F=1000$");

class LongNameTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        WriteCatalogue(CatalogueKind::Telescopes, kLongRecord + kNewton + kP2 + kP1);
    }
};

TEST_F(LongNameTest, TheDropDownListsShowTheBeginningAndLookUpTheWholeName)
{
    StartBasicMode();
    platform::ComboBox* list = Form1->Dalekohled;
    ASSERT_EQ(list->count(), 4);
    // Sorted by the whole names: P1 before P2.
    EXPECT_EQ(list->Entry(0), kLong);
    EXPECT_EQ(list->Entry(1), QStringLiteral("Newton"));
    EXPECT_EQ(list->Entry(2), kLongP1);
    EXPECT_EQ(list->Entry(3), kLongP2);
    EXPECT_EQ(list->currentText(), kLong.left(1000));
    EXPECT_EQ(list->itemText(2), kLongP1.left(1000));
    EXPECT_EQ(list->itemText(1), QStringLiteral("Newton"));
    EXPECT_EQ(Form1->DdalEdit->text(), "200");
    EXPECT_EQ(Form1->FdalEdit->text(), "1000");

    testsupport::ChooseWithKeys(list, 3);
    EXPECT_EQ(Form1->DdalEdit->text(), "2");
    EXPECT_EQ(Form1->FdalEdit->text(), "20");
    testsupport::ChooseWithKeys(list, 2);
    EXPECT_EQ(Form1->DdalEdit->text(), "1");
    testsupport::ChooseWithKeys(list, 0);
    EXPECT_EQ(Form1->DdalEdit->text(), "200");
    EXPECT_EQ(Form1->FdalEdit->text(), "1000");

    // A dialog's lists alike: the focal-ratio dialog's first telescope list.
    OpenToolWindow(Form9);
    EXPECT_EQ(Form9->ComboBox1->currentText(), kLong.left(1000));
    EXPECT_EQ(Form9->ddaledit->text(), "200");
    testsupport::ChooseWithKeys(Form9->ComboBox1, 3);
    EXPECT_EQ(Form9->ddaledit->text(), "2");
    EXPECT_EQ(Form9->fdaledit->text(), "20");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LongNameTest, TheEditorShowsTheBeginningAndSavesAndDeletesTheWholeName)
{
    TForm3& editor = Open(0);
    ASSERT_EQ(editor.Menu->count(), 4);
    EXPECT_EQ(Entries(), (QStringList{kLong.left(1000), "Newton", kLongP1.left(1000), kLongP2.left(1000)}));
    EXPECT_EQ(editor.Menu->Entry(0), kLong);
    EXPECT_EQ(editor.Menu->Entry(3), kLongP2);
    EXPECT_EQ(editor.e1->text(), kLong.left(1000));
    EXPECT_EQ(editor.e2->text(), "200");

    const auto click = [&](int row) {
        QTest::mouseClick(editor.Menu->viewport(), Qt::LeftButton, {},
                          editor.Menu->visualItemRect(editor.Menu->item(row)).center());
    };
    click(3);
    EXPECT_EQ(editor.e1->text(), kLongP2.left(1000));
    EXPECT_EQ(editor.e2->text(), "2");
    EXPECT_EQ(editor.e3->text(), "20");

    // The second long name's focal length, typed and saved: its record moves to the end whole.
    editor.e3->selectAll();
    QTest::keyClicks(editor.e3, QStringLiteral("25"));
    messages.Answer({ModalResult::OK});
    editor.BitBtn1->click();
    EXPECT_EQ(Bytes(CatalogueKind::Telescopes),
              Cp1250(kLongRecord + kNewton + kP1 + "#name=" + kLongP2 + "$D=2$F=25$"));
    EXPECT_EQ(editor.Menu->Entry(3), kLongP2);

    // A new record named as the first is refused, whole name against whole name.
    click(0);
    editor.BitBtn2->click();
    Fill({{&TForm3::e1, kLong}, {&TForm3::e2, "1"}, {&TForm3::e3, "2"}});
    editor.BitBtn1->click();
    EXPECT_EQ(Messages().back(), QStringLiteral("Zadaný název se již v databázi vyskytuje."));
    editor.BitBtn2->click();

    // The first one deleted.
    click(1);
    click(0);
    messages.Answer({ModalResult::OK});
    editor.BitBtn4->click();
    EXPECT_EQ(Bytes(CatalogueKind::Telescopes), Cp1250(kNewton + kP1 + "#name=" + kLongP2 + "$D=2$F=25$"));
    EXPECT_EQ(Entries(), (QStringList{"Newton", kLongP1.left(1000), kLongP2.left(1000)}));
}

TEST_F(LongNameTest, ANameEditedInItsFieldIsSavedAsTheFieldHoldsIt)
{
    TForm3& editor = Open(0);
    // Saved unchanged: the file keeps every byte of the name.
    messages.Answer({ModalResult::OK});
    editor.BitBtn1->click();
    EXPECT_EQ(Bytes(CatalogueKind::Telescopes), Cp1250(kNewton + kP2 + kP1 + kLongRecord));

    // Typed at the end of the shown beginning: the name becomes what the field shows.
    ASSERT_EQ(editor.Menu->Entry(0), kLong);
    editor.e1->setFocus();
    editor.e1->end(false);
    QTest::keyClicks(editor.e1, QStringLiteral("X"));
    messages.Answer({ModalResult::OK});
    editor.BitBtn1->click();
    EXPECT_EQ(Bytes(CatalogueKind::Telescopes),
              Cp1250(kNewton + kP2 + kP1 + "#name=" + kLong.left(1000) + "X$D=200$F=1000$"));
}

} // namespace
} // namespace editortest
