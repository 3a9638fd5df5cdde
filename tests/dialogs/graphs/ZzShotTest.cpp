// Pictures of the window for a look by eye; only when MORVANE_GRAPHS_SCREENSHOT names a folder.
#include "GraphsFixture.h"

#include <QPixmap>

namespace {

using graphstest::GraphsTest;

TEST_F(GraphsTest, ShotForALook)
{
    const QByteArray target = qgetenv("MORVANE_GRAPHS_SCREENSHOT");
    if (target.isEmpty())
        GTEST_SKIP();
    Open();
    form->grab().save(QString::fromUtf8(target) + "/graphs0.png");
    form->ComboBox1->setCurrentIndex(1);
    emit form->ComboBox1->activated(1);
    system.cursor = form->Image1->mapToGlobal(QPoint(200, 100));
    form->Image1MouseMove();
    form->grab().save(QString::fromUtf8(target) + "/graphs1.png");
    form->PanelPicture().save(QString::fromUtf8(target) + "/panel1.png");
}

} // namespace
