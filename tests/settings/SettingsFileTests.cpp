// The readers of config.ini over small fixture files, and its writer.
#include "settings/SettingsFile.h"

#include "optics/Errors.h"
#include "platform/Files.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace settings;
using testsupport::ProgramFolder;

// A config.ini of the settings window's form with one line replaced.
QString StandardWith(const QString& from, const QString& to)
{
    QString text = testsupport::StandardConfig();
    // Replaces every occurrence of the text, not just the first.
    text.replace(from, to);
    return text;
}

TEST(SettingsFile, ErrorMessage)
{
    EXPECT_EQ(SettingsErrorMessage(), QStringLiteral("Chyba při zpracování inicializačního souboru config.ini"));
}

TEST(SettingsFile, FindSettingsLineInFixtureFiles)
{
    struct Case {
        const char* what;
        std::optional<QString> file; // nullopt: no config.ini
        std::string key;
        std::optional<QString> line; // nullopt: a failed read
    };
    // A key must start its line and match in case. The first matching line wins, trailing blanks
    // stay, and LF-only files work. The closing ";" is found even without a line end.
    const Case cases[] = {
        {"standard file", testsupport::StandardConfig(), "Rezim:", QStringLiteral("Rezim:1")},
        {"key after a blank", QStringLiteral("[CONFIG]\r\n Rezim:1\r\n;"), "Rezim:", std::nullopt},
        {"key in another case", QStringLiteral("[CONFIG]\r\nrezim:1\r\n;"), "Rezim:", std::nullopt},
        {"first match wins", QStringLiteral("k1=2,5\r\nk2=2,7\r\nk1=9\r\n;"), "k1=", QStringLiteral("k1=2,5")},
        {"trailing blank kept", QStringLiteral("Aktualizace:1 \r\n;"),
         "Aktualizace:", QStringLiteral("Aktualizace:1 ")},
        {"LF-only file", QStringLiteral("[CONFIG]\nRezim:2\nPrepinac:1\n;"), "Prepinac:", QStringLiteral("Prepinac:1")},
        {"end marker without line end", testsupport::StandardConfig(), ";", QStringLiteral(";")},
        {"Windows-1250 text", QStringLiteral("Kalkulacka:C:\\Kalkulačka\\kalk.exe\r\n;"),
         "Kalkulacka:", QStringLiteral("Kalkulacka:C:\\Kalkulačka\\kalk.exe")},
        {"missing key", QStringLiteral("[CONFIG]\r\n;"), "Rezim:", std::nullopt},
        {"empty file", QString(), "Rezim:", std::nullopt},
        {"no file", std::nullopt, "Rezim:", std::nullopt},
    };
    // Each case gets a fresh ProgramFolder, so one case's config.ini cannot leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        if (c.file)
            folder.Write("config.ini", *c.file);
        const SettingsRead<QString> read = FindSettingsLine(c.key);
        // ASSERT so that value() is never called on a failed read.
        ASSERT_EQ(read.ok(), c.line.has_value());
        if (c.line) {
            EXPECT_EQ(read.value(), *c.line);
        }
    }
}

TEST(SettingsFile, FileNameMatchedWithoutRegardToCase)
{
    ProgramFolder folder;
    // The upper-case file name is still found. The fixture's first argument sets the mode value,
    // here "Rezim:2".
    folder.Write("CONFIG.INI", testsupport::StandardConfig(QStringLiteral("2")));
    EXPECT_EQ(ReadModeLine().value(), QStringLiteral("Rezim:2"));
}

// The yes/no readers over fixture files; nullopt stands for a failed read.
TEST(SettingsFile, YesNoReaders)
{
    using Reader = std::function<SettingsRead<bool>()>;
    struct Row {
        const char* what;
        std::optional<QString> file;
        Reader reader;
        std::optional<bool> expected;
    };
    const QString k3Line = QStringLiteral("k3=1000\r\n");
    const QString updateLine = QStringLiteral("Aktualizace:1\r\n");
    const QString updateFirst = QStringLiteral("[CONFIG]\r\nAktualizace:1\r\nk3=1000\r\n;");
    // The two mode readers look at the value differently. Rezim:10 starts in basic mode but shows
    // extended, while Rezim:21 shows basic. In the same way, Prepinac:01 ticks the box without
    // rewriting, and "Aktualizace:1 " ticks the box without checking. An Aktualizace line placed
    // before k3 still checks, but its box read fails.
    const Row rows[] = {
        {"Rezim:1 starts basic", StandardWith("Rezim:1", "Rezim:1"), ReadStartsInBasicMode, true},
        {"Rezim:1 shows basic", StandardWith("Rezim:1", "Rezim:1"), ReadPrimaryModeBasic, true},
        {"Rezim:10 starts basic", StandardWith("Rezim:1", "Rezim:10"), ReadStartsInBasicMode, true},
        {"Rezim:10 shows extended", StandardWith("Rezim:1", "Rezim:10"), ReadPrimaryModeBasic, false},
        {"Rezim:2 starts extended", StandardWith("Rezim:1", "Rezim:2"), ReadStartsInBasicMode, false},
        {"Rezim:3 starts extended", StandardWith("Rezim:1", "Rezim:3"), ReadStartsInBasicMode, false},
        {"Rezim:21 shows basic", StandardWith("Rezim:1", "Rezim:21"), ReadPrimaryModeBasic, true},
        {"bare Rezim: starts extended", StandardWith("Rezim:1", "Rezim:"), ReadStartsInBasicMode, false},
        {"rezim:1 is not found", StandardWith("Rezim:1", "rezim:1"), ReadStartsInBasicMode, std::nullopt},
        {"Prepinac:1 rewrites", StandardWith("Prepinac:0", "Prepinac:1"), ReadRememberLastMode, true},
        {"Prepinac:1 ticks", StandardWith("Prepinac:0", "Prepinac:1"), ReadRememberLastModeTicked, true},
        {"Prepinac:0 does not rewrite", testsupport::StandardConfig(), ReadRememberLastMode, false},
        {"Prepinac:01 does not rewrite", StandardWith("Prepinac:0", "Prepinac:01"), ReadRememberLastMode, false},
        {"Prepinac:01 ticks", StandardWith("Prepinac:0", "Prepinac:01"), ReadRememberLastModeTicked, true},
        {"Prepinac:1 and a blank neither", StandardWith("Prepinac:0", "Prepinac:1 "), ReadRememberLastModeTicked,
         false},
        {"Aktualizace:1 checks", StandardWith("Aktualizace:0", "Aktualizace:1"), ReadCheckUpdatesAtStart, true},
        {"Aktualizace:1 ticks", StandardWith("Aktualizace:0", "Aktualizace:1"), ReadCheckUpdatesTicked, true},
        {"Aktualizace:1 and a blank: no check", StandardWith("Aktualizace:0", "Aktualizace:1 "),
         ReadCheckUpdatesAtStart, false},
        {"Aktualizace:1 and a blank: ticked", StandardWith("Aktualizace:0", "Aktualizace:1 "), ReadCheckUpdatesTicked,
         true},
        {"Aktualizace:0 neither", testsupport::StandardConfig(), ReadCheckUpdatesAtStart, false},
        {"Aktualizace:0 not ticked", testsupport::StandardConfig(), ReadCheckUpdatesTicked, false},
        {"Aktualizace before k3: checks", updateFirst, ReadCheckUpdatesAtStart, true},
        {"Aktualizace before k3: box read fails", updateFirst, ReadCheckUpdatesTicked, std::nullopt},
        {"no Aktualizace line", StandardWith("Aktualizace:0", "Aktual:1"), ReadCheckUpdatesAtStart, std::nullopt},
        {"no file: start mode", std::nullopt, ReadStartsInBasicMode, std::nullopt},
        {"no file: update check", std::nullopt, ReadCheckUpdatesAtStart, std::nullopt},
        {"no file: switch", std::nullopt, ReadRememberLastMode, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ProgramFolder folder;
        if (row.file)
            folder.Write("config.ini", *row.file);
        // The reader runs only after this case's file is written.
        const SettingsRead<bool> read = row.reader();
        ASSERT_EQ(read.ok(), row.expected.has_value());
        if (row.expected) {
            EXPECT_EQ(read.value(), *row.expected);
        }
    }
}

TEST(SettingsFile, TelescopeConstants)
{
    struct Row {
        const char* what;
        QString file;
        double k1;
        double k2;
        bool ok;
    };
    // k2 is searched only below the k1 line. With k2 above k1, k2 stays 0 and ok is false, while
    // k1 keeps 1.5873. Values use a decimal comma, so "2,5" gives 2.5. A value read before a
    // failure is kept, and the rest stay 0.
    const Row rows[] = {
        {"standard", testsupport::StandardConfig(), 1.5873, 2.7, true},
        {"second k1 never read", QStringLiteral("k1=2\r\nk2=3\r\nk1=9\r\n;"), 2, 3, true},
        {"k2 searched after the k1 line", QStringLiteral("k2=5\r\nk1=2\r\nk2=3\r\n;"), 2, 3, true},
        {"k2 before k1", QStringLiteral("k2=2,7\r\nk1=1,5873\r\n;"), 1.5873, 0, false},
        {"k1 no number", QStringLiteral("k1=abc\r\nk2=2,7\r\n;"), 0, 0, false},
        {"k2 no number", QStringLiteral("k1=2,5\r\nk2=\r\n;"), 2.5, 0, false},
        {"k1 after a blank", QStringLiteral(" k1=2,5\r\nk2=2,7\r\n;"), 0, 0, false},
        {"empty file", QString(), 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ProgramFolder folder;
        folder.Write("config.ini", row.file);
        const TelescopeConstants constants = ReadTelescopeConstants();
        EXPECT_DOUBLE_EQ(constants.magnificationFactor, row.k1);
        EXPECT_DOUBLE_EQ(constants.limitingMagnitudeConstant, row.k2);
        EXPECT_EQ(constants.ok, row.ok);
    }
    ProgramFolder none;
    // With no config.ini at all, ok is false.
    EXPECT_FALSE(ReadTelescopeConstants().ok);
}

TEST(SettingsFile, ConstantsTextsAndFields)
{
    ProgramFolder folder;
    // k2 before k1: the texts read both, each from the top.
    folder.Write("config.ini", QStringLiteral("k2=2,7\r\nk1 = 2,5\r\nk1=1,5873\r\nk3=\r\nk = 200\r\n;"));
    // The line reader and the text reader match different lines here. The line "k1 = 2,5" comes
    // back whole, while the text is taken from the first "k1=" line, 1,5873.
    EXPECT_EQ(ReadConstantLine(Constant::MagnificationFactor).value(), QStringLiteral("k1 = 2,5"));
    EXPECT_EQ(ReadConstantLine(Constant::LimitingMagnitudeConstant).value(), QStringLiteral("k2=2,7"));
    EXPECT_EQ(ReadConstantLine(Constant::PointExposureConstant).value(), QStringLiteral("k3="));
    EXPECT_EQ(ReadConstantText(Constant::MagnificationFactor).value(), QStringLiteral("1,5873"));
    EXPECT_EQ(ReadConstantText(Constant::LimitingMagnitudeConstant).value(), QStringLiteral("2,7"));
    EXPECT_EQ(ReadConstantText(Constant::PointExposureConstant).value(), QString());
    // An empty k3 is a failed read for the group, whose number does not parse.
    const SettingsRead<double> k3 = ReadPointExposureConstant();
    // The empty k3 text is no number: ok() is false, value_or gives its fallback, and value()
    // throws ConversionError.
    EXPECT_FALSE(k3.ok());
    EXPECT_EQ(k3.value_or(0), 0);
    EXPECT_THROW(k3.value(), optics::ConversionError);

    folder.Write("config.ini", testsupport::StandardConfig());
    // The standard file's k3 is 1000.
    EXPECT_DOUBLE_EQ(ReadPointExposureConstant().value(), 1000);
}

TEST(SettingsFile, FailuresRaiseThePlatformErrorOnDemand)
{
    ProgramFolder folder;
    try {
        // The error is raised only when value() is asked for. With no file, the code is 2.
        ReadCalculatorPath().value();
        FAIL() << "no file read";
    } catch (const platform::InOutError& error) {
        EXPECT_EQ(error.code(), 2); // the platform's "file not found"
    }
    folder.Write("config.ini", QStringLiteral("[CONFIG]\r\n;"));
    try {
        ReadCalculatorPath().value();
        FAIL() << "missing key read";
    } catch (const platform::InOutError& error) {
        // A file without the key gives code 100 and its Czech message.
        EXPECT_EQ(error.code(), 100);
        EXPECT_STREQ(error.what(), "Čtení za koncem souboru");
    }
    // value_or gives the fallback without throwing.
    EXPECT_EQ(ReadCalculatorPath().value_or(QString()), QString());
}

// Values of every kind the window may hold: a path with blanks and Czech letters.
SettingsFile Values()
{
    // The path ends in a blank and holds a Czech letter, so the writer must keep both as they are.
    return {.modeLine = ModeLine(PrimaryMode::Extended),
            .rememberLastMode = false,
            .calculatorPath = QStringLiteral("/opt/Moje programy/kalkulačka s mezerou "),
            .magnificationFactor = QStringLiteral("2,5"),
            .limitingMagnitudeConstant = QStringLiteral("0,7"),
            .pointExposureConstant = QStringLiteral("1397"),
            .checkUpdatesAtStart = true};
}

// The values of the shipped file: basic mode, not remembered, the built-in constants, no update check.
SettingsFile Shipped()
{
    return {.modeLine = ModeLine(PrimaryMode::Basic),
            .rememberLastMode = false,
            .calculatorPath = QStringLiteral("/usr/bin/galculator"),
            .magnificationFactor = QStringLiteral("1,5873"),
            .limitingMagnitudeConstant = QStringLiteral("2,7"),
            .pointExposureConstant = QStringLiteral("1000"),
            .checkUpdatesAtStart = false};
}

TEST(SettingsWriter, ExactBytes)
{
    // Every line ends in CRLF, sections are parted by an empty line, and the file ends in ";" with
    // no line end.
    EXPECT_EQ(SettingsFileText(Shipped()),
              "[CONFIG]\r\nRezim:1\r\nPrepinac:0\r\nKalkulacka:/usr/bin/galculator\r\n\r\n"
              "[KONSTANTY]\r\nk1=1,5873\r\nk2=2,7\r\nk3=1000\r\n\r\n[AKTUALIZACE]\r\nAktualizace:0\r\n;");

    // The č of the path is written as the single byte 0xE8, the Windows-1250 form, not UTF-8. The
    // extended mode is written as Rezim:2.
    EXPECT_EQ(SettingsFileText(Values()),
              "[CONFIG]\r\nRezim:2\r\nPrepinac:0\r\nKalkulacka:/opt/Moje programy/kalkula\xE8ka s mezerou \r\n\r\n"
              "[KONSTANTY]\r\nk1=2,5\r\nk2=0,7\r\nk3=1397\r\n\r\n[AKTUALIZACE]\r\nAktualizace:1\r\n;");

    // A remembered mode line is kept whatever it holds.
    SettingsFile remembered = Values();
    remembered.modeLine = QStringLiteral("Rezim:10");
    remembered.rememberLastMode = true;
    const std::string text = SettingsFileText(remembered);
    // With rememberLastMode set, the mode line is written exactly as held, even a value like
    // Rezim:10.
    EXPECT_NE(text.find("\r\nRezim:10\r\nPrepinac:1\r\n"), std::string::npos);
}

TEST(SettingsWriter, LineBreaksInAValueCannotAddLines)
{
    SettingsFile file = Values();
    file.calculatorPath = QStringLiteral("/bin/kalk\r\nRezim:1\nk1=9\r");
    const std::string text = SettingsFileText(file);
    // The CR and LF are dropped from the value, so the pieces run together on the Kalkulacka line.
    EXPECT_NE(text.find("\r\nKalkulacka:/bin/kalkRezim:1k1=9\r\n"), std::string::npos);
    // The file keeps its 13 lines: three section heads, seven value lines, two empty lines and the
    // closing ";".
    EXPECT_EQ(common::SplitLines(text).size(), 13u);
}

TEST(SettingsWriter, RoundTripThroughTheSettingsWindowsReaders)
{
    ProgramFolder folder;
    WriteSettingsFile(Values());
    const std::string written = folder.ReadBytes("config.ini");
    // The file on disk holds exactly the bytes SettingsFileText gives.
    EXPECT_EQ(written, SettingsFileText(Values()));

    // What the settings window shows, saved unchanged, gives the same bytes.
    SettingsFile read;
    // Each value is taken through the reader the settings window uses, so saving what the window
    // shows can be checked byte for byte.
    read.modeLine = ReadPrimaryModeBasic().value() ? ModeLine(PrimaryMode::Basic) : ModeLine(PrimaryMode::Extended);
    read.rememberLastMode = ReadRememberLastModeTicked().value();
    read.calculatorPath = ReadCalculatorPath().value();
    read.magnificationFactor = ReadConstantText(Constant::MagnificationFactor).value();
    read.limitingMagnitudeConstant = ReadConstantText(Constant::LimitingMagnitudeConstant).value();
    read.pointExposureConstant = ReadConstantText(Constant::PointExposureConstant).value();
    read.checkUpdatesAtStart = ReadCheckUpdatesTicked().value();
    EXPECT_EQ(read.calculatorPath, Values().calculatorPath); // blanks and all, nothing quoted
    WriteSettingsFile(read);
    EXPECT_EQ(folder.ReadBytes("config.ini"), written);

    // And the other readers see it as written.
    EXPECT_FALSE(ReadStartsInBasicMode().value());
    EXPECT_FALSE(ReadRememberLastMode().value());
    EXPECT_TRUE(ReadCheckUpdatesAtStart().value());
    const TelescopeConstants constants = ReadTelescopeConstants();
    EXPECT_TRUE(constants.ok);
    EXPECT_DOUBLE_EQ(constants.magnificationFactor, 2.5);
    EXPECT_DOUBLE_EQ(constants.limitingMagnitudeConstant, 0.7);
    EXPECT_DOUBLE_EQ(ReadPointExposureConstant().value(), 1397);
}

TEST(SettingsWriter, CreatesAMissingFile)
{
    ProgramFolder folder;
    // No config.ini existed before; the writer creates it.
    WriteSettingsFile(Values());
    EXPECT_EQ(folder.ReadBytes("config.ini"), SettingsFileText(Values()));
}

TEST(SettingsWriter, FailureLeavesTheOldFileWhole)
{
    ProgramFolder folder;
    folder.Write("config.ini", testsupport::StandardConfig());
    const std::string before = folder.ReadBytes("config.ini");
    // A read-only file is not replaced.
    std::filesystem::permissions(std::filesystem::path(folder.path()) / "config.ini",
                                 std::filesystem::perms::owner_read);
    // The write into the read-only file throws, and the old bytes stay as they were.
    EXPECT_THROW(WriteSettingsFile(Values()), platform::InOutError);
    EXPECT_EQ(folder.ReadBytes("config.ini"), before);
}

TEST(ModeLineFile, ReplaceModeLine)
{
    ProgramFolder folder;
    folder.Write("config.ini", testsupport::StandardConfig(QStringLiteral("1"), QStringLiteral("1")));
    ReplaceModeLine(ModeLine(PrimaryMode::Extended));
    // Only the mode value changes; every other byte matches the fixture.
    EXPECT_EQ(folder.Read("config.ini"), testsupport::StandardConfig(QStringLiteral("2"), QStringLiteral("1")));

    // No mode line: the platform's error, the file as it was.
    folder.Write("config.ini", QStringLiteral("[CONFIG]\r\nPrepinac:1\r\n;"));
    EXPECT_THROW(ReplaceModeLine(ModeLine(PrimaryMode::Basic)), platform::InOutError);
    EXPECT_EQ(folder.Read("config.ini"), QStringLiteral("[CONFIG]\r\nPrepinac:1\r\n;"));

    folder.Remove("config.ini");
    // A missing file also throws, and the replace does not create one.
    EXPECT_THROW(ReplaceModeLine(ModeLine(PrimaryMode::Basic)), platform::InOutError);
    EXPECT_FALSE(folder.Exists("config.ini"));
}

TEST(ShippedSettings, WritersExactForm)
{
    // MORVANE_SOURCE_DIR comes from the build. Binary mode keeps the CRLF bytes, so the comparison
    // is exact.
    std::ifstream in(std::filesystem::path(MORVANE_SOURCE_DIR) / "programfolder" / "config.ini", std::ios::binary);
    ASSERT_TRUE(in);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), SettingsFileText(Shipped()));
}

} // namespace
