#pragma once
// Folders of this desktop: the current folder, the folder of a file, the system's program folders.
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The current folder, as an absolute path.
QString CurrentFolder();
// Makes the folder the current one; false when it cannot.
bool SetCurrentFolder(const QString& folder);

// The absolute folder of an existing file (a relative path counts from the current folder);
// nullopt when the path names no file.
std::optional<QString> FolderOfFile(const QString& path);

// The folders that hold the programs coming with the system, in search order: this desktop's
// counterpart of the Windows system folder.
std::vector<std::string> SystemProgramFolders();

} // namespace platform
