// What the start builds and what it leaves for the first use: every standard picture is
// decoded once and shared by all windows; the file dialogs and the about box's picture are
// made when they are first needed.
#include "Fixture.h"
#include "support/Widgets.h"

#include <QAction>
#include <QFileDialog>
#include <QMenuBar>
#include <QTest>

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

TEST_F(WindowsTest, AboutBoxPictureIsDrawnWhenTheBoxIsFirstShown)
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

} // namespace
} // namespace modestest
