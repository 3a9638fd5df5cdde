// The key filters of every field of the basic-mode window: typed characters only; text set
// by the program or pasted goes in whole.
#include "GroupsFixture.h"
#include "platform/KeyFilter.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace basicgroups {
namespace {

using morvane::TForm1;

enum class Filter { Numeric, Signed, Digits, None };

// The characters a typist might try in a number field.
const QString kProbe = QStringLiteral("0123456789,-.+eE a/x");

QString Passing(Filter filter)
{
    switch (filter) {
    case Filter::Numeric: return QStringLiteral("0123456789,");
    case Filter::Signed: return QStringLiteral("0123456789-");
    case Filter::Digits: return QStringLiteral("0123456789");
    case Filter::None: return kProbe;
    }
    return {};
}

class KeyFiltersTest : public GroupsTest {
protected:
    // Every input field of the window with the filter of its row.
    std::vector<std::pair<QLineEdit*, Filter>> Fields() const
    {
        std::vector<std::pair<QLineEdit*, Filter>> fields;
        for (QLineEdit* e : {w->DdalEdit, w->FdalEdit, w->FokEdit, w->UhelEdit, w->JasEdit, w->ASAEdit, w->ClonaEdit,
                             w->FokEdit2, w->FfotEdit, w->RozmerEdit, w->FfotEdit3, w->FF1, w->FF2, w->FfotEdit4,
                             w->CCD1, w->CCD2, w->FobjEdit, w->CtverecEdit, w->PointEdit, w->FfotEdit5, w->FfotEdit2,
                             w->CasEdit, w->F})
            fields.emplace_back(e, Filter::Numeric);
        for (QLineEdit* e : {w->D1, w->D4, w->D5, w->D6})
            fields.emplace_back(e, Filter::Signed);
        for (QLineEdit* e : {w->D2, w->D3})
            fields.emplace_back(e, Filter::Digits);
        for (QLineEdit* e : {w->CCD3, w->CCD4, w->ffokedit3})
            fields.emplace_back(e, Filter::None);
        return fields;
    }
    static QString Typed(QLineEdit* field, QChar c)
    {
        field->setText(QString());
        QTest::keyClicks(field, QString(c));
        return field->text();
    }
};

TEST_F(KeyFiltersTest, EveryFieldPassesExactlyTheCharactersOfItsRow)
{
    const auto fields = Fields();
    EXPECT_EQ(fields.size(), 32u);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& [field, filter] = fields[i];
        SCOPED_TRACE("field " + std::to_string(i) + " of the table");
        QString passed;
        for (const QChar c : kProbe)
            if (Typed(field, c) == QString(c))
                passed += c;
        EXPECT_EQ(passed, Passing(filter));
    }
}

// Every line edit of the window is in the table above: no field is left without its row.
TEST_F(KeyFiltersTest, TheTableCoversEveryFieldOfTheWindow)
{
    std::vector<QLineEdit*> listed;
    for (const auto& entry : Fields())
        listed.push_back(entry.first);
    for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(edit->parentWidget()))
            continue;   // the drop-down lists' own editors
        EXPECT_NE(std::find(listed.begin(), listed.end(), edit), listed.end());
    }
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
    w->DdalEdit->paste();   // the context menu's paste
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
} // namespace basicgroups
