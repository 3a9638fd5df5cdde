// The pointer read-out with its crosshair, and the export of the graph panel as a bitmap.
#include "GraphsFixture.h"
#include "support/Widgets.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>

namespace {

using graphstest::GraphsTest;
using testsupport::FileDialogUser;

// The colour of both crosshair hairs drawn into the image.
const QColor kGrey(128, 128, 128);

class ReadoutTest : public GraphsTest {
protected:
    // Puts the pointer on image pixel (x, y) and reports the movement.
    void MoveTo(int x, int y)
    {
        // The handler is called with no event, so the position it reads has to come from
        // system.cursor, which is set first in global coordinates.
        system.cursor = form->Image1->mapToGlobal(QPoint(x, y));
        form->Image1MouseMove();
    }
};

TEST_F(ReadoutTest, ReadsTheCurveUnderThePointer)
{
    // hairRow is the image row where the horizontal hair should lie. It follows the curve, not the
    // pointer's y.
    struct Case {
        int x, y;
        const char* osax;
        const char* osay;
        int hairRow;
    };
    // The read-outs fit a linear map of pixel x 50..410 onto X 50..300. For x 230: (230 − 50) ·
    // 250 / 360 = 125, plus 50 gives 175. For x 410 the same map gives 300.
    const std::vector<Case> cases = {
        {230, 100, "175", "0,66", 200},
        {140, 100, "112", "1,03", 160}, // 62.5 rounds to 62; the curve read at 112.5
        {50, 20, "50", "2,32", 20},
        {410, 230, "300", "0,39", 230},
    };
    Open();
    for (const Case& c : cases) {
        MoveTo(c.x, c.y);
        EXPECT_EQ(form->osax->text(), QString::fromUtf8(c.osax)) << c.x;
        EXPECT_EQ(form->osay->text(), QString::fromUtf8(c.osay)) << c.x;
        EXPECT_EQ(form->Image1->cursor().shape(), Qt::SplitHCursor) << c.x;
        // The vertical hair from the X axis to the top edge; the horizontal one at the curve.
        if (c.x < 410) {
            EXPECT_EQ(Pixel(c.x, 225), kGrey) << c.x;
            EXPECT_EQ(Pixel(c.x, 20), kGrey) << c.x; // the end point (x, 19) is not coloured
        }
        // The horizontal hair is checked at two columns away from the pointer, at the row of the
        // curve.
        EXPECT_EQ(Pixel(60, c.hairRow), kGrey) << c.x;
        EXPECT_EQ(Pixel(300, c.hairRow), kGrey) << c.x;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Each point lies one pixel beyond the plot area (x 50..410, y 20..230). The read-out and the
// picture stay as the move to (230, 100) left them, and the cursor returns to the arrow.
TEST_F(ReadoutTest, OutsideThePlotAreaNothingChanges)
{
    Open();
    MoveTo(230, 100);
    const QImage before = form->Image1->Picture();
    for (const QPoint p : {QPoint(49, 100), QPoint(411, 100), QPoint(230, 19), QPoint(230, 231)}) {
        MoveTo(p.x(), p.y());
        EXPECT_EQ(form->osax->text(), QStringLiteral("175"));
        EXPECT_EQ(form->Image1->Picture(), before);
        EXPECT_EQ(form->Image1->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(ReadoutTest, EnabledParameterZeroStopsTheReadout)
{
    Open();
    testsupport::Choose(form->ComboBox1, 1);
    // A wait cursor is set first so the test can see that the handler leaves the cursor alone.
    form->Image1->setCursor(Qt::WaitCursor);
    form->Edit3->setText(QStringLiteral("0"));
    MoveTo(230, 100);
    EXPECT_EQ(form->osax->text(), QString());
    EXPECT_EQ(form->Image1->cursor().shape(), Qt::WaitCursor);
}

TEST_F(ReadoutTest, ZeroEndLabelGivesTheInformationBoxThenTheErrorBox)
{
    Open();
    form->Label14->setText(QStringLiteral("0"));
    // Here a real mouse event goes through Image1's event handling, instead of a direct call to
    // Image1MouseMove.
    QMouseEvent move(QEvent::MouseMove, QPointF(230, 100), QPointF(form->Image1->mapToGlobal(QPoint(230, 100))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    system.cursor = form->Image1->mapToGlobal(QPoint(230, 100));
    QApplication::sendEvent(form->Image1, &move);
    // The information box with kLowPrecision comes first, then an error box.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, graphstest::kLowPrecision);
    EXPECT_EQ(messages.shown[1].form, platform::MessageRequest::Form::Error);
}

// ---- Export ----

class ExportTest : public GraphsTest {
protected:
    // An absolute path inside the temporary folder.
    QString Path(const char* name) const { return QString::fromStdString(folder.path() + "/" + name); }

    void Export(const QString& name)
    {
        const QString current = QDir::currentPath();
        // FileDialogUser types the given name into the save dialog. An empty name cancels it.
        FileDialogUser driver({.type = name});
        form->BitBtn2->click();
        EXPECT_TRUE(driver.seen);
        // The export must leave the process's current directory as it found it.
        EXPECT_EQ(QDir::currentPath(), current);
    }

    // Counts only the overwrite question asked with OK and Cancel. Each match adds its bool as 1.
    int Questions() const
    {
        int n = 0;
        for (const auto& request : messages.shown)
            n += request.text == QStringLiteral("Soubor již existuje, chcete ho přepsat?") &&
                 request.kind == platform::MsgKind::Confirmation &&
                 request.buttons == (platform::mbOK | platform::mbCancel);
        return n;
    }
};

TEST_F(ExportTest, TypedNameGetsTheExtensionAndIsABitmapOfThePanel)
{
    Open();
    Export(Path("graf"));
    EXPECT_FALSE(folder.Exists("graf"));
    ASSERT_TRUE(folder.Exists("graf.bmp"));
    EXPECT_EQ(folder.ReadBytes("graf.bmp").substr(0, 2), "BM");
    QImageReader reader(Path("graf.bmp"));
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    const QImage image = reader.read();
    // The bitmap has the panel's full size, 450 × 329.
    ASSERT_EQ(image.size(), QSize(450, 329));
    // The black frame on the outermost pixels, the graph inside it as the window shows it.
    for (const QPoint p : {QPoint(0, 0), QPoint(449, 0), QPoint(449, 328), QPoint(0, 328), QPoint(225, 0),
                           QPoint(0, 160), QPoint(449, 160), QPoint(225, 328)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    // The panel lies at (10, 32) in the image's terms, so image pixel (50, 20) is bitmap pixel
    // (60, 52).
    EXPECT_EQ(image.pixelColor(10 + 50, 32 + 20), QColor(255, 0, 0)); // the curve's start
    EXPECT_EQ(image.pixelColor(10 + 300, 32 + 40), QColor(192, 192, 192));
    EXPECT_EQ(Questions(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ExportTest, CancelledDialogWritesNothing)
{
    Open();
    Export(QString());
    // The pattern *.bmp* also catches a doubled extension such as graf.bmp.bmp.
    EXPECT_TRUE(QDir(QString::fromStdString(folder.path())).entryList({QStringLiteral("*.bmp*")}).isEmpty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ExportTest, ExistingTargetsAreOverwrittenOnlyAfterOK)
{
    struct Case {
        const char* what;
        const char* typed;
        platform::ModalResult answer;
        bool replaced;
    };
    // Each case rewrites graf.bmp as "old", clears the recorder and queues its answer, so every
    // case starts alike.
    const std::vector<Case> cases = {
        {"typed name whose .bmp exists, OK", "graf", platform::ModalResult::OK, true},
        {"typed name whose .bmp exists, Cancel", "graf", platform::ModalResult::Cancel, false},
        {"existing file picked, OK", "graf.bmp", platform::ModalResult::OK, true},
        {"existing file picked, Cancel", "graf.bmp", platform::ModalResult::Cancel, false},
    };
    Open();
    for (const Case& c : cases) {
        folder.WriteBytes("graf.bmp", "old");
        messages.Clear();
        messages.Answer({c.answer});
        Export(Path(c.typed));
        EXPECT_EQ(Questions(), 1) << c.what;
        // A replaced file no longer reads "old".
        EXPECT_EQ(folder.ReadBytes("graf.bmp") != "old", c.replaced) << c.what;
        // Picking an existing graf.bmp adds no second extension, unlike the new name in the next
        // test.
        EXPECT_FALSE(folder.Exists("graf.bmp.bmp")) << c.what;
    }
}

TEST_F(ExportTest, NewNameEndingInBmpGetsASecondExtension)
{
    Open();
    Export(Path("novy.bmp"));
    EXPECT_TRUE(folder.Exists("novy.bmp.bmp"));
    EXPECT_FALSE(folder.Exists("novy.bmp"));
    EXPECT_EQ(Questions(), 0);
}

TEST_F(ExportTest, TargetThatCannotBeWrittenReachesTheErrorBox)
{
    Open();
    // A directory with the target's name makes the write fail. The error box appears once and the
    // directory is left in place.
    std::filesystem::create_directory(folder.path() + "/obsazeno.bmp");
    Export(Path("obsazeno"));
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "/obsazeno.bmp"));
}

} // namespace
