// main of the test programs: a QApplication on the offscreen platform, then the tests.
#include "platform/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Qt's folder of run-time files, when the session has none: a temporary folder of the test
// program's own, removed at its end (Qt would otherwise leave one in the temporary folder).
class RuntimeFolder {
public:
    RuntimeFolder()
    {
        if (std::getenv("XDG_RUNTIME_DIR"))
            return;
        std::string pattern = (std::filesystem::temp_directory_path() / "morvane-runtime-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return;
        path_ = pattern;
        ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    }
    ~RuntimeFolder()
    {
        if (path_.empty())
            return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::string path_;
};

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const RuntimeFolder runtime;
    int result = 0;
    {
        QApplication app(argc, argv);
        platform::SetApplicationTitle(QStringLiteral("Morvane 1.4"));
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
