/*
 * Answers folder questions through Qt's QDir and QFileInfo: the current folder, changing it, an
 * existing file's absolute folder, and the system program folders.
 */
#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString CurrentFolder()
{
    return QDir::currentPath();
}

bool SetCurrentFolder(const QString& folder)
{
    return QDir::setCurrent(folder);
}

std::optional<QString> FolderOfFile(const QString& path)
{
    const QFileInfo file(path);
    // A folder or a missing path is no file, so either gives nullopt.
    if (!file.isFile())
        return std::nullopt;
    return file.absolutePath();
}

std::vector<std::string> SystemProgramFolders()
{
    // Search order: /usr/bin is searched before /bin.
    return {"/usr/bin", "/bin"};
}

} // namespace platform
