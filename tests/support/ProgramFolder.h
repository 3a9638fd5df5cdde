#pragma once
// A temporary program folder that becomes the current folder for one test, with helpers
// to write its files as the program stores them (Windows-1250).
#include <QString>

#include <string>

namespace testsupport {

class ProgramFolder {
public:
    ProgramFolder();  // an empty folder, made current
    ~ProgramFolder(); // the previous current folder again; the folder is removed

    const std::string& path() const { return path_; }
    // Writes text (UTF-8 in the test) as Windows-1250 bytes; folders are created.
    void Write(const std::string& relative, const QString& text) const;
    void WriteBytes(const std::string& relative, const std::string& bytes) const;
    std::string ReadBytes(const std::string& relative) const;
    QString Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    void Remove(const std::string& relative) const;
    // Copies the shipped files of the program folder (config.ini, data/, ...).
    void CopyShipped() const;

private:
    std::string path_;
    std::string previous_;
};

// The standard config.ini of a test: basic mode, built-in constants, no update check.
QString StandardConfig(const QString& mode = QStringLiteral("1"), const QString& remember = QStringLiteral("0"));

} // namespace testsupport
