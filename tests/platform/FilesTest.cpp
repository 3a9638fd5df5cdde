#include "platform/Files.h"
#include "support/NoReadAccess.h"
#include "support/PipeGuard.h"
#include "support/ProgramFolder.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::ProgramFolder;
namespace fs = std::filesystem;

namespace {

// The names in the folder, links included.
std::set<std::string> Entries(const ProgramFolder& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

TEST(Files, PathsMatchWithoutRegardToCasePerComponent)
{
    ProgramFolder folder;
    folder.WriteBytes("Data/Dalekohledy.DAT", "x");
    folder.WriteBytes("HTML/vypocty.html", "y");

    const struct {
        const char* spelled;
        const char* found;
    } cases[] = {
        {"data\\dalekohledy.dat", "Data/Dalekohledy.DAT"}, {"DATA/DALEKOHLEDY.dat", "Data/Dalekohledy.DAT"},
        {"html/vypocty.html", "HTML/vypocty.html"},        {"html\\VYPOCTY.HTML", "HTML/vypocty.html"},
        {"data\\missing.dat", "Data/missing.dat"}, // the existing part is matched
        {"nothing\\Here.dat", "nothing/Here.dat"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ResolvePath(c.spelled), c.found) << c.spelled;
    }
    EXPECT_TRUE(platform::FileExists("data\\dalekohledy.dat"));
    EXPECT_FALSE(platform::FileExists("data")); // a folder is no file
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

TEST(Files, EveryCzechLetterRoundTripsThroughWindows1250)
{
    const QString letters = QStringLiteral("áčďéěíňóřšťúůýž ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ °´ä ö ü Ľ ľ Ĺ ĺ ô");
    const std::string bytes = platform::ToCp1250(letters);
    EXPECT_EQ(bytes.size(), static_cast<size_t>(letters.size())); // one byte per letter
    EXPECT_EQ(platform::FromCp1250(bytes), letters);
    // Known codes of the code page.
    EXPECT_EQ(platform::ToCp1250(QStringLiteral("ěščřžýáíé")), "\xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9");
    EXPECT_EQ(platform::ToCp1250(QStringLiteral("Š°")), "\x8A\xB0");
    // A character outside the code page becomes '?'.
    EXPECT_EQ(platform::ToCp1250(QStringLiteral("a€b☺c")), "a\x80"
                                                           "b?c");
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
    EXPECT_EQ(text[0x80], QChar(0x20AC)); // €
    EXPECT_EQ(text[0x8A], QChar(0x0160)); // Š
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
        {QString(QChar(0xD800)), false}, // half of a surrogate pair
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
    // A folder where the file should be, and a read-only file, are not replaced.
    folder.WriteBytes("catalogue.dat/x", "");
    EXPECT_FALSE(platform::WriteFileBytes("catalogue.dat", "new"));
    EXPECT_EQ(folder.ReadBytes("catalogue.dat/x"), "");
    fs::permissions(folder.path() + "/config.ini",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(platform::WriteFileBytes("config.ini", "new"));
    EXPECT_EQ(folder.ReadBytes("config.ini"), "old");
    EXPECT_EQ(Entries(folder), (std::set<std::string>{"catalogue.dat", "config.ini"})); // nothing left behind
}

// ---- Reading only what is a file ----

// A read that fails raises the platform's error, whose text names the file as the program
// spelt it and the cause. What is no regular file of a sane size is refused at once: a named
// pipe without a writer, a link to an endless device, a folder, a file larger than any file of
// the program. A file up to that size is read whole, and so is a table of the kernel, which
// tells no size.
TEST(Files, AFailedReadNamesTheFileAndTheCause)
{
    ProgramFolder folder;
    folder.WriteBytes("data/CCD.dat", "");
    folder.WriteBytes("data/Okulary.dat", "#name=Plössl 25$f=25$u=50$");
    folder.WriteBytes("config.ini", "");
    const std::string pipe = folder.path() + "/data/Pipe.dat";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", folder.path() + "/data/Filmy.dat");
    fs::create_symlink("Nikde.dat", folder.path() + "/data/Rozmery.dat");
    fs::create_directory(folder.path() + "/data/Jasnosti.dat");
    ::truncate((folder.path() + "/data/CCD.dat").c_str(), (64 << 20) + 1); // sparse

    const testsupport::PipeGuard guard(pipe, std::chrono::milliseconds(0));
    const struct {
        const char* file;
        int code;
        const char* text;
    } cases[] = {
        // clang-format off
        {"data\\Dalekohledy.dat", 2,     "Soubor data\\Dalekohledy.dat nebyl nalezen"},
        {"Data/Rozmery.dat",      2,     "Soubor Data/Rozmery.dat nebyl nalezen"}, // a link to nothing
        {"nikde\\Filmy.dat",      2,     "Soubor nikde\\Filmy.dat nebyl nalezen"},
        {"config.ini\\x.dat",     3,     "Cesta k souboru config.ini\\x.dat nebyla nalezena"},
        {"data\\pipe.dat",        5,     "data\\pipe.dat není běžný soubor"},
        {"data\\filmy.dat",       5,     "data\\filmy.dat není běžný soubor"},
        {"data\\Jasnosti.dat",    5,     "data\\Jasnosti.dat je složka"},
        {"data",                  5,     "data je složka"},
        {"data\\CCD.dat",         EFBIG, "Soubor data\\CCD.dat je příliš velký"},
        // clang-format on
    };
    for (const auto& c : cases) {
        try {
            const std::string bytes = platform::ReadFileBytesOrThrow(c.file);
            ADD_FAILURE() << c.file << " read as " << bytes.size() << " bytes";
        } catch (const platform::InOutError& e) {
            EXPECT_EQ(e.code(), c.code) << c.file;
            EXPECT_STREQ(e.what(), c.text) << c.file;
        }
        EXPECT_EQ(platform::ReadFileBytes(c.file), std::nullopt) << c.file;
    }

    {
        const testsupport::NoReadAccess denied(folder.path(), folder.path() + "/data/Okulary.dat");
        try {
            platform::ReadFileBytesOrThrow("data\\okulary.dat");
            ADD_FAILURE() << "a file without the read permission was read";
        } catch (const platform::InOutError& e) {
            EXPECT_EQ(e.code(), 5);
            EXPECT_STREQ(e.what(), "Soubor data\\okulary.dat nelze otevřít: přístup odepřen");
        }
    }
    EXPECT_EQ(platform::ReadFileBytes("data\\okulary.dat"), std::optional<std::string>("#name=Plössl 25$f=25$u=50$"));

    // A file of the limit's size is read whole.
    std::string bytes(64 << 20, 'x');
    bytes.front() = 'a';
    bytes.back() = 'z';
    folder.WriteBytes("data/velky.bmp", bytes);
    EXPECT_EQ(platform::ReadFileBytes("data/VELKY.BMP"), std::optional<std::string>(bytes));
    // A table of the kernel tells no size and is read to its end all the same.
    const auto maps = platform::ReadFileBytes("/proc/self/maps");
    ASSERT_TRUE(maps.has_value());
    EXPECT_NE(maps->find("[stack]"), std::string::npos);
}

// ---- Writing that cannot be redirected ----

TEST(Files, ALinkPlantedAtATemporaryNameIsNotFollowed)
{
    ProgramFolder folder;
    folder.WriteBytes("config.ini", "old");
    folder.WriteBytes("elsewhere/victim", "victim");
    // Links at every name the writer might choose, one at a name of its own pattern, and the
    // leftover of a killed save beside them.
    for (const char* name : {"config.ini.new~", "config.ini.tmp", "config.ini.fedcba987654~"})
        fs::create_symlink(folder.path() + "/elsewhere/victim", folder.path() + "/" + name);
    folder.WriteBytes("config.ini.0123456789ab~", "half a save");
    ASSERT_TRUE(platform::WriteFileBytes("config.ini", "new"));
    EXPECT_EQ(folder.ReadBytes("config.ini"), "new");
    EXPECT_EQ(folder.ReadBytes("elsewhere/victim"), "victim");
    EXPECT_TRUE(fs::is_symlink(folder.path() + "/config.ini.new~"));
    EXPECT_TRUE(fs::is_symlink(folder.path() + "/config.ini.fedcba987654~"));
    // The leftover goes; the links stay, and so does what they name.
    EXPECT_EQ(Entries(folder), (std::set<std::string>{"config.ini", "config.ini.fedcba987654~", "config.ini.new~",
                                                      "config.ini.tmp", "elsewhere"}));
    // The next save works as well.
    ASSERT_TRUE(platform::WriteFileBytes("config.ini", "newer"));
    EXPECT_EQ(folder.ReadBytes("config.ini"), "newer");
}

TEST(Files, TheReplacedFileKeepsItsModeAndANewOneFollowsTheUmask)
{
    ProgramFolder folder;
    const mode_t umask = ::umask(022);
    const struct {
        const char* name;
        fs::perms before;
    } cases[] = {
        {"config.ini", fs::perms::owner_read | fs::perms::owner_write},
        {"data/Dalekohledy.dat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
        {"graf.bmp", fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all},
    };
    for (const auto& c : cases) {
        folder.WriteBytes(c.name, "old");
        fs::permissions(folder.path() + "/" + c.name, c.before);
        ASSERT_TRUE(platform::WriteFileBytes(c.name, "new")) << c.name;
        EXPECT_EQ(folder.ReadBytes(c.name), "new");
        EXPECT_EQ(fs::status(folder.path() + "/" + c.name).permissions(), c.before) << c.name;
    }
    ASSERT_TRUE(platform::WriteFileBytes("novy.bmp", "new"));
    EXPECT_EQ(fs::status(folder.path() + "/novy.bmp").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    ::umask(umask);
}

TEST(Files, ALinkedTargetIsWrittenThroughToTheFileItNames)
{
    ProgramFolder folder;
    folder.WriteBytes("real/config.ini", "old");
    folder.WriteBytes("real/data.dat", "old");
    fs::permissions(folder.path() + "/real/config.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/config.ini", folder.path() + "/config.ini");               // relative
    fs::create_symlink(folder.path() + "/real/data.dat", folder.path() + "/real/link"); // absolute
    fs::create_symlink("link", folder.path() + "/real/chain");                          // a chain
    ASSERT_TRUE(platform::WriteFileBytes("config.ini", "through"));
    ASSERT_TRUE(platform::WriteFileBytes("real/chain", "chained"));
    EXPECT_TRUE(fs::is_symlink(folder.path() + "/config.ini"));
    EXPECT_TRUE(fs::is_symlink(folder.path() + "/real/chain"));
    EXPECT_EQ(folder.ReadBytes("real/config.ini"), "through");
    EXPECT_EQ(folder.ReadBytes("real/data.dat"), "chained");
    EXPECT_EQ(fs::status(folder.path() + "/real/config.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Entries(folder), (std::set<std::string>{"config.ini", "real"}));
    // A link to a file not yet there makes it; a loop of links is refused.
    fs::create_symlink("real/new.bmp", folder.path() + "/graf.bmp");
    ASSERT_TRUE(platform::WriteFileBytes("graf.bmp", "bmp"));
    EXPECT_EQ(folder.ReadBytes("real/new.bmp"), "bmp");
    fs::create_symlink("loop2", folder.path() + "/loop1");
    fs::create_symlink("loop1", folder.path() + "/loop2");
    EXPECT_FALSE(platform::WriteFileBytes("loop1", "x"));
}

// Two programs saving the same file at once: each save is whole, and a reader never sees a
// mixture or a part of one.
TEST(Files, TwoProgramsSavingAtOnceNeverMixTheirFiles)
{
    ProgramFolder folder;
    const std::string ours(1 << 20, 'a');
    const std::string theirs(1 << 20, 'b');
    folder.WriteBytes("config.ini", ours);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        bool all = true;
        for (int i = 0; i < 100; ++i)
            all = platform::WriteFileBytes("config.ini", theirs) && all;
        ::_exit(all ? 0 : 1);
    }
    int failures = 0;
    int mixed = 0;
    for (int i = 0; i < 100; ++i) {
        failures += !platform::WriteFileBytes("config.ini", ours);
        const std::string now = folder.ReadBytes("config.ini");
        mixed += now != ours && now != theirs;
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program's saves failed";
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(Entries(folder), std::set<std::string>{"config.ini"});
}

// ---- What interrupted saves leave ----

// A save of a file first removes what earlier saves of that file left when they were killed:
// exactly the names of the writer's pattern for that file, and only regular files.
TEST(Files, ASaveRemovesTheLeftoversOfEndedSavesOfItsFile)
{
    ProgramFolder folder;
    folder.WriteBytes("config.ini", "old");
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        // clang-format off
        {"config.ini.0123456789ab~",            true},
        {"config.ini.ffffffffffff~",            true},
        {"config.ini.0123456789AB~",            false}, // the writer's digits are lower case
        {"config.ini.0123456789a~",             false},
        {"config.ini.0123456789abc~",           false},
        {"config.ini.0123456789ab",             false},
        {"config.ini.0123456789ab~~",           false},
        {"config.ini0123456789ab~",             false},
        {"config.ini.0123456789ab.part",        false}, // a download's, of its own kind
        {"xconfig.ini.0123456789ab~",           false},
        {"config.in.0123456789ab~",             false},
        {"data/config.ini.0123456789ab~",       false}, // another folder's file
        {"Dalekohledy.dat.0123456789ab~",       false}, // another file's
        // clang-format on
    };
    for (const auto& c : cases)
        folder.WriteBytes(c.name, "half a save");
    fs::create_directory(folder.path() + "/config.ini.aaaaaaaaaaaa~");

    ASSERT_TRUE(platform::WriteFileBytes("config.ini", "new"));
    EXPECT_EQ(folder.ReadBytes("config.ini"), "new");
    for (const auto& c : cases)
        EXPECT_EQ(folder.Exists(c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(folder.path() + "/config.ini.aaaaaaaaaaaa~"));
}

// The file of a save that another program is still writing is left to it; once that program
// has been killed, the next save removes it.
TEST(Files, TheFileOfASaveStillRunningElsewhereStaysUntilThatProgramEnds)
{
    ProgramFolder folder;
    folder.WriteBytes("config.ini", "old");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // Half-way through a save of its own: the file is written and not yet moved.
        platform::NewFile file(folder.path() + "/config.ini", "~");
        const bool written = file.ok() && file.Write("half a save");
        const std::string name = written ? file.path() : std::string();
        [[maybe_unused]] const ssize_t sent = ::write(ready[1], name.c_str(), name.size() + 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char buffer[4096] = {};
    ssize_t got = 0;
    for (ssize_t n; (n = ::read(ready[0], buffer + got, sizeof buffer - 1 - got)) > 0 && buffer[got + n - 1] != '\0';)
        got += n;
    ::close(ready[0]);
    const std::string theirs = fs::path(buffer).filename().string();

    ASSERT_FALSE(theirs.empty()) << "the other program could not start its save";
    ASSERT_TRUE(platform::WriteFileBytes("config.ini", "ours"));
    EXPECT_EQ(folder.ReadBytes(theirs), "half a save");
    EXPECT_EQ(Entries(folder), (std::set<std::string>{"config.ini", theirs}));

    ::kill(other, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    ASSERT_TRUE(platform::WriteFileBytes("config.ini", "ours again"));
    EXPECT_EQ(folder.ReadBytes("config.ini"), "ours again");
    EXPECT_EQ(Entries(folder), std::set<std::string>{"config.ini"});
}

// A program killed at any moment of its saves: the file is always one whole save, and after
// one completed save no file of the killed saves remains.
TEST(Files, SavesKilledAtAnyMomentLeaveAWholeFileAndOneSaveClearsUp)
{
    ProgramFolder folder;
    const std::string before(1 << 20, 'a');
    const std::string theirs(1 << 20, 'b');
    folder.WriteBytes("config.ini", before);
    // A saver saves over and over and says once, through a pipe, that its saves are under way;
    // it is killed some time after that, each round a little later, so the kills meet every
    // moment of a save. Kills go on until enough of them came in mid-save (a temporary file of
    // the round's own left beside config.ini), however slowly the saver runs.
    constexpr int kMidSaveKills = 10;
    constexpr int kMostRounds = 3000;
    int rounds = 0;
    int midSave = 0;
    int broken = 0;
    std::set<std::string> left = Entries(folder);
    for (; rounds < kMostRounds && (rounds < 30 || midSave < kMidSaveKills); ++rounds) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            ::close(ready[0]);
            [[maybe_unused]] const ssize_t said = ::write(ready[1], "s", 1);
            for (;;)
                platform::WriteFileBytes("config.ini", theirs);
        }
        ::close(ready[1]);
        char said = 0;
        const ssize_t heard = ::read(ready[0], &said, 1);
        ::close(ready[0]);
        if (heard == 1)
            std::this_thread::sleep_for(std::chrono::microseconds(200 * (rounds % 40)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_EQ(heard, 1) << "the saver did not start";
        const std::string now = folder.ReadBytes("config.ini");
        broken += now != before && now != theirs;
        const std::set<std::string> entries = Entries(folder);
        midSave += std::ranges::any_of(entries, [&](const std::string& name) { return !left.contains(name); });
        left = entries;
    }
    EXPECT_EQ(broken, 0) << "of " << rounds << " kills";
    EXPECT_GE(midSave, kMidSaveKills) << "of " << rounds << " kills";
    ASSERT_TRUE(platform::WriteFileBytes("config.ini", before));
    EXPECT_EQ(folder.ReadBytes("config.ini"), before);
    EXPECT_EQ(Entries(folder), std::set<std::string>{"config.ini"});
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
