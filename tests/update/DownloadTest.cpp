// The download worker: files fetched under their server names, staged and swapped into place,
// the log, the status line and the gauge, a failing download, and a cancel in the middle.
#include "WizardFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include <sys/stat.h>

namespace {
using namespace wizard;
using platform::ModalResult;
using updatetest::WizardTest;

class DownloadTest : public WizardTest {
protected:
    void Plan(std::initializer_list<UpdateFileEntry> records)
    {
        for (const UpdateFileEntry& record : records)
            DownloadPlan.push_back(MakePlanEntry(record));
    }
    // Shows the download window and waits until the worker is done.
    void Run()
    {
        Form4->Show();
        ASSERT_TRUE(QTest::qWaitFor([] { return Form4->Button1->text() == QStringLiteral("Dokončit"); }, 20000));
        ASSERT_TRUE(QTest::qWaitFor([] { return !Form4->WorkerRunning(); }, 5000));
    }
    // The usual update: Morvane.exe and data\Dalekohledy.dat, old in the program folder and new
    // on the server, planned in that order.
    void PlanProgramAndCatalogue()
    {
        StartServer();
        Serve("Morvane.txt", "new program");
        Serve("Dalekohledy.txt", "#name=new$");
        folder.WriteBytes("Morvane.exe", "old program");
        folder.WriteBytes("data/Dalekohledy.dat", "#name=old$");
        Plan({{QStringLiteral("Morvane.exe"), {}, 10, {}},
              {QStringLiteral("Dalekohledy.dat"), QStringLiteral("data\\"), 30, {}}});
    }
    QStringList Log() const { return Form4->Memo1->toPlainText().split(QLatin1Char('\n')); }
    QString StartLine() const
    {
        return QStringLiteral("Zahájeno stahování ze serveru ") + QString::fromStdString(server->Base()) +
               QStringLiteral("/www/morvane/download ...");
    }
    bool PartFileLeft() const
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            if (entry.path().extension() == ".part")
                return true;
        return false;
    }
};

TEST_F(DownloadTest, ProgramIsFetchedStagedAndSwappedIntoPlace)
{
    PlanProgramAndCatalogue();
    ::chmod((folder.path() + "/Morvane.exe").c_str(), 0755);
    Run();

    EXPECT_EQ(folder.ReadBytes("Morvane.exe"), "new program");
    EXPECT_EQ(folder.ReadBytes("data/Dalekohledy.dat"), "#name=new$");
    EXPECT_EQ(FilesIn(), (std::vector<std::string>{"Morvane.exe", "data"}));
    EXPECT_EQ(FilesIn("data"), std::vector<std::string>{"Dalekohledy.dat"});
    // The program stays executable.
    struct stat st {};
    ASSERT_EQ(::stat((folder.path() + "/Morvane.exe").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);

    EXPECT_EQ(Log(), (QStringList{StartLine(), QString(), QStringLiteral("Aktualizace souboru Morvane.exe ... OK"),
                                  QStringLiteral("Aktualizace souboru Dalekohledy.dat ... OK"), QString(),
                                  QStringLiteral("Aktualizace proběhla v pořádku.")}));
    EXPECT_EQ(Form4->Label3->text(), QStringLiteral("Aktualizace proběhla v pořádku."));
    EXPECT_EQ(Form4->Label3->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(Form4->Gauge1->value(), 100);
    EXPECT_EQ(Form4->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(messages.shown.empty());

    // "Dokončit" ends the program without a question.
    Form4->Button1->click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(messages.shown.empty());
}

// A wizard killed during a download leaves the part file of a staging name; the next run's
// download of that staging name removes it, and leaves what is no part file of its own.
TEST_F(DownloadTest, PartFilesOfAKilledRunGoWithTheNextDownloadOfTheirStagingName)
{
    PlanProgramAndCatalogue();
    for (const char* left : {"MorvaneNew.exe.0123456789ab.part", "MorvaneNew.exe.fedcba987654.part",
                             "data/DalekohledyNew.dat.00000000beef.part"})
        folder.WriteBytes(left, "half a download");
    folder.WriteBytes("data/FilmyNew.dat.0123456789ab.part", "another file's");
    folder.WriteBytes("MorvaneNew.exe.notes.part", "no part file");
    Run();

    EXPECT_EQ(folder.ReadBytes("Morvane.exe"), "new program");
    EXPECT_EQ(folder.ReadBytes("data/Dalekohledy.dat"), "#name=new$");
    EXPECT_EQ(FilesIn(), (std::vector<std::string>{"Morvane.exe", "MorvaneNew.exe.notes.part", "data"}));
    EXPECT_EQ(FilesIn("data"), (std::vector<std::string>{"Dalekohledy.dat", "FilmyNew.dat.0123456789ab.part"}));
}

TEST_F(DownloadTest, NewFileIsCreated)
{
    StartServer();
    Serve("novinky.txt", "<p>1.5</p>");
    folder.WriteBytes("html/index.html", "");
    Plan({{QStringLiteral("novinky.htm"), QStringLiteral("html\\"), 1, {}}});
    Run();
    EXPECT_EQ(folder.ReadBytes("html/novinky.htm"), "<p>1.5</p>");
}

TEST_F(DownloadTest, FailingSecondOfThreeStopsTheRun)
{
    StartServer();
    Serve("a.txt", "new a");
    Serve("c.txt", "new c");
    folder.WriteBytes("a.dat", "old a");
    folder.WriteBytes("b.dat", "old b");
    folder.WriteBytes("c.dat", "old c");
    Plan({{QStringLiteral("a.dat"), {}, 1, {}},
          {QStringLiteral("b.dat"), {}, 1, {}},
          {QStringLiteral("c.dat"), {}, 1, {}}});
    Run();

    EXPECT_EQ(folder.ReadBytes("a.dat"), "new a");
    EXPECT_EQ(folder.ReadBytes("b.dat"), "old b");
    EXPECT_EQ(folder.ReadBytes("c.dat"), "old c"); // not tried
    EXPECT_EQ(FilesIn(), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
    EXPECT_EQ(Log(), (QStringList{StartLine(), QString(), QStringLiteral("Aktualizace souboru a.dat ... OK"),
                                  QStringLiteral("Chyba při stahování souboru b.dat"), QString(),
                                  QStringLiteral("Při stahování souborů došlo k chybě!")}));
    EXPECT_EQ(Form4->Label3->text(), QStringLiteral("Při stahování souborů došlo k chybě!"));
    EXPECT_EQ(Form4->Gauge1->value(), 33);
    EXPECT_EQ(Form4->Button1->text(), QStringLiteral("Dokončit"));
}

TEST_F(DownloadTest, NothingTickedFinishesAtOnce)
{
    StartServer();
    Run();
    EXPECT_EQ(Log(),
              (QStringList{StartLine(), QString(), QString(), QStringLiteral("Aktualizace proběhla v pořádku.")}));
    EXPECT_EQ(Form4->Gauge1->value(), 0);
}

TEST_F(DownloadTest, FileNameIsEncodedInTheAddress)
{
    StartServer();
    Serve("Moje data.txt", "spaced");
    Plan({{QStringLiteral("Moje data.dat"), {}, 1, {}}});
    Run();
    EXPECT_EQ(folder.ReadBytes("Moje data.dat"), "spaced");
}

TEST_F(DownloadTest, FileThatCannotTakeItsPlaceIsReported)
{
    StartServer();
    Serve("a.txt", "new a");
    Serve("b.txt", "new b");
    std::filesystem::create_directories(folder.path() + "/a.dat/inside"); // a folder where the file should go
    Plan({{QStringLiteral("a.dat"), {}, 1, {}}, {QStringLiteral("b.dat"), {}, 1, {}}});
    Run();
    EXPECT_EQ(Log(), (QStringList{StartLine(), QString(), QStringLiteral("Chyba při nahrazování souboru a.dat"),
                                  QString(), QStringLiteral("Při stahování souborů došlo k chybě!")}));
    EXPECT_FALSE(folder.Exists("aNew.dat"));
    EXPECT_FALSE(folder.Exists("b.dat"));
}

// A server that sends the first bytes of every file and then keeps the connection waiting.
const QString kStallingServer = testsupport::MisbehavingServer(QStringLiteral("stall"));

TEST_F(DownloadTest, CancelDuringADownload)
{
    StartServer(kStallingServer);
    folder.WriteBytes("Morvane.exe", "old program");
    folder.WriteBytes("MorvaneNew.exe", "left from before");
    Plan({{QStringLiteral("Morvane.exe"), {}, 1, {}}, {QStringLiteral("a.dat"), {}, 1, {}}});
    Form4->Show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return PartFileLeft(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([] { return Form4->cursor().shape() == Qt::WaitCursor; }, 1000));
    // The worker writes the part file as soon as it has queued the start line for the window.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Form4->Memo1->toPlainText().startsWith(StartLine()); }, 5000));

    // No: the download goes on.
    messages.Answer({ModalResult::No});
    Form4->Button1->click();
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(Form4->WorkerRunning());

    messages.Answer({ModalResult::Yes});
    Form4->Button1->click();
    EXPECT_EQ(messages.Texts(), (std::vector<QString>{QStringLiteral("Chcete přerušit aktualizaci?"),
                                                      QStringLiteral("Chcete přerušit aktualizaci?")}));
    EXPECT_EQ(programEnds, 1);
    // At once: no staging file and no part file is left, the old program is untouched.
    EXPECT_FALSE(PartFileLeft());
    EXPECT_EQ(FilesIn(), std::vector<std::string>{"Morvane.exe"});
    EXPECT_EQ(folder.ReadBytes("Morvane.exe"), "old program");

    // The worker's transfer ends soon after, and it reports nothing more.
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form4->WorkerRunning(); }, 5000));
    QCoreApplication::sendPostedEvents(); // what it queued for the window before its end
    EXPECT_EQ(Form4->Button1->text(), QStringLiteral("Storno"));
    EXPECT_FALSE(Form4->Memo1->toPlainText().contains(QStringLiteral("Chyba")));
    EXPECT_EQ(FilesIn(), std::vector<std::string>{"Morvane.exe"});
}

TEST_F(DownloadTest, ClosingTheWindowDuringADownloadStopsIt)
{
    StartServer(kStallingServer);
    Plan({{QStringLiteral("a.dat"), {}, 1, {}}});
    Form4->Show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return PartFileLeft(); }, 10000));
    Form4->Close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(PartFileLeft());
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form4->WorkerRunning(); }, 5000));
    EXPECT_TRUE(FilesIn().empty());
}

TEST_F(DownloadTest, StalledDownloadFailsAfterTheBoundWhileStornoStaysAtHand)
{
    BoundDownloadsTo(1500);
    StartServer(kStallingServer);
    folder.WriteBytes("Morvane.exe", "old program");
    Plan({{QStringLiteral("Morvane.exe"), {}, 1, {}}, {QStringLiteral("a.dat"), {}, 1, {}}});
    Form4->Show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return PartFileLeft(); }, 10000));
    messages.Answer({ModalResult::No});
    QTest::mouseClick(Form4->Button1, Qt::LeftButton);
    EXPECT_EQ(messages.Texts(), std::vector<QString>{QStringLiteral("Chcete přerušit aktualizaci?")});
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(Form4->WorkerRunning());

    // The server keeps the connection for a minute; the stall bound ends the download long before.
    ASSERT_TRUE(QTest::qWaitFor([] { return Form4->Button1->text() == QStringLiteral("Dokončit"); }, 8000));
    EXPECT_EQ(Log(), (QStringList{StartLine(), QString(), QStringLiteral("Chyba při stahování souboru Morvane.exe"),
                                  QString(), QStringLiteral("Při stahování souborů došlo k chybě!")}));
    EXPECT_EQ(Form4->Label3->text(), QStringLiteral("Při stahování souborů došlo k chybě!"));
    EXPECT_EQ(folder.ReadBytes("Morvane.exe"), "old program");
    EXPECT_FALSE(PartFileLeft());
    EXPECT_EQ(FilesIn(), std::vector<std::string>{"Morvane.exe"}); // a.dat was not tried
}

TEST_F(DownloadTest, FileLargerThanAnyProgramIsAFailedDownload)
{
    StartServer(testsupport::MisbehavingServer(QStringLiteral("huge"))); // announces 300 MiB
    folder.WriteBytes("data/Okulary.dat", "#name=old$");
    Plan({{QStringLiteral("Okulary.dat"), QStringLiteral("data\\"), 1, {}}});
    Form4->Show();
    // Refused at the announcement, not after the default stall bound of 15 s.
    ASSERT_TRUE(QTest::qWaitFor([] { return Form4->Button1->text() == QStringLiteral("Dokončit"); }, 5000));
    EXPECT_EQ(Log(), (QStringList{StartLine(), QString(), QStringLiteral("Chyba při stahování souboru Okulary.dat"),
                                  QString(), QStringLiteral("Při stahování souborů došlo k chybě!")}));
    EXPECT_EQ(folder.ReadBytes("data/Okulary.dat"), "#name=old$");
    EXPECT_FALSE(PartFileLeft());
}

// Where the program folder has no Morvane.exe, the wizard recommends the update; the program it
// brings must start, and a new data file is a plain file.
TEST_F(DownloadTest, NewProgramAndDataFilesGetTheModesOfTheirKinds)
{
    const mode_t previousMask = ::umask(022);
    StartServer();
    ServeVersionFile("1.5\r\n0,1\r\n1\r\nMorvane.exe#;100$Program\r\nNovy.dat#data\\;10$Katalog\r\n;\r\n");
    Serve("Morvane.txt", "1.5 program");
    Serve("Novy.txt", "#name=new$");
    folder.WriteBytes("data/Okulary.dat", "#name=old$");
    folder.WriteBytes("MorvaneNew.exe", "left from before"); // a staging file of an earlier run, 0644

    Form0->Show();
    QTest::mouseClick(Form0->Button2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->Button2->isEnabled(); }, 5000));
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->Label2->text(),
              QStringLiteral("Vyhodnocení: aktualizace je doporučena (nezjištěna aktuální verze)."));
    QTest::mouseClick(Form2->Button2, Qt::LeftButton);
    ASSERT_EQ(Form3->CheckListBox1->count(), 2);
    // Tick the data file too: choose it, then the space bar.
    QListWidget* list = Form3->CheckListBox1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QTest::keyClick(list, Qt::Key_Space);
    ASSERT_EQ(list->item(1)->checkState(), Qt::Checked);
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    Run();
    ::umask(previousMask);

    EXPECT_EQ(Log().mid(2, 2), (QStringList{QStringLiteral("Aktualizace souboru Morvane.exe ... OK"),
                                            QStringLiteral("Aktualizace souboru Novy.dat ... OK")}));
    EXPECT_EQ(folder.ReadBytes("Morvane.exe"), "1.5 program");
    EXPECT_EQ(FilesIn(), (std::vector<std::string>{"Morvane.exe", "data"}));
    struct stat st {};
    ASSERT_EQ(::stat((folder.path() + "/Morvane.exe").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    ASSERT_EQ(::stat((folder.path() + "/data/Novy.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(DownloadTest, WholeWizardFromWelcomeToFinish)
{
    StartServer();
    InstallVersionedProgram();
    ServeVersionFile("1.5\r\n0,1\r\n1\r\nMorvane.exe#;100$Program\r\nDalekohledy.dat#data\\;10$Katalog\r\n;\r\n");
    Serve("Morvane.txt", "1.5 program");
    Serve("Dalekohledy.txt", "#name=new$");
    folder.WriteBytes("data/Dalekohledy.dat", "#name=old$");

    Form0->Show();
    Form0->Button2->click();
    for (int i = 0; i < 4; ++i)
        Form1->Timer1Timer();
    Form1->Button2->click();
    ASSERT_TRUE(Form2->Button2->isEnabled());
    Form2->Button2->click();
    ASSERT_EQ(Form3->CheckListBox1->count(), 2);
    Form3->Button2->click(); // only the ticked first file
    Run();
    EXPECT_EQ(folder.ReadBytes("Morvane.exe"), "1.5 program");
    EXPECT_EQ(folder.ReadBytes("data/Dalekohledy.dat"), "#name=old$");
    EXPECT_FALSE(folder.Exists("version.txt"));
    EXPECT_EQ(Form4->Gauge1->value(), 100);
}

} // namespace
