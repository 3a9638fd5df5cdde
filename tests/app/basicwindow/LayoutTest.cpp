// The seven groups after a few picks with the shipped catalogues: every caption and result
// fits its place. With MORVANE_GROUPS_SCREENSHOT set, the window is also saved as a picture.
#include "GroupsFixture.h"

#include <QGroupBox>
#include <QPixmap>
#include <QTabBar>

#include <cstdlib>

namespace basicgroups {
namespace {

class LayoutTest : public GroupsTest {
protected:
    void SetUp() override
    {
        folder.CopyShipped();
        GroupsTest::SetUp();
        w->Show();
        w->Timer1->stop();
        // A few picks: other list entries, the afocal tabs, long results in every group.
        for (platform::ComboBox* list : {w->Dalekohled, w->Okular, w->Jasnosti, w->Objekt, w->Film, w->CCD}) {
            list->SetItemIndex(list->count() - 1);
            emit list->activated(list->currentIndex());
        }
        w->TabControl1->setCurrentIndex(2);
        w->TabControl2->setCurrentIndex(2);
        Set({{w->FfotEdit, "50"}, {w->ASAEdit, "100"}, {w->FfotEdit3, "50"}, {w->FfotEdit4, "28"}});
        Set({{w->FobjEdit, "135"}, {w->PointEdit, "1000"}, {w->FfotEdit5, "2000"}});
        Set({{w->D1, "-45"}, {w->D2, "30"}, {w->FfotEdit2, "50"}, {w->CasEdit, "600"}});
        Set({{w->D4, "-60"}, {w->D5, "-9"}, {w->F, "0,07"}});
        messages.Clear();
    }

    std::vector<QGroupBox*> Groups() const
    {
        return {w->GroupBox2, w->GroupBox4, w->GroupBox8, w->GroupBox5, w->GroupBox7, w->GroupBox3, w->GroupBox6};
    }
};

TEST_F(LayoutTest, NoTextIsCutOff)
{
    for (QGroupBox* group : Groups()) {
        SCOPED_TRACE(group->title().toStdString());
        for (QLabel* label : group->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(group))
                continue;
            SCOPED_TRACE(label->text().toStdString());
            // The whole text fits the label, and the label fits its group.
            EXPECT_LE(label->sizeHint().width(), label->width());
            EXPECT_LE(label->geometry().right(), group->width() - 2);
            // A caption ends before its field.
            QWidget* field = label->buddy();
            if (field && field->isVisibleTo(group) && field->y() == label->y() - 3) {
                EXPECT_LT(label->x() + label->sizeHint().width(), field->x());
            }
        }
        for (QTabBar* tabs : group->findChildren<QTabBar*>())
            for (int i = 0; i < tabs->count(); ++i)
                EXPECT_LE(tabs->tabRect(i).right(), tabs->width());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LayoutTest, Screenshot)
{
    const char* path = std::getenv("MORVANE_GROUPS_SCREENSHOT");
    if (!path)
        GTEST_SKIP() << "MORVANE_GROUPS_SCREENSHOT is not set";
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QString::fromLocal8Bit(path)));
}

} // namespace
} // namespace basicgroups
