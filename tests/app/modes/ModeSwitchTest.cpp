// The start-mode check, the two switches and the mode-line rewrite, on fixture config.ini files.
#include "Fixture.h"

#include "app/ModeSwitch.h"
#include "kit/ToolWindows.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Messages.h"
#include "support/Cp1250.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <filesystem>

using namespace morvane;

namespace modestest {
namespace {

// The file as the settings window writes it, remembering the last mode.
std::string Standard(const char* mode)
{
    return testsupport::Cp1250(testsupport::StandardConfig(QString::fromUtf8(mode), QStringLiteral("1")));
}

// ---- Start-mode check ----

struct StartCase {
    const char* modeLine;
    bool staysBasic;
};

class StartMode : public WindowsTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartMode, FirstSevenCharactersDecide)
{
    WriteConfig(QStringLiteral("[CONFIG]\r\n%1\r\nPrepinac:0\r\n;").arg(QString::fromUtf8(GetParam().modeLine)));
    const std::string before = ConfigBytes();
    StartBasicMode();
    StartModeCheck();
    EXPECT_EQ(Form1->isVisible(), GetParam().staysBasic);
    EXPECT_EQ(Form4->isVisible(), !GetParam().staysBasic);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(basicCloses->count, 0);
    EXPECT_EQ(ConfigBytes(), before);
}

void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << '"' << c.modeLine << '"';
}

INSTANTIATE_TEST_SUITE_P(Lines, StartMode,
                         ::testing::Values(StartCase{"Rezim:1", true}, StartCase{"Rezim:10", true},
                                           StartCase{"Rezim:1 ", true}, StartCase{"Rezim:2", false},
                                           StartCase{"Rezim:3", false}, StartCase{"Rezim:", false},
                                           StartCase{"Rezim:x1", false}, StartCase{"Rezim:0", false}));

struct UnreadableCase {
    const char* name;
    const char* config; // nullptr: no config.ini at all
};

class UnreadableStart : public WindowsTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableStart, ShowsTheMessageAndEndsTheProgram)
{
    if (GetParam().config)
        folder.WriteBytes("config.ini", GetParam().config);
    else
        folder.Remove("config.ini");
    StartBasicMode();
    StartModeCheck();
    EXPECT_EQ(Messages(), std::vector<QString>{kConfigError});
    EXPECT_EQ(basicCloses->count, 1);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form4->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableStart,
                         ::testing::Values(UnreadableCase{"missing", nullptr},
                                           UnreadableCase{"noModeLine", "[CONFIG]\r\nPrepinac:0\r\n;"},
                                           UnreadableCase{"lowerCase", "[CONFIG]\r\nrezim:1\r\n;"},
                                           UnreadableCase{"leadingBlank", "[CONFIG]\r\n Rezim:1\r\n;"},
                                           UnreadableCase{"empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Message boxes that are modal as the real ones are: each runs an event loop of its own until
// it is answered a moment later, so timers fire meanwhile. Records every box with the boxes
// open around it and whether the program's message loop was running.
class ModalBoxes final : public platform::MessageService {
public:
    struct Box {
        std::string text;   // "error box" for the platform's error box
        int openAround;     // boxes open when this one opened
        bool inMessageLoop; // opened while an event loop ran (the program's or a box's)
    };

    explicit ModalBoxes(platform::MessageService* after) : after_(after) { platform::SetMessages(this); }
    ~ModalBoxes() override { platform::SetMessages(after_); }

    platform::ModalResult Show(const platform::MessageRequest& request) override
    {
        shown.push_back(
            {request.form == platform::MessageRequest::Form::Error ? "error box" : request.text.toStdString(), open_,
             QThread::currentThread()->loopLevel() > 0});
        ++open_;
        QEventLoop answer;
        QTimer::singleShot(30, &answer, &QEventLoop::quit);
        answer.exec();
        --open_;
        return platform::ModalResult::OK;
    }

    std::vector<Box> shown;

private:
    platform::MessageService* after_;
    int open_ = 0;
};

// The program's message loop; one that does not end by itself within a minute is ended here,
// with the code 7.
int RunMessageLoopAtMostAMinute()
{
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QApplication::exit(7); });
    stuck.start(60000);
    return platform::RunMessageLoop();
}

struct FailedStartCase {
    const char* name;
    const char* modeLine; // in place of "Rezim:1"; nullptr: no config.ini at all
};

class FailedStart : public WindowsTest, public ::testing::WithParamInterface<FailedStartCase> {
protected:
    // A fresh program before its windows are made, with the case's config.ini. An earlier one
    // can leave its end behind: an end asked for while no loop ran, which would end the next
    // message loop as it starts, or a quit handled outside the loop (its last window closed),
    // which ends every event loop, the boxes' too, until the program's loop runs again. The
    // loop runs here until both are spent.
    void FreshProgram()
    {
        DestroyWindows();
        ShowCount = 0;
        QTimer end;
        end.setSingleShot(true);
        QObject::connect(&end, &QTimer::timeout, [] { QApplication::exit(0); });
        end.start(0);
        platform::RunMessageLoop();
        if (end.isActive()) // the loop only took the end asked for earlier
            QApplication::exec();
        const FailedStartCase& c = GetParam();
        if (c.modeLine) {
            QString config = testsupport::StandardConfig();
            config.replace(QStringLiteral("Rezim:1\r\n"), QString::fromUtf8(c.modeLine));
            WriteConfig(config);
        } else {
            folder.Remove("config.ini");
        }
    }

    // The program's entry: the windows are created, the basic-mode window is shown, then the
    // message loop runs; the program must end by itself with both main windows gone.
    void RunProgramToItsEnd()
    {
        CreateWindows();
        Form1->Show();
        EXPECT_EQ(RunMessageLoopAtMostAMinute(), 0);
        EXPECT_FALSE(Form1->isVisible());
        EXPECT_FALSE(Form4->isVisible());
    }
};

// The program's own start: the windows are created, the basic-mode window is shown, then the
// message loop runs. The boxes of the start come one after the other; the start-mode check's
// comes once the show is over, and the program ends by itself.
TEST_P(FailedStart, ShowsEachMessageInTurnAndEnds)
{
    FreshProgram();
    const FailedStartCase& c = GetParam();
    ModalBoxes boxes(&messages);
    RunProgramToItsEnd();

    const std::string configError = kConfigError.toStdString();
    ASSERT_GE(boxes.shown.size(), 2u);
    if (c.modeLine) {
        // The show's check, then the start-mode check.
        ASSERT_EQ(boxes.shown.size(), 2u);
        for (const auto& box : boxes.shown) {
            EXPECT_EQ(box.text, configError);
            EXPECT_EQ(box.openAround, 0);
        }
        EXPECT_FALSE(boxes.shown[0].inMessageLoop);
        EXPECT_TRUE(boxes.shown[1].inMessageLoop);
        return;
    }
    // Without the file the update check reports first, then the show with the telescope
    // group's constants and its recomputed groups, all before the message loop runs, each box
    // on its own; the start-mode check's box comes after them, from the loop.
    EXPECT_EQ(boxes.shown.front().text, "error box");
    for (std::size_t i = 0; i < boxes.shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes.shown[i].openAround, 0);
        EXPECT_EQ(boxes.shown[i].inMessageLoop, i + 1 == boxes.shown.size());
    }
    EXPECT_EQ(boxes.shown.back().text, configError);
}

INSTANTIATE_TEST_SUITE_P(Files, FailedStart,
                         ::testing::Values(FailedStartCase{"missing", nullptr},
                                           FailedStartCase{"lowerCase", "rezim:1\r\n"},
                                           FailedStartCase{"leadingBlank", " Rezim:1\r\n"},
                                           FailedStartCase{"noModeLine", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The user at the screen: looks at the open message boxes every few milliseconds and answers
// the one in front with Return once it has been on screen for a moment. Records every box with
// the number of boxes on screen while it was there.
class BoxAnswerer final : public QObject {
public:
    struct Box {
        QString text;
        int onScreen; // the most boxes seen on screen at once while this one was open
    };

    BoxAnswerer()
    {
        connect(&look_, &QTimer::timeout, this, [this] { Look(); });
        look_.start(5);
    }

    std::vector<Box> boxes;

private:
    void Look()
    {
        std::vector<QMessageBox*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                open.push_back(box);
        for (QMessageBox* box : open) {
            auto seen = std::find(seen_.begin(), seen_.end(), box);
            if (seen == seen_.end()) {
                seen_.push_back(box);
                boxes.push_back({box->text(), 0});
                seen = seen_.end() - 1;
            }
            Box& record = boxes[static_cast<std::size_t>(seen - seen_.begin())];
            record.onScreen = std::max(record.onScreen, static_cast<int>(open.size()));
        }
        auto* front = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!front || front != waiting_) {
            waiting_ = front; // answered at the next look
            return;
        }
        waiting_ = nullptr;
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && front->isAncestorOf(focus) ? focus : front, Qt::Key_Return);
    }

    QTimer look_;
    std::vector<QPointer<QMessageBox>> seen_;
    QPointer<QMessageBox> waiting_;
};

// The same starts with the platform's own boxes, answered with Return: the telescope group gets
// the focus as the window comes up, and without config.ini its constants cannot be read either;
// those messages come with the show's, one box on screen at a time, the start-mode check's last.
TEST_P(FailedStart, ShowsOneBoxAtATimeOnScreen)
{
    FreshProgram();
    const FailedStartCase& c = GetParam();
    platform::SetMessages(nullptr); // the platform's boxes
    BoxAnswerer user;
    RunProgramToItsEnd();

    ASSERT_GE(user.boxes.size(), 2u);
    for (std::size_t i = 0; i < user.boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(user.boxes[i].onScreen, 1);
    }
    EXPECT_EQ(user.boxes.back().text, kConfigError);
    if (c.modeLine) {
        EXPECT_EQ(user.boxes.size(), 2u);
    }
}

TEST(EndingTheProgram, AskedForBeforeTheLoopRunsEndsItAsItStarts)
{
    platform::TerminateApplication();
    EXPECT_EQ(RunMessageLoopAtMostAMinute(), 0);
}

TEST(EndingTheProgram, AskedForInsideANestedLoopEndsItAndTheMainLoop)
{
    int nestedCode = -1;
    QTimer::singleShot(0, [&] {
        QEventLoop nested; // an open message box
        QTimer::singleShot(0, [] { platform::TerminateApplication(); });
        nestedCode = nested.exec();
    });
    EXPECT_EQ(RunMessageLoopAtMostAMinute(), 0);
    EXPECT_EQ(nestedCode, 0);
}

TEST_F(WindowsTest, StartCheckRunsOnceAfterTheFirstShow)
{
    WriteConfig(testsupport::StandardConfig(QStringLiteral("2")));
    StartBasicMode(true);
    EXPECT_TRUE(Form1->isVisible()); // on screen until the check has run
    QTRY_VERIFY(Form4->isVisible());
    EXPECT_FALSE(Form1->isVisible());

    Form4->Zkladnvpoty1->trigger();
    EXPECT_TRUE(Form1->isVisible());
    // A check armed by this show would have run by the time a timer of its interval, armed
    // after it, fires.
    bool due = false;
    QTimer::singleShot(Form1->Timer1->interval(), [&] { due = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return due; }));
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form4->isVisible());
}

// ---- Switches ----

TEST_F(WindowsTest, SwitchesShowExactlyOneMainWindow)
{
    StartBasicMode();
    QTest::mouseClick(Form1->BitBtn10, Qt::LeftButton); // "Přepnout do rozšířeného režimu"
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(Form4->isVisible());
    QTest::mouseClick(Form4->BitBtn16, Qt::LeftButton);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(WindowsTest, SwitchToTheShownModeRunsNoShowButStillRewrites)
{
    WriteConfig(testsupport::StandardConfig(QStringLiteral("1"), QStringLiteral("1")));
    StartBasicMode();
    SwitchToExtendedMode();
    int launcherShows = 0;
    const auto show = Form4->onShow;
    Form4->onShow = [&] {
        ++launcherShows;
        show();
    };
    WriteConfig(testsupport::StandardConfig(QStringLiteral("9"), QStringLiteral("1")));
    SwitchToExtendedMode();
    EXPECT_EQ(launcherShows, 0);
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_EQ(ConfigBytes(), Standard("2"));
}

TEST_F(WindowsTest, WithoutRememberingTheSwitchesNeverWrite)
{
    WriteConfig(testsupport::StandardConfig(QStringLiteral("1"), QStringLiteral("0")));
    const std::string before = ConfigBytes();
    StartBasicMode();
    QTest::mouseClick(Form1->BitBtn10, Qt::LeftButton);
    QTest::mouseClick(Form4->BitBtn16, Qt::LeftButton);
    QTest::mouseClick(Form1->BitBtn10, Qt::LeftButton);
    EXPECT_EQ(ConfigBytes(), before);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(WindowsTest, RememberingMeansEverySwitchWrites)
{
    WriteConfig(testsupport::StandardConfig(QStringLiteral("3"), QStringLiteral("1")));
    StartBasicMode();
    StartModeCheck(); // the switch at start writes too
    EXPECT_EQ(ConfigBytes(), Standard("2"));
    QTest::mouseClick(Form4->BitBtn16, Qt::LeftButton);
    EXPECT_EQ(ConfigBytes(), Standard("1"));
    QTest::mouseClick(Form1->BitBtn10, Qt::LeftButton);
    EXPECT_EQ(ConfigBytes(), Standard("2"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(WindowsTest, SwitchOnlyWithTheWholeLinePrepinac1)
{
    for (const char* line : {"Prepinac:1 ", "Prepinac:10", "Prepinac:2", "Prepinac:"}) {
        folder.WriteBytes("config.ini", std::string("[CONFIG]\r\nRezim:1\r\n") + line + "\r\n;");
        const std::string before = ConfigBytes();
        SwitchToExtendedMode();
        EXPECT_EQ(ConfigBytes(), before) << line;
    }
    EXPECT_TRUE(Messages().empty());
}

// A switch whose rewrite fails: the switch is done, the file stays as it was.
struct FailedRewriteCase {
    const char* name;
    std::string config;
    bool readOnly;     // the file cannot be replaced
    bool message;      // the message of an unreadable "Prepinac:" line
    int errorBoxes;    // the platform's error boxes
    bool switchesBack; // the switch back fails the same way
};

class FailedRewrite : public WindowsTest, public ::testing::WithParamInterface<FailedRewriteCase> {};

TEST_P(FailedRewrite, SwitchesAndLeavesTheFileWhole)
{
    const FailedRewriteCase& c = GetParam();
    folder.WriteBytes("config.ini", c.config);
    const std::string before = ConfigBytes();
    if (c.readOnly)
        std::filesystem::permissions(std::filesystem::path(folder.path()) / "config.ini",
                                     std::filesystem::perms::owner_read);
    StartBasicMode();
    QTest::mouseClick(Form1->BitBtn10, Qt::LeftButton);
    EXPECT_TRUE(Form4->isVisible());
    if (c.message) {
        EXPECT_EQ(Messages(), std::vector<QString>{kConfigError});
    }
    EXPECT_EQ(ErrorBoxes(), c.errorBoxes);
    EXPECT_EQ(ConfigBytes(), before);
    if (c.switchesBack) {
        messages.Clear();
        Form4->BitBtn16->click(); // the handler ends with the error box, the switch already done
        EXPECT_TRUE(Form1->isVisible());
        EXPECT_EQ(ErrorBoxes(), 1);
        EXPECT_EQ(ConfigBytes(), before);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, FailedRewrite, ::testing::Values(
    FailedRewriteCase{"unreadableSwitchLine", "[CONFIG]\r\nRezim:1\r\nprepinac:1\r\n;", false, true, 0, false},
    FailedRewriteCase{"noModeLine", "[CONFIG]\r\nPrepinac:1\r\nrezim:1\r\n;", false, false, 1, true},
    FailedRewriteCase{"readOnlyFile", Standard("1"), true, false, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- The rewrite, byte for byte ----

struct RewriteCase {
    const char* name;
    std::string before;
    const char* modeLine;
    std::string after;
};

class Rewrite : public WindowsTest, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(Rewrite, GivesTheExactBytes)
{
    folder.WriteBytes("config.ini", GetParam().before);
    const QString modeLine = QString::fromUtf8(GetParam().modeLine);
    platform::GuardedPassingNothing([&] { RewriteModeLine(modeLine); });
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(ConfigBytes(), GetParam().after);
}

// A file longer than twenty lines with lines longer than a hundred characters.
std::string LongFile(const char* mode, int modeLineAt)
{
    std::string text;
    for (int i = 1; i <= 30; ++i) {
        if (i == modeLineAt)
            text += std::string("Rezim:") + mode;
        else if (i == 3)
            text += "Prepinac:1";
        else if (i == 4)
            text += "Kalkulacka:/opt/" + std::string(150, 'k') + "/kalkulacka";
        else
            text += "radek " + std::to_string(i) + " " + std::string(static_cast<size_t>(90 + i), 'x');
        text += "\r\n";
    }
    return text + ";";
}

INSTANTIATE_TEST_SUITE_P(
    Files, Rewrite,
    ::testing::Values(RewriteCase{"standardFile", Standard("1"), "Rezim:2", Standard("2")},
                      RewriteCase{"standardFileBack", Standard("2"), "Rezim:1", Standard("1")},
                      RewriteCase{"sameValueWrittenAgain", Standard("2"), "Rezim:2", Standard("2")},
                      RewriteCase{"modeLineFirst", "Rezim:1\r\nPrepinac:1\r\nKalkulacka:x\r\n;", "Rezim:2",
                                  "Rezim:2\r\nPrepinac:1\r\nKalkulacka:x\r\n;"},
                      RewriteCase{"modeLineLast", "[CONFIG]\r\nPrepinac:1\r\nRezim:1", "Rezim:2",
                                  "[CONFIG]\r\nPrepinac:1\r\nRezim:2\r\n\r\n"},
                      RewriteCase{"modeLineLastWithLineEnd", "[CONFIG]\r\nPrepinac:1\r\nRezim:1\r\n", "Rezim:2",
                                  "[CONFIG]\r\nPrepinac:1\r\nRezim:2\r\n\r\n"},
                      RewriteCase{"linesAfterEndMarkerDropped",
                                  "[CONFIG]\r\nRezim:1\r\nPrepinac:1\r\n;\r\nk1=9\r\nzbytek", "Rezim:2",
                                  "[CONFIG]\r\nRezim:2\r\nPrepinac:1\r\n;"},
                      RewriteCase{"endMarkerLosesItsLineEnd", "[CONFIG]\r\nRezim:1\r\nPrepinac:1\r\n;\r\n", "Rezim:2",
                                  "[CONFIG]\r\nRezim:2\r\nPrepinac:1\r\n;"},
                      RewriteCase{"endMarkerWithBlankIsNoEnd", "Rezim:1\r\nPrepinac:1\r\n; \r\nk3=1", "Rezim:2",
                                  "Rezim:2\r\nPrepinac:1\r\n; \r\nk3=1\r\n"},
                      RewriteCase{"noEndMarker", "[CONFIG]\r\nRezim:1\r\nPrepinac:1", "Rezim:2",
                                  "[CONFIG]\r\nRezim:2\r\nPrepinac:1\r\n"},
                      RewriteCase{"bareLineFeeds", "[CONFIG]\nRezim:1\nPrepinac:1\n;", "Rezim:2",
                                  "[CONFIG]\r\nRezim:2\r\nPrepinac:1\r\n;"},
                      RewriteCase{"onlyTheFirstModeLine", "Rezim:1\r\nRezim:1\r\nPrepinac:1\r\n;", "Rezim:2",
                                  "Rezim:2\r\nRezim:1\r\nPrepinac:1\r\n;"},
                      RewriteCase{"anyOldValue", "[CONFIG]\r\nRezim:10 stare\r\nPrepinac:1\r\n;", "Rezim:2",
                                  "[CONFIG]\r\nRezim:2\r\nPrepinac:1\r\n;"},
                      RewriteCase{"codePageBytesKept",
                                  "[CONFIG]\r\nRezim:1\r\nPrepinac:1\r\nKalkulacka:C:\\Kalkula\xe8ka\x81.exe\r\n;",
                                  "Rezim:2",
                                  "[CONFIG]\r\nRezim:2\r\nPrepinac:1\r\nKalkulacka:C:\\Kalkula\xe8ka\x81.exe\r\n;"},
                      RewriteCase{"longerThanTheBuffer", LongFile("1", 2), "Rezim:2", LongFile("2", 2)},
                      RewriteCase{"modeLineBeyondTwentyLines", LongFile("1", 25), "Rezim:2", LongFile("2", 25)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace modestest
