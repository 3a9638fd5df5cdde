// The settings window's frame: its caption and texts, every text whole and inside its parent,
// each field named by its caption, Esc and the close box free the main windows.
#include "Fixture.h"

#include "support/Widgets.h"
#include "support/WindowChecks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

using namespace morvane;

namespace settingswindowtest {
namespace {

TEST_F(SettingsWindowTest, EveryTextWholeAndInsideItsParent)
{
    TForm15& f = *Form15;
    // The shared checks cover the whole form. The group box is checked on its own, against its
    // size hint, so that its title is not cut.
    testsupport::ExpectTidy(f);
    testsupport::ExpectWholeButtons(f);
    testsupport::ExpectWholeEntries(f);
    EXPECT_LE(f.GroupBox1->sizeHint().width(), f.GroupBox1->width());
}

TEST_F(SettingsWindowTest, CaptionsAndInitialTexts)
{
    TForm15& f = *Form15;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nastavení ..."));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Primární režim:"));
    EXPECT_EQ(f.CheckBox1->text(), QStringLiteral("Pamatovat si naposledy používaný režim pro příští spuštění"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Umístění kalkulačky:"));
    // Before the first show the fields hold the window's built-in texts, not values from
    // config.ini.
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("C:\\"));
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Procházet..."));
    EXPECT_EQ(f.Button3->text(), QStringLiteral("Zjisti"));
    EXPECT_EQ(f.CheckBox2->text(), QStringLiteral("Při spuštění kontrolovat aktualizace"));
    EXPECT_EQ(f.GroupBox1->title(), QStringLiteral(" Nastavení konstant pro základní režim "));
    EXPECT_EQ(f.Label4->text(), QStringLiteral("Význam jednotlivých kostant viz manuál: Popis - Nastavení ..."));
    EXPECT_EQ(f.Label3->text(), QStringLiteral("Maximální použ. zvětšení dalekohledu:"));
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Teoretická mezní magnituda:"));
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Maximální expozice pro bodové zobrazení:"));
    for (QLineEdit* edit : {f.Edit2, f.Edit3, f.Edit4})
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Button2->text(), QStringLiteral("Původní nastavení"));
    EXPECT_EQ(f.BitBtn1->text(), QStringLiteral("Uložit"));
    EXPECT_EQ(f.BitBtn2->text(), QStringLiteral("Storno"));
    EXPECT_FALSE(f.CheckBox1->isChecked());
    EXPECT_FALSE(f.CheckBox2->isChecked());
    EXPECT_TRUE(f.Label2->font().bold());
    EXPECT_TRUE(f.Label1->font().bold());
    EXPECT_FALSE(f.Label3->font().bold());
    // BitBtn2 is the window's cancel button, which is what lets Esc close it like Storno.
    EXPECT_EQ(f.CancelButton(), f.BitBtn2);
}

TEST_F(SettingsWindowTest, EachFieldIsNamedByItsCaption)
{
    TForm15& f = *Form15;
    EXPECT_EQ(f.Label2->buddy(), f.ComboBox1);
    EXPECT_EQ(f.Label1->buddy(), f.Edit1);
    EXPECT_EQ(f.Label3->buddy(), f.Edit2);
    EXPECT_EQ(f.Label6->buddy(), f.Edit3);
    EXPECT_EQ(f.Label5->buddy(), f.Edit4);
}

TEST_F(SettingsWindowTest, EscapeClosesWithoutWriting)
{
    StartBasicMode();
    OpenSettings();
    Form15->Edit2->setText(QStringLiteral("2,5"));
    // Taken after the edit, since an edit alone writes nothing. Esc must leave the file as it was.
    const std::string before = StoredConfig();
    testsupport::PressKey(Form15, Qt::Key_Escape);
    EXPECT_FALSE(Form15->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(Form4->isEnabled());
    EXPECT_EQ(StoredConfig(), before);
}

// Tab goes through the rows as they stand, each preset list right after its field, and back.
TEST_F(SettingsWindowTest, TabFollowsTheRowsOnScreen)
{
    StartBasicMode();
    OpenSettings();
    TForm15& f = *Form15;
    // The window has to be active before Tab presses move focus between its widgets.
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const std::vector<std::pair<QWidget*, std::string>> onScreen = {
        {f.ComboBox1, "ComboBox1"}, {f.CheckBox1, "CheckBox1"}, {f.Edit1, "Edit1"},         {f.Button1, "Button1"},
        {f.Button3, "Button3"},     {f.CheckBox2, "CheckBox2"}, {f.Edit2, "Edit2"},         {f.ComboBox2, "ComboBox2"},
        {f.Edit3, "Edit3"},         {f.Edit4, "Edit4"},         {f.ComboBox3, "ComboBox3"}, {f.Button2, "Button2"},
        {f.BitBtn1, "BitBtn1"},     {f.BitBtn2, "BitBtn2"}};
    const auto name = [&](QWidget* w) -> std::string {
        for (const auto& [widget, text] : onScreen)
            if (widget == w)
                return text;
        // A widget outside the list is named by its class, and no focus by "nothing". This makes a
        // stray tab stop visible in the failure output.
        return w ? w->metaObject()->className() : "nothing";
    };
    std::vector<std::string> expected;
    for (const auto& entry : onScreen)
        expected.push_back(entry.second);
    // The chain must wrap from the last button back to ComboBox1.
    expected.push_back(onScreen.front().second);

    f.ComboBox1->setFocus();
    std::vector<std::string> chain{name(QApplication::focusWidget())};
    // Starting from ComboBox1, one Tab is pressed per further entry: 14 widgets plus the wrap give
    // 15 names.
    while (chain.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        chain.push_back(name(QApplication::focusWidget()));
    }
    EXPECT_EQ(chain, expected);
}

TEST_F(SettingsWindowTest, OpensFromBothMainWindows)
{
    StartBasicMode();
    Form1->Vpoty1->trigger();
    EXPECT_TRUE(Form15->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    // Storno closes the window and frees Form1 before the second main window is tried.
    Form15->BitBtn2->click();
    Form4->Show();
    Form1->Hide();
    Form4->Vpoty1->trigger();
    EXPECT_TRUE(Form15->isVisible());
    EXPECT_FALSE(Form4->isEnabled());
}

} // namespace
} // namespace settingswindowtest
