// "Uložit" and "Smazat záznam": the bytes of the catalogue afterwards, the checks of the fields
// and what a file that cannot be read or written leaves.
#include "EditorFixture.h"
#include "support/Widgets.h"

#include <filesystem>

using morvane::TForm3;
using platform::ModalResult;

namespace editortest {
namespace {

// Save presses Uložit on the selected record, AddNew first enters new-record mode, and Delete
// presses Smazat záznam.
enum class Action { Save, AddNew, Delete };

// One file case: the catalogue bytes before, the row to select, the action and the fields to type,
// and the exact bytes expected after.
struct FileCase {
    const char* what;
    int tab;
    QString before;
    int row; // the entry selected before the action
    Action action;
    FieldTexts fields; // typed after the selection (and after entering new-record mode)
    QString after;
};

// Each case rewrites the catalogue, opens the editor afresh and confirms its single question; the
// file must then match byte for byte in Windows-1250. A saved record leaves its place and is
// appended. With two records named A, row 1 is the second A of the sorted list, yet the first A in
// the file is replaced: the appended A keeps F=2 and takes the typed D=7. A save keeps nothing
// after a line break, so Z is lost, while a new record goes before a trailing line break.
TEST_F(EditorTest, SavingAddingAndDeletingLeaveTheseBytes)
{
    // clang-format off
    const FileCase cases[] = {
        {"an edited value: the record moves to the end", 0, kTwoTelescopes, 0, Action::Save,
         {{&TForm3::e3, "500"}}, "#name=B$D=100$F=1000$#name=A$D=80$F=500$"},
        {"a renamed record", 0, kTwoTelescopes, 0, Action::Save, {{&TForm3::e1, "C"}},
         "#name=B$D=100$F=1000$#name=C$D=80$F=400$"},
        {"saved unchanged", 0, kTwoTelescopes, 1, Action::Save, {}, kTwoTelescopes},
        {"either of two A replaces the first and appends", 0,
         "#name=A$D=1$F=2$#name=B$D=3$F=4$#name=A$D=5$F=6$", 1, Action::Save, {{&TForm3::e2, "7"}},
         "#name=B$D=3$F=4$#name=A$D=5$F=6$#name=A$D=7$F=2$"},
        {"four fields", 5, "#name=K$x1=6,9$y1=4,6$x2=765$y2=510$#name=L$x1=1$y1=2$x2=3$y2=4$", 0, Action::Save,
         {{&TForm3::e5, "512"}}, "#name=L$x1=1$y1=2$x2=3$y2=4$#name=K$x1=6,9$y1=4,6$x2=765$y2=512$"},
        {"one field; a filled hidden field is neither checked nor written", 2, "#name=Měsíc$j=12,5$", 0, Action::Save,
         {{&TForm3::e2, "13"}, {&TForm3::e3, "x"}}, "#name=Měsíc$j=13$"},
        {"a value with the comma and a name with blanks, as typed", 4, "#name=Kinofilm$x=24$y=36$", 0, Action::Save,
         {{&TForm3::e1, " 6 x 6 "}, {&TForm3::e2, "56,5"}}, "#name= 6 x 6 $x=56,5$y=36$"},
        {"an edit drops what stands behind a line break", 0, "#name=A$D=80$F=400$\r\n#name=Z$D=1$F=2$", 0,
         Action::Save, {{&TForm3::e3, "500"}}, "#name=A$D=80$F=500$"},
        {"a new record at the end", 0, kTwoTelescopes, 0, Action::AddNew,
         {{&TForm3::e1, "b"}, {&TForm3::e2, "5"}, {&TForm3::e3, "50"}},
         "#name=A$D=80$F=400$#name=B$D=100$F=1000$#name=b$D=5$F=50$"},
        {"a new record before a trailing line break, where the readers see it", 0, "#name=A$D=80$F=400$\n", 0,
         Action::AddNew, {{&TForm3::e1, "N"}, {&TForm3::e2, "5"}, {&TForm3::e3, "50"}},
         "#name=A$D=80$F=400$#name=N$D=5$F=50$\n"},
        {"a new record in an empty catalogue", 3, "", -1, Action::AddNew, {{&TForm3::e1, "M 42"}, {&TForm3::e2, "85"}},
         "#name=M 42$r=85$"},
        {"a save in an empty catalogue adds the record", 0, "", -1, Action::Save,
         {{&TForm3::e1, "N"}, {&TForm3::e2, "5"}, {&TForm3::e3, "50"}}, "#name=N$D=5$F=50$"},
        {"a deleted record", 0, kTwoTelescopes, 0, Action::Delete, {}, "#name=B$D=100$F=1000$"},
        {"the first of two A deleted", 0, "#name=A$D=1$F=2$#name=B$D=3$F=4$#name=A$D=5$F=6$", 1, Action::Delete, {},
         "#name=B$D=3$F=4$#name=A$D=5$F=6$"},
        {"a deleted chip", 5, "#name=K$x1=6,9$y1=4,6$x2=765$y2=510$#name=L$x1=1$y1=2$x2=3$y2=4$", 1, Action::Delete, {},
         "#name=K$x1=6,9$y1=4,6$x2=765$y2=510$"},
        {"the last record deleted", 3, "#name=M 31$r=180$", 0, Action::Delete, {}, ""},
    };
    // clang-format on
    for (const FileCase& c : cases) {
        // The tab number doubles as the kind, so tabs and CatalogueKind share one order.
        const auto kind = static_cast<CatalogueKind>(c.tab);
        WriteCatalogue(kind, c.before);
        TForm3& editor = Open(c.tab);
        // Row -1 marks an empty catalogue, where nothing can be selected.
        if (c.row >= 0)
            editor.Menu->setCurrentRow(c.row);
        if (c.action == Action::AddNew)
            editor.BitBtn2->click();
        Fill(c.fields);
        // Cleared after opening, so the one recorded message is the question asked by the action.
        messages.Clear();
        (c.action == Action::Delete ? editor.BitBtn4 : editor.BitBtn1)->click();

        EXPECT_EQ(Bytes(kind), Cp1250(c.after)) << c.what;
        // Exactly one message: a confirmation dialog with OK and Cancel that asks to save or to
        // delete.
        ASSERT_EQ(messages.shown.size(), 1u) << c.what;
        const platform::MessageRequest& question = messages.shown[0];
        EXPECT_EQ(question.text, c.action == Action::Delete ? "Smazat záznam?" : "Uložit záznam?") << c.what;
        EXPECT_EQ(question.form, platform::MessageRequest::Form::Dialog);
        EXPECT_EQ(question.kind, platform::MsgKind::Confirmation);
        EXPECT_EQ(question.buttons, platform::mbOK | platform::mbCancel);

        // Refreshed: the list anew, its first entry selected; after a save it is shown, after a
        // delete every field is empty; the edit mode in either case.
        EXPECT_FALSE(editor.InNewRecordMode()) << c.what;
        EXPECT_EQ(editor.BitBtn2->text(), QStringLiteral("Nový záznam"));
        EXPECT_TRUE(editor.BitBtn4->isEnabled());
        // Row 0 whenever the list has entries, and -1 when a delete emptied it, as in the last
        // case.
        EXPECT_EQ(editor.Menu->currentRow(), editor.Menu->count() > 0 ? 0 : -1) << c.what;
        const QString first = editor.Menu->count() > 0 ? editor.Menu->item(0)->text() : QString();
        // After a save e1 shows the first listed name; after a delete it stays empty.
        EXPECT_EQ(editor.e1->text(), c.action == Action::Delete ? QString() : first) << c.what;
        if (c.action == Action::Delete) {
            EXPECT_TRUE(editor.e2->text().isEmpty()) << c.what;
        }
        // The refresh must not release Form1; only closing the editor does.
        EXPECT_FALSE(morvane::Form1->isEnabled()) << "main windows stay disabled across the refresh";
        // Closing before the next case makes Open show the editor anew on its tab.
        editor.BitBtn3->click();
    }
}

// B is the only record, followed by a line break. A is inserted before the break and is listed
// first because the list is sorted, with its D of 80 shown.
TEST_F(EditorTest, ANewRecordIsListedAtOnce)
{
    WriteCatalogue(CatalogueKind::Telescopes, QStringLiteral("#name=B$D=100$F=1000$\n"));
    TForm3& editor = Open(0);
    editor.BitBtn2->click();
    Fill({{&TForm3::e1, "A"}, {&TForm3::e2, "80"}, {&TForm3::e3, "400"}});
    editor.BitBtn1->click();
    EXPECT_EQ(Entries(), (QStringList{"A", "B"}));
    EXPECT_EQ(editor.e2->text(), "80");
}

// A save that must be refused: the message shown, and whether new-record mode was entered first.
struct RefusalCase {
    const char* what;
    int tab;
    bool newRecord;
    FieldTexts fields;
    const char* message;
};

TEST_F(EditorTest, FieldsThatMayNotBeSavedAreRefusedWithTheirMessage)
{
    const char* duplicate = "Zadaný název se již v databázi vyskytuje.";
    const char* empty = "Vyplňte prosím všechna pole!";
    const char* notNumber = "Zadané hodnoty musí být čísla (větší než 0)!";
    const char* notPositive = "Zadané hodnoty musí být čísla větší než 0!";
    const char* badName = "Název nesmí obsahovat znaky # a $ ani konec řádku.";
    // The case with e2 "0" and e3 "x" gives the not-a-number message, not the positive one, so all
    // values are read as numbers before any is tested against 0. Names may not hold #, $, CR or
    // LF, which pasting can bring in.
    const RefusalCase cases[] = {
        {"a new record of a listed name",
         0,
         true,
         {{&TForm3::e1, "B"}, {&TForm3::e2, "1"}, {&TForm3::e3, "2"}},
         duplicate},
        {"a rename to another record's name", 0, false, {{&TForm3::e1, "B"}}, duplicate},
        {"an empty name", 0, false, {{&TForm3::e1, ""}}, empty},
        {"an empty value", 0, false, {{&TForm3::e3, ""}}, empty},
        {"an empty fourth value of a chip", 5, false, {{&TForm3::e5, ""}}, empty},
        {"a new record with empty fields", 0, true, {{&TForm3::e1, "N"}}, empty},
        {"zero", 0, false, {{&TForm3::e2, "0"}}, notPositive},
        {"zero with decimals", 0, false, {{&TForm3::e3, "0,0"}}, notPositive},
        {"a negative value pasted", 0, false, {{&TForm3::e3, "-5"}}, notPositive},
        {"the comma alone", 0, false, {{&TForm3::e2, ","}}, notNumber},
        {"letters pasted", 0, false, {{&TForm3::e2, "abc"}}, notNumber},
        {"every value is read before any is compared with 0",
         0,
         false,
         {{&TForm3::e2, "0"}, {&TForm3::e3, "x"}},
         notNumber},
        {"a value with a field end pasted", 0, false, {{&TForm3::e2, "8$0"}}, notNumber},
        {"a value with a line break pasted", 2, false, {{&TForm3::e2, "1\n2"}}, notNumber},
        {"a name with a record start pasted", 0, false, {{&TForm3::e1, "A#B"}}, badName},
        {"a name with a field end pasted", 0, false, {{&TForm3::e1, "A$B"}}, badName},
        {"a name with a line break pasted",
         0,
         true,
         {{&TForm3::e1, "A\nB"}, {&TForm3::e2, "1"}, {&TForm3::e3, "2"}},
         badName},
        {"a name with a carriage return pasted", 2, false, {{&TForm3::e1, "M\r"}}, badName},
    };
    for (const RefusalCase& c : cases) {
        const auto kind = static_cast<CatalogueKind>(c.tab);
        // The fixture bytes of that kind before the attempt, to show that nothing was written.
        const std::string before = Bytes(kind);
        TForm3& editor = Open(c.tab);
        if (c.newRecord)
            editor.BitBtn2->click();
        Fill(c.fields);
        messages.Clear();
        editor.BitBtn1->click();
        // Only the refusal is shown; no confirmation comes before it.
        EXPECT_EQ(Messages(), (std::vector<QString>{QString::fromUtf8(c.message)})) << c.what;
        EXPECT_EQ(messages.shown.at(0).form, platform::MessageRequest::Form::Plain) << c.what;
        EXPECT_EQ(Bytes(kind), before) << c.what;
        // The fields as typed, the mode unchanged.
        for (const auto& [field, text] : c.fields)
            EXPECT_EQ((editor.*field)->text(), text) << c.what;
        // A refusal leaves the editor in the mode it was in.
        EXPECT_EQ(editor.InNewRecordMode(), c.newRecord) << c.what;
        editor.BitBtn3->click();
    }
}

// The duplicate check is case sensitive: "a" is accepted beside "A".
TEST_F(EditorTest, ANewRecordDiffersFromAListedNameByCase)
{
    TForm3& editor = Open(0);
    editor.BitBtn2->click();
    Fill({{&TForm3::e1, "a"}, {&TForm3::e2, "1"}, {&TForm3::e3, "2"}});
    editor.BitBtn1->click();
    EXPECT_EQ(Bytes(CatalogueKind::Telescopes), Cp1250(kTwoTelescopes + "#name=a$D=1$F=2$"));
}

// 1E400 lies beyond the range of a double: the platform's error box appears and no save question
// is asked.
TEST_F(EditorTest, AValueBeyondTheNumberRangeShowsTheErrorBoxAndSavesNothing)
{
    TForm3& editor = Open(0);
    Fill({{&TForm3::e2, "1E400"}});
    messages.Clear();
    editor.BitBtn1->click();
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(messages.shown.size(), 1u); // no question asked
    EXPECT_EQ(Bytes(CatalogueKind::Telescopes), Cp1250(kTwoTelescopes));
}

// A cancelled save keeps the typed F of 5000 and row 1; a cancelled delete then keeps record B,
// its row and the same field texts.
TEST_F(EditorTest, CancelledQuestionsChangeNothing)
{
    TForm3& editor = Open(0);
    editor.Menu->setCurrentRow(1);
    Fill({{&TForm3::e3, "5000"}});
    messages.Answer({ModalResult::Cancel});
    editor.BitBtn1->click();
    EXPECT_EQ(Bytes(CatalogueKind::Telescopes), Cp1250(kTwoTelescopes));
    EXPECT_EQ(editor.e3->text(), "5000");
    EXPECT_EQ(editor.Menu->currentRow(), 1);

    messages.Answer({ModalResult::Cancel});
    editor.BitBtn4->click();
    EXPECT_EQ(Bytes(CatalogueKind::Telescopes), Cp1250(kTwoTelescopes));
    EXPECT_EQ(editor.Menu->currentRow(), 1);
    EXPECT_EQ(editor.e1->text(), "B");
    EXPECT_EQ(editor.e3->text(), "5000");
}

// With no record there is nothing to delete: no question is asked, and the empty file stays empty.
TEST_F(EditorTest, DeletingFromAnEmptyCatalogueAsksNothing)
{
    WriteCatalogue(CatalogueKind::Telescopes, QString());
    TForm3& editor = Open(0);
    editor.BitBtn4->click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Bytes(CatalogueKind::Telescopes), "");
}

// A read-only catalogue makes every write of it fail.
TEST_F(EditorTest, AFailedWriteKeepsTheOldFileAndShowsTheMessage)
{
    // Each action runs against one read-only file. After the confirmation the write fails and a
    // plain catalogue error follows; the file keeps the fixture bytes, and the editor refreshes
    // anyway.
    const Action actions[] = {Action::Save, Action::AddNew, Action::Delete};
    // owner_read alone removes the write bit, and it stays that way across all three actions.
    std::filesystem::permissions(folder.path() + "/data/Dalekohledy.dat", std::filesystem::perms::owner_read);
    for (Action action : actions) {
        TForm3& editor = Open(0);
        if (action == Action::AddNew) {
            editor.BitBtn2->click();
            Fill({{&TForm3::e1, "N"}, {&TForm3::e2, "5"}, {&TForm3::e3, "50"}});
        } else {
            Fill({{&TForm3::e3, "500"}});
        }
        messages.Clear();
        (action == Action::Delete ? editor.BitBtn4 : editor.BitBtn1)->click();
        EXPECT_EQ(Bytes(CatalogueKind::Telescopes), Cp1250(kTwoTelescopes));
        // First the question, then the error that names the file with backslashes.
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[1].text, CatalogueError("data\\Dalekohledy.dat"));
        EXPECT_EQ(messages.shown[1].form, platform::MessageRequest::Form::Plain);
        // The window is refreshed all the same.
        EXPECT_EQ(Entries(), (QStringList{"A", "B"}));
        EXPECT_FALSE(editor.InNewRecordMode());
        editor.BitBtn3->click();
    }
}

TEST_F(EditorTest, AMissingCatalogueIsNotCreatedByANewRecord)
{
    // The sizes file is removed only after the editor read it, so the list still holds M 31 while
    // no file exists to add to.
    TForm3& editor = Open(3);
    folder.Remove(Path(CatalogueKind::ObjectSizes));
    editor.BitBtn2->click();
    Fill({{&TForm3::e1, "M 42"}, {&TForm3::e2, "85"}});
    messages.Clear();
    // The write does not create the file; a catalogue error follows the question.
    editor.BitBtn1->click();
    EXPECT_FALSE(folder.Exists(Path(CatalogueKind::ObjectSizes)));
    ASSERT_GE(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, CatalogueError("data\\Rozmery.dat"));
    // The refresh cannot fill the list: the platform's error box.
    EXPECT_EQ(ErrorBoxes(), 1);
}

} // namespace
} // namespace editortest
