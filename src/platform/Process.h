#pragma once
// Process start without a shell.
//
// A command line is split on blanks (spaces and tabs); there is no quoting. The program is
// the shortest run of words from the start that names an existing file, so that an unquoted
// path with blanks in it still starts; when no run does, the first word is the program (and
// the error is reported for it). The words after the program are its arguments.
// An absolute program path is matched without regard to case like every file of the program.
// A relative one, a bare name or a path such as "nastroje\calc.sh", is looked up in the
// folder of the running executable, then in the current folder, then in the folders of PATH;
// one that begins with "." or ".." names the current folder alone. The settings window checks
// a calculator path with the same look-up (FindProgram), so what it accepts also starts.
//
// A started program runs on its own, in a session of its own: nothing waits for it, and a
// double fork leaves no child behind to reap. Whether its exec failed comes back through a
// close-on-exec pipe, so the failures the callers tell apart are reported as the platform's
// process start reports them: kExecFileNotFound, kExecPathNotFound, kExecBadFormat, or 0
// when the system is out of resources.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Results of a process start below 32 are failures.
constexpr int kExecFileNotFound = 2;
constexpr int kExecPathNotFound = 3;
constexpr int kExecBadFormat = 11;
constexpr int kExecStarted = 33;

// Starts the program of a command line on its own; kExecStarted, or the failure.
int StartCommandLine(std::string_view commandLine);

// The file that the process start runs for a program name, empty when there is none. An
// absolute path, or one that begins with "." or "..", is matched without regard to case; any
// other relative name is looked up in the folder of the running executable, then in the
// current folder, then in the folders of PATH, and the first executable file found wins
// (else the first file found).
std::string FindProgram(std::string_view name);

// A tool of the system: the first executable file of that name in the folders of PATH (else
// the first file); empty when there is none.
std::string FindTool(std::string_view name);
// Starts the file at path with argv (argv[0] as the program names itself) on its own. 0 when
// it started, else the errno of the step that failed.
int StartOnItsOwn(const std::string& path, const std::vector<std::string>& argv);
// Runs the file at path with argv and waits for it: its exit status, -1 when it did not exit;
// nullopt when it could not be started.
std::optional<int> RunToEnd(const std::string& path, const std::vector<std::string>& argv);

} // namespace platform
