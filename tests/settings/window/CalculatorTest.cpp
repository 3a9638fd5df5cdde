// The calculator program: its start from the dialogs with the start's error texts, the search
// for the desktop's calculator ("Zjisti"), the file dialog ("Procházet..."), a saved path that
// starts, and the manual link.
#include "Fixture.h"

#include "settings/CalculatorLauncher.h"
#include "support/FileDialogUser.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <optional>

using namespace morvane;

namespace settingswindowtest {
namespace {

using testsupport::FileDialogUser;

// ---- LaunchCalculator ----

struct LaunchCase {
    const char* name;
    std::optional<QString> config; // nullopt: no config.ini
    int result;                    // what the process start gives
    std::string exec;              // the command line started
    std::vector<std::string> boxes;
};

const std::string kPath = "/usr/bin/gnome-calculator";
const std::string kConfigBox = "plain: " + kConfigError.toStdString();

const LaunchCase kLaunches[] = {
    {"Started", testsupport::StandardConfig(), platform::kExecStarted, kPath, {}},
    {"FileNotFound",
     testsupport::StandardConfig(),
     platform::kExecFileNotFound,
     kPath,
     {"error: Zadaný soubor " + kPath + " neexistuje! Ve složce Nastavení zadejte správnou cestu."}},
    {"PathNotFound",
     testsupport::StandardConfig(),
     platform::kExecPathNotFound,
     kPath,
     {"error: Zadaná cesta " + kPath + " neexistuje! Ve složce Nastavení zadejte správnou cestu."}},
    {"NotExecutable",
     testsupport::StandardConfig(),
     platform::kExecBadFormat,
     kPath,
     {"error: " + kPath + " není spustitelný soubor."}},
    {"OutOfResourcesShowsNothing", testsupport::StandardConfig(), 0, kPath, {}},
    {"OtherFailureShowsNothing", testsupport::StandardConfig(), 5, kPath, {}},
    // Only the low byte of the result counts.
    {"LowByteSelects",
     testsupport::StandardConfig(),
     0x100 + platform::kExecPathNotFound,
     kPath,
     {"error: Zadaná cesta " + kPath + " neexistuje! Ve složce Nastavení zadejte správnou cestu."}},
    {"PathWithBlanksUnquoted",
     ConfigText({.calculator = "/opt/Moje programy/kalkulačka"}),
     platform::kExecFileNotFound,
     "/opt/Moje programy/kalkulačka",
     {"error: Zadaný soubor /opt/Moje programy/kalkulačka neexistuje! Ve složce Nastavení zadejte správnou cestu."}},
    {"FirstPathLineWins", QStringLiteral("Kalkulacka:/a\r\nKalkulacka:/b\r\n;"), platform::kExecStarted, "/a", {}},
    // A failed read leaves the path empty, and the empty path is started all the same.
    {"NoFile",
     std::nullopt,
     platform::kExecFileNotFound,
     "",
     {kConfigBox, "error: Zadaný soubor  neexistuje! Ve složce Nastavení zadejte správnou cestu."}},
    {"NoPathLine",
     QStringLiteral("[CONFIG]\r\nRezim:1\r\nkalkulacka:/a\r\n;"),
     platform::kExecStarted,
     "",
     {kConfigBox}},
};

class Launch : public SettingsWindowTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(Launch, StartsThePathAndTellsTheStartsFailure)
{
    const LaunchCase& c = GetParam();
    if (c.config)
        WriteConfig(*c.config);
    else
        folder.Remove("config.ini");
    system.execResult = c.result;
    LaunchCalculator();
    EXPECT_EQ(system.execs, std::vector<std::string>{c.exec});
    EXPECT_EQ(Boxes(), c.boxes);
    for (const auto& box : messages.shown) {
        if (box.form == platform::MessageRequest::Form::Dialog) {
            EXPECT_EQ(box.buttons, platform::mbOK);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Results, Launch, ::testing::ValuesIn(kLaunches),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- "Zjisti" ----

struct SearchCase {
    const char* name;
    std::vector<std::string> files; // relative to the test folder
    const char* found;              // relative, empty: none
};

const SearchCase kSearches[] = {
    {"NoneFound", {"sys/notepad", "usr/calc"}, ""},
    {"FirstFolder", {"sys/gnome-calculator"}, "sys/gnome-calculator"},
    {"SecondFolder", {"usr/kcalc"}, "usr/kcalc"},
    {"FirstFolderWinsOverTheDesktopOrder", {"sys/xcalc", "usr/gnome-calculator"}, "sys/xcalc"},
    {"DesktopOrderWithinAFolder", {"sys/xcalc", "sys/kcalc", "sys/galculator"}, "sys/kcalc"},
    {"FolderOfThatNameIsNoProgram", {"sys/gnome-calculator/x", "usr/mate-calc"}, "usr/mate-calc"},
};

class Search : public SettingsWindowTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(Search, SetsTheFoundPathOrSaysItFoundNone)
{
    const SearchCase& c = GetParam();
    for (const std::string& file : c.files)
        MakeProgram(file);
    SetSystemFolders({folder.path() + "/sys", folder.path() + "/usr/"});
    StartBasicMode();
    OpenSettings();
    messages.Clear();
    Form15->Edit1->setText(QStringLiteral("/stará/cesta"));

    Form15->Button3->click();
    const std::string found = *c.found ? folder.path() + "/" + c.found : "";
    if (found.empty()) {
        EXPECT_EQ(Form15->Edit1->text(), QStringLiteral("/stará/cesta"));
        EXPECT_EQ(Boxes(), std::vector<std::string>{"plain: Umístění kalkulačky se nepodařilo zjistit."});
    } else {
        EXPECT_EQ(Form15->Edit1->text().toStdString(), found);
        EXPECT_EQ(Boxes(), std::vector<std::string>{"plain: Cesta byla úspěšně nalezena a nastavena: " + found});
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, Search, ::testing::ValuesIn(kSearches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsWindowTest, SystemFoldersOfThisDesktop)
{
    EXPECT_EQ(SystemFolders(), (std::vector<std::string>{"/usr/bin", "/bin"}));
    SetSystemFolders({"/x"});
    EXPECT_EQ(SystemFolders(), std::vector<std::string>{"/x"});
    SetSystemFolders({});
    EXPECT_EQ(SystemFolders(), (std::vector<std::string>{"/usr/bin", "/bin"}));
}

// ---- "Procházet..." ----

// A folder of programs, made before the windows: the file dialog lists folders from its
// creation on, and a folder that changes while it is listed may be dropped by that listing.
// It holds two programs (a script among them), a text file, a picture and a sub-folder.
class BrowseTest : public SettingsWindowTest {
protected:
    void SetUp() override
    {
        program = Program(QStringLiteral("kalkulacka"));
        script = Program(QStringLiteral("calc.sh"));
        notes = Program(QStringLiteral("poznamky.txt"),
                        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        QImage(4, 4, QImage::Format_RGB32).save(programs.filePath(QStringLiteral("obloha.bmp")), "BMP");
        QDir(programs.path()).mkpath(QStringLiteral("nastroje"));
        SettingsWindowTest::SetUp();
        StartBasicMode();
        OpenSettings();
    }
    QString Program(const QString& name, std::filesystem::perms perms = std::filesystem::perms::owner_all) const
    {
        const QString path = programs.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n");
        file.close();
        std::filesystem::permissions(path.toStdString(), perms);
        return path;
    }

    QTemporaryDir programs;
    QString program;
    QString script;
    QString notes;
};

const QStringList kPrograms{"calc.sh", "kalkulacka", "nastroje"};
const QStringList kAllEntries{"calc.sh", "kalkulacka", "nastroje", "obloha.bmp", "poznamky.txt"};

// The dialog offers the programs first: the folders and the files that may be executed; the
// file clicked becomes the path.
TEST_F(BrowseTest, ListsTheFoldersAndProgramsAndSetsTheChosenProgram)
{
    Form15->Edit1->setText(program);
    const QString current = QDir::currentPath();
    FileDialogUser user({.pick = QStringLiteral("calc.sh"), .awaited = kPrograms, .pauseMs = 200});
    QTest::mouseClick(Form15->Button1, Qt::LeftButton);
    EXPECT_TRUE(user.seen);
    EXPECT_EQ(user.openedIn, programs.path());
    EXPECT_EQ(user.filters, (QStringList{"Programy", "Všechny soubory (*)"}));
    EXPECT_EQ(user.listed, kPrograms);
    EXPECT_EQ(Form15->Edit1->text(), script);
    EXPECT_EQ(QDir::currentPath(), current);
    EXPECT_EQ(Form15->OpenDialog1->fileMode(), QFileDialog::ExistingFile);
}

// The second filter lists every entry, and a file chosen there becomes the path as well; the
// choice of the filter stays for the next opening.
TEST_F(BrowseTest, AllFilesListsEveryEntry)
{
    Form15->Edit1->setText(program);
    {
        FileDialogUser user({.pick = QStringLiteral("obloha.bmp"),
                             .awaited = kAllEntries,
                             .filter = QStringLiteral("Všechny soubory (*)")});
        QTest::mouseClick(Form15->Button1, Qt::LeftButton);
        EXPECT_EQ(user.listed, kAllEntries);
        EXPECT_EQ(Form15->Edit1->text(), programs.filePath(QStringLiteral("obloha.bmp")));
    }
    {
        FileDialogUser user({.awaited = kAllEntries});
        QTest::mouseClick(Form15->Button1, Qt::LeftButton);
        EXPECT_EQ(user.listed, kAllEntries);
    }
    FileDialogUser user({.awaited = kPrograms, .pauseMs = 200, .filter = QStringLiteral("Programy")});
    QTest::mouseClick(Form15->Button1, Qt::LeftButton);
    EXPECT_EQ(user.listed, kPrograms);
}

// A name typed into the dialog is taken as it is, a program or not; the calculator button
// says later when it is no program.
TEST_F(BrowseTest, ATypedNameIsTakenUnderEitherFilter)
{
    Form15->Edit1->setText(program);
    FileDialogUser user({.type = QStringLiteral("poznamky.txt"), .awaited = kPrograms});
    QTest::mouseClick(Form15->Button1, Qt::LeftButton);
    EXPECT_EQ(user.listed, kPrograms);
    EXPECT_EQ(Form15->Edit1->text(), notes);
}

TEST_F(BrowseTest, CancelledKeepsThePath)
{
    Form15->Edit1->setText(script);
    const QString current = QDir::currentPath();
    FileDialogUser user({.awaited = {QStringLiteral("calc.sh")}});
    QTest::mouseClick(Form15->Button1, Qt::LeftButton);
    EXPECT_TRUE(user.seen);
    EXPECT_EQ(user.openedIn, programs.path());
    EXPECT_TRUE(user.listed.contains(QStringLiteral("calc.sh")));
    EXPECT_EQ(Form15->Edit1->text(), script);
    EXPECT_EQ(QDir::currentPath(), current);
}

// ---- A saved path starts ----

// A program of the program folder saved by its bare name starts from a dialog's calculator button.
TEST_F(SettingsWindowTest, SavedBareNameStartsFromTheCalculatorButton)
{
    const std::string marker = folder.path() + "/calc.started";
    folder.WriteBytes("calc.sh", "#!/bin/sh\necho started > '" + marker + ".tmp'\n/bin/mv '" + marker + ".tmp' '" +
                                     marker + "'\n");
    std::filesystem::permissions(folder.path() + "/calc.sh", std::filesystem::perms::owner_all);
    WriteConfig(testsupport::StandardConfig(QStringLiteral("2")));
    StartExtendedMode();
    OpenSettings();
    Form15->Edit1->setText(QStringLiteral("calc.sh"));
    QTest::mouseClick(Form15->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"confirmation: Uložit nastavení?"});
    EXPECT_NE(StoredConfig().find("\r\nKalkulacka:calc.sh\r\n"), std::string::npos);
    ASSERT_FALSE(Form15->isVisible());

    QTest::mouseClick(Form4->BitBtn2, Qt::LeftButton);
    ASSERT_TRUE(Form6->isVisible());
    messages.Clear();
    platform::RealSystem real; // the button starts the program for real
    platform::SetSystem(&real);
    QTest::mouseClick(Form6->SpeedButton1, Qt::LeftButton);
    platform::SetSystem(&system);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(marker); }, 60000));
}

// ---- The manual link ----

TEST_F(SettingsWindowTest, ConstantsLinkOpensTheDescriptionPageMaximised)
{
    StartBasicMode();
    OpenSettings();
    QTest::mouseClick(Form15->Label4, Qt::LeftButton);
    ASSERT_EQ(system.opens.size(), 1u);
    EXPECT_EQ(system.opens[0].target, QStringLiteral("html\\popis.html"));
    EXPECT_EQ(system.opens[0].mode, platform::ShowMode::Maximized);
    EXPECT_EQ(Form15->Label4->cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
} // namespace settingswindowtest
