// What the start builds and what it leaves for the first use: every standard picture is
// decoded once and shared by all windows; the hidden windows whose creation reads nothing, the
// file dialogs and the about box's picture are made when they are first needed.
#include "Fixture.h"
#include "app/NightSky.h"
#include "support/Widgets.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace morvane;

namespace modestest {
namespace {

TEST_F(WindowsTest, WindowsShareOneIconPerStandardPicture)
{
    // The information picture of "O aplikaci ..." in both main windows, as buttons and menu items.
    const qint64 information = Form1->BitBtn12->icon().cacheKey();
    EXPECT_FALSE(Form1->BitBtn12->icon().isNull());
    EXPECT_EQ(Form4->BitBtn19->icon().cacheKey(), information);
    EXPECT_EQ(Form1->Oaplikaci1->icon().cacheKey(), information);
    EXPECT_EQ(Form4->Oaplikaci1->icon().cacheKey(), information);

    // The close buttons of the dialogs that have no picture of their own.
    const qint64 cancel = Form5->CancelButton()->icon().cacheKey();
    for (platform::Form* dialog :
         std::initializer_list<platform::Form*>{Form6, Form7, Form8, Form9, Form10, Form11, Form13, Form14})
        EXPECT_EQ(dialog->CancelButton()->icon().cacheKey(), cancel) << dialog->windowTitle().toStdString();
}

TEST_F(WindowsTest, FileDialogsAreMadeAtTheirFirstUse)
{
    EXPECT_TRUE(Form15->findChildren<QFileDialog*>().isEmpty());
    EXPECT_TRUE(Form12->findChildren<QFileDialog*>().isEmpty());
    EXPECT_FALSE(Form15->OpenDialog1.Made());
    EXPECT_FALSE(Form12->SaveDialog1.Made());

    // Made as the windows set them up.
    EXPECT_EQ(Form15->OpenDialog1->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(Form15->OpenDialog1->parent(), Form15);
    EXPECT_EQ(Form12->SaveDialog1->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(Form12->SaveDialog1->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(Form12->findChildren<QFileDialog*>().size(), 1);
}

TEST_F(WindowsTest, AboutBoxPictureIsMadeWhenTheBoxIsFirstShown)
{
    EXPECT_TRUE(Form2->Image1->pixmap().isNull());
    StartBasicMode();
    QTest::mouseClick(Form1->BitBtn12, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
    const QImage shown = Form2->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, NightSkyPicture(350, 220));

    // Shown again, it keeps the same picture.
    const qint64 picture = Form2->Image1->pixmap().cacheKey();
    QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(Form1->BitBtn12, Qt::LeftButton);
    EXPECT_EQ(Form2->Image1->pixmap().cacheKey(), picture);
}

// The about box, the launcher, the ten dialogs, the settings window and the viewer.
std::vector<LazyForm*> WindowsBuiltWhenNeeded()
{
    return {&Form2,  &Form4,  &Form5,  &Form6,  &Form7,  &Form8, &Form9,
            &Form10, &Form11, &Form12, &Form13, &Form14, &Form15, &Form16};
}

TEST_F(WindowsTest, HiddenWindowsAreBuiltAtTheirFirstOpening)
{
    StartBasicMode();
    for (LazyForm* window : WindowsBuiltWhenNeeded())
        EXPECT_EQ(window->IfBuilt(), nullptr);

    QTest::mouseClick(Form1->BitBtn10, Qt::LeftButton);
    ASSERT_NE(Form4.IfBuilt(), nullptr);
    EXPECT_TRUE(Form4.IfBuilt()->isVisible());
    EXPECT_EQ(Form11.IfBuilt(), nullptr);

    QTest::mouseClick(Form4->BitBtn9, Qt::LeftButton);
    ASSERT_NE(Form11.IfBuilt(), nullptr);
    EXPECT_TRUE(Form11->isVisible());
    EXPECT_EQ(Form11->windowTitle(), QStringLiteral("Parametry pointace"));
    EXPECT_FALSE(Form4->isEnabled());
    EXPECT_FALSE(Form1->isEnabled());
    // The others are still left for later.
    for (LazyForm* window : WindowsBuiltWhenNeeded())
        if (window != &Form4 && window != &Form11)
            EXPECT_EQ(window->IfBuilt(), nullptr);
}

// The launcher's buttons bear pictures that the style loads by their file names (the computer,
// the desktop, the hard disk): drawn, they load no image-format plugin, and so neither Qt SVG nor
// a JPEG library comes into the program.
TEST_F(WindowsTest, TheLauncherIsDrawnWithoutImageFormatPlugins)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StartBasicMode();
            QTest::mouseClick(Form1->BitBtn10, Qt::LeftButton);
            const bool drawn = Form4->isVisible() && !Form4->grab().isNull();
            QFile maps(QStringLiteral("/proc/self/maps"));
            const QByteArray mapped = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
            const bool loaded = mapped.isEmpty() || mapped.contains("/imageformats/") ||
                                mapped.contains("libQt6Svg") || mapped.contains("libjpeg");
            std::fprintf(stderr, "launcher drawn: %d, a plugin or picture library mapped: %d\n", drawn, loaded);
            std::_Exit(drawn && !loaded ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(WindowsTest, ALauncherBuiltWhileAToolWindowIsOpenComesDisabled)
{
    StartBasicMode();
    Form1->Vpoty1->trigger();
    ASSERT_TRUE(Form15->isVisible());
    ASSERT_EQ(Form4.IfBuilt(), nullptr);
    EXPECT_FALSE(Form4->isEnabled());
    QTest::mouseClick(Form15->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(Form15->isVisible());
    EXPECT_TRUE(Form4->isEnabled());
    EXPECT_TRUE(Form1->isEnabled());
}

TEST_F(WindowsTest, ClosingTheViewerEnablesOnlyTheOpenersThatExist)
{
    StartBasicMode();
    QTest::mouseClick(Form1->SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(Form16->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    QTest::mouseClick(Form16->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(Form1->isEnabled());
    for (LazyForm* dialog :
         {static_cast<LazyForm*>(&Form6), static_cast<LazyForm*>(&Form7), static_cast<LazyForm*>(&Form10)})
        EXPECT_EQ(dialog->IfBuilt(), nullptr);
}

} // namespace
} // namespace modestest
