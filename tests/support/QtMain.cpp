// main of the test programs: a QApplication on the offscreen platform, then the tests.
#include "platform/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The desktop session of a test program: a temporary folder of its own, removed at its end, that
// holds its home, its settings (the file dialog's history among them), its run-time files and the
// address of a session bus that is not there, so that no bus is started on demand. Nothing of
// the user's home is read or written. Made before main and removed at any normal end of the
// program, by the program itself and not by a child it forked.
class SessionFolder {
public:
    SessionFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvane-session-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("morvane-session");
            std::exit(2);
        }
        path_ = pattern;
        owner_ = ::getpid();
        const std::string home = path_ + "/home";
        const std::string runtime = path_ + "/runtime";
        for (const std::string& folder : {home, runtime, home + "/.config", home + "/.cache", home + "/.local",
                                          home + "/.local/share", home + "/.local/state"})
            ::mkdir(folder.c_str(), 0700);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + runtime + "/bus").c_str(), 1);
    }
    ~SessionFolder()
    {
        if (::getpid() != owner_)
            return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    SessionFolder(const SessionFolder&) = delete;
    SessionFolder& operator=(const SessionFolder&) = delete;

private:
    std::string path_;
    pid_t owner_ = 0;
};

const SessionFolder session;

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int result = 0;
    {
        QApplication app(argc, argv);
        platform::SetApplicationTitle(QStringLiteral("Morvane 1.4"));
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
