#pragma once
// Windows-1250 text for the expected bytes of files, from the code page's own table, so that
// no test measures the program's conversion with itself.
#include <QString>

#include <string>

namespace testsupport {

// The bytes of a text that the code page can hold; any other character throws.
std::string Cp1250(const QString& text);
// The text of such bytes.
QString FromCp1250(const std::string& bytes);

} // namespace testsupport
