/*
 * Prepares and dismantles the wizard for each test. SetUp empties the wizard's global file list
 * and plan, clears HasNewestVersion, counts program ends instead of ending and creates the
 * windows. TearDown destroys the windows and drops the counting callback. The server address and
 * the download bound reach the wizard through the environment variables MORVANE_SERVER and
 * MORVANE_DOWNLOAD_TIMEOUT_MS, which TearDown removes.
 */
#include "WizardFixture.h"

#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace updatetest {
namespace fs = std::filesystem;

void WizardTest::SetUp()
{
    sys.online = true;
    wizard::UpdateFileList.clear();
    wizard::DownloadPlan.clear();
    wizard::HasNewestVersion = false;
    // The callback captures this, so TearDown clears it before the fixture is gone.
    wizard::SetProgramEnd([this] { ++programEnds; });
    wizard::CreateWindows();
}

void WizardTest::TearDown()
{
    wizard::DestroyWindows();
    wizard::SetProgramEnd({});
    ::unsetenv("MORVANE_SERVER");
    ::unsetenv("MORVANE_DOWNLOAD_TIMEOUT_MS");
    server.reset();
}

void WizardTest::StartServer(const QString& script)
{
    server = std::make_unique<testsupport::FileServer>(served.path(), script);
    ASSERT_TRUE(server->ready()) << "python3 did not start a server";
    ::setenv("MORVANE_SERVER", server->Base().c_str(), 1);
}

void WizardTest::Serve(const std::string& name, const std::string& bytes) const
{
    served.Write("www/morvane/download/" + name, QString::fromStdString(bytes));
}

void WizardTest::InstallVersionedProgram() const
{
    fs::copy_file(fs::path(MORVANE_PROGRAM_DIR) / "update.exe", fs::path(folder.path()) / "Morvane.exe",
                  fs::copy_options::overwrite_existing);
}

void WizardTest::BoundDownloadsTo(int milliseconds) const
{
    ::setenv("MORVANE_DOWNLOAD_TIMEOUT_MS", std::to_string(milliseconds).c_str(), 1);
}

std::vector<std::string> WizardTest::FilesIn(const std::string& relative) const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(folder.path()) / relative))
        names.push_back(entry.path().filename().string());
    // directory_iterator yields no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace updatetest
