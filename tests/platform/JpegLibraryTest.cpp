// libjpeg comes with the first JPEG, not with either program.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The libraries a program names as needed at its start, one a line.
std::string LibrariesNeededBy(const std::string& program)
{
    std::string needed;
    const std::unique_ptr<FILE, int (*)(FILE*)> dynamic(popen(("readelf -d '" + program + "'").c_str(), "r"), pclose);
    std::array<char, 1024> line;
    while (dynamic && std::fgets(line.data(), line.size(), dynamic.get())) {
        if (std::strstr(line.data(), "(NEEDED)"))
            needed += line.data();
    }
    return needed;
}

TEST(JpegLibrary, NeitherProgramIsLinkedWithIt)
{
    for (const char* program : {"Morvane.exe", "update.exe"}) {
        SCOPED_TRACE(program);
        const std::string needed = LibrariesNeededBy(std::string(MORVANE_PROGRAM_DIR) + "/" + program);
        ASSERT_NE(needed.find("libQt6Core"), std::string::npos) << needed;
        EXPECT_EQ(needed.find("libjpeg"), std::string::npos) << needed;
    }
}

} // namespace
