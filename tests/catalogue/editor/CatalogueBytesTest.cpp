// The editor and the bytes of a catalogue: names with bytes that Windows-1250 leaves unassigned
// are shown, saved and deleted with every other byte kept; names with characters that the code
// page cannot hold are refused; every shipped name shows whole in the name field.
#include "EditorFixture.h"

#include "platform/Files.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

using morvane::TForm3;

namespace editortest {
namespace {

// A catalogue partly saved as UTF-8: 0x98 is unassigned in Windows-1250, and "Řek" in UTF-8 is C5 98 65 6B.
const std::string kOdd = "#name=\x98"
                         "ek$D=80$F=400$";
const std::string kPlain = "#name=B$D=100$F=1000$";
const std::string kUtf8 = "#name=\xC5\x98"
                          "ek$D=5$F=50$";
const QString kOddName = QString::fromUtf16(u"\u0098ek");
const QString kUtf8Name = QString::fromUtf16(u"\u0139\u0098ek");

class CatalogueBytesTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        folder.WriteBytes(Path(CatalogueKind::Telescopes), kOdd + kPlain + kUtf8);
    }

    // A click on the list's entry of that name.
    void Click(const QString& name)
    {
        QListWidget* list = morvane::Form3->Menu;
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->scrollToItem(found[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
        ASSERT_EQ(list->currentItem(), found[0]);
    }

    // Empties the field with the backspace key, which every field's key filter passes.
    static void Erase(QLineEdit* field)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        for (qsizetype n = field->text().size(); n > 0; --n)
            QTest::keyClick(field, Qt::Key_Backspace);
    }

    // Replaces the field's text by typing.
    static void Type(QLineEdit* field, const QString& text)
    {
        Erase(field);
        // A key for each character, also for those beyond ASCII.
        for (const char32_t c : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }

    // Replaces the field's text by pasting.
    static void Paste(QLineEdit* field, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        Erase(field);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(CatalogueBytesTest, SuchNamesAreListedAndShown)
{
    TForm3& editor = Open(0);
    QStringList entries = Entries();
    std::sort(entries.begin(), entries.end());
    QStringList expected{kOddName, "B", kUtf8Name};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries, expected);
    const struct {
        QString name, d, f;
    } shown[] = {{kOddName, "80", "400"}, {kUtf8Name, "5", "50"}, {"B", "100", "1000"}};
    for (const auto& s : shown) {
        Click(s.name);
        EXPECT_EQ(editor.e1->text(), s.name);
        EXPECT_EQ(editor.e2->text(), s.d);
        EXPECT_EQ(editor.e3->text(), s.f);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CatalogueBytesTest, SavingAndDeletingKeepEveryOtherByte)
{
    enum class Action { Save, AddNew, Delete };
    const struct {
        const char* what;
        QString selected;
        Action action;
        QString e3; // typed into the focal length when not empty
        std::string after;
    } cases[] = {
        {"an edited value", kOddName, Action::Save, "500",
         kPlain + kUtf8 +
             "#name=\x98"
             "ek$D=80$F=500$"},
        {"saved unchanged", kUtf8Name, Action::Save, "", kOdd + kPlain + kUtf8},
        {"an edited plain record beside them", "B", Action::Save, "1200", kOdd + kUtf8 + "#name=B$D=100$F=1200$"},
        {"deleted", kOddName, Action::Delete, "", kPlain + kUtf8},
        {"the other deleted", kUtf8Name, Action::Delete, "", kOdd + kPlain},
        {"a new record beside them", "B", Action::AddNew, "", kOdd + kPlain + kUtf8 + "#name=Nov\xFD$D=1$F=2$"},
    };
    for (const auto& c : cases) {
        folder.WriteBytes(Path(CatalogueKind::Telescopes), kOdd + kPlain + kUtf8);
        TForm3& editor = Open(0);
        Click(c.selected);
        if (c.action == Action::AddNew) {
            QTest::mouseClick(editor.BitBtn2, Qt::LeftButton);
            Type(editor.e1, QStringLiteral("Nový"));
            Type(editor.e2, QStringLiteral("1"));
            Type(editor.e3, QStringLiteral("2"));
        } else if (!c.e3.isEmpty()) {
            Type(editor.e3, c.e3);
        }
        messages.Clear();
        QTest::mouseClick(c.action == Action::Delete ? editor.BitBtn4 : editor.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(Bytes(CatalogueKind::Telescopes), c.after) << c.what;
        ASSERT_EQ(messages.shown.size(), 1u) << c.what; // the question only
        QTest::mouseClick(editor.BitBtn3, Qt::LeftButton);
    }
}

TEST_F(CatalogueBytesTest, ANameThatWindows1250CannotHoldIsRefused)
{
    const QString refused = QStringLiteral("Název obsahuje znaky, které nelze uložit do databázového souboru!");
    const struct {
        const char* what;
        QString name;
        bool paste;
        bool newRecord;
    } cases[] = {
        {"a Greek letter typed", QStringLiteral("Ω Centauri"), false, false},
        {"a symbol pasted", QStringLiteral("Jupiter ☺"), true, false},
        {"Japanese pasted into a new record", QStringLiteral("望遠鏡"), true, true},
        {"one such character among Czech ones", QStringLiteral("Čip 1/2\" ✓ µm"), true, true},
    };
    const std::string before = Bytes(CatalogueKind::Telescopes);
    for (const auto& c : cases) {
        TForm3& editor = Open(0);
        Click("B");
        if (c.newRecord) {
            QTest::mouseClick(editor.BitBtn2, Qt::LeftButton);
            Type(editor.e2, QStringLiteral("1"));
            Type(editor.e3, QStringLiteral("2"));
        }
        c.paste ? Paste(editor.e1, c.name) : Type(editor.e1, c.name);
        ASSERT_EQ(editor.e1->text(), c.name) << c.what;
        messages.Clear();
        QTest::mouseClick(editor.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(Messages(), std::vector<QString>{refused}) << c.what;
        EXPECT_EQ(messages.shown.at(0).form, platform::MessageRequest::Form::Plain) << c.what;
        EXPECT_EQ(Bytes(CatalogueKind::Telescopes), before) << c.what;
        EXPECT_EQ(editor.e1->text(), c.name) << c.what;
        EXPECT_EQ(editor.InNewRecordMode(), c.newRecord) << c.what;
        QTest::mouseClick(editor.BitBtn3, Qt::LeftButton);
    }

    // Characters of the code page are stored as its bytes.
    TForm3& editor = Open(0);
    Click("B");
    Paste(editor.e1, QStringLiteral("€ Čip µ"));
    QTest::mouseClick(editor.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Bytes(CatalogueKind::Telescopes), kOdd + kUtf8 + "#name=\x80 \xC8ip \xB5$D=100$F=1000$");
}

// The width in which the field shows its text without scrolling it.
int TextRoom(const QLineEdit* edit)
{
    struct Peek : QLineEdit {
        static void Init(const QLineEdit* e, QStyleOptionFrame* option) { (e->*&Peek::initStyleOption)(option); }
    };
    QStyleOptionFrame option;
    Peek::Init(edit, &option);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    constexpr int kInnerMargin = 2; // the field's own margin on either side of the text
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * kInnerMargin;
}

std::string ShippedBytes(std::string_view file)
{
    std::string path(file);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::ifstream in(std::filesystem::path(MORVANE_SOURCE_DIR) / "programfolder" / path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(CatalogueBytesTest, EveryShippedNameShowsWholeInTheNameField)
{
    for (CatalogueKind kind : catalogue::kCatalogueKinds)
        folder.WriteBytes(Path(kind), ShippedBytes(Path(kind)));
    TForm3& editor = Open(0);
    for (CatalogueKind kind : catalogue::kCatalogueKinds) {
        const std::string shipped = ShippedBytes(Path(kind));
        QTest::mouseClick(editor.TabControl1, Qt::LeftButton, {},
                          editor.TabControl1->tabRect(static_cast<int>(kind)).center());
        ASSERT_EQ(editor.Kind(), kind);
        // Every "#" opens a record.
        ASSERT_EQ(editor.Menu->count(), std::count(shipped.begin(), shipped.end(), '#'));
        ASSERT_GT(editor.Menu->count(), 0);
        for (const QString& name : Entries()) {
            Click(name);
            ASSERT_EQ(editor.e1->text(), name);
            // The text and the cursor behind it.
            EXPECT_LE(editor.e1->fontMetrics().horizontalAdvance(name) + 1, TextRoom(editor.e1))
                << "cut off: " << name.toStdString();
        }
    }
    EXPECT_TRUE(Messages().empty());

    // The name field lies in the client area beside its label, over no other control.
    const QRect client(QPoint(0, 0), editor.Client()->size());
    EXPECT_TRUE(client.contains(editor.e1->geometry()));
    EXPECT_LE(editor.l1->sizeHint().width(), editor.l1->width());
    for (int tab = 0; tab < 6; ++tab) {
        editor.TabControl1->setCurrentIndex(tab);
        const QList<QWidget*> controls = editor.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* a : controls) {
            for (const QWidget* b : controls) {
                if (a == b || a->isHidden() || b->isHidden())
                    continue;
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << "tab " << tab << ": " << a->metaObject()->className() << " over " << b->metaObject()->className()
                    << " at " << a->x() << "," << a->y();
            }
        }
    }
}

} // namespace
} // namespace editortest
