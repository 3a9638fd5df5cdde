// The exported graph bitmap on a real screen (run on a private X server by onscreen.sh): the
// panel as the screen shows it once the save dialog has closed over it, pixel for pixel.
#include "GraphsFixture.h"
#include "support/Widgets.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

using graphstest::GraphsTest;
using testsupport::FileDialogUser;

// The pixels that the window adds on top of the panel's picture: the frame along the four edges
// and the signature line from (340, 304) on.
bool Added(int x, int y)
{
    return x == 0 || y == 0 || x == 449 || y == 328 || (x >= 340 && y >= 304);
}

// The panel's pixels that the bitmap shows otherwise than the reference: their number, and
// the first of them.
struct Difference {
    int pixels = 0;
    QPoint first;
};

Difference Compare(const QImage& bitmap, const QImage& reference)
{
    Difference d;
    for (int y = 0; y < 329; ++y)
        for (int x = 0; x < 450; ++x)
            if (!Added(x, y) && bitmap.pixel(x, y) != reference.pixel(x, y) && d.pixels++ == 0)
                d.first = QPoint(x, y);
    return d;
}

class ExportOnScreenTest : public GraphsTest {
protected:
    // The screen's own pixels where the panel lies.
    QImage ScreenUnderPanel() const
    {
        const QPoint origin = form->Panel1->mapToGlobal(QPoint(0, 0));
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen->grabWindow(0, origin.x(), origin.y(), 450, 329).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage PanelDrawnAnew() const { return form->Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Waits until the screen shows the panel as it is drawn anew.
    bool ScreenSettled() const
    {
        return QTest::qWaitFor([this] { return Compare(ScreenUnderPanel(), PanelDrawnAnew()).pixels == 0; }, 30000);
    }
};

TEST_F(ExportOnScreenTest, BitmapIsThePanelAsTheScreenShowsIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    // A crosshair on the graph and both read-outs filled, so every part of the panel shows.
    // The window system may still place the window at first; the pointer follows it.
    QTest::qWaitFor(
        [this] {
            system.cursor = form->Image1->mapToGlobal(QPoint(230, 100));
            QTest::mouseMove(form->Image1, QPoint(230, 100));
            return form->osax->text() == QStringLiteral("175");
        },
        30000);
    ASSERT_EQ(form->osax->text(), QStringLiteral("175"));
    ASSERT_TRUE(ScreenSettled()) << "the screen did not show the panel before the export";

    const QString path = QString::fromStdString(folder.path() + "/graf");
    FileDialogUser driver({.type = path, .pauseMs = 500});
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    ASSERT_TRUE(driver.seen);
    // The dialog lay over the panel.
    const QRect panel(form->Panel1->mapToGlobal(QPoint(0, 0)), form->Panel1->size());
    EXPECT_TRUE(form->SaveDialog1->frameGeometry().intersects(panel));

    ASSERT_TRUE(folder.Exists("graf.bmp"));
    const QImage bitmap = QImage(path + ".bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bitmap.size(), QSize(450, 329));
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(bitmap.pixelColor(449, 328), QColor(Qt::black));

    // What the panel shows once the screen has settled, read from the screen and drawn anew.
    ScreenSettled();
    const QImage screen = ScreenUnderPanel();
    const QImage rendered = PanelDrawnAnew();
    ASSERT_EQ(screen.size(), QSize(450, 329));
    ASSERT_EQ(rendered.size(), QSize(450, 329));
    for (const auto& [what, reference] :
         {std::pair{"the screen", screen}, std::pair{"the panel drawn anew", rendered}}) {
        const Difference d = Compare(bitmap, reference);
        EXPECT_EQ(d.pixels, 0) << "the bitmap differs from " << what << ", first at (" << d.first.x() << ", "
                               << d.first.y() << ")";
    }
    if (qEnvironmentVariableIsSet("MORVANE_GRAPHS_SCREENSHOT")) {
        const QString target = qEnvironmentVariable("MORVANE_GRAPHS_SCREENSHOT");
        bitmap.save(target + "/exported.png");
        screen.save(target + "/screen.png");
    }
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
