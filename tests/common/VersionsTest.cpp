// The version record read back from executables, the version rule and the shared download.
#include "common/Versions.h"
#include "platform/VersionInfo.h"
#include "platform/VersionRecord.h"
#include "support/HttpServer.h"
#include "support/PipeGuard.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <elf.h>
#include <sys/stat.h>

namespace {
using common::FileVersion;
using common::GetFileVersionNumbers;

std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened streams nothing, so the result is an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Show(const FileVersion& v)
{
    return std::to_string(v.major) + '.' + std::to_string(v.minor) + '.' + std::to_string(v.release) + '.' +
           std::to_string(v.build);
}

TEST(FileVersion, BothProgramsCarryTheirVersion)
{
    // MORVANE_PROGRAM_DIR is the folder of the built programs, and both carry 1.4.0.0.
    for (const char* program : {"/Morvane.exe", "/update.exe"})
        EXPECT_EQ(Show(GetFileVersionNumbers(std::string(MORVANE_PROGRAM_DIR) + program)), "1.4.0.0") << program;
}

TEST(FileVersion, ARelativeNameIsMatchedWithoutCase)
{
    testsupport::ProgramFolder folder;
    // The copy lands in the temporary folder, which is the current folder, under the name
    // Morvane.exe.
    std::filesystem::copy_file(std::string(MORVANE_PROGRAM_DIR) + "/update.exe", folder.path() + "/Morvane.exe");
    // The relative name "morvane.EXE" differs only in case and still finds the copy.
    EXPECT_EQ(Show(GetFileVersionNumbers("morvane.EXE")), "1.4.0.0");
}

TEST(FileVersion, FilesWithoutARecordReadAsZero)
{
    testsupport::ProgramFolder folder;
    const std::string program = ReadFile(std::string(MORVANE_PROGRAM_DIR) + "/update.exe");
    // The truncated copies are cut from this program, so it must be large enough for "half" and
    // "header-only" to differ; "short-by-one" loses only its final byte.
    ASSERT_GT(program.size(), 4096u);
    folder.WriteBytes("plain.exe", "MZ this is no program\r\n");
    folder.WriteBytes("empty.exe", "");
    folder.WriteBytes("header-only.exe", program.substr(0, 64));
    folder.WriteBytes("half.exe", program.substr(0, program.size() / 2));
    folder.WriteBytes("short-by-one.exe", program.substr(0, program.size() - 1));
    std::filesystem::create_directories(folder.path() + "/folder.exe");
    for (const char* name :
         {"plain.exe", "empty.exe", "header-only.exe", "half.exe", "short-by-one.exe", "folder.exe", "missing.exe"}) {
        EXPECT_EQ(Show(GetFileVersionNumbers(name)), "0.0.0.0") << name;
        // The size query agrees with the read: 0 for every one of these names.
        EXPECT_EQ(platform::GetFileVersionInfoSize(name), 0u) << name;
    }
}

// A named pipe or a device under the program's name has no record, and the reading does not
// wait for a writer of the pipe.
TEST(FileVersion, APipeOrADeviceReadsAsZeroAtOnce)
{
    testsupport::ProgramFolder folder;
    const std::string pipe = folder.path() + "/Morvane.exe";
    // The FIFO takes the program's name, and opening a FIFO for reading blocks until a writer
    // appears.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // The link points at /dev/zero, a device that yields zeros without end.
    std::filesystem::create_symlink("/dev/zero", folder.path() + "/zero.exe");
    const testsupport::PipeGuard guard(pipe);
    for (const char* name : {"morvane.exe", "zero.exe"}) {
        EXPECT_EQ(Show(GetFileVersionNumbers(name)), "0.0.0.0") << name;
        EXPECT_EQ(platform::GetFileVersionInfoSize(name), 0u) << name;
    }
    // The guard's count must stay 0, which shows the version read never waited on the pipe.
    EXPECT_EQ(guard.Opened(), 0) << "the reading waited for a writer of the pipe";
}

// A small ELF64 file with a name table and a version section, whose parts the cases damage.
struct Elf {
    unsigned char elfClass = ELFCLASS64;
    // An explicit length is needed because of the embedded zeros: a leading zero, ".shstrtab" with
    // its zero, and the version section's name with its zero, 28 bytes in all.
    std::string names = std::string("\0.shstrtab\0" MORVANE_VERSION_SECTION "\0", 28);
    // 11 is the leading zero plus the nine characters of ".shstrtab" plus its zero.
    std::uint32_t versionName = 11; // offset of the version section's name in names
    std::uint32_t versionType = SHT_PROGBITS;
    platform::VersionRecord record = platform::MakeVersionRecord(2, 7, 3, 1);
    // A zero shift or override keeps the value that Bytes computes; any other value replaces it.
    std::uint64_t versionOffsetShift = 0;
    std::uint64_t versionSizeOverride = 0;
    // 64 is the size of an ELF64 section header. The three sections are the empty section 0, the
    // name table and the version section.
    std::uint16_t entrySize = 64;
    std::uint16_t count = 3;
    std::uint16_t namesIndex = 1;
    std::uint64_t tableOffsetOverride = 0;

    // Lays out a 64-byte header, then the name table, the record and the section table, with all
    // numbers little-endian.
    std::string Bytes() const
    {
        std::string file(64, '\0');
        // Writes the value's low width bytes, least significant first, growing the file with zeros
        // when the write would pass its end.
        auto put = [&](std::size_t at, std::uint64_t value, int width) {
            if (file.size() < at + width)
                file.resize(at + width, '\0');
            for (int i = 0; i < width; ++i)
                file[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        };
        std::memcpy(file.data(), ELFMAG, SELFMAG);
        file[EI_CLASS] = static_cast<char>(elfClass);
        file[EI_DATA] = ELFDATA2LSB;
        file[EI_VERSION] = EV_CURRENT;
        // These are the ELF64 header offsets: 16 type, 18 machine, 20 version, 40 section table
        // offset, 52 header size, 58 entry size, 60 count and 62 name table index.
        put(16, ET_EXEC, 2);
        put(18, EM_X86_64, 2);
        put(20, EV_CURRENT, 4);
        const std::uint64_t namesAt = file.size();
        file += names;
        const std::uint64_t recordAt = file.size();
        file.append(reinterpret_cast<const char*>(&record), sizeof record);
        const std::uint64_t tableAt = file.size();
        put(40, tableOffsetOverride ? tableOffsetOverride : tableAt, 8);
        put(52, 64, 2);
        put(58, entrySize, 2);
        put(60, count, 2);
        put(62, namesIndex, 2);
        file.resize(tableAt + 3 * 64, '\0'); // section 0 stays empty
        const std::uint64_t names1 = tableAt + 64;
        // In the name table's header, sh_name is offset 1 (".shstrtab"), followed by the type at
        // +4, the file offset at +24 and the size at +32.
        put(names1 + 0, 1, 4);
        put(names1 + 4, SHT_STRTAB, 4);
        put(names1 + 24, namesAt, 8);
        put(names1 + 32, names.size(), 8);
        const std::uint64_t version = tableAt + 128;
        put(version + 0, versionName, 4);
        put(version + 4, versionType, 4);
        // The shift moves the declared offset only, while the record's bytes stay where they are.
        put(version + 24, recordAt + versionOffsetShift, 8);
        put(version + 32, versionSizeOverride ? versionSizeOverride : sizeof record, 8);
        return file;
    }
};

TEST(FileVersion, RecordFieldsAndDamagedFiles)
{
    struct Case {
        const char* what;
        std::function<void(Elf&)> change;
        const char* expected;
    };
    // Each case starts from the sound file and damages one part; every damaged file must read as
    // 0.0.0.0.
    const Case cases[] = {
        {"sound file", [](Elf&) {}, "2.7.3.1"},
        {"highest numbers", [](Elf& e) { e.record = platform::MakeVersionRecord(65535, 65535, 65535, 65535); },
         "65535.65535.65535.65535"},
        {"32-bit class", [](Elf& e) { e.elfClass = ELFCLASS32; }, "0.0.0.0"},
        {"record without signature", [](Elf& e) { e.record.signature = 0; }, "0.0.0.0"},
        {"record shorter than the fixed information", [](Elf& e) { e.versionSizeOverride = 8; }, "0.0.0.0"},
        {"section beyond the end of the file", [](Elf& e) { e.versionOffsetShift = 1u << 20; }, "0.0.0.0"},
        {"section size beyond the end of the file", [](Elf& e) { e.versionSizeOverride = 1u << 15; }, "0.0.0.0"},
        {"huge section size", [](Elf& e) { e.versionSizeOverride = ~0ull; }, "0.0.0.0"},
        {"section without content", [](Elf& e) { e.versionType = SHT_NOBITS; }, "0.0.0.0"},
        {"name offset beyond the name table", [](Elf& e) { e.versionName = 4000; }, "0.0.0.0"},
        {"name without its terminating zero",
         [](Elf& e) { e.names = std::string("\0.shstrtab\0" MORVANE_VERSION_SECTION, 27); }, "0.0.0.0"},
        {"a longer name", [](Elf& e) { e.names = std::string("\0.shstrtab\0" MORVANE_VERSION_SECTION "x\0", 29); },
         "0.0.0.0"},
        {"name table index out of range", [](Elf& e) { e.namesIndex = 7; }, "0.0.0.0"},
        {"section headers too small", [](Elf& e) { e.entrySize = 40; }, "0.0.0.0"},
        {"more sections than the file holds", [](Elf& e) { e.count = 60000; }, "0.0.0.0"},
        {"section table beyond the end", [](Elf& e) { e.tableOffsetOverride = ~0ull - 10; }, "0.0.0.0"},
        {"no section table",
         [](Elf& e) {
             // An override of zero writes the real table offset, so the zero count alone leaves no
             // section to find.
             e.tableOffsetOverride = 0;
             e.count = 0;
         },
         "0.0.0.0"},
    };
    testsupport::ProgramFolder folder;
    for (const auto& c : cases) {
        // A fresh Elf for each case keeps the changes from carrying over.
        Elf elf;
        c.change(elf);
        // The same file name is overwritten on each pass.
        folder.WriteBytes("case.exe", elf.Bytes());
        EXPECT_EQ(Show(GetFileVersionNumbers("case.exe")), c.expected) << c.what;
    }
}

TEST(VersionRule, FirstAndThirdCharactersAgainstMajorAndMinor)
{
    using common::VersionVerdict;
    struct Case {
        const char* line;
        unsigned major, minor;
        VersionVerdict expected;
    };
    // "1.5" against 1.4: the first character equals the major and the third, 5, exceeds the minor,
    // 4, so the verdict is Newer. "2" is already greater than 1 and needs no third character. "1"
    // needs one and fails. A major or minor of 12 exceeds any single digit, so "9.9" against 12.0
    // is NotNewer.
    const Case cases[] = {
        {"1.5", 1, 4, VersionVerdict::Newer},
        {"2.0", 1, 4, VersionVerdict::Newer},
        {"1.4", 1, 4, VersionVerdict::NotNewer},
        {"1.3", 1, 4, VersionVerdict::NotNewer},
        {"0.9", 1, 4, VersionVerdict::NotNewer}, // a greater minor counts only with an equal major
        {"10.1", 1, 4, VersionVerdict::Failed},  // the third character is a full stop
        {"", 1, 4, VersionVerdict::Failed},
        {"x.5", 1, 4, VersionVerdict::Failed},
        {" 1.5", 1, 4, VersionVerdict::Failed},
        {"2", 1, 4, VersionVerdict::Newer}, // decided before the third character
        {"1", 1, 4, VersionVerdict::Failed},
        {"1.", 1, 4, VersionVerdict::Failed},
        {"1.x", 1, 4, VersionVerdict::Failed},
        {"1,5", 1, 4, VersionVerdict::Newer}, // the second character is not looked at
        {"1.5 beta", 1, 4, VersionVerdict::Newer},
        {"1.0", 0, 0, VersionVerdict::Newer}, // no version record reads 0.0
        {"0.1", 0, 0, VersionVerdict::Newer},
        {"0.0", 0, 0, VersionVerdict::NotNewer},
        {"9.9", 12, 0, VersionVerdict::NotNewer},
        {"1.5", 1, 12, VersionVerdict::NotNewer},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::IsNewerVersion(QString::fromUtf8(c.line), c.major, c.minor), c.expected)
            << '"' << c.line << "\" against " << c.major << '.' << c.minor;
    // Digits of other scripts are no decimal digits here.
    EXPECT_EQ(common::IsNewerVersion(QStringLiteral("\u0662.0"), 1, 4), VersionVerdict::Failed);
}

// The download both programs share, against python3's file server on the loopback address.
TEST(SharedDownload, ReportsTheTransfer)
{
    testsupport::ProgramFolder served;
    served.WriteBytes("www/version.txt", "1.5\r\n1234\r\nMorvane.exe\r\n");
    // The server serves the www folder, and ready() reports whether it started.
    const testsupport::FileServer server(served.path() + "/www");
    ASSERT_TRUE(server.ready()) << "python3 -m http.server did not start";
    // Being the current folder, it receives the relative target name of each download.
    testsupport::ProgramFolder local; // the current folder
    EXPECT_TRUE(common::DownloadFile(server.Url("/version.txt"), "version.txt"));
    // The bytes arrive unchanged, CR LF line ends included.
    EXPECT_EQ(local.ReadBytes("version.txt"), "1.5\r\n1234\r\nMorvane.exe\r\n");
    // A file missing on the server and an empty address both report failure.
    EXPECT_FALSE(common::DownloadFile(server.Url("/nothing.txt"), "nothing.txt"));
    EXPECT_FALSE(common::DownloadFile("", "empty.txt"));
}

} // namespace
