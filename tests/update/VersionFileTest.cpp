// The version file's layout, the download plan's names and the gauge shares.
#include "update/VersionFile.h"
#include "update/DownloadPlan.h"

#include "support/Cp1250.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using namespace wizard;

// A minimal header of three lines: the version line, the size line and a third line that the
// reader requires to hold an integer. Tests append records and the end line ";" to it.
const std::string kHeader = "1.5\r\n2,3\r\n4\r\n";

// The bytes of a version file from the UTF-8 text of a test.
std::string Cp1250(const std::string& text)
{
    // ReadVersionText takes Windows-1250 bytes (see TextIsWindows1250), so the UTF-8 text of a
    // test is converted before it is read.
    return testsupport::Cp1250(QString::fromStdString(text));
}

TEST(VersionFile, HeaderRecordsAndEnd)
{
    // Each record is "name#folder;size$description". The lone ";" line ends the records, and the
    // line after it is ignored without making the reading incomplete.
    const auto reading = ReadVersionText(Cp1250(kHeader + "Morvane.exe#;1200$Hlavní program\r\n"
                                                          "Dalekohledy.dat#data\\;15$Katalog dalekohledů\r\n"
                                                          "index.html#html\\;7$Návod #1; $5\r\n"
                                                          ";\r\n"
                                                          "anything after the end\r\n"));
    EXPECT_TRUE(reading.complete);
    EXPECT_EQ(reading.headerLines, 3);
    EXPECT_EQ(reading.versionLine, QStringLiteral("1.5"));
    EXPECT_EQ(reading.sizeLine, QStringLiteral("2,3"));
    ASSERT_EQ(reading.records.size(), 3u);
    EXPECT_EQ(reading.records[0].fileName, QStringLiteral("Morvane.exe"));
    // An empty field between "#" and ";" gives an empty folder.
    EXPECT_EQ(reading.records[0].targetFolder, QString());
    EXPECT_EQ(reading.records[0].size, 1200);
    EXPECT_EQ(reading.records[0].description, QStringLiteral("Hlavní program"));
    // The folder keeps its trailing backslash, and the plan's names put it straight in front of
    // the file name.
    EXPECT_EQ(reading.records[1].targetFolder, QStringLiteral("data\\"));
    EXPECT_EQ(reading.records[1].description, QStringLiteral("Katalog dalekohledů"));
    // Split at the first "#", the first ";" after it and the first "$" after that.
    EXPECT_EQ(reading.records[2].targetFolder, QStringLiteral("html\\"));
    EXPECT_EQ(reading.records[2].description, QStringLiteral("Návod #1; $5"));
}

TEST(VersionFile, TextIsWindows1250)
{
    // č is 0xE8, ů 0xF9, Ř 0xD8 in Windows-1250.
    const auto reading = ReadVersionText(kHeader + "\xE8tvrt\xF9.dat#;1$\xD8\xE1"
                                                   "dky\n;");
    ASSERT_EQ(reading.records.size(), 1u);
    EXPECT_EQ(reading.records[0].fileName, QStringLiteral("čtvrtů.dat"));
    EXPECT_EQ(reading.records[0].description, QStringLiteral("Řádky"));
}

TEST(VersionFile, LineEnds)
{
    // Windows, Unix and old Mac line ends are each accepted, and the final ";" needs no line end
    // after it.
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        const auto reading = ReadVersionText("1.5" + end + "2" + end + "3" + end + "a.exe#;1$x" + end + ";");
        EXPECT_TRUE(reading.complete) << end.size();
        EXPECT_EQ(reading.versionLine, QStringLiteral("1.5"));
        EXPECT_EQ(reading.records.size(), 1u);
    }
}

TEST(VersionFile, WhereTheReadingStops)
{
    struct Case {
        const char* what;
        std::string text;
        int headerLines;
        std::size_t records;
        bool complete;
    };
    // Each row gives the text, the header lines accepted, the records kept and whether the end
    // line was reached. A bad line stops the reading, keeps the records before it and leaves
    // complete false: a blank line keeps only a.exe, and "; " is neither the end line nor a
    // record. A third line that is no integer is not counted, though blanks around 42 are allowed.
    // The size must fit a signed 32-bit integer (2147483648 fails, -2147483648 passes), and an
    // empty file name still makes a record.
    const Case cases[] = {
        {"empty file", "", 0, 0, false},
        {"version line only", "1.5", 1, 0, false},
        {"no third line", "1.5\r\n2\r\n", 2, 0, false},
        {"third line no integer", "1.5\r\n2\r\nx\r\na.exe#;1$d\r\n;", 2, 0, false},
        {"third line with blanks", "1.5\r\n2\r\n 42 \r\n;", 3, 0, true},
        {"only the header and the end", kHeader + ";", 3, 0, true},
        {"no end line", kHeader + "a.exe#;1$d\r\nb.exe#;1$d\r\n", 3, 2, false},
        {"a blank line among the records", kHeader + "a.exe#;1$d\r\n\r\nb.exe#;1$d\r\n;", 3, 1, false},
        {"the end line with a blank", kHeader + "a.exe#;1$d\r\n; \r\n", 3, 1, false},
        {"no #", kHeader + "a.exe;1$d\r\n;", 3, 0, false},
        {"no ; after #", kHeader + "a.exe#1$d;\r\n;", 3, 0, false},
        {"no $ after ;", kHeader + "a.exe#$;1\r\n;", 3, 0, false},
        {"size no integer", kHeader + "a.exe#;1,5$d\r\n;", 3, 0, false},
        {"size beyond 32 bits", kHeader + "a.exe#;2147483648$d\r\n;", 3, 0, false},
        {"size empty", kHeader + "a.exe#;$d\r\n;", 3, 0, false},
        {"largest and negative sizes", kHeader + "a.exe#;2147483647$d\r\nb.exe#;-2147483648$d\r\n;", 3, 2, true},
        {"empty file name", kHeader + "#;1$\r\n;", 3, 1, true},
    };
    for (const auto& c : cases) {
        const auto reading = ReadVersionText(c.text);
        EXPECT_EQ(reading.headerLines, c.headerLines) << c.what;
        EXPECT_EQ(reading.records.size(), c.records) << c.what;
        EXPECT_EQ(reading.complete, c.complete) << c.what;
    }
}

TEST(VersionFile, DescriptionIsCutTo100Characters)
{
    // 120 characters go in, and only the first 100 remain in the record.
    const std::string description(120, 'x');
    const auto reading = ReadVersionText(kHeader + "a.exe#;1$" + description + "\r\n;");
    ASSERT_EQ(reading.records.size(), 1u);
    EXPECT_EQ(reading.records[0].description, QString(100, QLatin1Char('x')));
}

TEST(VersionFile, RecordsAfterTheHundredthAreCheckedButNotKept)
{
    std::string records;
    // 105 valid records, f0.dat to f104.dat, so five lie beyond the hundred that are kept.
    for (int i = 0; i < 105; ++i)
        records += "f" + std::to_string(i) + ".dat#;1$\r\n";
    auto reading = ReadVersionText(kHeader + records + ";");
    EXPECT_TRUE(reading.complete);
    ASSERT_EQ(reading.records.size(), 100u);
    EXPECT_EQ(reading.records.back().fileName, QStringLiteral("f99.dat"));

    // A 106th record whose folder leaves the program folder is not kept either way, yet it still
    // ends the reading as incomplete, so records past the hundredth are still checked.
    reading = ReadVersionText(kHeader + records + "..\\bad.dat#;1$\r\n;");
    EXPECT_FALSE(reading.complete);
    EXPECT_EQ(reading.records.size(), 100u);
}

// Names come from the server: only files inside the program folder may be written.
TEST(VersionFile, NamesThatLeaveTheProgramFolderAreNoRecords)
{
    struct Case {
        const char* name;
        const char* folder;
        bool stays;
    };
    // ".." inside a name or at the start of a folder name is allowed. A line is no record if it
    // has a whole ".." component, a leading separator, a drive "C:" anywhere, a separator in the
    // file name, "." or ".." as the name, or a control character such as a tab. Backslash and
    // slash both count as separators.
    const Case cases[] = {
        {"Morvane.exe", "", true},
        {"Dalekohledy.dat", "data\\", true},
        {"index.html", "html\\", true},
        {"popis.html", "data\\html\\", true},
        {"a.dat", "data/", true},
        {"a..b.dat", "", true},
        {"a.dat", "..data\\", true},
        {"a.dat", "\\", false},
        {"a.dat", "\\etc\\", false},
        {"a.dat", "/etc/", false},
        {"a.dat", "C:\\", false},
        {"a.dat", "data\\C:", false},
        {"a.dat", "..\\", false},
        {"a.dat", "..", false},
        {"a.dat", "data\\..\\..\\", false},
        {"a.dat", "data/../../", false},
        {"..", "", false},
        {".", "", false},
        {"..\\a.dat", "", false},
        {"../a.dat", "", false},
        {"/etc/passwd", "", false},
        {"data\\a.dat", "", false},
        {"C:a.dat", "", false},
        {"a\tb.dat", "", false},
    };
    for (const auto& c : cases) {
        // Each case is wrapped into a full record line with size 1 and description d, so only the
        // name and the folder decide.
        const std::string line = std::string(c.name) + "#" + c.folder + ";1$d";
        EXPECT_EQ(ParseUpdateFileEntry(line).has_value(), c.stays) << c.folder << c.name;
    }
    // The length 12 keeps the embedded NUL, which a plain literal constructor would stop at.
    const std::string nul("a\0b.dat#;1$d", 12);
    EXPECT_FALSE(ParseUpdateFileEntry(nul).has_value());
}

TEST(DownloadPlan, NamesOfAnEntry)
{
    struct Case {
        const char* file;
        const char* folder;
        const char* remote;
        const char* staging;
        const char* target;
    };
    // The rows follow one rule. The remote name is the file name with its last three characters
    // replaced by "txt"; "ab" has only two, leaving "txt". The staging name is the folder, then
    // the remote name up to its first dot, then "New.", then the file name's last three
    // characters. For "README" that gives "REAtxt" and "REAtxtNew.DME".
    const Case cases[] = {
        {"Morvane.exe", "", "Morvane.txt", "MorvaneNew.exe", "Morvane.exe"},
        {"Dalekohledy.dat", "data\\", "Dalekohledy.txt", "data\\DalekohledyNew.dat", "data\\Dalekohledy.dat"},
        {"version.txt", "", "version.txt", "versionNew.txt", "version.txt"},
        {"a.b.cfg", "", "a.b.txt", "aNew.cfg", "a.b.cfg"},
        {"README", "", "REAtxt", "REAtxtNew.DME", "README"},
        {"ab", "", "txt", "txtNew.ab", "ab"},
    };
    for (const auto& c : cases) {
        // Until ComputeProgressShares runs, MakePlanEntry leaves the record's size, here 5, in
        // Share.
        const PlanEntry entry = MakePlanEntry({QString::fromUtf8(c.file), QString::fromUtf8(c.folder), 5, {}});
        EXPECT_EQ(entry.RemoteName, QString::fromUtf8(c.remote)) << c.file;
        EXPECT_EQ(StagingFileName(entry), QString::fromUtf8(c.staging)) << c.file;
        EXPECT_EQ(TargetFileName(entry), QString::fromUtf8(c.target)) << c.file;
        // LocalFileName is the bare file name, without the folder that TargetFileName puts in
        // front.
        EXPECT_EQ(LocalFileName(entry), QString::fromUtf8(c.file)) << c.file;
        EXPECT_EQ(entry.Share, 5);
    }
}

TEST(DownloadPlan, ProgressShares)
{
    struct Case {
        const char* what;
        std::vector<std::int32_t> sizes;
        std::vector<std::int32_t> shares;
    };
    // Shares are percentages of the total size, each rounded half to even, and the last entry
    // takes what remains of 100. For example, {1, 7} gives 12.5, rounded to 12, and 88 for the
    // last; {3, 5} gives 37.5, rounded to 38, and 62. All-zero sizes give equal shares, and a
    // negative size counts as zero. Two sizes of 2147483647 still split 50/50 although their sum
    // exceeds 32 bits.
    const Case cases[] = {
        {"proportional", {10, 20, 70}, {10, 20, 70}},
        {"the last takes the rest", {1, 1, 1}, {33, 33, 34}},
        {"halves to even", {1, 7}, {12, 88}},
        {"halves to even upwards", {3, 5}, {38, 62}},
        {"one file", {12345}, {100}},
        {"all sizes zero", {0, 0, 0}, {33, 33, 34}},
        {"two zero sizes", {0, 0}, {50, 50}},
        {"a negative size counts as zero", {-50, 50}, {0, 100}},
        {"sizes near the 32-bit limit", {2147483647, 2147483647}, {50, 50}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<PlanEntry> plan;
        for (std::int32_t size : c.sizes)
            plan.push_back(MakePlanEntry({QStringLiteral("a.dat"), {}, size, {}}));
        // ComputeProgressShares rewrites each entry's Share in place.
        ComputeProgressShares(plan);
        std::vector<std::int32_t> shares;
        for (const PlanEntry& entry : plan)
            shares.push_back(entry.Share);
        EXPECT_EQ(shares, c.shares) << c.what;
    }
}

} // namespace
