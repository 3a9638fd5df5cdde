#pragma once
// The permissions of the files that the programs bring into a folder: a program stays a
// program, a plain file stays a plain file.
#include <string>
#include <string_view>

namespace platform {

// Whether a file name is one of the programs that a process start runs: it ends in ".exe",
// in any case.
bool IsProgramFileName(std::string_view path);
// The permissions of a file that a download or a move brings new into a folder: a program's
// (0777) for a program file name, a plain file's (0666) otherwise, less the process's umask.
unsigned NewFileMode(std::string_view path);
// The permissions a file gets at path: those of the regular file that is there, else a new
// file's (NewFileMode).
unsigned TargetMode(const std::string& path);

} // namespace platform
