// Process start on real files, and the display services mapped onto desktop tools.
#include "Helpers.h"

#include "platform/Files.h"
#include "platform/System.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {
using namespace servicetest;
using platform::RealSystem;

// A script that writes its arguments (each followed by '|') and its parent's id beside itself.
const std::string kRecorder = "#!/bin/sh\n"
                              "printf '%s\\n' \"$PPID\" > \"$0.tmp\"\n"
                              "for a in \"$@\"; do printf '%s|' \"$a\" >> \"$0.tmp\"; done\n"
                              "/bin/mv \"$0.tmp\" \"$0.out\"\n";

class ProcessStart : public ::testing::Test {
protected:
    // Builds a name inside the test's own folder. The tests below that use bare or "./" names rely
    // on that folder also being the current one, since FindProgram returns "./name" for files
    // written through Path.
    std::string Path(const std::string& relative) const { return folder.path() + "/" + relative; }

    testsupport::ProgramFolder folder;
    RealSystem system;
};

TEST_F(ProcessStart, StartsAProgramWithItsArgumentsAndLeavesNoChild)
{
    WriteFile(Path("run.sh"), kRecorder, 0755);
    // The command line has two blanks before alpha, a tab before beta and blanks at the end. The
    // recorded "alpha|beta|" shows that blanks and tabs both separate arguments and that runs of
    // them give no empty arguments.
    EXPECT_EQ(system.WinExec(Path("run.sh") + "  alpha \tbeta  "), platform::kExecStarted);
    // The recorder writes into a .tmp file and renames it to .out at the end, so the file this
    // waits for appears only with all its lines.
    const auto out = WaitForFile(Path("run.sh.out"));
    ASSERT_TRUE(out);
    // The recorder's first line holds $PPID and the rest holds the arguments, each ending in '|'.
    const auto newline = out->find('\n');
    EXPECT_EQ(out->substr(newline + 1), "alpha|beta|");
    // The program is no child of ours, so nothing is left to reap.
    EXPECT_NE(std::stol(out->substr(0, newline)), static_cast<long>(::getpid()));
    // With WNOHANG, waitpid(-1) fails with ECHILD only when this process has no children at all,
    // running or ended. So the started program is neither a live child nor one left for us to
    // reap.
    int status = 0;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(ProcessStart, DoesNotWaitForTheProgram)
{
    // The script ends only once the test has seen WinExec return.
    WriteFile(Path("wait.sh"),
              "#!/bin/sh\n"
              "i=0\n"
              "while [ ! -e \"${0%/*}/go\" ] && [ $i -lt 500 ]; do /bin/sleep 0.02; i=$((i+1)); done\n"
              "echo done > \"${0%/*}/done\"\n",
              0755);
    // If WinExec waited for the script, the script's loop would run its full 500 rounds of 0.02 s,
    // about 10 s, and "done" would already exist at the next check.
    ASSERT_EQ(system.WinExec(Path("wait.sh")), platform::kExecStarted);
    EXPECT_FALSE(std::filesystem::exists(Path("done")));
    WriteFile(Path("go"), "");
    EXPECT_TRUE(WaitForFile(Path("done")));
}

TEST_F(ProcessStart, AnUnquotedPathWithBlanksStarts)
{
    WriteFile(Path("my tools/run it.sh"), kRecorder, 0755);
    // The path's blanks are not quoted, yet the program starts and gets only "x" as its argument.
    EXPECT_EQ(system.WinExec(Path("my tools/run it.sh") + " x"), platform::kExecStarted);
    const auto out = WaitForFile(Path("my tools/run it.sh.out"));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->substr(out->find('\n') + 1), "x|");
}

TEST_F(ProcessStart, ARelativePathWithBackslashesMatchesWithoutCase)
{
    WriteFile(Path("Sub/Run.sh"), kRecorder, 0755);
    // The folder and file differ in case from "Sub/Run.sh" and are joined by a backslash; the
    // start still finds the file.
    EXPECT_EQ(system.WinExec("sub\\RUN.sh"), platform::kExecStarted);
    EXPECT_TRUE(WaitForFile(Path("Sub/Run.sh.out")));
}

// A relative name is looked up as the platform's process start does: the program's own folder,
// then the current folder, then PATH.
class ProgramLookUp : public ProcessStart {
protected:
    // A file in the folder of the test program, removed again at the end of the test.
    std::string InProgramFolder(const std::string& relative, const std::string& bytes, mode_t mode)
    {
        // The relative name is appended with no separator, so this relies on ExecutableFolder
        // ending in one.
        const std::string path = platform::ExecutableFolder() + relative;
        WriteFile(path, bytes, mode);
        // Remembered so that TearDown removes it, since the program folder is shared with every
        // other test.
        placed_.push_back(path);
        return path;
    }
    void TearDown() override
    {
        // Files are removed first and kSub last, so the folder is empty by then. A kSub that was
        // never made is simply not there, and removing it does nothing.
        for (const auto& path : placed_)
            std::filesystem::remove(path);
        std::filesystem::remove(platform::ExecutableFolder() + kSub);
    }
    // The process id keeps the name apart from other runs in the same program folder.
    const std::string kSub = "morvane-lookup-" + std::to_string(::getpid());
    // This member is built before SetUp runs, so SetUp's change of PATH happens within its scope.
    ScopedEnv path{"PATH", nullptr};
    // PATH holds only two folders of the test, bin searched before bin2, so no program of the
    // machine can be found by mistake.
    void SetUp() override { ::setenv("PATH", (Path("bin") + ":" + Path("bin2")).c_str(), 1); }
    std::vector<std::string> placed_;
};

TEST_F(ProgramLookUp, ProgramFolderThenCurrentFolderThenPath)
{
    // The same name is placed in PATH, then in the current folder, then in the program folder.
    // After each step the newest place must win.
    const std::string name = kSub; // unique, so no other folder of PATH has it
    WriteFile(Path("bin/" + name), kRecorder, 0755);
    // Found only through PATH: the result is the full path of the file in bin.
    EXPECT_EQ(platform::FindProgram(name), Path("bin/" + name));
    WriteFile(Path(name), kRecorder, 0755);
    // A copy in the current folder now wins over PATH and comes back in the "./" form.
    EXPECT_EQ(platform::FindProgram(name), "./" + name);
    const std::string own = InProgramFolder(name, kRecorder, 0755);
    // Compared in canonical form because the lookup may spell the program folder's path
    // differently from the one written.
    EXPECT_EQ(std::filesystem::canonical(platform::FindProgram(name)), std::filesystem::canonical(own));
}

TEST_F(ProgramLookUp, NamesAndTheFilesTheyStandFor)
{
    WriteFile(Path("Calc.sh"), kRecorder, 0755);
    WriteFile(Path("Nastroje/Kalk.sh"), kRecorder, 0755);
    WriteFile(Path("bin/only-on-path"), kRecorder, 0755);
    WriteFile(Path("notes"), "text\n", 0644);       // a file, but not executable
    WriteFile(Path("bin2/notes"), kRecorder, 0755); // the executable one wins
    WriteFile(Path("plain"), "text\n", 0644);       // no executable one: the file itself
    std::filesystem::create_directories(Path("folder"));
    struct Case {
        std::string name;
        std::string found;
    };
    // An empty result means nothing was found. In "notes", the current folder's file lacks the
    // exec bit, so the lookup goes on to PATH and takes bin2's. In "plain", no executable exists
    // anywhere, so the plain file itself is the answer.
    const Case cases[] = {
        {"calc.sh", "./Calc.sh"},                    // the current folder, without regard to case
        {"nastroje\\KALK.sh", "./Nastroje/Kalk.sh"}, // a relative path with a folder
        {"./calc.sh", "./Calc.sh"},
        {".\\nastroje/kalk.sh", "./Nastroje/Kalk.sh"},
        {"only-on-path", Path("bin/only-on-path")},
        {"notes", Path("bin2/notes")},
        {"plain", "./plain"},
        {Path("calc.SH"), Path("Calc.sh")}, // an absolute path
        {"folder", ""},                     // a folder is no program
        {"missing.sh", ""},
        {"./only-on-path", ""}, // "." names the current folder alone
        {"", ""},
        {"C:\\", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::FindProgram(c.name), c.found) << c.name;
}

TEST_F(ProgramLookUp, TheStartRunsWhatTheLookUpFinds)
{
    WriteFile(Path("here-only"), kRecorder, 0755);
    // A bare name found only in the current folder starts, with "one" as its argument.
    EXPECT_EQ(system.WinExec("here-only one"), platform::kExecStarted);
    auto out = WaitForFile(Path("here-only.out"));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->substr(out->find('\n') + 1), "one|");

    WriteFile(Path("bin/probe-tool"), kRecorder, 0755);
    // Found only through PATH.
    EXPECT_EQ(system.WinExec("probe-tool"), platform::kExecStarted);
    EXPECT_TRUE(WaitForFile(Path("bin/probe-tool.out")));

    // The same relative path exists under both the program folder and the current folder. The .out
    // must appear only beside the program folder's copy, the order FindProgram follows.
    const std::string own = InProgramFolder(kSub + "/own.sh", kRecorder, 0755);
    WriteFile(Path(kSub + "/own.sh"), kRecorder, 0755);
    EXPECT_EQ(system.WinExec(kSub + "/own.sh"), platform::kExecStarted);
    // Added so that TearDown removes the output before it removes the kSub folder.
    placed_.push_back(own + ".out");
    EXPECT_TRUE(WaitForFile(own + ".out"));
    EXPECT_FALSE(std::filesystem::exists(Path(kSub + "/own.sh.out")));

    // A name found nowhere gives kExecFileNotFound. A name whose folder part is missing gives
    // kExecPathNotFound.
    EXPECT_EQ(system.WinExec("no-such-program-of-morvane"), platform::kExecFileNotFound);
    EXPECT_EQ(system.WinExec("nowhere/calc.sh"), platform::kExecPathNotFound);
}

TEST_F(ProcessStart, FailuresGiveTheirResultCodes)
{
    struct Case {
        const char* what;
        // A function rather than a string, so that each case writes its files in the loop just
        // before its own WinExec, in table order.
        std::function<std::string()> commandLine;
        int expected;
    };
    const Case cases[] = {
        {"missing file in an existing folder", [&] { return Path("missing.exe"); }, platform::kExecFileNotFound},
        {"missing folder", [&] { return Path("nowhere/update.exe"); }, platform::kExecPathNotFound},
        {"a file in place of a folder",
         [&] {
             // A path that goes through a plain file counts as a missing folder, not as a missing
             // file.
             WriteFile(Path("plain.txt"), "text");
             return Path("plain.txt/update.exe");
         },
         platform::kExecPathNotFound},
        {"text file without exec bit",
         [&] {
             // An existing file without the exec bit is a bad format, not a missing file.
             WriteFile(Path("notes.txt"), "just text\n", 0644);
             return Path("notes.txt");
         },
         platform::kExecBadFormat},
        {"text file with exec bit but no interpreter line",
         [&] {
             WriteFile(Path("text.exe"), "echo hello\n", 0755);
             return Path("text.exe");
         },
         platform::kExecBadFormat},
        {"garbage binary with exec bit",
         [&] {
             // The literal is split after \x7f so that the E of ELF is not read as a further hex
             // digit. The explicit length 10 keeps the bytes after the \x00.
             WriteFile(Path("garbage.exe"),
                       std::string("\x7f"
                                   "ELF\x01\x02\xff\x00\x13\x37",
                                   10),
                       0755);
             return Path("garbage.exe");
         },
         platform::kExecBadFormat},
        {"script whose interpreter is missing",
         [&] {
             // A #! line naming a missing interpreter gives kExecBadFormat, not kExecFileNotFound.
             WriteFile(Path("lost.sh"), "#!/no/such/interpreter\n", 0755);
             return Path("lost.sh");
         },
         platform::kExecBadFormat},
        {"a folder",
         [&] {
             std::filesystem::create_directories(Path("folder"));
             return Path("folder");
         },
         platform::kExecBadFormat},
        {"empty command line", [] { return std::string(); }, platform::kExecFileNotFound},
        {"blanks only", [] { return std::string(" \t "); }, platform::kExecFileNotFound},
    };
    // Each case's commandLine() runs right here, so its files exist before the start is tried.
    for (const auto& c : cases)
        EXPECT_EQ(system.WinExec(c.commandLine()), c.expected) << c.what;
}

// Desktop tools are replaced by scripts in a folder that is the whole PATH.
class DisplayServices : public ProcessStart {
protected:
    void Tool(const std::string& name, int exitCode)
    {
        // The recorder script followed by an exit with the given code. Its arguments are recorded
        // in bin/<name>.out.
        WriteFile(Path("bin/" + name), kRecorder + "exit " + std::to_string(exitCode) + "\n", 0755);
    }
    std::optional<std::string> ArgumentsOf(const std::string& name)
    {
        // Gives nullopt when the tool never ran and its .out never appeared. Otherwise it drops
        // the $PPID line and keeps only the arguments.
        auto out = WaitForFile(Path("bin/" + name + ".out"));
        if (out)
            out = out->substr(out->find('\n') + 1);
        return out;
    }

    ScopedEnv path{"PATH", nullptr};
    ScopedEnv desktop{"XDG_CURRENT_DESKTOP", nullptr};
    void SetUp() override
    {
        // PATH is this one folder alone, so a tool exists only if a test writes it with Tool.
        std::filesystem::create_directories(Path("bin"));
        ::setenv("PATH", Path("bin").c_str(), 1);
    }
};

TEST_F(DisplayServices, ModeChangeAsksXrandrForTheSize)
{
    Tool("xrandr", 0);
    // The depth of 16 is not passed on; xrandr is asked only for the size, as "-s" and
    // "WIDTHxHEIGHT".
    EXPECT_EQ(system.ChangeDisplayMode(1024, 768, 16), platform::kDisplayChangeSuccessful);
    EXPECT_EQ(ArgumentsOf("xrandr"), "-s|1024x768|");
}

TEST_F(DisplayServices, ModeChangeFailsWhenXrandrFailsOrIsMissing)
{
    // With no xrandr on PATH the change fails, and an xrandr that exits with 1 fails it too.
    EXPECT_EQ(system.ChangeDisplayMode(1024, 768, 16), platform::kDisplayChangeFailed);
    Tool("xrandr", 1);
    EXPECT_EQ(system.ChangeDisplayMode(1024, 768, 16), platform::kDisplayChangeFailed);
}

TEST_F(DisplayServices, SettingsToolOfTheRunningDesktopFirst)
{
    Tool("arandr", 0);
    Tool("gnome-control-center", 0);
    ::setenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME", 1);
    EXPECT_TRUE(system.OpenDisplaySettings());
    EXPECT_EQ(ArgumentsOf("gnome-control-center"), "display|");
    EXPECT_FALSE(std::filesystem::exists(Path("bin/arandr.out")));
}

TEST_F(DisplayServices, AnyInstalledSettingsToolElse)
{
    Tool("arandr", 0);
    EXPECT_TRUE(system.OpenDisplaySettings());
    // The fallback tool is started with no arguments, so its record has only the $PPID line.
    EXPECT_EQ(ArgumentsOf("arandr"), "");
}

TEST_F(DisplayServices, NoSettingsTool)
{
    // With no settings tool on PATH, nothing opens and the result is false.
    EXPECT_FALSE(system.OpenDisplaySettings());
}

} // namespace
