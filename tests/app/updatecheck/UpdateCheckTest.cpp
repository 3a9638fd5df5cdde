/*
 * Runs the online update check against a local HTTP file server named by MORVANE_SERVER. The
 * fixture copies the real Morvane.exe into the program folder, so the installed version is read as
 * 1.4, and it swaps in a halt handler that only counts calls. Each test writes config.ini with
 * Config, serves a first line as version.txt, scripts answers to message boxes, then calls
 * StartUpdateCheck directly or through creating a TForm1. It then checks which boxes appeared,
 * which programs were started, how many halts happened and what was left in the folder.
 */
#include "app/UpdateCheck.h"
#include "platform/Application.h"
#include "support/CalculatorTest.h"
#include "support/HttpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using platform::ModalResult;

namespace {

// Counts halt requests instead of ending the test program; SetUp resets it to zero.
int halts = 0;
void CountHalt()
{
    ++halts;
}

// The question the check asks when the served version is newer than the installed one.
const QString kNewer =
    QStringLiteral("Na síti je k dispozici nejnovější verze programu. Chcete provést aktualizaci nyní?");

// Builds a config.ini with CRLF line ends whose [AKTUALIZACE] section holds the given line, for
// example "Aktualizace:1"; the constants are written with decimal commas.
QString Config(const QString& update)
{
    return QStringLiteral("[CONFIG]\r\nRezim:1\r\nPrepinac:0\r\nKalkulacka:/usr/bin/true\r\n\r\n[KONSTANTY]\r\n"
                          "k1=1,5873\r\nk2=2,7\r\nk3=1000\r\n\r\n[AKTUALIZACE]\r\n%1\r\n;")
        .arg(update);
}

class UpdateCheckTest : public testsupport::CalculatorTest {
protected:
    void SetUp() override
    {
        halts = 0;
        // With this handler a halt after starting the wizard only increments halts.
        platform::SetHaltHandler(&CountHalt);
        system.online = true;
        // The installed program: the real Morvane.exe with its version record 1.4.0.0.
        std::filesystem::copy_file(std::string(MORVANE_PROGRAM_DIR) + "/Morvane.exe", folder.path() + "/Morvane.exe");
        // The directories match the request path the client uses,
        // "/www/morvane/download/version.txt", as requests.log shows below.
        std::filesystem::create_directories(served.path().toStdString() + "/www/morvane/download");
        ::setenv("MORVANE_SERVER", server.Base().c_str(), 1);
    }
    // The base teardown runs first, then the variables set in SetUp or by a test are removed and
    // the halt handler is reset, so nothing leaks into the next test.
    void TearDown() override
    {
        CalculatorTest::TearDown();
        ::unsetenv("MORVANE_SERVER");
        ::unsetenv("MORVANE_DOWNLOAD_TIMEOUT_MS");
        platform::SetHaltHandler(nullptr);
    }
    void Serve(const std::string& versionText)
    {
        // Written in binary mode so the served bytes, CRLF included, are exactly the given text.
        std::ofstream(served.path().toStdString() + "/www/morvane/download/version.txt", std::ios::binary)
            << versionText;
    }

    // Declared before server: members are built in declaration order, and server needs
    // served.path() when it is constructed.
    QTemporaryDir served;
    testsupport::FileServer server{served.path().toStdString()};
};

// The installed version is 1.4. Served 1.5 and 2.0 lead to the question, and Cancel then removes
// the file. Versions 1.4, 1.3 and 0.9 are silent and also remove it. "10.1" and an empty file fail
// the version rule, so nothing is asked and version.txt stays.
TEST_F(UpdateCheckTest, TheVersionRuleDecidesAndTheFileIsDeletedUnlessTheRuleFails)
{
    ASSERT_TRUE(server.ready());
    folder.Write("config.ini", Config(QStringLiteral("Aktualizace:1")));
    const struct {
        const char* firstLine;
        bool asked;
        bool fileStays;
    } cases[] = {
        {"1.5\r\n10 kB\r\n", true, false}, // Cancel below
        {"2.0", true, false},
        {"1.4", false, false},
        {"1.3", false, false},
        {"0.9", false, false},
        {"10.1", false, true}, // fails at its third character: silent, the file stays
        {"", false, true},
    };
    for (const auto& c : cases) {
        Serve(c.firstLine);
        messages.Clear();
        // Cancel keeps the wizard from starting, so execs stays empty across every case.
        messages.Answer({ModalResult::Cancel});
        morvane::StartUpdateCheck();
        EXPECT_EQ(!messages.shown.empty() && messages.shown[0].text == kNewer, c.asked) << c.firstLine;
        EXPECT_EQ(folder.Exists("version.txt"), c.fileStays) << c.firstLine;
        // Drops any answer the case did not use, so it cannot be consumed by the next case.
        messages.script.clear();
        // Removes a file that stayed, so every case starts without version.txt.
        folder.Remove("version.txt");
    }
    EXPECT_TRUE(system.execs.empty());
    EXPECT_EQ(halts, 0);
}

// OK starts update.exe from the program's own folder and halts once. version.txt stays, and the
// single box is an information box with OK and Cancel.
TEST_F(UpdateCheckTest, OkStartsTheWizardFromTheProgramsFolderAndEndsTheProgram)
{
    ASSERT_TRUE(server.ready());
    folder.Write("config.ini", Config(QStringLiteral("Aktualizace:1")));
    Serve("1.5");
    messages.Answer({ModalResult::OK});
    morvane::StartUpdateCheck();
    ASSERT_EQ(system.execs.size(), 1u);
    EXPECT_EQ(system.execs[0], QCoreApplication::applicationDirPath().toStdString() + "/update.exe");
    EXPECT_EQ(halts, 1);
    EXPECT_TRUE(folder.Exists("version.txt")); // stays for the wizard's own check
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, platform::MsgKind::Information);
    EXPECT_EQ(messages.shown[0].buttons, platform::mbOK | platform::mbCancel);
}

TEST_F(UpdateCheckTest, NoCheckOffLineWithABlankOrWhenTheDownloadFails)
{
    // Both "Aktualizace:0" and "Aktualizace:1 " with a trailing blank turn the check off; nothing
    // is downloaded.
    for (const char* line : {"Aktualizace:0", "Aktualizace:1 "}) {
        folder.Write("config.ini", Config(QString::fromLatin1(line)));
        Serve("2.0");
        morvane::StartUpdateCheck();
        EXPECT_FALSE(folder.Exists("version.txt")) << line;
    }
    folder.Write("config.ini", Config(QStringLiteral("Aktualizace:1")));
    system.online = false;
    morvane::StartUpdateCheck();
    EXPECT_FALSE(folder.Exists("version.txt"));
    system.online = true;
    ::setenv("MORVANE_SERVER", ("http://127.0.0.1:" + std::to_string(testsupport::FreePort())).c_str(), 1);
    morvane::StartUpdateCheck();
    EXPECT_FALSE(folder.Exists("version.txt"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(UpdateCheckTest, AnUnreadableConfigIsThePlatformsErrorAndAMissingProgramReadsAsNoVersion)
{
    // Without config.ini the check throws, and the exception comes from the platform's error.
    EXPECT_THROW(morvane::StartUpdateCheck(), std::exception);
    folder.Write("config.ini", Config(QStringLiteral("Aktualizace:1")));
    // Without the program file the installed version reads as 0.0, so a served 1.0 counts as
    // newer.
    folder.Remove("Morvane.exe");
    Serve("1.0"); // newer than 0.0
    messages.Answer({ModalResult::Cancel});
    morvane::StartUpdateCheck();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kNewer);
}

// The error box text depends on the low byte of the exec result: 2 gives the missing-file text and
// 11 the not-executable text. Code 3 shows the caller's own text, and so does 0x103, whose low
// byte is 3. With kExecStarted no box appears.
TEST_F(UpdateCheckTest, AFailedStartOfTheWizardSaysWhy)
{
    const struct {
        int result;
        const char* text;
    } cases[] = {
        {2, "Aktualizační soubor update.exe neexistuje! Zkuste aplikaci znovu nainstalovat."},
        {3, "vlastní text"},
        {11, "Toto není spustitelný soubor."},
        {0x100 | 3, "vlastní text"}, // the low byte decides
    };
    for (const auto& c : cases) {
        messages.Clear();
        system.execResult = c.result;
        morvane::StartUpdateWizard(QStringLiteral("vlastní text"));
        ASSERT_EQ(messages.shown.size(), 1u) << c.result;
        EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(messages.shown[0].kind, platform::MsgKind::Error);
    }
    messages.Clear();
    system.execResult = platform::kExecStarted;
    morvane::StartUpdateWizard(QStringLiteral("x"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(UpdateCheckTest, CreatingTheBasicModeWindowRunsTheCheckAndReportsAnUnreadableConfigFirst)
{
    // A folder in the place of the file: the box names it.
    std::filesystem::create_directory(folder.path() + "/config.ini");
    auto* form = new morvane::TForm1;
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].form, platform::MessageRequest::Form::Error);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("config.ini je složka."));
    delete form;
    folder.Remove("config.ini");

    folder.Write("config.ini", QStringLiteral("[CONFIG]\r\nRezim:1\r\n;"));
    messages.Clear();
    form = new morvane::TForm1;
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].form, platform::MessageRequest::Form::Error);
    delete form;

    folder.Write("config.ini", Config(QStringLiteral("Aktualizace:1")));
    Serve("1.9");
    messages.Clear();
    messages.Answer({ModalResult::Cancel});
    form = new morvane::TForm1;
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kNewer);
    EXPECT_FALSE(folder.Exists("version.txt"));
    delete form;
}

// What the check leaves in the current folder besides config.ini and the program.
std::vector<std::string> LeftOver(const testsupport::ProgramFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name != "config.ini" && name != "Morvane.exe")
            names.push_back(name);
    }
    return names;
}

// The 14-byte content is padded with spaces to exactly 65536 or 65537 bytes. 65536 is still read
// and asked about; 65537 counts as a failed download, shows no box and leaves no file behind.
TEST_F(UpdateCheckTest, AVersionFileBeyondItsLimitIsAFailedDownload)
{
    ASSERT_TRUE(server.ready());
    folder.Write("config.ini", Config(QStringLiteral("Aktualizace:1")));
    const std::string content = "2.0\r\n1\r\n1\r\n;\r\n";
    for (const std::size_t size : {std::size_t{65536}, std::size_t{65537}}) {
        Serve(content + std::string(size - content.size(), ' '));
        messages.Clear();
        messages.Answer({ModalResult::Cancel});
        delete new morvane::TForm1; // its creation runs the check
        const bool asked = !messages.shown.empty() && messages.shown[0].text == kNewer;
        EXPECT_EQ(asked, size == 65536) << size;
        EXPECT_EQ(messages.shown.size(), asked ? 1u : 0u) << size;
        EXPECT_TRUE(LeftOver(folder).empty()) << size; // no version.txt, no part of it
        messages.script.clear();
    }
    EXPECT_EQ(halts, 0);
}

TEST_F(UpdateCheckTest, ATricklingServerEndsTheCheckAtTheBound)
{
    folder.Write("config.ini", Config(QStringLiteral("Aktualizace:1")));
    QTemporaryDir trickleFolder;
    testsupport::FileServer trickle(trickleFolder.path().toStdString(),
                                    testsupport::MisbehavingServer(QStringLiteral("trickle")));
    ASSERT_TRUE(trickle.ready());
    ::setenv("MORVANE_SERVER", trickle.Base().c_str(), 1);
    ::setenv("MORVANE_DOWNLOAD_TIMEOUT_MS", "1500", 1);
    delete new morvane::TForm1;
    // The server goes on for 40 s and notes an answer that went on to its end.
    EXPECT_FALSE(std::filesystem::exists(trickleFolder.path().toStdString() + "/finished.log"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(LeftOver(folder).empty());
    EXPECT_EQ(halts, 0);
    std::ifstream requests(trickleFolder.path().toStdString() + "/requests.log");
    std::string request;
    EXPECT_TRUE(std::getline(requests, request));
    EXPECT_EQ(request, "/www/morvane/download/version.txt");
}

TEST_F(UpdateCheckTest, TheMenuHandOverAsksThenStartsTheWizardAndClosesTheProgram)
{
    folder.Write("config.ini", Config(QStringLiteral("Aktualizace:0")));
    CreateWindows();
    morvane::Form1->SetMainForm(false); // a close must not end the test program
    morvane::Form1->Show();
    messages.Clear();
    messages.Answer({ModalResult::Cancel});
    morvane::Form1->Aktualizaceonline1->trigger();
    EXPECT_TRUE(system.execs.empty());
    EXPECT_TRUE(morvane::Form1->isVisible());

    messages.Answer({ModalResult::OK});
    system.execResult = 2;
    // The launcher's own item goes the same way as the basic-mode window's item.
    morvane::Form4->Aktualizaceonline1->trigger();
    EXPECT_EQ(system.execs.size(), 1u);
    EXPECT_FALSE(morvane::Form1->isVisible()); // closed after the error box all the same
    EXPECT_EQ(messages.shown.back().text,
              QStringLiteral("Aktualizační soubor update.exe neexistuje! Zkuste aplikaci znovu nainstalovat."));
}

} // namespace
