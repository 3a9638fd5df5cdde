// The key filters of every field of the basic-mode window: typed characters only; text set
// by the program or pasted goes in whole.
#include "BasicWindowFixture.h"

#include "platform/KeyFilter.h"
#include "support/WindowChecks.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace basicwindowtest {
namespace {

using morvane::TForm1;
using testsupport::KeyFilter;

class KeyFiltersTest : public GroupsTest {
protected:
    // Every input field of the window with the filter of its row.
    testsupport::FilteredFields Fields() const
    {
        testsupport::FilteredFields fields;
        for (QLineEdit* e : {w->DdalEdit,  w->FdalEdit,  w->FokEdit,   w->UhelEdit,   w->JasEdit,   w->ASAEdit,
                             w->ClonaEdit, w->FokEdit2,  w->FfotEdit,  w->RozmerEdit, w->FfotEdit3, w->FF1,
                             w->FF2,       w->FfotEdit4, w->CCD1,      w->CCD2,       w->FobjEdit,  w->CtverecEdit,
                             w->PointEdit, w->FfotEdit5, w->FfotEdit2, w->CasEdit,    w->F})
            fields.emplace_back(e, KeyFilter::Numeric);
        for (QLineEdit* e : {w->D1, w->D4, w->D5, w->D6})
            fields.emplace_back(e, KeyFilter::Signed);
        for (QLineEdit* e : {w->D2, w->D3})
            fields.emplace_back(e, KeyFilter::Digits);
        for (QLineEdit* e : {w->CCD3, w->CCD4, w->ffokedit3})
            fields.emplace_back(e, KeyFilter::None);
        return fields;
    }
};

TEST_F(KeyFiltersTest, EveryFieldPassesExactlyTheCharactersOfItsRow)
{
    const auto fields = Fields();
    EXPECT_EQ(fields.size(), 32u);
    testsupport::ExpectKeyFilters(fields);
}

// Every line edit of the window is in the table above: no field is left without its row.
TEST_F(KeyFiltersTest, TheTableCoversEveryFieldOfTheWindow)
{
    testsupport::ExpectEveryFieldListed(*w, Fields());
}

TEST_F(KeyFiltersTest, BackspaceWorksInEveryFilteredField)
{
    for (const auto& [field, filter] : Fields()) {
        field->setText(QStringLiteral("12"));
        field->end(false);
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), QStringLiteral("1"));
        // Arrows and Delete type no character and keep working.
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Delete);
        EXPECT_EQ(field->text(), QString());
    }
}

// Text set by the program and pasted text are not filtered; the typed paste shortcut is.
TEST_F(KeyFiltersTest, ProgramAndPastedTextIsNotFiltered)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("1.5"));
    w->DdalEdit->setText(QStringLiteral("abc"));
    EXPECT_EQ(w->DdalEdit->text(), QStringLiteral("abc"));

    w->DdalEdit->setText(QString());
    QTest::keyClick(w->DdalEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->DdalEdit->text(), QString());
    w->DdalEdit->paste(); // the context menu's paste
    EXPECT_EQ(w->DdalEdit->text(), QStringLiteral("1.5"));

    // In a field without a filter the shortcut pastes.
    w->CCD3->setText(QString());
    QTest::keyClick(w->CCD3, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->CCD3->text(), QStringLiteral("1.5"));
}

// Typing recomputes like any other change: the star trail from typed digits.
TEST_F(KeyFiltersTest, TypedTextRecomputes)
{
    w->FfotEdit2->setText(QString());
    QTest::keyClicks(w->FfotEdit2, QStringLiteral("5x0"));
    w->CasEdit->setText(QString());
    QTest::keyClicks(w->CasEdit, QStringLiteral("6.0"));
    EXPECT_EQ(w->FfotEdit2->text(), QStringLiteral("50"));
    EXPECT_EQ(w->CasEdit->text(), QStringLiteral("60"));
    EXPECT_EQ(Text(w->Draha), QStringLiteral("Délka dráhy: 0,22 mm"));
}

// The declination fields are short: three characters for degrees, two for minutes and seconds.
TEST_F(KeyFiltersTest, DeclinationFieldsAreShort)
{
    for (QLineEdit* degrees : {w->D1, w->D4}) {
        degrees->setText(QString());
        QTest::keyClicks(degrees, QStringLiteral("-1234"));
        EXPECT_EQ(degrees->text(), QStringLiteral("-12"));
    }
    for (QLineEdit* part : {w->D2, w->D3, w->D5, w->D6}) {
        part->setText(QString());
        QTest::keyClicks(part, QStringLiteral("123"));
        EXPECT_EQ(part->text(), QStringLiteral("12"));
    }
}

// What a key press types, as the key handlers see it.
TEST(TypedCharacters, KeysAndTheirCharacters)
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::u32string typed;
    };
    const std::vector<Case> cases = {
        {"digit", Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), U"5"},
        {"comma", Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","), U","},
        {"letter with diacritics", Qt::Key_unknown, Qt::NoModifier, QStringLiteral("č"), U"č"},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, QString(), U"\b"},
        {"ctrl+backspace", Qt::Key_Backspace, Qt::ControlModifier, QString(), U"\x7f"},
        {"enter", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), U"\r"},
        {"ctrl+v as text", Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"), U"\x16"},
        {"ctrl+v as letter", Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"), U"\x16"},
        {"ctrl+c", Qt::Key_C, Qt::ControlModifier, QString(), U"\x03"},
        {"altgr types its character", Qt::Key_V, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"), U"@"},
        {"ctrl+digit types nothing", Qt::Key_1, Qt::ControlModifier, QStringLiteral("1"), U""},
        {"delete", Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), U""},
        {"tab", Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), U""},
        {"escape", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), U""},
        {"arrow", Qt::Key_Left, Qt::NoModifier, QString(), U""},
        {"shift+insert", Qt::Key_Insert, Qt::ShiftModifier, QString(), U""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(platform::TypedCharacters(event), c.typed);
    }
}

// An input method commits only the characters that pass.
TEST_F(KeyFiltersTest, InputMethodCommitsOnlyPassingCharacters)
{
    w->ASAEdit->setText(QString());
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("1a0,5-"));
    QCoreApplication::sendEvent(w->ASAEdit, &event);
    EXPECT_EQ(w->ASAEdit->text(), QStringLiteral("10,5"));
}

} // namespace
} // namespace basicwindowtest
