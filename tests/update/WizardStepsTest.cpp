// The welcome window, the connection check, the version evaluation and the choice of files.
#include "WizardFixture.h"

#include "support/HttpsServer.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace {
using namespace wizard;
using platform::ModalResult;
using updatetest::WizardTest;

// Version 1.5 against the installed 1.4, a size line shown as "2,5 MB" and two records, the second
// in data\.
const std::string kVersionFile = "1.5\r\n2,5\r\n3\r\n"
                                 "Morvane.exe#;1200$Hlavní program kalkulačky\r\n"
                                 "Dalekohledy.dat#data\\;15$Katalog dalekohledů\r\n"
                                 ";\r\n";

std::string WithVersion(const std::string& line)
{
    // Drops the first three characters, the "1.5", so the given line becomes the version line:
    // WithVersion("2.0") starts "2.0\r\n2,5", and WithVersion("") leaves an empty version line.
    return line + kVersionFile.substr(3);
}

// Step 2 shown against a server that offers the version file, with Morvane.exe 1.4 installed.
class VersionStepTest : public WizardTest {
protected:
    void ShowStepTwo(const std::string& versionFile)
    {
        StartServer();
        InstallVersionedProgram();
        // The version file is served before Form2 is shown, because the window's show handler
        // downloads it.
        ServeVersionFile(versionFile);
        Form2->Show();
    }
};

void Tick(int times)
{
    // Calls the timer handler directly instead of waiting 250 ms per tick. Three ticks add the
    // dots, and the fourth shows the connection state and stops the timer.
    for (int i = 0; i < times; ++i)
        Form1->Timer1Timer();
}

TEST_F(WizardTest, WindowsAndTheirCommonLook)
{
    // All five windows share a 512x373 client area, no close, minimise or system menu buttons, and
    // "Storno" on the first button. Form3 and Form4 share the step-3 caption.
    const WizardPage* pages[] = {Form0, Form1, Form2, Form3, Form4};
    const char* captions[] = {"Aktualizace pro Morvane", "Průvodce aktualizací pro Morvane (krok 1)",
                              "Průvodce aktualizací pro Morvane (krok 2)", "Průvodce aktualizací pro Morvane (krok 3)",
                              "Průvodce aktualizací pro Morvane (krok 3)"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pages[i]->windowTitle(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(pages[i]->Client()->size(), QSize(512, 373));
        EXPECT_FALSE(pages[i]->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(pages[i]->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(pages[i]->windowFlags() & Qt::WindowSystemMenuHint);
        EXPECT_EQ(pages[i]->Button1->text(), QStringLiteral("Storno"));
    }
    EXPECT_TRUE(Form0->IsMainForm());
    EXPECT_EQ(Form1->Button3->text(), QStringLiteral("< Zpět"));
    EXPECT_EQ(Form1->Button2->text(), QStringLiteral("Další >"));
    // The last window has no back or next button, so both pointers stay null.
    EXPECT_EQ(Form4->Button2, nullptr);
    EXPECT_EQ(Form4->Button3, nullptr);
    // No "pics\update.bmp" in the folder: the side picture stays empty, without a message.
    EXPECT_TRUE(Form0->Image1->pixmap().isNull());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WizardTest, SidePictureFromThePicsFolder)
{
    // The side picture is loaded when the windows are created, so they are rebuilt after the
    // shipped files are copied in.
    folder.CopyShipped();
    DestroyWindows();
    CreateWindows();
    EXPECT_EQ(Form3->Image1->pixmap().size(), QSize(160, 330));
}

TEST_F(WizardTest, WelcomeCancelAsksAndNoKeepsTheWizard)
{
    Form0->Show();
    // Answer queues the result of the next message box. No keeps the welcome window open and
    // counts no program end.
    messages.Answer({ModalResult::No});
    Form0->Button1->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Opravdu chcete aktualizaci ukončit?"));
    EXPECT_EQ(messages.shown[0].kind, platform::MsgKind::Confirmation);
    EXPECT_EQ(messages.shown[0].buttons, platform::mbYes | platform::mbNo);
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(Form0->isVisible());

    messages.Answer({ModalResult::Yes});
    Form0->Button1->click();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(WizardTest, WelcomeLeadsToStepOne)
{
    Form0->Show();
    // Back is disabled on the welcome window. Next hides it and starts step 1's check timer at 250
    // ms.
    EXPECT_FALSE(Form0->Button3->isEnabled());
    Form0->Button2->click();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form0->isVisible());
    EXPECT_TRUE(Form1->Timer1->isActive());
    EXPECT_EQ(Form1->Timer1->interval(), 250);
}

TEST_F(WizardTest, ConnectionCheckDotsThenTheState)
{
    struct Case {
        bool online;
        const char* state;
        const char* hint;
    };
    const Case cases[] = {
        {false, "Stav připojení: OFFLINE", "Vraťte se o krok zpět, připojte se a postup opakujte."},
        {true, "Stav připojení: ONLINE", "Pokračujte klepnutím na tlačítko Další."},
    };
    // Both states run on the same windows, and the back click at the end resets step 1 before the
    // next case shows it.
    for (const auto& c : cases) {
        sys.online = c.online;
        Form1->Show();
        EXPECT_EQ(Form1->Label3->text(), QStringLiteral("Průvodce nyní zjistí stav připojení "));
        for (const char* dots : {".", "..", "..."}) {
            Tick(1);
            EXPECT_EQ(Form1->Label3->text(),
                      QStringLiteral("Průvodce nyní zjistí stav připojení ") + QLatin1String(dots));
            EXPECT_EQ(Form1->Label1->text(), QStringLiteral("Stav připojení: nezjištěn"));
            EXPECT_TRUE(Form1->Timer1->isActive());
        }
        Tick(1);
        EXPECT_FALSE(Form1->Timer1->isActive()) << c.online;
        EXPECT_EQ(Form1->Label1->text(), QString::fromUtf8(c.state));
        EXPECT_EQ(Form1->Label2->text(), QString::fromUtf8(c.hint));
        // Offline, "Další >" stays disabled; the sign of the state shows.
        EXPECT_EQ(Form1->Button2->isEnabled(), c.online);
        // Image2 is the sign for online and Image3 the one for offline, and only one of them
        // shows.
        EXPECT_EQ(Form1->Image2->isHidden(), !c.online);
        EXPECT_EQ(Form1->Image3->isHidden(), c.online);
        Form1->Button3->click();
    }
}

TEST_F(WizardTest, ConnectionCheckRunsOnTheTimer)
{
    Form1->Show();
    // Here the real timer drives the check, and four ticks of 250 ms fit well within the 5 s wait.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return Form1->Label1->text() == QStringLiteral("Stav připojení: ONLINE"); }, 5000));
    EXPECT_TRUE(Form1->Button2->isEnabled());
}

TEST_F(WizardTest, BackFromStepOneAndForwardRepeatsTheCheck)
{
    Form0->Show();
    Form0->Button2->click();
    // Four ticks complete the online check and enable "Další >".
    Tick(4);
    ASSERT_TRUE(Form1->Button2->isEnabled());

    Form1->Button3->click();
    EXPECT_TRUE(Form0->isVisible());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(Form1->Label3->text(), QStringLiteral("Průvodce nyní zjistí stav připojení "));
    EXPECT_EQ(Form1->Label1->text(), QStringLiteral("Stav připojení: nezjištěn"));
    // Back resets all three labels, Label2 to three spaces, and hides the sign.
    EXPECT_EQ(Form1->Label2->text(), QStringLiteral("   "));
    EXPECT_TRUE(Form1->Image2->isHidden());
    // "Další >" stays enabled from the check before.
    EXPECT_TRUE(Form1->Button2->isEnabled());

    // Going forward again starts a fresh check, this time offline.
    sys.online = false;
    Form0->Button2->click();
    EXPECT_TRUE(Form1->Timer1->isActive());
    Tick(3);
    EXPECT_EQ(Form1->Label3->text(), QStringLiteral("Průvodce nyní zjistí stav připojení ..."));
    Tick(1);
    EXPECT_EQ(Form1->Label1->text(), QStringLiteral("Stav připojení: OFFLINE"));
}

TEST_F(WizardTest, BackDuringTheDotsLetsTheCheckGoOnHidden)
{
    Form1->Show();
    Tick(2);
    // Back during the dots does not stop the timer, so the remaining ticks finish the check on the
    // hidden window.
    Form1->Button3->click();
    EXPECT_TRUE(Form1->Timer1->isActive());
    Tick(4);
    EXPECT_EQ(Form1->Label1->text(), QStringLiteral("Stav připojení: ONLINE"));
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(WizardTest, StepWindowsEndTheProgramWhenClosed)
{
    Form1->Show();
    // Closing any step window ends the program: one end per window, four in all.
    Form1->Close();
    EXPECT_EQ(programEnds, 1);
    Form2->Close();
    Form3->Close();
    Form4->Close();
    EXPECT_EQ(programEnds, 4);
}

// --- Step 2 ------------------------------------------------------------------------------

TEST_F(WizardTest, NewerVersionOnTheServer)
{
    StartServer();
    InstallVersionedProgram();
    ServeVersionFile(kVersionFile);
    // A stale version.ini is removed after a successful reading, but it stays when the download or
    // the reading fails.
    folder.WriteBytes("version.ini", "old");
    Form1->Show();
    Tick(4);
    Form1->Button2->click();
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(Form2->Label5->text(), QStringLiteral("Aktuální (vaše) verze: 1.4"));
    EXPECT_EQ(Form2->Label6->text(), QStringLiteral("Dostupná verze: 1.5"));
    EXPECT_EQ(Form2->Label7->text(), QStringLiteral("Velikost aktualizačních souborů: 2,5 MB"));
    EXPECT_EQ(Form2->Label1->text(), QStringLiteral("Informace o souborech byly načteny."));
    EXPECT_EQ(Form2->Label2->text(), QStringLiteral("Vyhodnocení: je k dispozici novější verze."));
    // The bar ends at 100 after a full reading, at 25 after a failed download and at 90 after a
    // read error.
    EXPECT_EQ(Form2->ProgressBar1->value(), 100);
    EXPECT_FALSE(Form2->Label8->isHidden());
    EXPECT_TRUE(Form2->Label9->isHidden());
    EXPECT_TRUE(Form2->Button2->isEnabled());
    EXPECT_EQ(Form2->Button1->text(), QStringLiteral("Storno"));
    EXPECT_FALSE(HasNewestVersion);
    ASSERT_EQ(UpdateFileList.size(), 2u);
    EXPECT_EQ(UpdateFileList[1].description, QStringLiteral("Katalog dalekohledů"));
    // Neither the version file nor "version.ini" stays behind.
    EXPECT_FALSE(folder.Exists("version.txt"));
    EXPECT_FALSE(folder.Exists("version.ini"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WizardTest, VersionVerdicts)
{
    StartServer();
    InstallVersionedProgram();
    struct Case {
        const char* line;
        const char* evaluation;
        bool advised; // Label8
        bool newest;  // Label9, Label10, "Konec"
    };
    // With Morvane.exe 1.4 installed, 1.5 and 2.0 are newer, while 1.3, 0.9 and an equal 1.4 count
    // as the newest. An empty version line gives a bare evaluation, yet "Další >" stays enabled.
    const Case cases[] = {
        {"1.5", "Vyhodnocení: je k dispozici novější verze.", true, false},
        {"2.0", "Vyhodnocení: je k dispozici novější verze.", true, false},
        {"1.3", "Vyhodnocení: máte nejnovější verzi, není třeba aktualizovat.", false, true},
        {"0.9", "Vyhodnocení: máte nejnovější verzi, není třeba aktualizovat.", false, true},
        {"1.4", "Vyhodnocení: máte nejnovější verzi, není třeba aktualizovat.", false, true},
        {"10.1", "Vyhodnocení:", false, false}, // the rule fails at its third character
        {"", "Vyhodnocení:", false, false},
    };
    for (const auto& c : cases) {
        // The flag and the caption are reset by hand, because going back from step 2 keeps both
        // (see NextFromStepTwoResetsIt).
        HasNewestVersion = false;
        Form2->Button1->setText(QStringLiteral("Storno"));
        ServeVersionFile(WithVersion(c.line));
        Form2->Show();
        EXPECT_EQ(Form2->Label2->text(), QString::fromUtf8(c.evaluation)) << c.line;
        EXPECT_EQ(!Form2->Label8->isHidden(), c.advised) << c.line;
        EXPECT_EQ(!Form2->Label9->isHidden(), c.newest) << c.line;
        EXPECT_EQ(!Form2->Label10->isHidden(), c.newest) << c.line;
        EXPECT_EQ(HasNewestVersion, c.newest) << c.line;
        EXPECT_EQ(Form2->Button1->text(), c.newest ? QStringLiteral("Konec") : QStringLiteral("Storno")) << c.line;
        EXPECT_TRUE(Form2->Button2->isEnabled()) << c.line;
        EXPECT_EQ(Form2->Label1->text(), QStringLiteral("Informace o souborech byly načteny.")) << c.line;
        Form2->Button3->click(); // back, which resets step 2
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WizardTest, UnknownInstalledVersionAdvisesTheUpdate)
{
    // No Morvane.exe is installed here, so the installed version is unknown and the update is
    // advised.
    StartServer();
    ServeVersionFile(WithVersion("1.0"));
    Form2->Show();
    EXPECT_EQ(Form2->Label5->text(), QStringLiteral("Aktuální (vaše) verze: nezjištěno"));
    EXPECT_EQ(Form2->Label2->text(),
              QStringLiteral("Vyhodnocení: aktualizace je doporučena (nezjištěna aktuální verze)."));
    EXPECT_FALSE(Form2->Label8->isHidden());
    EXPECT_TRUE(Form2->Button2->isEnabled());
}

TEST_F(WizardTest, VersionFileDownloadFails)
{
    StartServer(); // serves no version file
    folder.WriteBytes("version.ini", "old");
    Form2->Show();
    EXPECT_EQ(Form2->Label1->text(), QStringLiteral("Chyba při stahování informačního souboru!"));
    EXPECT_EQ(Form2->Label2->text(), QStringLiteral("Vyhodnocení:"));
    EXPECT_TRUE(Form2->Label8->isHidden());
    EXPECT_FALSE(Form2->Button2->isEnabled());
    EXPECT_EQ(Form2->ProgressBar1->value(), 25);
    EXPECT_TRUE(folder.Exists("version.ini"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WizardTest, ReadErrorKeepsTheRecordsBeforeIt)
{
    StartServer();
    InstallVersionedProgram();
    folder.WriteBytes("version.ini", "old");
    // The blank line after the first record stops the reading: Morvane.exe is kept, update.exe is
    // not, and the end line is never reached.
    ServeVersionFile("1.5\r\n2\r\n3\r\nMorvane.exe#;1$a\r\n\r\nupdate.exe#;1$b\r\n;\r\n");
    Form2->Show();
    EXPECT_EQ(Form2->Label1->text(), QStringLiteral("Chyba při čtení ze souboru!"));
    // The version and size labels stay bare after a read error, although the header was read.
    EXPECT_EQ(Form2->Label6->text(), QStringLiteral("Dostupná verze:"));
    EXPECT_EQ(Form2->Label7->text(), QStringLiteral("Velikost aktualizačních souborů:"));
    EXPECT_EQ(Form2->ProgressBar1->value(), 90);
    // The evaluation still runs on the first line, and step 3 offers what was read.
    EXPECT_EQ(Form2->Label2->text(), QStringLiteral("Vyhodnocení: je k dispozici novější verze."));
    EXPECT_TRUE(Form2->Button2->isEnabled());
    ASSERT_EQ(UpdateFileList.size(), 1u);
    EXPECT_TRUE(folder.Exists("version.ini"));
    EXPECT_FALSE(folder.Exists("version.txt"));
}

TEST_F(VersionStepTest, RecordThatLeavesTheProgramFolderEndsTheReading)
{
    // A record whose folder is "..\" stops the reading like a format error and keeps the record
    // before it.
    ShowStepTwo("1.5\r\n2\r\n3\r\nMorvane.exe#;1$a\r\nevil.sh#..\\;1$b\r\n;\r\n");
    EXPECT_EQ(Form2->Label1->text(), QStringLiteral("Chyba při čtení ze souboru!"));
    ASSERT_EQ(UpdateFileList.size(), 1u);
    EXPECT_EQ(UpdateFileList[0].fileName, QStringLiteral("Morvane.exe"));
}

TEST_F(VersionStepTest, NextFromStepTwoResetsIt)
{
    ShowStepTwo(WithVersion("1.4"));
    ASSERT_EQ(Form2->Button1->text(), QStringLiteral("Konec"));
    // Next resets step 2's labels, bar and next button, as back does.
    Form2->Button2->click();
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Form2->Label5->text(), QStringLiteral("Aktuální (vaše) verze:"));
    EXPECT_EQ(Form2->Label6->text(), QStringLiteral("Dostupná verze:"));
    EXPECT_EQ(Form2->Label7->text(), QStringLiteral("Velikost aktualizačních souborů:"));
    EXPECT_EQ(Form2->Label2->text(), QStringLiteral("Vyhodnocení:"));
    EXPECT_EQ(Form2->Label1->text(), QString());
    EXPECT_EQ(Form2->ProgressBar1->value(), 0);
    EXPECT_FALSE(Form2->Button2->isEnabled());
    EXPECT_TRUE(Form2->Label9->isHidden());
    // The caption and the flag stay.
    EXPECT_EQ(Form2->Button1->text(), QStringLiteral("Konec"));
    EXPECT_TRUE(HasNewestVersion);
}

TEST_F(VersionStepTest, KonecAsksTheCancelQuestion)
{
    ShowStepTwo(WithVersion("1.4"));
    messages.Answer({ModalResult::Yes});
    // With the caption "Konec", the first button still asks the cancel question and ends the
    // program on Yes.
    Form2->Button1->click();
    ASSERT_EQ(messages.Texts(), std::vector<QString>{QStringLiteral("Opravdu chcete aktualizaci ukončit?")});
    EXPECT_EQ(programEnds, 1);
}

TEST_F(WizardTest, BackFromStepTwoRunsTheConnectionCheckAgain)
{
    // No program is installed here, because the test checks only the way back.
    StartServer();
    ServeVersionFile(kVersionFile);
    Form1->Show();
    Tick(4);
    Form1->Button2->click();
    // Back from step 2 resets its evaluation and restarts step 1's check timer.
    Form2->Button3->click();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->Timer1->isActive());
    EXPECT_EQ(Form2->Label2->text(), QStringLiteral("Vyhodnocení:"));
}

// Step 1 checked the connection; "Další >" leads to step 2, whose show handler downloads.
void NextFromStepOne()
{
    // Waits on the real timer, up to 5 s, for the check to enable the next button.
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->Button2->isEnabled(); }, 5000));
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
}

void ExpectFailedVersionDownload()
{
    // Shows what step 2 displays after any failed download of the version file: the error, bare
    // evaluation and version labels, and a disabled next button.
    EXPECT_EQ(Form2->Label1->text(), QStringLiteral("Chyba při stahování informačního souboru!"));
    EXPECT_EQ(Form2->Label2->text(), QStringLiteral("Vyhodnocení:"));
    EXPECT_EQ(Form2->Label6->text(), QStringLiteral("Dostupná verze:"));
    EXPECT_FALSE(Form2->Button2->isEnabled());
}

// The version file is a few short lines: 64 KiB pass, a byte more is a failed download.
TEST_F(WizardTest, VersionFileBeyondItsLimitIsAFailedDownload)
{
    StartServer();
    InstallVersionedProgram();
    const std::string content = "1.5\r\n2,5\r\n3\r\nMorvane.exe#;1200$Program\r\n;\r\n";
    Form1->Show();
    // Spaces after the end line bring the file to exactly 65536 and then 65537 bytes. The reader
    // ignores what follows the end line, so only the size decides.
    for (const std::size_t size : {std::size_t{65536}, std::size_t{65537}}) {
        ServeVersionFile(content + std::string(size - content.size(), ' '));
        NextFromStepOne();
        if (size == 65536) {
            EXPECT_EQ(Form2->Label1->text(), QStringLiteral("Informace o souborech byly načteny."));
            EXPECT_EQ(Form2->Label6->text(), QStringLiteral("Dostupná verze: 1.5"));
            EXPECT_TRUE(Form2->Button2->isEnabled());
        } else {
            ExpectFailedVersionDownload();
        }
        // Either way, the downloaded version file is gone afterwards and only the installed
        // program remains.
        EXPECT_EQ(FilesIn(), std::vector<std::string>{"Morvane.exe"}) << size;
        // Back to step 1 restarts its check, which NextFromStepOne waits for in the next round.
        QTest::mouseClick(Form2->Button3, Qt::LeftButton); // back to step 1, which checks again
    }
}

// A server that sends a byte every half second never stalls; the whole download has its bound.
TEST_F(WizardTest, TricklingVersionFileEndsAtTheBound)
{
    // A bound of 1.5 s on the whole download, far below the trickling server's answer.
    BoundDownloadsTo(1500);
    StartServer(testsupport::MisbehavingServer(QStringLiteral("trickle")));
    InstallVersionedProgram();
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->Button2->isEnabled(); }, 5000));
    NextFromStepOne();
    // The trickle server writes finished.log only after its whole answer, so its absence shows
    // that the download gave up earlier.
    EXPECT_FALSE(served.Exists("finished.log")) << "the download waited for the server's whole answer of 40 s";
    ExpectFailedVersionDownload();
    EXPECT_EQ(FilesIn(), std::vector<std::string>{"Morvane.exe"});
    // Exactly one request was made, so the failed download was not retried.
    EXPECT_EQ(served.ReadBytes("requests.log"), "/www/morvane/download/version.txt\n");
}

// An update server at an https address: a redirect within https is followed, and one to plain
// http is a failed download of the version file.
class HttpsServerTest : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        std::filesystem::create_directories(served.path() + "/tls");
        // The certificate for the loopback address goes into served/tls, and MORVANE_CA_FILE makes
        // the wizard accept it. certified is false when openssl is missing, and the tests then
        // skip.
        certified = testsupport::MakeLoopbackCertificate(served.path() + "/tls");
        ::setenv("MORVANE_CA_FILE", (served.path() + "/tls/cert.pem").c_str(), 1);
        InstallVersionedProgram();
        ServeVersionFile(kVersionFile);
    }
    void TearDown() override
    {
        ::unsetenv("MORVANE_CA_FILE");
        WizardTest::TearDown();
    }
    // Step 2 against the https server as the update server, which sends every request on to
    // redirectBase ("itself": its own https address).
    void ShowStepTwoRedirectedTo(const std::string& redirectBase)
    {
        // StartServer sets MORVANE_SERVER to the plain base address, which is then replaced by the
        // https address of the same server.
        StartServer(testsupport::WebServer(served.path() + "/tls", redirectBase));
        ::setenv("MORVANE_SERVER", server->Url("", "https").c_str(), 1);
        Form2->Show();
    }
    bool certified = false;
};

TEST_F(HttpsServerTest, RedirectWithinHttpsIsFollowed)
{
    if (!certified)
        GTEST_SKIP() << "openssl is not installed";
    ShowStepTwoRedirectedTo("itself");
    EXPECT_EQ(Form2->Label1->text(), QStringLiteral("Informace o souborech byly načteny."));
    EXPECT_EQ(Form2->Label6->text(), QStringLiteral("Dostupná verze: 1.5"));
    EXPECT_TRUE(Form2->Button2->isEnabled());
}

TEST_F(HttpsServerTest, RedirectToPlainHttpIsAFailedDownload)
{
    if (!certified)
        GTEST_SKIP() << "openssl is not installed";
    // A second, plain http server of the same folder, with no certificate and no redirect, serves
    // as the redirect's target.
    testsupport::FileServer plain(served.path(), testsupport::WebServer("", ""));
    ASSERT_TRUE(plain.ready());
    ShowStepTwoRedirectedTo(plain.Base());
    ExpectFailedVersionDownload();
    EXPECT_EQ(FilesIn(), std::vector<std::string>{"Morvane.exe"});
    EXPECT_TRUE(messages.shown.empty());
}

// --- Step 3 ------------------------------------------------------------------------------

TEST_F(VersionStepTest, FileListWithTheFirstTicked)
{
    ShowStepTwo(kVersionFile);
    Form2->Button2->click();
    // With a newer version, the first file is ticked and the rest are not. Selecting a row shows
    // its description in Memo1.
    ASSERT_EQ(Form3->CheckListBox1->count(), 2);
    EXPECT_EQ(Form3->CheckListBox1->item(0)->text(), QStringLiteral("Morvane.exe"));
    EXPECT_EQ(Form3->CheckListBox1->item(1)->text(), QStringLiteral("Dalekohledy.dat"));
    EXPECT_EQ(Form3->CheckListBox1->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(Form3->CheckListBox1->item(1)->checkState(), Qt::Unchecked);

    Form3->CheckListBox1->setCurrentRow(1);
    EXPECT_EQ(Form3->Memo1->toPlainText(), QStringLiteral("Katalog dalekohledů"));
    Form3->CheckListBox1->setCurrentRow(0);
    EXPECT_EQ(Form3->Memo1->toPlainText(), QStringLiteral("Hlavní program kalkulačky"));
}

TEST_F(WizardTest, NewestVersionTicksNothing)
{
    // The list is set directly, without step 2, so the newest-version flag alone decides the
    // ticks.
    UpdateFileList = {{QStringLiteral("Morvane.exe"), {}, 1, {}}, {QStringLiteral("a.dat"), {}, 1, {}}};
    HasNewestVersion = true;
    Form3->Show();
    ASSERT_EQ(Form3->CheckListBox1->count(), 2);
    EXPECT_EQ(Form3->CheckListBox1->item(0)->checkState(), Qt::Unchecked);
}

TEST_F(WizardTest, ListEndsAtTheFirstEmptyFileName)
{
    UpdateFileList = {
        {QStringLiteral("a.dat"), {}, 1, {}}, {QString(), {}, 1, {}}, {QStringLiteral("b.dat"), {}, 1, {}}};
    Form3->Show();
    EXPECT_EQ(Form3->CheckListBox1->count(), 1);
}

TEST_F(WizardTest, TickedFilesBecomeThePlan)
{
    StartServer(); // serves none of the files: the run stops at the first
    UpdateFileList = {{QStringLiteral("Morvane.exe"), {}, 10, {}},
                      {QStringLiteral("Okulary.dat"), QStringLiteral("data\\"), 20, {}},
                      {QStringLiteral("Filmy.dat"), QStringLiteral("data\\"), 70, {}}};
    Form3->Show();
    // Only the second and third files are ticked, and the plan keeps their order and takes its
    // names from MakePlanEntry.
    Form3->CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
    Form3->CheckListBox1->item(1)->setCheckState(Qt::Checked);
    Form3->CheckListBox1->item(2)->setCheckState(Qt::Checked);
    Form3->Button2->click();
    ASSERT_EQ(PlanCount(), 2);
    EXPECT_EQ(DownloadPlan[0].RemoteName, QStringLiteral("Okulary.txt"));
    EXPECT_EQ(DownloadPlan[0].Folder, QStringLiteral("data\\"));
    EXPECT_EQ(DownloadPlan[0].Extension, QStringLiteral("dat"));
    EXPECT_EQ(DownloadPlan[1].RemoteName, QStringLiteral("Filmy.txt"));
    // Leaving step 3 empties its list and shows Form4, which starts downloading.
    EXPECT_EQ(Form3->CheckListBox1->count(), 0);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form4->isVisible());
    // The worker runs on after Form4 shows, so the test waits up to 10 s for it to stop before
    // TearDown destroys the windows.
    EXPECT_TRUE(QTest::qWaitFor([] { return !Form4->WorkerRunning(); }, 10000));
}

TEST_F(VersionStepTest, BackFromStepThreeReadsTheVersionFileAgain)
{
    ShowStepTwo(kVersionFile);
    Form2->Button2->click();
    ASSERT_EQ(Form3->CheckListBox1->count(), 2);

    // A new version file is served before going back, since returning to step 2 downloads it
    // again.
    ServeVersionFile("1.6\r\n3\r\n3\r\nupdate.exe#;5$Průvodce\r\n;");
    Form3->Button3->click();
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_EQ(Form3->CheckListBox1->count(), 0);
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->Label6->text(), QStringLiteral("Dostupná verze: 1.6"));
    // Replaced, not extended.
    ASSERT_EQ(UpdateFileList.size(), 1u);
    EXPECT_EQ(UpdateFileList[0].fileName, QStringLiteral("update.exe"));
    Form2->Button2->click();
    ASSERT_EQ(Form3->CheckListBox1->count(), 1);
    EXPECT_EQ(Form3->CheckListBox1->item(0)->text(), QStringLiteral("update.exe"));
}

TEST_F(VersionStepTest, EmptyFileList)
{
    // The end line right after the header yields no records, yet step 2 still leads on to an empty
    // step 3.
    ShowStepTwo("1.5\r\n0\r\n0\r\n;\r\n");
    EXPECT_TRUE(UpdateFileList.empty());
    EXPECT_TRUE(Form2->Button2->isEnabled());
    Form2->Button2->click();
    EXPECT_EQ(Form3->CheckListBox1->count(), 0);
}

TEST_F(WizardTest, StepThreeCancelIsTheDownloadWindowsQuestion)
{
    // A staging file left from a download, which a Yes answer removes.
    folder.WriteBytes("MorvaneNew.exe", "half");
    Form3->Show();
    messages.Answer({ModalResult::No});
    // Step 3's cancel asks the download window's question instead of the welcome one, and No
    // leaves the staging file in place.
    Form3->Button1->click();
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(folder.Exists("MorvaneNew.exe"));
    messages.Answer({ModalResult::Yes});
    Form3->Button1->click();
    EXPECT_EQ(messages.Texts(), (std::vector<QString>{QStringLiteral("Chcete přerušit aktualizaci?"),
                                                      QStringLiteral("Chcete přerušit aktualizaci?")}));
    EXPECT_EQ(programEnds, 1);
    // Yes ends the program and deletes the staging file.
    EXPECT_FALSE(folder.Exists("MorvaneNew.exe"));
}

} // namespace
