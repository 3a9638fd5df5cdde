// "Uložit" and the file on disk: a config.ini that is a link is written through to the file it
// names, the saved file keeps its mode, a read-only file is refused as a failed write, and no
// new file is left beside it.
#include "Fixture.h"

#include "app/Windows.h"
#include "support/Widgets.h"

#include <QTest>

#include <filesystem>
#include <set>

#include <sys/stat.h>

using namespace morvane;
namespace fs = std::filesystem;

namespace settingswindowtest {
namespace {

std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class SettingsFileOnDisk : public SettingsWindowTest {
protected:
    // Opens the window, sets a program and k1 = 2,5 and clicks "Uložit" (the question answered OK).
    void SaveWithK1()
    {
        OpenSettings();
        Form15->Edit1->setText(MakeProgram("bin/kalkulacka"));
        Form15->Edit2->setText(QStringLiteral("2,5"));
        messages.Clear();
        QTest::mouseClick(Form15->BitBtn1, Qt::LeftButton);
    }

    std::string Expected() const
    {
        ConfigLines lines;
        lines.calculator = QString::fromStdString(folder.path() + "/bin/kalkulacka");
        lines.k1 = QStringLiteral("2,5");
        return ConfigBytes(lines);
    }
};

TEST_F(SettingsFileOnDisk, ALinkedConfigIsWrittenThroughToItsFile)
{
    StartBasicMode();
    const std::string old = StoredConfig();
    fs::create_directories(folder.path() + "/profile");
    fs::rename(folder.path() + "/config.ini", folder.path() + "/profile/config.ini");
    fs::permissions(folder.path() + "/profile/config.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("profile/config.ini", folder.path() + "/config.ini");

    SaveWithK1();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"confirmation: Uložit nastavení?"});
    EXPECT_FALSE(Form15->isVisible());
    EXPECT_TRUE(fs::is_symlink(folder.path() + "/config.ini"));
    EXPECT_EQ(folder.ReadBytes("profile/config.ini"), Expected());
    EXPECT_EQ(fs::status(folder.path() + "/profile/config.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Entries(folder.path() + "/profile"), std::set<std::string>{"config.ini"});
    EXPECT_NE(old, Expected());
}

TEST_F(SettingsFileOnDisk, APrivateConfigStaysPrivateAndNothingIsLeftBeside)
{
    StartBasicMode();
    fs::permissions(folder.path() + "/config.ini", fs::perms::owner_read | fs::perms::owner_write);
    std::set<std::string> before = Entries(folder.path());
    before.insert("bin"); // the calculator program of the test
    SaveWithK1();
    EXPECT_EQ(StoredConfig(), Expected());
    EXPECT_EQ(fs::status(folder.path() + "/config.ini").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Entries(folder.path()), before);
}

// A read-only config.ini is not replaced: the platform's error box, the window stays open and
// the main windows disabled, the file as it was.
TEST_F(SettingsFileOnDisk, AReadOnlyConfigIsAFailedWrite)
{
    StartBasicMode();
    const std::string old = StoredConfig();
    fs::permissions(folder.path() + "/config.ini",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    SaveWithK1();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"confirmation: Uložit nastavení?", "error box"}));
    EXPECT_TRUE(Form15->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_FALSE(Form4->isEnabled());
    EXPECT_EQ(StoredConfig(), old);
}

} // namespace
} // namespace settingswindowtest
