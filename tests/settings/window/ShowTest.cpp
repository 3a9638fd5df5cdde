// The settings window's show: each control filled from its line of config.ini, the first read
// reported with the config.ini message, a later failure ending the show with the error box.
#include "Fixture.h"
#include "support/Widgets.h"

#include <optional>

using namespace morvane;

namespace settingswindowtest {
namespace {

struct ShowCase {
    const char* name;
    std::optional<QString> config; // nullopt: no config.ini
    int mode;                      // ComboBox1: 0 "Základní", 1 "Rozšířený", -1 none
    bool remember;
    QString path;
    QString k1, k2, k3;
    bool update;
    int k1Preset, k3Preset;
    std::vector<std::string> boxes;
};

const std::string kConfigBox = "plain: " + kConfigError.toStdString();

QString With(ConfigLines lines)
{
    return ConfigText(lines);
}

// clang-format off
const ShowCase kShowCases[] = {
    {"Standard", testsupport::StandardConfig(), 0, false, "/usr/bin/gnome-calculator", "1,5873", "2,7", "1000", false, 1, 2, {}},
    {"ExtendedRememberedWithUpdates",
     With({.mode = "Rezim:2", .remember = "1", .k1 = "2,5", .k3 = "200", .update = "1"}), 1, true,
     "/usr/bin/gnome-calculator", "2,5", "2,7", "200", true, 0, 0, {}},
    // The last character decides: Rezim:10 is shown as the extended mode.
    {"ModeTenShowsExtended", With({.mode = "Rezim:10"}), 1, false, "/usr/bin/gnome-calculator", "1,5873", "2,7", "1000", false, 1, 2, {}},
    {"SwitchLineEndingInOne", With({.remember = "01"}), 0, true, "/usr/bin/gnome-calculator", "1,5873", "2,7", "1000", false, 1, 2, {}},
    // Thirteen characters are compared: a blank after the digit still ticks the box.
    {"UpdateLineWithBlank", With({.update = "1 "}), 0, false, "/usr/bin/gnome-calculator", "1,5873", "2,7", "1000", true, 1, 2, {}},
    {"UpdateLineTen", With({.update = "10"}), 0, false, "/usr/bin/gnome-calculator", "1,5873", "2,7", "1000", true, 1, 2, {}},
    {"PathWithBlanksAndCzechLetters", With({.calculator = "/opt/Moje programy/kalkulačka -x"}), 0, false,
     "/opt/Moje programy/kalkulačka -x", "1,5873", "2,7", "1000", false, 1, 2, {}},
    {"PresetsOnlyForExactTexts", With({.k1 = "2,50", .k3 = "1000,0"}), 0, false, "/usr/bin/gnome-calculator", "2,50", "2,7", "1000,0", false, 3, 4, {}},
    {"OtherPresets", With({.k1 = "1,2", .k3 = "1397"}), 0, false, "/usr/bin/gnome-calculator", "1,2", "2,7", "1397", false, 2, 3, {}},
    {"ConstantsAsStoredEvenIfNoNumber", With({.k1 = "abc", .k2 = "", .k3 = " 600"}), 0, false, "/usr/bin/gnome-calculator", "abc", "", " 600", false, 3, 4, {}},
    {"FirstOfTwoLinesWins",
     QStringLiteral("[CONFIG]\r\nRezim:2\r\nRezim:1\r\nPrepinac:0\r\nKalkulacka:/a\r\nKalkulacka:/b\r\n"
                    "k1=2,5\r\nk1=1,2\r\nk2=3\r\nk3=600\r\nAktualizace:0\r\nk3=200\r\nAktualizace:1\r\n;"),
     1, false, "/a", "2,5", "3", "600", false, 0, 1, {}},
    // "Aktualizace:" is searched after the first "k3=" line only.
    {"UpdateLineBeforeK3EndsTheShow",
     QStringLiteral("[CONFIG]\r\nRezim:1\r\nPrepinac:1\r\nKalkulacka:/a\r\nAktualizace:1\r\nk1=2,5\r\nk2=3\r\nk3=600\r\n;"),
     0, true, "/a", "2,5", "3", "600", false, 0, 1, {"error box"}},
    {"MissingModeLineIsReportedAndTheShowGoesOn",
     QStringLiteral("[CONFIG]\r\nPrepinac:1\r\nKalkulacka:/a\r\nk1=2,5\r\nk2=3\r\nk3=600\r\nAktualizace:1\r\n;"),
     -1, true, "/a", "2,5", "3", "600", true, 0, 1, {kConfigBox}},
    {"KeyInOtherCaseIsNotFound", With({.mode = "rezim:2"}), -1, false, "/usr/bin/gnome-calculator", "1,5873", "2,7", "1000", false, 1, 2, {kConfigBox}},
    // Reads after the first are not guarded: the rest keep their initial texts.
    {"MissingPathLineEndsTheShow",
     QStringLiteral("[CONFIG]\r\nRezim:2\r\nPrepinac:1\r\nk1=2,5\r\nk2=3\r\nk3=600\r\nAktualizace:1\r\n;"),
     1, true, "C:\\", "0", "0", "0", false, 3, 4, {"error box"}},
    {"MissingK2EndsTheShowAfterK1",
     QStringLiteral("[CONFIG]\r\nRezim:1\r\nPrepinac:0\r\nKalkulacka:/a\r\nk1=2,5\r\nk3=600\r\nAktualizace:1\r\n;"),
     0, false, "/a", "2,5", "0", "0", false, 0, 4, {"error box"}},
    {"NoFile", std::nullopt, -1, false, "C:\\", "0", "0", "0", false, 3, 4, {kConfigBox, "error box"}},
};
// clang-format on

class SettingsShow : public SettingsWindowTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(SettingsShow, FillsTheControlsFromConfigIni)
{
    const ShowCase& c = GetParam();
    StartBasicMode();
    if (c.config)
        WriteConfig(*c.config);
    else
        folder.Remove("config.ini");
    OpenSettings();

    TForm15& f = *Form15;
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.ComboBox1->currentIndex(), c.mode);
    EXPECT_EQ(f.CheckBox1->isChecked(), c.remember);
    EXPECT_EQ(f.ComboBox1->isEnabled(), !c.remember);
    EXPECT_EQ(f.Label2->isEnabled(), !c.remember);
    EXPECT_EQ(f.Edit1->text(), c.path);
    EXPECT_EQ(f.Edit2->text(), c.k1);
    EXPECT_EQ(f.Edit3->text(), c.k2);
    EXPECT_EQ(f.Edit4->text(), c.k3);
    EXPECT_EQ(f.CheckBox2->isChecked(), c.update);
    EXPECT_EQ(f.ComboBox2->currentIndex(), c.k1Preset);
    EXPECT_EQ(f.ComboBox3->currentIndex(), c.k3Preset);
    EXPECT_EQ(Boxes(), c.boxes);
    // The main windows stay disabled until the window is closed, also after a failed show.
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_FALSE(Form4->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsShow, ::testing::ValuesIn(kShowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every showing reads the file anew; what was typed and not saved is gone.
TEST_F(SettingsWindowTest, EveryShowingReadsTheFileAnew)
{
    StartBasicMode();
    OpenSettings();
    Form15->Edit2->setText(QStringLiteral("9"));
    Form15->Edit1->setText(QStringLiteral("/jinde"));
    Form15->BitBtn2->click();
    EXPECT_FALSE(Form15->isVisible());
    EXPECT_TRUE(Form1->isEnabled());

    WriteConfig(ConfigText({.mode = "Rezim:2", .k2 = "3,1"}));
    OpenSettings();
    EXPECT_EQ(Form15->Edit2->text(), QStringLiteral("1,5873"));
    EXPECT_EQ(Form15->Edit3->text(), QStringLiteral("3,1"));
    EXPECT_EQ(Form15->Edit1->text(), QStringLiteral("/usr/bin/gnome-calculator"));
    EXPECT_EQ(Form15->ComboBox1->currentIndex(), 1);
}

// A later failed show keeps the values of the last showing in the controls not yet filled.
TEST_F(SettingsWindowTest, FailedShowKeepsThePreviousValues)
{
    StartBasicMode();
    WriteConfig(ConfigText({.mode = "Rezim:2", .remember = "1", .k3 = "600"}));
    OpenSettings();
    Form15->BitBtn2->click();

    folder.Remove("config.ini");
    OpenSettings();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kConfigBox, "error box"}));
    EXPECT_EQ(messages.shown.back().text, QStringLiteral("Soubor config.ini nebyl nalezen."));
    EXPECT_EQ(Form15->ComboBox1->currentIndex(), 1);
    EXPECT_TRUE(Form15->CheckBox1->isChecked());
    EXPECT_FALSE(Form15->ComboBox1->isEnabled());
    EXPECT_EQ(Form15->Edit4->text(), QStringLiteral("600"));
}

// Unticking the box after a show with "Prepinac:1" enables the list again.
TEST_F(SettingsWindowTest, ModeListFollowsTheRememberBox)
{
    StartBasicMode();
    OpenSettings();
    TForm15& f = *Form15;
    EXPECT_TRUE(f.ComboBox1->isEnabled());
    f.CheckBox1->click();
    EXPECT_FALSE(f.ComboBox1->isEnabled());
    EXPECT_FALSE(f.Label2->isEnabled());
    f.CheckBox1->click();
    EXPECT_TRUE(f.ComboBox1->isEnabled());
    EXPECT_TRUE(f.Label2->isEnabled());
}

} // namespace
} // namespace settingswindowtest
