// What the start builds and what it leaves for the first use: every standard picture is
// decoded once and shared by all windows.
#include "Fixture.h"

#include <QAction>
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
    for (platform::Form* dialog : std::initializer_list<platform::Form*>{Form6, Form7, Form8, Form9, Form10, Form11,
                                                                          Form13, Form14})
        EXPECT_EQ(dialog->CancelButton()->icon().cacheKey(), cancel) << dialog->windowTitle().toStdString();
}

} // namespace
} // namespace modestest
