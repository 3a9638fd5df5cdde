/*
 * Makes a fresh folder under the system temporary directory and switches the process into it for
 * the object's lifetime. Files inside are read and written by paths relative to it, with text
 * passing through the Cp1250 helpers both ways. Since the current folder is shared by the whole
 * process, the destructor restores the one saved at construction.
 */
#include "support/ProgramFolder.h"

#include "support/Cp1250.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace testsupport {
namespace fs = std::filesystem;

ProgramFolder::ProgramFolder()
{
    previous_ = fs::current_path().string();
    std::string pattern = (fs::temp_directory_path() / "morvane-test-XXXXXX").string();
    // mkdtemp replaces XXXXXX in place and creates the folder, so pattern holds the real name
    // afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp");
    path_ = pattern;
    fs::current_path(path_);
}

ProgramFolder::~ProgramFolder()
{
    // Errors are swallowed so the destructor never throws, and the folder is left before it is
    // removed.
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

void ProgramFolder::WriteBytes(const std::string& relative, const std::string& bytes) const
{
    const fs::path file = fs::path(path_) / relative;
    // A path like data/a.txt gets its data folder made first.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void ProgramFolder::Write(const std::string& relative, const QString& text) const
{
    WriteBytes(relative, Cp1250(text));
}

std::string ProgramFolder::ReadBytes(const std::string& relative) const
{
    std::ifstream in(fs::path(path_) / relative, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened yields an empty string.
    s << in.rdbuf();
    return s.str();
}

QString ProgramFolder::Read(const std::string& relative) const
{
    return FromCp1250(ReadBytes(relative));
}

bool ProgramFolder::Exists(const std::string& relative) const
{
    return fs::exists(fs::path(path_) / relative);
}

void ProgramFolder::Remove(const std::string& relative) const
{
    std::error_code ec;
    fs::remove_all(fs::path(path_) / relative, ec);
}

void ProgramFolder::CopyShipped() const
{
    const fs::path shipped = fs::path(MORVANE_SOURCE_DIR) / "programfolder";
    // overwrite_existing lets shipped files replace any file of the same name a test already
    // wrote.
    fs::copy(shipped, path_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

QString StandardConfig(const QString& mode, const QString& remember)
{
    // Lines end in CRLF and the text ends with a lone ';'; mode fills Rezim and remember fills
    // Prepinac.
    return QStringLiteral("[CONFIG]\r\nRezim:%1\r\nPrepinac:%2\r\nKalkulacka:/usr/bin/gnome-calculator\r\n\r\n"
                          "[KONSTANTY]\r\nk1=1,5873\r\nk2=2,7\r\nk3=1000\r\n\r\n[AKTUALIZACE]\r\nAktualizace:0\r\n;")
        .arg(mode, remember);
}

} // namespace testsupport
