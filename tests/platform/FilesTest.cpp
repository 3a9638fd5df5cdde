#include "platform/Files.h"
#include "platform/System.h"
#include "support/ProgramFolder.h"

#include <QString>
#include <QUrl>

#include <filesystem>
#include <gtest/gtest.h>

using testsupport::ProgramFolder;

TEST(Files, PathsMatchWithoutRegardToCasePerComponent)
{
    ProgramFolder folder;
    folder.WriteBytes("Data/Dalekohledy.DAT", "x");
    folder.WriteBytes("HTML/vypocty.html", "y");

    const struct {
        const char* spelled;
        const char* found;
    } cases[] = {
        {"data\\dalekohledy.dat", "Data/Dalekohledy.DAT"},
        {"DATA/DALEKOHLEDY.dat", "Data/Dalekohledy.DAT"},
        {"html/vypocty.html", "HTML/vypocty.html"},
        {"html\\VYPOCTY.HTML", "HTML/vypocty.html"},
        {"data\\missing.dat", "Data/missing.dat"},       // the existing part is matched
        {"nothing\\Here.dat", "nothing/Here.dat"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ResolvePath(c.spelled), c.found) << c.spelled;
    }
    EXPECT_TRUE(platform::FileExists("data\\dalekohledy.dat"));
    EXPECT_FALSE(platform::FileExists("data"));   // a folder is no file
    EXPECT_EQ(platform::ReadFileBytes("DATA\\DALEKOHLEDY.DAT"), std::optional<std::string>("x"));
}

TEST(Files, AnExactNameWinsOverAnotherCase)
{
    ProgramFolder folder;
    folder.WriteBytes("a.txt", "lower");
    folder.WriteBytes("A.txt", "upper");
    EXPECT_EQ(platform::ReadFileBytes("A.txt"), std::optional<std::string>("upper"));
    EXPECT_EQ(platform::ReadFileBytes("a.txt"), std::optional<std::string>("lower"));
}

TEST(Files, MissingFileRaisesThePlatformsError)
{
    ProgramFolder folder;
    EXPECT_EQ(platform::ReadFileBytes("nic.dat"), std::nullopt);
    try {
        platform::ReadFileBytesOrThrow("nic.dat");
        FAIL();
    } catch (const platform::InOutError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_STREQ(e.what(), "Soubor nebyl nalezen");
    }
}

TEST(Files, EveryCzechLetterRoundTripsThroughWindows1250)
{
    const QString letters = QStringLiteral("áčďéěíňóřšťúůýž ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ °´ä ö ü Ľ ľ Ĺ ĺ ô");
    const std::string bytes = platform::ToCp1250(letters);
    EXPECT_EQ(bytes.size(), static_cast<size_t>(letters.size()));   // one byte per letter
    EXPECT_EQ(platform::FromCp1250(bytes), letters);
    // Known codes of the code page.
    EXPECT_EQ(platform::ToCp1250(QStringLiteral("ěščřžýáíé")), "\xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9");
    EXPECT_EQ(platform::ToCp1250(QStringLiteral("Š°")), "\x8A\xB0");
    // A character outside the code page becomes '?'.
    EXPECT_EQ(platform::ToCp1250(QStringLiteral("a€b☺c")), "a\x80" "b?c");
}

TEST(Files, EveryByteReadsAsOneCharacterAndIsWrittenBackUnchanged)
{
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    const QString text = platform::FromCp1250(all);
    ASSERT_EQ(text.size(), 256);
    // The bytes that the code page leaves unassigned stand for the C1 controls of their numbers.
    for (int byte : {0x81, 0x83, 0x88, 0x90, 0x98})
        EXPECT_EQ(text[byte].unicode(), byte) << byte;
    EXPECT_EQ(text[0x80], QChar(0x20AC));   // €
    EXPECT_EQ(text[0x8A], QChar(0x0160));   // Š
    EXPECT_EQ(platform::ToCp1250(text), all);
    // Such a byte in a name saved as UTF-8: "Řek" is C5 98 65 6B.
    EXPECT_EQ(platform::FromCp1250("\xC5\x98\x65\x6B"), QString::fromUtf16(u"\u0139\u0098ek"));
    EXPECT_EQ(platform::ToCp1250(QString::fromUtf16(u"\u0139\u0098ek")), "\xC5\x98\x65\x6B");
}

TEST(Files, OnlyTextThatWindows1250HoldsFits)
{
    struct Case {
        QString text;
        bool fits;
    };
    const Case cases[] = {
        {QString(), true},
        {QStringLiteral("Čip 1/2\" 1392x1040, 4,65 µm"), true},
        {QStringLiteral("€ ß ő ű ˘ ¤"), true},
        {QString::fromUtf16(u"\u0098ek"), true},
        {QStringLiteral("Ω Centauri"), false},
        {QStringLiteral("Jupiter ☺"), false},
        {QStringLiteral("日本"), false},
        {QStringLiteral("Čip ✓"), false},
        {QString(QChar(0xD800)), false},   // half of a surrogate pair
        {QStringLiteral("?"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::FitsCp1250(c.text), c.fits) << c.text.toStdString();
}

TEST(Files, TextIsWrittenAndReadByteExact)
{
    ProgramFolder folder;
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    folder.WriteBytes("Data/old.bin", "");
    ASSERT_TRUE(platform::WriteFileBytes("data\\all.bin", all));
    EXPECT_EQ(folder.ReadBytes("Data/all.bin"), all);
    const QString text = QStringLiteral("Žluťoučký kůň\r\n;");
    ASSERT_TRUE(platform::WriteFileBytes("t.txt", platform::ToCp1250(text)));
    EXPECT_EQ(platform::FromCp1250(*platform::ReadFileBytes("T.TXT")), text);
}

TEST(Files, AFailedWriteLeavesTheOldFile)
{
    ProgramFolder folder;
    folder.WriteBytes("config.ini", "old");
    // A folder in the way of the temporary file makes the write fail before the replace.
    folder.WriteBytes("config.ini.new~/x", "");
    EXPECT_FALSE(platform::WriteFileBytes("config.ini", "new"));
    EXPECT_EQ(folder.ReadBytes("config.ini"), "old");
}

TEST(Files, DeleteAndRename)
{
    ProgramFolder folder;
    folder.WriteBytes("MorvaneNew.exe", "n");
    EXPECT_TRUE(platform::RenameFile("morvanenew.exe", "Morvane.exe"));
    EXPECT_TRUE(folder.Exists("Morvane.exe"));
    EXPECT_FALSE(folder.Exists("MorvaneNew.exe"));
    EXPECT_TRUE(platform::DeleteFile("MORVANE.EXE"));
    EXPECT_FALSE(platform::DeleteFile("Morvane.exe"));
}

TEST(Files, TheShellOpensProgramFilesInAnyCaseAndAddressesAsTheyAre)
{
    ProgramFolder folder;
    folder.WriteBytes("html/popis.html", "<p>");
    folder.WriteBytes("html/vypocty.html", "<p>");
    const std::string base = std::filesystem::current_path().string();
    EXPECT_EQ(platform::ShellTarget(QStringLiteral("html\\popis.html")).toLocalFile().toStdString(),
              base + "/html/popis.html");
    EXPECT_EQ(platform::ShellTarget(QStringLiteral("HTML/vypocty.html")).toLocalFile().toStdString(),
              base + "/html/vypocty.html");
    EXPECT_EQ(platform::ShellTarget(QStringLiteral("mailto:autor@morvane.example.org")).toString(),
              QStringLiteral("mailto:autor@morvane.example.org"));
    EXPECT_EQ(platform::ShellTarget(QStringLiteral("http://morvane.example.org/www/morvane/index.html")).toString(),
              QStringLiteral("http://morvane.example.org/www/morvane/index.html"));
}
