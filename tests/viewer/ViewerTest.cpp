// The field-of-view viewer: its picture list, view field, frame, rotation, drag, openers and
// closing, with all sixteen windows in a temporary program folder.
#include "platform/Files.h"
#include "support/CalculatorTest.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace morvane;

namespace {

// The one message the viewer shows for a list it cannot read to its end marker, whether the file
// is missing or the marker is absent.
const QString kListError = QStringLiteral("Chyba při zpracování souboru data/pics.dat!");
// The view-field caption with no angle after it, shown when no field could be computed.
const QString kBareField = QStringLiteral("Velikost zorného pole:");

using testsupport::Choose;

// The base fixture provides the temporary folder, the recorded messages, the cursor position read
// by the drag and the window globals used below.
class ViewerTest : public testsupport::CalculatorTest {
protected:
    // Creates the windows with this picture list (Windows-1250, as shipped); the sky pictures
    // are then taken from the test's folder, and the selected entry is loaded again from there.
    TForm16& Create(const QString& list, bool withList = true)
    {
        folder.Write("config.ini", testsupport::StandardConfig());
        // Passing false leaves data/pics.dat unwritten, for the case of a missing list.
        if (withList)
            folder.Write("data/pics.dat", list);
        CreateWindows();
        Form16->PictureFolder = QString::fromStdString(folder.path()) + u'/';
        Form16->ComboBox1Change();
        return *Form16;
    }

    void WritePicture(const std::string& name, const char* format = "BMP", QColor colour = Qt::darkBlue) const
    {
        QDir().mkpath(QString::fromStdString(folder.path() + "/data"));
        // 64 by 50 is close to the 635 by 500 proportions of the picture area.
        QImage image(64, 50, QImage::Format_RGB32);
        image.fill(colour);
        // An ASSERT here only returns from this helper; the calling test still runs on.
        ASSERT_TRUE(image.save(QString::fromStdString(folder.path() + "/data/" + name), format));
    }

    static void SetFields(TForm16& v, const char* a, const char* b, const char* c)
    {
        v.aa->setText(QString::fromUtf8(a));
        v.bb->setText(QString::fromUtf8(b));
        v.cc->setText(QString::fromUtf8(c));
    }
    // The user picks a tab.
    static void PickTab(TForm16& v, ViewerTab tab) { v.TabControl1->setCurrentIndex(static_cast<int>(tab)); }
    // The geometry of the drawn field frame, in the coordinates of the window's client area.
    static QRect Frame(const TForm16& v) { return v.Shape1->geometry(); }
};

// The second entry, 7200'' wide, is the one selected at start, so most tests begin with a 7200''
// view field.
const QString kThree = QStringLiteral("A$a.bmp$3600\r\nB$b.bmp$7200\r\nC$c.jpg$1800\r\n;");

// ---- The picture list ----

TEST_F(ViewerTest, ListsTheEntriesAndStartsWithTheSecond)
{
    // Only the picture of the entry selected at start exists.
    WritePicture("b.bmp");
    TForm16& v = Create(kThree);
    ASSERT_EQ(v.ComboBox1->count(), 3);
    EXPECT_EQ(v.ComboBox1->itemText(0), "A");
    EXPECT_EQ(v.ComboBox1->itemText(2), "C");
    EXPECT_EQ(v.ComboBox1->currentIndex(), 1);
    EXPECT_EQ(v.ComboBox2->currentText(), "100%");
    // The status shows the full path of the selected entry's picture in the test folder.
    EXPECT_EQ(v.StatusPanel0->text(), QString::fromStdString(folder.path() + "/data/b.bmp"));
    EXPECT_FALSE(v.Image->pixmap().isNull());
    EXPECT_TRUE(messages.shown.empty());
    // The field values are still 0 at start: a frame of no size at the centre.
    EXPECT_EQ(Frame(v), QRect(325, 353, 0, 0));
    EXPECT_FALSE(v.isVisible());
}

// The viewer is built when it is first opened, with the list and the choice that the start read
// where the viewer was created, and the list's message shown then: a list changed since is not
// read again.
TEST_F(ViewerTest, IsBuiltAtItsFirstOpeningWithWhatTheStartRead)
{
    folder.CopyShipped(); // the catalogues that the basic-mode window reads when it is shown
    folder.Write("config.ini", testsupport::StandardConfig());
    folder.Write("data/pics.dat", QStringLiteral("A$a.bmp$3600\r\nB$b.bmp$7200\r\n"));
    CreateWindows();
    // The windows exist but the viewer is not built yet; the list has already been read, and the
    // missing marker reported.
    EXPECT_EQ(Form16.IfBuilt(), nullptr);
    ASSERT_EQ(messages.Texts(), std::vector<QString>{kListError});

    // This list is written before the first opening, so it must not be what the viewer shows.
    folder.Write("data/pics.dat", QStringLiteral("X$x.bmp$900\r\nY$y.bmp$1800\r\nZ$z.bmp$100\r\n;"));
    ShowBasicModeWindow();
    QTest::mouseClick(Form1->SpeedButton1, Qt::LeftButton);
    ASSERT_NE(Form16.IfBuilt(), nullptr);
    EXPECT_TRUE(Form16->isVisible());
    ASSERT_EQ(Form16->ComboBox1->count(), 2);
    EXPECT_EQ(Form16->ComboBox1->itemText(1), "B");
    EXPECT_EQ(Form16->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(Form16->ViewFieldWidth, 7200);
    // Create() is not used here, so the picture folder stays the one next to the executable.
    EXPECT_EQ(Form16->StatusPanel0->text(), QString::fromStdString(platform::ExecutableFolder()) + "data/b.bmp");
    EXPECT_EQ(messages.Texts().size(), 1u);

    // The user's next choice reads the list as it is now.
    Choose(Form16->ComboBox1, 0);
    EXPECT_EQ(Form16->ViewFieldWidth, 900);
}

TEST_F(ViewerTest, LinesWithoutDollarAreSkippedWhenCountingEntries)
{
    TForm16& v =
        Create(QStringLiteral("A$a.bmp$3600\r\n\r\npoznámka bez oddělovače\r\nB$b.bmp$7200\r\nČ$č.bmp$900\r\n;"));
    // The blank line and the line without "$" are skipped, so combo index 2 is the third real
    // entry, and choosing it takes that entry's file and width.
    ASSERT_EQ(v.ComboBox1->count(), 3);
    EXPECT_EQ(v.ComboBox1->itemText(2), QStringLiteral("Č"));
    Choose(v.ComboBox1, 2);
    EXPECT_EQ(v.StatusPanel0->text(), QString::fromStdString(folder.path()) + QStringLiteral("/data/č.bmp"));
    EXPECT_EQ(v.ViewFieldWidth, 900);
}

TEST_F(ViewerTest, ListWithoutEndMarkerIsReportedOnce)
{
    TForm16& v = Create(QStringLiteral("A$a.bmp$3600\r\nB$b.bmp$7200\r\n"));
    EXPECT_EQ(v.ComboBox1->count(), 2);
    // Create() reads the list at creation and again through the choice handler, yet the message
    // appears once.
    ASSERT_EQ(messages.Texts(), std::vector<QString>{kListError});
    EXPECT_EQ(messages.shown[0].form, platform::MessageRequest::Form::Plain);
    EXPECT_EQ(v.ViewFieldWidth, 7200); // the entries read still work
}

TEST_F(ViewerTest, MissingListLeavesAnEmptyViewerThatStillWorks)
{
    TForm16& v = Create({}, false);
    EXPECT_EQ(messages.Texts(), std::vector<QString>{kListError});
    EXPECT_EQ(v.ComboBox1->count(), 0);
    EXPECT_EQ(v.ComboBox1->currentIndex(), -1);
    // With nothing selected the path panel shows only its label.
    EXPECT_EQ(v.StatusPanel0->text(), " Cesta:");
    // No view field, so no scale: no frame, and no division by zero.
    OpenFieldViewer(Form1, ViewerTab::Film, "50", "36", "24");
    EXPECT_EQ(v.FrameFieldWidth, 142552); // 39,59775°
    EXPECT_EQ(Frame(v).size(), QSize(0, 0));
    // Changing the zoom with a zero view field also leaves the frame empty.
    Choose(v.ComboBox2, 2);
    EXPECT_EQ(Frame(v).size(), QSize(0, 0));
}

TEST_F(ViewerTest, OneEntryIsListedButNotSelected)
{
    // With one entry there is no second to start on, so nothing is selected and the view field
    // stays 0.
    TForm16& v = Create(QStringLiteral("A$a.bmp$3600\r\n;"));
    EXPECT_EQ(v.ComboBox1->count(), 1);
    EXPECT_EQ(v.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(v.ViewFieldWidth, 0);
}

// ---- View field and zoom ----

TEST_F(ViewerTest, ViewFieldAtFullSizeAndAtThreeQuarters)
{
    TForm16& v = Create(kThree);
    EXPECT_EQ(v.ViewFieldWidth, 7200);
    // The height follows the area's proportions: 7200 × 500 / 635 = 5669.3, which gives 5669.
    EXPECT_EQ(v.ViewFieldHeight, 5669);
    EXPECT_EQ(v.StatusPanel1->text(), QStringLiteral(" Zobrazené pole: 7200\" x 5669''"));

    Choose(v.ComboBox2, 1); // "75%"
    // 75% is stored as divisor 1.333: 7200 × 1.333 = 9597.6 gives 9598, and the box is 635 / 1.333
    // = 476.4 → 476 by 500 / 1.333 = 375.1 → 375, centred in Shape2, which keeps the full area.
    EXPECT_EQ(v.ZoomDivisor, 1.333);
    EXPECT_EQ(v.ViewFieldWidth, 9598);
    EXPECT_EQ(v.ViewFieldHeight, 7557);
    EXPECT_EQ(v.Image->geometry(), QRect(88, 167, 476, 375));
    EXPECT_EQ(v.Shape2->geometry(), QRect(8, 104, 635, 500));
}

TEST_F(ViewerTest, EveryZoomSetsThePictureBox)
{
    TForm16& v = Create(kThree);
    const struct {
        QRect box;
        double divisor;
        std::int32_t width;
    } zooms[] = {
        {QRect(8, 104, 635, 500), 1.0, 7200},    {QRect(88, 167, 476, 375), 1.333, 9598},
        {QRect(167, 229, 318, 250), 2.0, 14400}, {QRect(246, 292, 159, 125), 4.0, 28800},
        {QRect(294, 329, 64, 50), 10.0, 72000},
    };
    // Running from 10% back to full size makes each choice start from another zoom than the one at
    // start.
    for (int i = 4; i >= 0; --i) {
        SCOPED_TRACE(i);
        Choose(v.ComboBox2, i);
        // For example at divisor 2, 635 / 2 = 317.5 gives a 318-pixel-wide box.
        EXPECT_EQ(v.Image->geometry(), zooms[i].box);
        EXPECT_EQ(v.ZoomDivisor, zooms[i].divisor);
        EXPECT_EQ(v.ViewFieldWidth, zooms[i].width);
    }
}

TEST_F(ViewerTest, BadEntriesChangeNothing)
{
    // C has a blank in its width, D a third "$", E no width, and F is 2^32, beyond 32 bits; G
    // fits.
    TForm16& v = Create(QStringLiteral("A$a.bmp$3600\r\nB$b.bmp$7200\r\nC$c.bmp$72 00\r\nD$d.bmp$7200$x\r\nE$e.bmp\r\n"
                                       "F$f.bmp$4294967296\r\nG$g.bmp$300000000\r\n;"));
    const QString path = v.StatusPanel0->text();
    const QString view = v.StatusPanel1->text();
    // Each bad entry leaves both status panels and the 7200'' width of entry B as they were.
    for (int entry : {2, 3, 4, 5}) {
        SCOPED_TRACE(entry);
        Choose(v.ComboBox1, entry);
        EXPECT_EQ(v.StatusPanel0->text(), path);
        EXPECT_EQ(v.StatusPanel1->text(), view);
        EXPECT_EQ(v.ViewFieldWidth, 7200);
    }
    // A width that fits at full size but not at 10 %.
    Choose(v.ComboBox1, 6);
    EXPECT_EQ(v.ViewFieldWidth, 300000000);
    // At 10% the width would be 3,000,000,000, beyond 2,147,483,647, so the full-size width is
    // kept.
    Choose(v.ComboBox2, 4);
    EXPECT_EQ(v.ViewFieldWidth, 300000000);
    // None of these refusals shows a message.
    EXPECT_TRUE(messages.shown.empty());
}

// ---- The frame ----

TEST_F(ViewerTest, FilmFrameTurnsAboutItsCornerUntilTheNextPlacement)
{
    TForm16& v = Create(kThree);
    PickTab(v, ViewerTab::Film);
    // The film tab's defaults: a 1000 mm lens and a 36 by 24 mm frame.
    EXPECT_EQ(v.aa->text(), "1000");
    EXPECT_EQ(v.bb->text(), "36");
    EXPECT_EQ(v.cc->text(), "24");
    // 2 × atan(18 / 1000) ≈ 2.0625° = 7425'' = 2° 3' 45''; the 24 mm side gives 4950'' = 1° 22'
    // 30''.
    EXPECT_EQ(v.zp->text(), QStringLiteral("Velikost zorného pole: 2° 3' 45'' x 1° 22' 30''"));
    EXPECT_EQ(v.FrameFieldWidth, 7425);
    EXPECT_EQ(v.FrameFieldHeight, 4950);
    EXPECT_EQ(v.Shape1->GetOutline(), FieldFrame::Outline::Rectangle);
    // 7425 / 7200 × 635 = 654.8 → 655 pixels by 4950 / 5669 × 500 = 436.6 → 437, centred, so the
    // frame starts left of the picture area.
    EXPECT_EQ(Frame(v), QRect(-3, 135, 655, 437));

    v.rotace->click();
    EXPECT_TRUE(v.FrameRotated);
    // Turning swaps width and height but keeps the top-left corner.
    EXPECT_EQ(Frame(v), QRect(-3, 135, 437, 655));
    v.cc->setText("24,0");
    // "24,0" gives the same value, but the new computation places the turned frame at the centre.
    EXPECT_EQ(Frame(v), QRect(107, 25, 437, 655));
}

TEST_F(ViewerTest, TelescopeCircleRoundsHalvesToEven)
{
    TForm16& v = Create(kThree);
    // Picking another tab first makes the Telescope pick a real change of tab, which loads that
    // tab's defaults.
    PickTab(v, ViewerTab::Ccd);
    PickTab(v, ViewerTab::Telescope);
    EXPECT_EQ(v.a->text(), QStringLiteral("Ohnisková vzdálenost dalekohledu (mm):"));
    // 12 × 50 / 1000 = 0.6° = 2160'' in both directions, as the field is a circle.
    EXPECT_EQ(v.FrameFieldWidth, 2160);
    EXPECT_EQ(v.FrameFieldHeight, 2160);
    // 0,6° reads as the angle texts are split, without carry.
    EXPECT_EQ(v.zp->text(), QStringLiteral("Velikost zorného pole: 0° 35' 60''"));
    EXPECT_EQ(v.Shape1->GetOutline(), FieldFrame::Outline::Circle);
    // 2160 × 635 / 7200 = 190.5 exactly, which rounds to the even 190; 2160 × 500 / 5669 = 190.51
    // gives 191.
    EXPECT_EQ(Frame(v), QRect(230, 257, 190, 191));
    // A circle has nothing to turn, so the rotation button is off.
    EXPECT_FALSE(v.rotace->isEnabled());
}

TEST_F(ViewerTest, ZeroFocalLengthHidesTheFrameButZeroCommaZeroKeepsIt)
{
    TForm16& v = Create(kThree);
    PickTab(v, ViewerTab::Film);
    PickTab(v, ViewerTab::Telescope);
    v.aa->setText("0");
    EXPECT_EQ(v.zp->text(), kBareField);
    // With "0" the circle shrinks to nothing at the centre.
    EXPECT_EQ(Frame(v), QRect(230, 257, 0, 0));
    // "0,0" fails as a computation instead, so the kept 2160'' field draws the circle again.
    v.aa->setText("0,0");
    EXPECT_EQ(v.zp->text(), kBareField);
    EXPECT_EQ(v.FrameFieldWidth, 2160);
    EXPECT_EQ(Frame(v), QRect(230, 257, 190, 191));
}

TEST_F(ViewerTest, FailedComputationsKeepTheFieldValues)
{
    TForm16& v = Create(kThree);
    PickTab(v, ViewerTab::Ccd);
    // Taken from the CCD defaults, to compare after each failed input.
    const std::int32_t width = v.FrameFieldWidth, height = v.FrameFieldHeight;
    const QRect frame = Frame(v);
    const struct {
        const char* a;
        const char* b;
        const char* c;
    } bad[] = {
        {"", "3,2", "2,4"},
        {"1000", "x", "2,4"},
        {"1000", "3,2", "1E400"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.a + std::string(" ") + c.b + " " + c.c);
        SetFields(v, c.a, c.b, c.c);
        EXPECT_EQ(v.zp->text(), kBareField);
        EXPECT_EQ(v.FrameFieldWidth, width);
        EXPECT_EQ(v.FrameFieldHeight, height);
        EXPECT_EQ(Frame(v), frame);
    }
    // A telescope field too wide for whole arcseconds in 32 bits.
    PickTab(v, ViewerTab::Telescope);
    // 12 × 50 / 1 = 600° = 2,160,000'', which still fits in 32 bits.
    SetFields(v, "1", "12", "50");
    EXPECT_EQ(v.FrameFieldWidth, 2160000);
    // 1,000,000 × 50 = 50,000,000° = 180,000,000,000'', far beyond 32 bits, so the previous value
    // stays.
    v.bb->setText("1000000");
    EXPECT_EQ(v.zp->text(), kBareField);
    EXPECT_EQ(v.FrameFieldWidth, 2160000);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ViewerTest, FieldsTakeOnlyDigitsCommaAndBackspace)
{
    TForm16& v = Create(kThree);
    v.bb->clear();
    // Letters, the dot, the minus and "e" are dropped as typed.
    QTest::keyClicks(v.bb, "12a.-,5e");
    EXPECT_EQ(v.bb->text(), "12,5");
    QTest::keyClick(v.bb, Qt::Key_Backspace);
    EXPECT_EQ(v.bb->text(), "12,");
}

TEST_F(ViewerTest, DragMovesTheFrameByTheCursorSteps)
{
    TForm16& v = Create(kThree);
    v.Show();
    PickTab(v, ViewerTab::Film);
    const QRect start = Frame(v);
    system.cursor = QPoint(500, 400);
    // A press starts a 100 ms timer that follows the cursor.
    QTest::mousePress(v.Shape1, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(v.Timer1->isActive());
    EXPECT_EQ(v.Timer1->interval(), 100);
    system.cursor = QPoint(530, 380);
    // Each tick moves the frame by the cursor's step since the last reading: (30, −20) then (−10,
    // 10), 20 right and 10 up in all.
    v.Timer1Timer();
    system.cursor = QPoint(520, 390);
    v.Timer1Timer();
    EXPECT_EQ(Frame(v), start.translated(20, -10));
    QTest::mouseRelease(v.Shape1, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(v.Timer1->isActive());
    // The next placement centres it again.
    v.bb->setText("36,0");
    // Any new computation puts the frame back at the centre, undoing the drag.
    EXPECT_EQ(Frame(v), start);
}

TEST_F(ViewerTest, LargeFrameLiesUnderTheControls)
{
    TForm16& v = Create(kThree);
    // A 20 mm lens gives a frame larger than the 651 by 662 client area.
    OpenFieldViewer(Form1, ViewerTab::Film, "20", "36", "24");
    ASSERT_GT(Frame(v).width(), 651);
    ASSERT_GT(Frame(v).height(), 662);
    for (QWidget* control : {static_cast<QWidget*>(v.BitBtn1), static_cast<QWidget*>(v.ComboBox1),
                             static_cast<QWidget*>(v.aa), static_cast<QWidget*>(v.TabControl1)}) {
        // Each control's own centre must hit-test to the control, so every control lies above the
        // frame.
        const QPoint centre = control->mapTo(v.Client(), control->rect().center());
        EXPECT_EQ(v.Client()->childAt(centre), control) << control->metaObject()->className();
    }
    // Over the picture the frame takes the mouse.
    EXPECT_EQ(v.Client()->childAt(QPoint(325, 353)), v.Shape1);
}

// Every pixel of every control reads the same with the frame shown and with it hidden: no part of
// the frame shows through a control, wherever it lies.
void ExpectNoFrameOverControls(TForm16& v)
{
    // Pending paints are processed before grabbing, so both images show the current layout.
    QApplication::processEvents();
    const QImage shown = v.Client()->grab().toImage();
    v.Shape1->hide();
    const QImage hidden = v.Client()->grab().toImage();
    v.Shape1->show();
    ASSERT_EQ(shown.size(), v.Client()->size());
    const QList<QWidget*> controls = v.Client()->findChildren<QWidget*>();
    int checked = 0;
    for (const QWidget* control : controls) {
        // The frame, the picture, the picture box, hidden widgets and widgets in other windows are
        // not compared.
        if (control == v.Shape1 || control == v.Image || control == v.Shape2 || !control->isVisible() ||
            control->window() != &v)
            continue;
        // The control's rectangle in client coordinates, cut to the grabbed image.
        const QRect area = QRect(control->mapTo(v.Client(), QPoint(0, 0)), control->size()) & shown.rect();
        int differing = 0;
        QPoint first;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shown.pixel(x, y) != hidden.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differing, 0) << control->metaObject()->className() << " " << control->objectName().toStdString()
                                << ": frame visible at (" << first.x() << ", " << first.y() << ")";
        ++checked;
    }
    // More than ten controls must be compared, so the check cannot pass by finding none.
    EXPECT_GT(checked, 10);
}

TEST_F(ViewerTest, NoPartOfTheFrameShowsOverAControl)
{
    TForm16& v = Create(kThree);
    v.Show();
    // Grabbing needs the window actually shown on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    const auto clickTab = [&](ViewerTab tab) {
        // The tab is clicked as a user would, so the tab strip's own handling runs.
        QTest::mouseClick(v.TabControl1, Qt::LeftButton, Qt::NoModifier,
                          v.TabControl1->tabRect(static_cast<int>(tab)).center());
        ASSERT_EQ(v.TabControl1->currentIndex(), static_cast<int>(tab));
    };

    // The film frame turned and placed again: its top row runs under the unselected tabs.
    clickTab(ViewerTab::Film);
    QTest::mouseClick(v.rotace, Qt::LeftButton);
    v.cc->setFocus();
    v.cc->end(false);
    // Appending ",0" makes the short side "24,0", a new computation that places the turned frame.
    QTest::keyClicks(v.cc, ",0");
    ASSERT_EQ(Frame(v), QRect(107, 25, 437, 655));
    {
        SCOPED_TRACE("film frame turned");
        ExpectNoFrameOverControls(v);
    }

    // A frame larger than the window, under every control at once.
    v.aa->selectAll();
    // The selection is replaced by "20", a focal length that makes the frame larger than the
    // window.
    QTest::keyClicks(v.aa, "20");
    ASSERT_GT(Frame(v).width(), 651);
    {
        SCOPED_TRACE("frame larger than the window");
        ExpectNoFrameOverControls(v);
    }

    // A telescope circle dragged up over the tab strip and then down over the bottom row.
    clickTab(ViewerTab::Telescope);
    system.cursor = QPoint(500, 400);
    QTest::mousePress(v.Shape1, Qt::LeftButton, Qt::NoModifier, QPoint(95, 95));
    // The circle goes 255 pixels up over the tab strip, then 560 down over the bottom row.
    for (const QPoint step : {QPoint(100, -255), QPoint(0, 560)}) {
        system.cursor += step;
        v.Timer1Timer();
        SCOPED_TRACE("circle dragged by " + std::to_string(step.y()));
        ExpectNoFrameOverControls(v);
    }
    QTest::mouseRelease(v.Shape1, Qt::LeftButton, Qt::NoModifier, QPoint(95, 95));
}

// ---- Pictures ----

TEST_F(ViewerTest, RejectedPictureClearsButUnreadableOneStays)
{
    WritePicture("b.bmp");
    // A text file with a picture's extension, for damaged content.
    folder.WriteBytes("data/d.jpg", "no picture at all");
    // Written as e.jpg while the list names E.JPG.
    WritePicture("e.jpg", "JPG", Qt::red);
    TForm16& v =
        Create(QStringLiteral("A$chybi.bmp$3600\r\nB$b.bmp$7200\r\nC$c.gif$1800\r\nD$d.jpg$900\r\nE$E.JPG$600\r\n;"));
    ASSERT_FALSE(v.Image->pixmap().isNull());
    // The cache key identifies the pixmap, to tell whether the same one is still shown.
    const qint64 shown = v.Image->pixmap().cacheKey();

    Choose(v.ComboBox1, 0); // no such file: the previous picture stays, the status is new
    EXPECT_EQ(v.Image->pixmap().cacheKey(), shown);
    EXPECT_TRUE(v.StatusPanel0->text().endsWith("/data/chybi.bmp"));
    EXPECT_EQ(v.ViewFieldWidth, 3600);

    Choose(v.ComboBox1, 4); // a JPEG found without regard to case, decoded at full size
    ASSERT_FALSE(v.Image->pixmap().isNull());
    EXPECT_EQ(v.Image->pixmap().size(), QSize(64, 50));
    // JPEG is lossy, so only a strong red is checked, not the exact colour.
    EXPECT_EQ(QColor(v.Image->pixmap().toImage().pixel(30, 25)).red() > 200, true);

    for (int rejected : {2, 3}) { // unknown extension, damaged content
        SCOPED_TRACE(rejected);
        // Choosing B first gives a picture that a refusal must clear.
        Choose(v.ComboBox1, 1);
        ASSERT_FALSE(v.Image->pixmap().isNull());
        Choose(v.ComboBox1, rejected);
        EXPECT_TRUE(v.Image->pixmap().isNull());
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Where libjpeg cannot be loaded the program starts all the same, and a JPEG is refused as a
// damaged one is: the picture area is cleared (a file that cannot be read would leave the
// previous picture).
TEST_F(ViewerTest, WithoutLibjpegAJpegIsRefusedAsADamagedOneIs)
{
    WritePicture("a.bmp");
    WritePicture("b.jpg", "JPG", Qt::red);
    const QString list = QStringLiteral("A$a.bmp$3600\r\nB$b.jpg$7200\r\n;");
    {
        // The preload is set only in this block, so the run after it has the library.
        const testsupport::ScopedEnv preload("LD_PRELOAD", MORVANE_NO_JPEG);
        // The threadsafe style starts the test binary again, so the preload applies to the child
        // process from its start.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The child reports through its exit code; the stderr line shows which check failed.
        EXPECT_EXIT(
            {
                TForm16& v = Create(list); // the second entry, the JPEG, is loaded at creation
                const bool clearedAtStart = v.Image->pixmap().isNull();
                Choose(v.ComboBox1, 0);
                const bool bitmapShown = !v.Image->pixmap().isNull();
                Choose(v.ComboBox1, 1);
                const bool clearedWhenChosen = v.Image->pixmap().isNull();
                std::fprintf(stderr, "cleared at start %d, bitmap shown %d, cleared when chosen %d, %zu messages\n",
                             clearedAtStart, bitmapShown, clearedWhenChosen, messages.shown.size());
                std::_Exit(clearedAtStart && bitmapShown && clearedWhenChosen && messages.shown.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
    // With the library the same file shows.
    TForm16& v = Create(list);
    ASSERT_FALSE(v.Image->pixmap().isNull());
    EXPECT_EQ(v.Image->pixmap().size(), QSize(64, 50));
}

// ---- Openers, the preset flag and closing ----

struct OpenerCase {
    const char* name;
    // A function rather than a pointer, since the window globals exist only after Create() runs.
    platform::Form* (*caller)();
    ViewerTab tab;
    // Whether the rotation button is on for this tab.
    bool rotatable;
    const char* captionA;
};

const OpenerCase kOpeners[] = {
    {"basicTelescope", [] { return static_cast<platform::Form*>(Form1); }, ViewerTab::Telescope, false,
     "Ohnisková vzdálenost dalekohledu (mm):"},
    {"telescopeDialog", [] { return static_cast<platform::Form*>(Form6); }, ViewerTab::Telescope, false,
     "Ohnisková vzdálenost dalekohledu (mm):"},
    {"ccdDialog", [] { return static_cast<platform::Form*>(Form7); }, ViewerTab::Ccd, true,
     "Ohnisková vzdálenost objektivu (mm):"},
    {"fieldsDialogFilm", [] { return static_cast<platform::Form*>(Form10); }, ViewerTab::Film, true,
     "Ohnisková vzdálenost objektivu (mm):"},
};

class Opener : public ViewerTest, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(Opener, KeepsTheCallersValuesAndDisablesOnlyTheCaller)
{
    const OpenerCase& o = GetParam();
    TForm16& v = Create(kThree);
    platform::Form* caller = o.caller();
    caller->Show();
    // The tab the viewer was left on does not matter.
    PickTab(v, o.tab == ViewerTab::Film ? ViewerTab::Telescope : ViewerTab::Film);
    OpenFieldViewer(caller, o.tab, "500", "6,9", "4,6");

    EXPECT_TRUE(v.isVisible());
    // Only the opening window is disabled while the viewer is up.
    EXPECT_FALSE(caller->isEnabled());
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(v.TabControl1->currentIndex(), static_cast<int>(o.tab));
    EXPECT_EQ(v.aa->text(), "500");
    EXPECT_EQ(v.bb->text(), "6,9");
    EXPECT_EQ(v.cc->text(), "4,6");
    EXPECT_EQ(v.a->text(), QString::fromUtf8(o.captionA));
    EXPECT_EQ(v.rotace->isEnabled(), o.rotatable);
    // The preset flag is cleared once the opener's values are in.
    EXPECT_FALSE(v.ViewerPreset);
    EXPECT_NE(v.zp->text(), kBareField);
    for (platform::Form* other : {static_cast<platform::Form*>(Form1), static_cast<platform::Form*>(Form6),
                                  static_cast<platform::Form*>(Form7), static_cast<platform::Form*>(Form10)})
        if (other != caller) {
            EXPECT_TRUE(other->isEnabled());
        }

    // A tab the user picks afterwards brings that tab's defaults.
    PickTab(v, ViewerTab::Ccd);
    PickTab(v, ViewerTab::Telescope);
    EXPECT_EQ(v.aa->text(), "1000");
    EXPECT_EQ(v.bb->text(), "12");
    EXPECT_EQ(v.cc->text(), "50");

    v.BitBtn1->click();
    EXPECT_FALSE(v.isVisible());
    // Closing enables the caller again.
    EXPECT_TRUE(caller->isEnabled());
}

// Each instance is named by its case's name.
INSTANTIATE_TEST_SUITE_P(Viewer, Opener, ::testing::ValuesIn(kOpeners),
                         [](const ::testing::TestParamInfo<OpenerCase>& info) { return std::string(info.param.name); });

TEST_F(ViewerTest, OpeningWithTheSameTabKeepsTheValuesToo)
{
    TForm16& v = Create(kThree);
    OpenFieldViewer(Form10, ViewerTab::Ccd, "200", "9", "6");
    // A second opening on the same tab still takes the new values: 2 × atan(4 / 300) ≈ 1.5278° =
    // 5500''.
    OpenFieldViewer(Form10, ViewerTab::Ccd, "300", "8", "5");
    EXPECT_EQ(v.aa->text(), "300");
    EXPECT_EQ(v.FrameFieldWidth, 5500); // 1,5278° across 8 mm at 300 mm
}

TEST_F(ViewerTest, ClosingFreesTheFourOpenersButNotTheLauncher)
{
    TForm16& v = Create(kThree);
    enum class Closing { Button, CloseEvent, Escape };
    for (Closing closing : {Closing::Button, Closing::CloseEvent, Closing::Escape}) {
        SCOPED_TRACE(static_cast<int>(closing));
        // A dialog opened from the launcher keeps both main windows disabled.
        Form7->Show();
        for (QWidget* w : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form6),
                           static_cast<QWidget*>(Form10)})
            platform::EnableWindow(w, false);
        OpenFieldViewer(Form7, ViewerTab::Ccd, "500", "6,9", "4,6");
        ASSERT_FALSE(Form7->isEnabled());
        switch (closing) {
        case Closing::Button:
            v.BitBtn1->click();
            break;
        case Closing::CloseEvent:
            v.close();
            break;
        case Closing::Escape:
            testsupport::PressKey(&v, Qt::Key_Escape);
            break;
        }
        EXPECT_FALSE(v.isVisible());
        for (QWidget* w : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form6), static_cast<QWidget*>(Form7),
                           static_cast<QWidget*>(Form10)})
            EXPECT_TRUE(w->isEnabled()) << w->windowTitle().toStdString();
        // Form4 stays disabled: closing enables only the four windows that can open the viewer.
        EXPECT_FALSE(Form4->isEnabled());
    }
}

TEST_F(ViewerTest, RotationOutlivesClosingAndTabs)
{
    TForm16& v = Create(kThree);
    OpenFieldViewer(Form7, ViewerTab::Ccd, "1000", "3,2", "2,4");
    // The turn is made on the CCD tab and the viewer is closed before the film opening.
    v.rotace->click();
    v.BitBtn1->click();
    OpenFieldViewer(Form1, ViewerTab::Film, "1000", "36", "24");
    EXPECT_TRUE(v.FrameRotated);
    // The film frame from before, 437 by 655 and turned, placed at the centre.
    EXPECT_EQ(Frame(v), QRect(107, 25, 437, 655));
    // On the telescope tab the flag only rounds the circle.
    OpenFieldViewer(Form6, ViewerTab::Telescope, "1000", "12", "50");
    EXPECT_FALSE(v.rotace->isEnabled());
    // The circle is 191 by 190 here against 190 by 191 unturned, as the flag swaps the two
    // roundings.
    EXPECT_EQ(Frame(v).size(), QSize(191, 190));
}

TEST_F(ViewerTest, WindowHasItsCaptionsAndSize)
{
    TForm16& v = Create(kThree);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Ukaž zorné pole"));
    EXPECT_EQ(v.Client()->size(), QSize(651, 662));
    EXPECT_EQ(v.TabControl1->count(), 3);
    EXPECT_EQ(v.TabControl1->tabText(2), "Film");
    EXPECT_EQ(v.rotace->text(), QStringLiteral("Otoč pole"));
    // BitBtn1 is the cancel button, which is how Escape closes the window.
    EXPECT_EQ(v.CancelButton(), v.BitBtn1);
    EXPECT_EQ(v.ComboBox2->count(), 5);
    EXPECT_EQ(v.a->buddy(), v.aa);
    EXPECT_EQ(v.c->buddy(), v.cc);
    EXPECT_EQ(v.Shape1->cursor().shape(), Qt::SizeAllCursor);
}

} // namespace
