// "Uložit": the checks before anything is asked, the confirmation, the file written byte for byte,
// the mode applied after saving and the basic-mode window's recomputation.
#include "Fixture.h"
#include "support/Widgets.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace morvane;

namespace settingswindowtest {
namespace {

using testsupport::Choose;

// ---- Refusals ----

enum class Path { Program, Folder, Missing, WindowsRoot, NotStorable };
// Listed in the order of the fields array in the test, so the value's integer indexes it.
enum class Field { Edit1, Edit2, Edit3, Edit4 };

// One Uložit that must be refused: the constant texts set, the kind of calculator path, the single
// box expected, the field that must get focus, and the constant texts afterwards.
struct RefusalCase {
    const char* name;
    const char* k1;
    const char* k2;
    const char* k3;
    Path path;
    std::string box;
    Field focus;
    const char* k1After; // the fields after the refusal (a leading comma gets its 0)
    const char* k2After;
    const char* k3After;
};

// Box texts in the "kind: text" form that Boxes produces.
const std::string kBadValue = "warning: Špatně zadaná hodnota konstanty!";
const std::string kZero = "warning: Hodnota konstanty musí být nenulová!";
const std::string kBadPath = "warning: Zadaná cesta je neplatná!";
const std::string kNotStorable = "warning: Cesta obsahuje znaky, které nelze uložit do souboru config.ini!";

// Example: in LoneCommaIsZero, Edit2 holds "," and becomes "0," before it is reported as zero. In
// FirstProblemOnly, k2 "x" is bad, k3 "0" is zero and the path is missing, yet only the bad-value
// box appears and focus goes to Edit3.
const RefusalCase kRefusals[] = {
    {"EmptyK3", "2,5", "2,7", "", Path::Program, kBadValue, Field::Edit4, "2,5", "2,7", ""},
    {"LettersInK1", "abc", "2,7", "1000", Path::Program, kBadValue, Field::Edit2, "abc", "2,7", "1000"},
    {"TwoCommas", "1,5,8", "2,7", "1000", Path::Program, kBadValue, Field::Edit2, "1,5,8", "2,7", "1000"},
    {"PointForComma", "1,5873", "2.7", "1000", Path::Program, kBadValue, Field::Edit3, "1,5873", "2.7", "1000"},
    {"BeyondTheDoubleRange", "1,5873", "2,7", "1E400", Path::Program, kBadValue, Field::Edit4, "1,5873", "2,7",
     "1E400"},
    {"ZeroK2", "2,5", "0", "1000", Path::Program, kZero, Field::Edit3, "2,5", "0", "1000"},
    {"ZeroWithDecimals", "2,5", "2,7", "0,0", Path::Program, kZero, Field::Edit4, "2,5", "2,7", "0,0"},
    {"LoneCommaIsZero", ",", "2,7", "1000", Path::Program, kZero, Field::Edit2, "0,", "2,7", "1000"},
    // Only the first problem is told, in the order k1, k2, k3, path.
    {"FirstProblemOnly", "2,5", "x", "0", Path::Missing, kBadValue, Field::Edit3, "2,5", "x", "0"},
    {"ZeroBeforeBadText", "0", "x", "1000", Path::Program, kZero, Field::Edit2, "0", "x", "1000"},
    {"CommasFixedBeforeTheRefusal", ",5", ",7", "", Path::Program, kBadValue, Field::Edit4, "0,5", "0,7", ""},
    {"InitialPathIsAFolder", "2,5", "2,7", "1000", Path::WindowsRoot, kBadPath, Field::Edit1, "2,5", "2,7", "1000"},
    {"PathOfAFolder", "2,5", "2,7", "1000", Path::Folder, kBadPath, Field::Edit1, "2,5", "2,7", "1000"},
    {"PathOfNoFile", "2,5", "2,7", "1000", Path::Missing, kBadPath, Field::Edit1, "2,5", "2,7", "1000"},
    {"PathNotStorable", "2,5", "2,7", "1000", Path::NotStorable, kNotStorable, Field::Edit1, "2,5", "2,7", "1000"},
};

class SaveRefusal : public SettingsWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SaveRefusal, TellsTheFirstProblemAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    StartBasicMode();
    OpenSettings();
    TForm15& f = *Form15;
    // Program is an existing file and Folder is the test folder itself. Missing names no file and
    // WindowsRoot keeps the window's initial text. NotStorable is a Cyrillic name that
    // Windows-1250 cannot hold.
    switch (c.path) {
    case Path::Program:
        f.Edit1->setText(MakeProgram("bin/kalkulacka"));
        break;
    case Path::Folder:
        f.Edit1->setText(QString::fromStdString(folder.path()));
        break;
    case Path::Missing:
        f.Edit1->setText(QString::fromStdString(folder.path() + "/bin/nic"));
        break;
    case Path::WindowsRoot:
        f.Edit1->setText(QStringLiteral("C:\\"));
        break;
    case Path::NotStorable:
        f.Edit1->setText(MakeProgram("bin/калькулятор"));
        break;
    }
    f.Edit2->setText(QString::fromUtf8(c.k1));
    f.Edit3->setText(QString::fromUtf8(c.k2));
    f.Edit4->setText(QString::fromUtf8(c.k3));
    // Focus is moved away first, so the test sees the refusal put it into the field.
    f.BitBtn2->setFocus();
    // Taken after the fields are set. The refusal must leave the file exactly as it was.
    const std::string before = StoredConfig();

    f.BitBtn1->click();
    // Exactly one box is expected, so the confirmation question must not be asked.
    EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
    QWidget* const fields[] = {f.Edit1, f.Edit2, f.Edit3, f.Edit4};
    EXPECT_EQ(f.focusWidget(), fields[static_cast<int>(c.focus)]);
    EXPECT_EQ(f.Edit2->text(), QString::fromUtf8(c.k1After));
    EXPECT_EQ(f.Edit3->text(), QString::fromUtf8(c.k2After));
    EXPECT_EQ(f.Edit4->text(), QString::fromUtf8(c.k3After));
    EXPECT_EQ(StoredConfig(), before);
    EXPECT_TRUE(f.isVisible());
    // The settings window stays open, so the main window stays disabled.
    EXPECT_FALSE(Form1->isEnabled());
}

// Each case's name becomes the test name.
INSTANTIATE_TEST_SUITE_P(Inputs, SaveRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The path is accepted exactly when the calculator button finds a program for it: a relative
// name in the program's folder, the current folder or on PATH, without regard to case.
TEST_F(SettingsWindowTest, PathAcceptedWhenTheStartFindsIt)
{
    MakeProgram("calc.sh");
    MakeProgram("nastroje/Kalk.sh");
    MakeProgram("bin/kalk-na-ceste");
    // The old PATH is kept for restoring, with a fallback when PATH is unset.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    ::setenv("PATH", (folder.path() + "/bin:" + oldPath).c_str(), 1);
    struct Case {
        const char* path;
        bool accepted;
    };
    // "CALC.sh" and "nastroje\\kalk.sh" differ in case or separator yet are accepted.
    // "./kalk-na-ceste" is refused because "./" looks only in the current folder. "nastroje" is a
    // folder and "" is empty.
    const Case cases[] = {
        {"calc.sh", true},   {"CALC.sh", true},     {"nastroje\\kalk.sh", true}, {"kalk-na-ceste", true},
        {"./calc.sh", true}, {"kalk-nikde", false}, {"./kalk-na-ceste", false}, // "." is the current folder alone
        {"nastroje", false}, {"", false},
    };
    StartBasicMode();
    for (const Case& c : cases) {
        // Each round starts from the standard config again. A refused round must then leave the
        // bytes of the default ConfigLines.
        WriteConfig(testsupport::StandardConfig());
        OpenSettings();
        // Drops the boxes of the previous round.
        messages.Clear();
        Form15->Edit1->setText(QString::fromUtf8(c.path));
        Form15->BitBtn1->click();
        if (c.accepted) {
            EXPECT_EQ(Boxes(), std::vector<std::string>{"confirmation: Uložit nastavení?"}) << c.path;
            // An accepted path is stored exactly as typed, not as the full name that was found.
            EXPECT_NE(StoredConfig().find(std::string("\r\nKalkulacka:") + c.path + "\r\n"), std::string::npos)
                << c.path;
        } else {
            EXPECT_EQ(Boxes(), std::vector<std::string>{kBadPath}) << c.path;
            EXPECT_EQ(StoredConfig(), ConfigBytes({})) << c.path;
            // A refused save leaves the window open, so Storno closes it before the next round
            // opens it again.
            Form15->BitBtn2->click();
        }
    }
    ::setenv("PATH", oldPath.c_str(), 1);
}

// The shipped config.ini names the calculator that the set-up installs: saved as it is.
TEST_F(SettingsWindowTest, ShippedSettingsSaveUnchanged)
{
    // The copy undoes the standard config that SetUp wrote over the shipped file.
    folder.CopyShipped();
    const std::string shipped = StoredConfig();
    StartBasicMode();
    OpenSettings();
    // Nothing is edited, so the window saves exactly what the show read.
    Form15->BitBtn1->click();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"confirmation: Uložit nastavení?"});
    EXPECT_EQ(StoredConfig(), shipped);
}

TEST_F(SettingsWindowTest, CancelledQuestionWritesNothing)
{
    StartBasicMode();
    OpenSettings();
    Form15->Edit1->setText(MakeProgram("bin/kalkulacka"));
    Form15->Edit2->setText(QStringLiteral("2,5"));
    const std::string before = StoredConfig();
    // The next message box is answered with Cancel.
    messages.Answer({platform::ModalResult::Cancel});
    Form15->BitBtn1->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Uložit nastavení?"));
    EXPECT_EQ(messages.shown[0].kind, platform::MsgKind::Confirmation);
    // The question must offer both OK and Cancel.
    EXPECT_EQ(messages.shown[0].buttons, platform::mbOK | platform::mbCancel);
    EXPECT_EQ(StoredConfig(), before);
    EXPECT_TRUE(Form15->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_FALSE(Form4->isEnabled());
}

TEST_F(SettingsWindowTest, StornoWritesNothingAndFreesTheMainWindows)
{
    StartBasicMode();
    OpenSettings();
    Form15->Edit2->setText(QStringLiteral("2,5"));
    const std::string before = StoredConfig();
    Form15->BitBtn2->click();
    EXPECT_EQ(StoredConfig(), before);
    EXPECT_FALSE(Form15->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(Form4->isEnabled());
    EXPECT_TRUE(Boxes().empty());
}

// ---- The file written ----

struct WriteCase {
    const char* name;
    std::function<QString(const QString& program)> config; // config.ini before the show; null: the standard one
    bool extended;                                         // the program is in the extended mode
    // Changes made in the shown window before Uložit, given the program's full name.
    std::function<void(TForm15&, const QString& program)> edit;
    // The lines the file must hold afterwards, given the program's full name.
    std::function<ConfigLines(const QString& program)> expected;
    std::vector<std::string> boxes; // besides the question
    bool noFile = false;            // no config.ini at the show
};

// The box with the config error text. In these cases it comes after the question.
const std::string kConfigBox = "plain: " + kConfigError.toStdString();

// Copies the given lines and replaces only the calculator path.
ConfigLines Lines(const QString& program, ConfigLines lines)
{
    lines.calculator = program;
    return lines;
}

// Example: ExtendedChosen picks item 1 ("Rozšířený") and expects "Rezim:2" with every other line
// at its default.
const WriteCase kWrites[] = {
    {"BasicNotRemembered",
     {},
     false,
     [](TForm15& f, const QString& p) { f.Edit1->setText(p); },
     [](const QString& p) { return Lines(p, {}); },
     {}},
    {"ExtendedChosen",
     {},
     false,
     [](TForm15& f, const QString& p) {
         f.Edit1->setText(p);
         // Item 1 of the mode list is the extended mode.
         Choose(f.ComboBox1, 1);
     },
     [](const QString& p) { return Lines(p, {.mode = "Rezim:2"}); },
     {}},
    {"BasicChosenFromExtended",
     [](const QString& p) { return ConfigText(Lines(p, {.mode = "Rezim:2"})); },
     true,
     [](TForm15& f, const QString&) { Choose(f.ComboBox1, 0); },
     [](const QString& p) { return Lines(p, {}); },
     {}},
    {"LeadingCommasGetTheirZero",
     {},
     false,
     [](TForm15& f, const QString& p) {
         f.Edit1->setText(p);
         // Each leading comma must be stored with a 0 in front, as in "0,5".
         f.Edit2->setText(",5");
         f.Edit3->setText(",7");
         f.Edit4->setText(",25");
     },
     [](const QString& p) { return Lines(p, {.k1 = "0,5", .k2 = "0,7", .k3 = "0,25"}); },
     {}},
    {"ConstantsAsTyped",
     {},
     false,
     [](TForm15& f, const QString& p) {
         f.Edit1->setText(p);
         f.Edit2->setText("02,50");
         // setText bypasses the key filter, so "-3" and "1e3" reach the save and are stored as
         // typed.
         f.Edit3->setText("-3");
         f.Edit4->setText("1e3");
     },
     [](const QString& p) { return Lines(p, {.k1 = "02,50", .k2 = "-3", .k3 = "1e3"}); },
     {}},
    {"UpdatesTicked",
     {},
     false,
     [](TForm15& f, const QString& p) {
         f.Edit1->setText(p);
         f.CheckBox2->setChecked(true);
     },
     [](const QString& p) { return Lines(p, {.update = "1"}); },
     {}},
    {"RememberedKeepsTheStoredModeLine",
     [](const QString& p) { return ConfigText(Lines(p, {.mode = "Rezim:2", .remember = "1"})); },
     false,
     [](TForm15&, const QString&) {},
     [](const QString& p) { return Lines(p, {.mode = "Rezim:2", .remember = "1"}); },
     {}},
    {"RememberedKeepsAnOddModeLine",
     [](const QString& p) { return ConfigText(Lines(p, {.mode = "Rezim:10 x", .remember = "1"})); },
     false,
     [](TForm15&, const QString&) {},
     [](const QString& p) { return Lines(p, {.mode = "Rezim:10 x", .remember = "1"}); },
     {}},
    {"RememberTickedNow",
     {},
     false,
     [](TForm15& f, const QString& p) {
         f.Edit1->setText(p);
         f.CheckBox1->setChecked(true);
     },
     [](const QString& p) { return Lines(p, {.remember = "1"}); },
     {}},
    {"RememberUntickedNow",
     [](const QString& p) { return ConfigText(Lines(p, {.mode = "Rezim:2", .remember = "1"})); },
     true,
     [](TForm15& f, const QString&) { f.CheckBox1->setChecked(false); },
     [](const QString& p) { return Lines(p, {.mode = "Rezim:2"}); },
     {}},
    {"PathWithBlanksAndCzechLetters",
     {},
     false,
     [](TForm15& f, const QString&) {
         // A path with a blank and a Czech letter, expected back unchanged in the written file.
         f.Edit1->setText(QString::fromStdString(std::filesystem::current_path().string()) +
                          "/Moje programy/kalkulačka");
     },
     [](const QString&) {
         return Lines(QString::fromStdString(std::filesystem::current_path().string()) + "/Moje programy/kalkulačka",
                      {});
     },
     {}},
    // The file is written anew in its 13 lines, whatever it held.
    {"OtherLinesDropped",
     [](const QString& p) {
         // Expected: the comment line, the extra text after ";" and the second k1 line are
         // dropped. The first k1 value "2,5" is kept and the section headers are written anew.
         return QStringLiteral("; moje\r\n[CONFIG]\r\nRezim:2\r\nPrepinac:0\r\nKalkulacka:") + p +
                QStringLiteral("\r\nk1=2,5\r\nk1=9\r\nk2=3\r\nk3=600\r\nAktualizace:1\r\n;\r\nnavic\r\n");
     },
     false,
     [](TForm15&, const QString&) {},
     [](const QString& p) { return Lines(p, {.mode = "Rezim:2", .k1 = "2,5", .k2 = "3", .k3 = "600", .update = "1"}); },
     {}},
    // No old mode line to keep: the mode in use is written, as a remembered mode would have been.
    {"RememberedWithoutModeLineInBasicMode",
     [](const QString& p) {
         // "Prepinac:1" with no "Rezim:" line in the basic mode: "Rezim:1" is expected, together
         // with the config error box.
         return QStringLiteral("Prepinac:1\r\nKalkulacka:") + p +
                QStringLiteral("\r\nk1=2,5\r\nk2=3\r\nk3=600\r\nAktualizace:0\r\n;");
     },
     false,
     [](TForm15&, const QString&) {},
     [](const QString& p) { return Lines(p, {.remember = "1", .k1 = "2,5", .k2 = "3", .k3 = "600"}); },
     {kConfigBox}},
    {"RememberedWithoutModeLineInExtendedMode",
     [](const QString& p) {
         return QStringLiteral("Prepinac:1\r\nKalkulacka:") + p +
                QStringLiteral("\r\nk1=2,5\r\nk2=3\r\nk3=600\r\nAktualizace:0\r\n;");
     },
     true,
     [](TForm15&, const QString&) {},
     [](const QString& p) {
         // The same file in the extended mode gives "Rezim:2".
         return Lines(p, {.mode = "Rezim:2", .remember = "1", .k1 = "2,5", .k2 = "3", .k3 = "600"});
     },
     {kConfigBox}},
    // No mode chosen (the show could not read it): the mode in use.
    {"NoModeChosen",
     [](const QString& p) {
         // Without a mode line and with nothing remembered, the extended mode in use is written as
         // "Rezim:2".
         return QStringLiteral("Prepinac:0\r\nKalkulacka:") + p +
                QStringLiteral("\r\nk1=2,5\r\nk2=3\r\nk3=600\r\nAktualizace:0\r\n;");
     },
     true,
     [](TForm15&, const QString&) {},
     [](const QString& p) { return Lines(p, {.mode = "Rezim:2", .k1 = "2,5", .k2 = "3", .k3 = "600"}); },
     {kConfigBox}},
    // Without a config.ini the file is created.
    {"NoFileCreatesIt",
     {},
     false,
     [](TForm15& f, const QString& p) {
         f.Edit1->setText(p);
         Choose(f.ComboBox1, 1);
         // Button2 resets the constants to their defaults, so only the mode line differs from the
         // default lines.
         f.Button2->click();
     },
     [](const QString& p) { return Lines(p, {.mode = "Rezim:2"}); },
     {kConfigBox},
     true},
};

class SaveWrites : public SettingsWindowTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SaveWrites, TheThirteenLinesByteForByte)
{
    const WriteCase& c = GetParam();
    // Both program files are made before the start. The second one is used by the Czech path case.
    const QString program = MakeProgram("bin/kalkulacka");
    MakeProgram("Moje programy/kalkulačka");
    // The config written after the start is what the show of the settings window reads.
    c.extended ? StartExtendedMode() : StartBasicMode();
    // A missing file takes precedence. A null config keeps the standard one from SetUp.
    if (c.noFile)
        folder.Remove("config.ini");
    else if (c.config)
        WriteConfig(c.config(program));
    OpenSettings();
    messages.Clear(); // the show's own boxes
    c.edit(*Form15, program);

    Form15->BitBtn1->click();
    // The question always comes first, followed by the case's own boxes.
    std::vector<std::string> boxes{"confirmation: Uložit nastavení?"};
    boxes.insert(boxes.end(), c.boxes.begin(), c.boxes.end());
    EXPECT_EQ(Boxes(), boxes);
    // Compared byte for byte in Windows-1250, including CRLFs and the missing final line end.
    EXPECT_EQ(StoredConfig(), ConfigBytes(c.expected(program)));
    EXPECT_FALSE(Form15->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(Form4->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Files, SaveWrites, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsWindowTest, WrittenFileEndsWithTheMarkerWithoutLineEnd)
{
    StartBasicMode();
    OpenSettings();
    Form15->Edit1->setText(MakeProgram("bin/k"));
    Form15->BitBtn1->click();
    // The 13 lines with the default constants. The last line is ";" with no CRLF after it.
    const std::string expected = "[CONFIG]\r\nRezim:1\r\nPrepinac:0\r\nKalkulacka:" + folder.path() +
                                 "/bin/k\r\n\r\n[KONSTANTY]\r\nk1=1,5873\r\nk2=2,7\r\nk3=1000\r\n\r\n"
                                 "[AKTUALIZACE]\r\nAktualizace:0\r\n;";
    EXPECT_EQ(StoredConfig(), expected);
}

TEST_F(SettingsWindowTest, CzechPathIsStoredInWindows1250)
{
    StartBasicMode();
    OpenSettings();
    Form15->Edit1->setText(MakeProgram("bin/kalkulačka"));
    Form15->BitBtn1->click();
    // The Czech letter must be stored as a single Windows-1250 byte, not as UTF-8, followed by
    // CRLF.
    EXPECT_NE(StoredConfig().find("/bin/kalkula\xE8ka\r\n"), std::string::npos);
}

// A failure to write: the platform's error box, the window stays open, the main windows disabled.
TEST_F(SettingsWindowTest, FailedWriteLeavesTheWindowOpen)
{
    StartBasicMode();
    OpenSettings();
    folder.Remove("config.ini");
    // A folder named config.ini makes writing the file fail.
    folder.WriteBytes("config.ini/obsah", "x"); // a folder where the file should be
    Form15->Edit1->setText(MakeProgram("bin/kalkulacka"));
    Choose(Form15->ComboBox1, 1);
    Form15->BitBtn1->click();
    // The order is the question, then the config error box, then the platform's error box for the
    // failed write.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"confirmation: Uložit nastavení?",
                                                 "plain: " + kConfigError.toStdString(), "error box"}));
    EXPECT_TRUE(Form15->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_FALSE(Form4->isEnabled());
    // A successful save with the extended mode chosen would switch windows, so Form1 still shown
    // means no switch happened.
    EXPECT_TRUE(Form1->isVisible()); // no switch
    // The folder's content is left untouched.
    EXPECT_EQ(folder.ReadBytes("config.ini/obsah"), "x");
}

// ---- The mode after saving ----

struct ModeCase {
    const char* name;
    bool startExtended;
    QString remember; // "Prepinac:" of the file
    QString mode;     // "Rezim:" line of the file
    int chosen;       // the list's item at saving, -2: left as shown
    bool basicShownAfter;
};

// Example: BasicToExtended chooses item 1 with nothing remembered, so afterwards only Form4 is
// shown.
const ModeCase kModes[] = {
    {"BasicToExtended", false, "0", "Rezim:1", 1, false},
    {"ExtendedToBasic", true, "0", "Rezim:2", 0, true},
    {"BasicStaysBasic", false, "0", "Rezim:1", -2, true},
    {"ExtendedStaysExtended", true, "0", "Rezim:2", -2, false},
    // With the last mode remembered nothing is switched, whatever the list shows.
    {"RememberedInBasicModeNoSwitch", false, "1", "Rezim:2", -2, true},
    {"RememberedInExtendedModeNoSwitch", true, "1", "Rezim:1", -2, false},
};

class SaveMode : public SettingsWindowTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SaveMode, SwitchesToTheChosenModeUnlessRemembered)
{
    const ModeCase& c = GetParam();
    const QString program = MakeProgram("bin/kalkulacka");
    c.startExtended ? StartExtendedMode() : StartBasicMode();
    WriteConfig(ConfigText({.mode = c.mode, .remember = c.remember, .calculator = program}));
    OpenSettings();
    // -2 leaves the list as the show set it.
    if (c.chosen != -2)
        Choose(Form15->ComboBox1, c.chosen);
    Form15->BitBtn1->click();

    EXPECT_EQ(Form1->isVisible(), c.basicShownAfter);
    EXPECT_EQ(Form4->isVisible(), !c.basicShownAfter);
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(Form4->isEnabled());
    EXPECT_FALSE(Form15->isVisible());
    // The switch does not rewrite the file: it says "Prepinac:0" when a switch happens.
    const QString written = c.chosen == -2  ? c.mode
                            : c.chosen == 0 ? QStringLiteral("Rezim:1")
                                            : QStringLiteral("Rezim:2");
    EXPECT_EQ(StoredConfig(), ConfigBytes({.mode = written, .remember = c.remember, .calculator = program}));
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveMode, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsWindowTest, SwitchToBasicModeAfterSavingHidesTheAboutBox)
{
    const QString program = MakeProgram("bin/kalkulacka");
    WriteConfig(ConfigText({.mode = "Rezim:2", .calculator = program}));
    StartExtendedMode();
    // Opens the about box (Form2) from the extended-mode window before the settings.
    Form4->Oaplikaci1->trigger();
    OpenSettings();
    Choose(Form15->ComboBox1, 0);
    Form15->BitBtn1->click();
    EXPECT_TRUE(Form1->isVisible());
    // Switching to the basic mode must also hide the about box.
    EXPECT_FALSE(Form2->isVisible());
}

// ---- The basic-mode window's recomputation ----

class SaveRecompute : public SettingsWindowTest {
protected:
    // The basic mode with the telescope group at D = 100 mm and the point-exposure group filled.
    void Prepare(const QString& storedMode)
    {
        // The program must exist, or the save would be refused over the path.
        program = MakeProgram("bin/kalkulacka");
        WriteConfig(ConfigText({.mode = storedMode, .calculator = program}));
        StartBasicMode();
        Form1->DdalEdit->setText(QStringLiteral("100"));
        Form1->D4->setText(QStringLiteral("0"));
        Form1->D5->setText(QStringLiteral("0"));
        Form1->D6->setText(QStringLiteral("0"));
        Form1->F->setText(QStringLiteral("50"));
        // Drops any boxes from the inputs, so Boxes holds only what the save shows.
        messages.Clear();
    }
    void SaveConstants(const QString& k1, const QString& k3)
    {
        OpenSettings();
        Form15->Edit2->setText(k1);
        Form15->Edit4->setText(k3);
        Form15->BitBtn1->click();
    }
    // D = 100 mm: round(D·k1); F = 50 mm at δ = 0: k3 / F seconds.
    static inline const QString kMaxUseful1_5873 = QStringLiteral("Maximální použitelné zvětšení: 159x");
    static inline const QString kMaxUseful2 = QStringLiteral("Maximální použitelné zvětšení: 200x");
    static inline const QString kPointExposure1000 = QStringLiteral("Expoziční čas: 0 hod 0 min 20 sec");
    static inline const QString kPointExposure500 = QStringLiteral("Expoziční čas: 0 hod 0 min 10 sec");
    QString program;
};

TEST_F(SaveRecompute, StoredBasicModeRecomputesBothGroupsWithTheNewConstants)
{
    Prepare(QStringLiteral("Rezim:1"));
    // The starting texts come from the standard constants k1 = 1,5873 and k3 = 1000.
    ASSERT_EQ(Form1->Maxroz->text(), kMaxUseful1_5873);
    ASSERT_EQ(Form1->Label31->text(), kPointExposure1000);
    SaveConstants(QStringLiteral("2"), QStringLiteral("500"));
    EXPECT_EQ(Form1->Maxroz->text(), kMaxUseful2);
    EXPECT_EQ(Form1->Label31->text(), kPointExposure500);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"confirmation: Uložit nastavení?"});
}

TEST_F(SaveRecompute, StoredExtendedModeRecomputesNothing)
{
    Prepare(QStringLiteral("Rezim:2"));
    SaveConstants(QStringLiteral("2"), QStringLiteral("500"));
    // With "Rezim:2" stored, both texts keep their old values after saving.
    EXPECT_EQ(Form1->Maxroz->text(), kMaxUseful1_5873);
    EXPECT_EQ(Form1->Label31->text(), kPointExposure1000);
}

// Only the exact line "Rezim:1" counts: "Rezim:10" starts in the basic mode but is no basic line here.
TEST_F(SaveRecompute, OnlyTheExactBasicLineRecomputes)
{
    // "Rezim:10" is stored here, and the test expects no recomputation.
    Prepare(QStringLiteral("Rezim:10"));
    SaveConstants(QStringLiteral("2"), QStringLiteral("500"));
    EXPECT_EQ(Form1->Maxroz->text(), kMaxUseful1_5873);
}

// The status text of the group that has the basic-mode window's focus shows the new constants.
struct FocusCase {
    const char* name;
    QWidget* (*control)(); // a control of the basic-mode window (made anew for every test)
    bool telescopeGroup;
};

class SaveStatusText : public SaveRecompute, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(SaveStatusText, FollowsTheNewConstants)
{
    const FocusCase& c = GetParam();
    Prepare(QStringLiteral("Rezim:1"));
    QApplication::setActiveWindow(Form1);
    // Focus is set in the active basic window, and the events are processed so the focus change is
    // handled before the save.
    c.control()->setFocus();
    QApplication::processEvents();
    SaveConstants(QStringLiteral("2"), QStringLiteral("500"));
    const QString panel = Form1->Panel1->text();
    if (c.telescopeGroup) {
        // The telescope group's text shows the new k1 as "= 2;" and the unchanged k2 "2,7".
        EXPECT_TRUE(panel.contains(QStringLiteral("= 2;"))) << panel.toStdString();
        EXPECT_TRUE(panel.contains(QStringLiteral("2,7"))) << panel.toStdString();
    } else {
        // The point-exposure group's text must end with the new k3.
        EXPECT_TRUE(panel.endsWith(QStringLiteral("= 500"))) << panel.toStdString();
    }
}

// The first three controls belong to the point-exposure group and the last three to the telescope
// group.
const FocusCase kFocusCases[] = {
    {"D4", []() -> QWidget* { return Form1->D4; }, false},
    {"F", []() -> QWidget* { return Form1->F; }, false},
    {"ResetOfPointExposure", []() -> QWidget* { return Form1->BitBtn2; }, false},
    {"DdalEdit", []() -> QWidget* { return Form1->DdalEdit; }, true},
    {"UhelEdit", []() -> QWidget* { return Form1->UhelEdit; }, true},
    {"TelescopeList", []() -> QWidget* { return Form1->Dalekohled; }, true},
};

// Each case's name becomes the test name.
INSTANTIATE_TEST_SUITE_P(Controls, SaveStatusText, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace settingswindowtest
