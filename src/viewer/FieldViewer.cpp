/*
 * Builds and runs the field-of-view viewer: a tab strip with three numeric fields, a black picture
 * area holding a sky picture and a yellow frame, and a bottom row of lists and buttons. Choosing a
 * picture and zoom sets the view field, the arcseconds the picture area spans; the fields set the
 * frame field, the arcseconds of the setup. PlaceFieldFrame turns both into the frame's pixel size
 * around a fixed centre. The picture list can be read ahead by ReadViewerStart, and FormCreate
 * takes it once. The first picture is decoded only at the first show. OpenFieldViewer fills the
 * fields from a caller and disables that caller until the viewer closes.
 */
#include "viewer/FieldViewer.h"

#include "common/FieldText.h"
#include "kit/Controls.h"
#include "kit/ToolWindows.h"
#include "optics/Optics.h"
#include "platform/Files.h"
#include "platform/Icons.h"
#include "platform/KeyFilter.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/System.h"
#include "viewer/PictureList.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <array>
#include <optional>

namespace morvane {

// The viewer's single instance, reached through Lazy; OpenFieldViewer does nothing when it yields
// no window.
Lazy<TForm16> Form16;

namespace {

const QString kFieldCaption = QStringLiteral("Velikost zorného pole:");
// Shown when the picture list cannot be read or is not complete, naming the list file.
const QString kListError =
    QStringLiteral("Chyba při zpracování souboru ") + common::OpticsText(viewer::kPictureListFile) + u'!';

// One entry per tab: the captions put into labels a, b and c, the default texts of aa, bb and cc,
// and whether the rotate button is enabled.
struct TabSetup {
    const char* a;
    const char* b;
    const char* c;
    const char* defaults[3];
    bool rotatable;
};

// The order matches the tabs "Dalekohled", "CCD", "Film"; only the telescope's round field cannot
// be rotated.
const std::array<TabSetup, 3> kTabs = {{
    {"Ohnisková vzdálenost dalekohledu (mm):",
     "Ohnisková vzdálenost okuláru (mm):",
     "Zorný úhel okuláru (°):",
     {"1000", "12", "50"},
     false},
    {"Ohnisková vzdálenost objektivu (mm):", "Šířka čipu (mm):", "Výška čipu (mm):", {"1000", "3,2", "2,4"}, true},
    {"Ohnisková vzdálenost objektivu (mm):",
     "Šířka filmového políčka (mm):",
     "Výška filmového políčka (mm):",
     {"1000", "36", "24"},
     true},
}};

// Clamping makes any index usable, so -1 (no current tab) gives the telescope entry and 5 gives
// the film entry.
const TabSetup& Tab(int index)
{
    return kTabs[static_cast<std::size_t>(std::clamp(index, 0, 2))];
}

// One zoom: its list text, the picture's box at that zoom and the divisor that ChoosePicture
// applies to the view field.
struct Zoom {
    const char* item;
    QRect image;
    double divisor;
};

// The picture box at each zoom, centred on the picture area.
const std::array<Zoom, 5> kZooms = {{
    {"100%", QRect(8, 104, 635, 500), 1.0},
    {"75%", QRect(88, 167, 476, 375), 1.333},
    {"50%", QRect(167, 229, 318, 250), 2.0},
    {"25%", QRect(246, 292, 159, 125), 4.0},
    {"10%", QRect(294, 329, 64, 50), 10.0},
}};

// The frame never grows beyond what a widget can be; such a frame lies outside the window anyway.
constexpr std::int64_t kLargestFrame = 1 << 24;

// Negative sizes become 0 and huge ones stop at 16,777,216; for example 20,000,000 pixels gives
// 16,777,216.
int FrameExtent(std::int64_t pixels)
{
    return static_cast<int>(std::clamp<std::int64_t>(pixels, 0, kLargestFrame));
}

} // namespace

// ---- The frame ----

FieldFrame::FieldFrame(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::SizeAllCursor);
    setAccessibleName(QStringLiteral("Zorné pole"));
}

void FieldFrame::SetOutline(Outline outline)
{
    // Repaints only when the outline really changes.
    if (outline_ != outline) {
        outline_ = outline;
        update();
    }
}

void FieldFrame::paintEvent(QPaintEvent*)
{
    // PlaceFieldFrame gives the frame a zero size when aa holds "0", and then nothing is drawn.
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    // Only the circle is antialiased; the rectangle's straight edges need none.
    painter.setRenderHint(QPainter::Antialiasing, outline_ == Outline::Circle);
    painter.setPen(QPen(QColor(255, 255, 0), 2));
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel pen lies inside the frame's box.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (outline_ == Outline::Circle)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
}

void FieldFrame::mousePressEvent(QMouseEvent* event)
{
    // Accepted so that the press stays with the frame; the viewer starts the drag on mouseDown.
    event->accept();
    emit mouseDown();
}

void FieldFrame::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseUp();
}

// ---- The window ----

TForm16::TForm16(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Ukaž zorné pole"));
    UseWindowFont(this);
    SetClientSize(651, 662);
    // Set before FormCreate, which may read the picture list relative to it.
    PictureFolder = QString::fromStdString(platform::ExecutableFolder());

    CreateControls();
    InstallToolWindowHabits(this, BitBtn1, &TForm16::BitBtn1Click, &TForm16::FormClose);
    ConnectHandlers();
    // Runs at every show, but only the first show finds a pending start picture.
    onShow = [this] { ShowStartPicture(); };
    // Last, because FormCreate fills the lists and places the frame, which needs every control in
    // place.
    platform::GuardedPassingNothing([this] { FormCreate(); });
}

void TForm16::CreateControls()
{
    CreateTabs();
    CreateFields();
    CreatePictureArea();
    CreateBottomPanel();
    CreateStatusBar();

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);

    // The frame lies over the picture but under the controls, so that a frame larger than the
    // picture area never covers the fields, the lists or the buttons.
    Shape1->lower();
    // Each lower() sends a widget to the bottom, so this order leaves Shape2 lowest, Image above
    // it and Shape1 above the picture.
    Image->lower();
    Shape2->lower();
}

void TForm16::CreateTabs()
{
    TabControl1 = new QTabBar(Client());
    for (const char* tab : {"Dalekohled", "CCD", "Film"})
        TabControl1->addTab(QString::fromUtf8(tab));
    TabControl1->setDrawBase(false);
    // The strip is opaque: beside and under the unselected tabs the window's ground, never the
    // frame lying beneath it.
    TabControl1->setAutoFillBackground(true);
    // The sheet always ends at y 98; with a 24-pixel tab strip it starts at 25 and is 73 high.
    const int tabHeight = TabControl1->sizeHint().height();
    TabControl1->setGeometry(1, 1, 649, tabHeight);
    TabSheet = new QFrame(Client());
    TabSheet->setFrameShape(QFrame::StyledPanel);
    TabSheet->setGeometry(1, 1 + tabHeight, 649, 97 - tabHeight);
    TabSheet->setAutoFillBackground(true);
}

// The three fields side by side on the tab sheet, each below its caption, and the field of view
// under them.
void TForm16::CreateFields()
{
    // A caption too long for its column takes a second line above its field.
    constexpr int kFieldX[3] = {8, 224, 440};
    // Pointers to the members let one loop create and assign all three fields and their captions.
    QLineEdit** fields[3] = {&aa, &bb, &cc};
    QLabel** captions[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = *captions[i] = new QLabel(TabSheet);
        caption->setGeometry(kFieldX[i], 3, 208, 28);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        *fields[i] = new QLineEdit(TabSheet);
        (*fields[i])->setGeometry(kFieldX[i], 32, 201, 21);
        caption->setBuddy(*fields[i]);
    }
    // The telescope tab is current at first.
    SetTabCaptions(0);

    zp = MakeBoldRedResult(TabSheet, kFieldCaption, 8, 55, 633, 16);
}

// The black ground of the picture area, the picture and the frame over it.
void TForm16::CreatePictureArea()
{
    Shape2 = new QFrame(Client());
    Shape2->setGeometry(kAreaLeft, kAreaTop, kAreaWidth, kAreaHeight);
    Shape2->setAutoFillBackground(true);
    QPalette black = Shape2->palette();
    black.setColor(QPalette::Window, Qt::black);
    Shape2->setPalette(black);

    Image = new QLabel(Client());
    // The 100% box is exactly the picture area.
    Image->setGeometry(kZooms[0].image);
    Image->setScaledContents(true);
    Image->setAlignment(Qt::AlignCenter);

    Shape1 = new FieldFrame(Client());
    // A provisional box; FormCreate's PlaceFieldFrame centres and sizes it.
    Shape1->setGeometry(kFrameCentreX, kFrameCentreY, 97, 97);
}

// The lists of the pictures and of the zoom, "Otoč pole" and "Zavřít".
void TForm16::CreateBottomPanel()
{
    Panel1 = new QWidget(Client());
    Panel1->setGeometry(0, 608, 651, 32);
    Panel1->setAutoFillBackground(true);
    // The references to the members let the loop create and store both lists.
    const struct {
        platform::ComboBox*& list;
        int x, w;
        const char* name;
    } lists[] = {{ComboBox1, 8, 300, "Objekt"}, {ComboBox2, 316, 70, "Měřítko"}};
    for (const auto& list : lists) {
        list.list = new platform::ComboBox(Panel1);
        list.list->setGeometry(list.x, 5, list.w, 22);
        list.list->setAccessibleName(QString::fromUtf8(list.name));
    }
    // The items follow kZooms, so ComboBox2Change can map the list index straight back to its
    // zoom.
    for (const Zoom& zoom : kZooms)
        ComboBox2->AddItem(QString::fromUtf8(zoom.item));
    rotace = new QPushButton(platform::StandardIcon(QStyle::SP_BrowserReload), QStringLiteral("Otoč pole"), Panel1);
    rotace->setGeometry(394, 4, 100, 25);
    // Disabled because the window starts on the telescope tab, whose field is not rotatable.
    rotace->setEnabled(false);
    BitBtn1 = new QPushButton(QStringLiteral("Zavřít"), Panel1);
    BitBtn1->setGeometry(566, 4, 77, 25);
}

// Two panels: the picture's path and the angle the picture area shows.
void TForm16::CreateStatusBar()
{
    StatusBar1 = new QStatusBar(Client());
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, 642, 651, 20);
    StatusBar1->setAutoFillBackground(true);
    StatusPanel0 = new QLabel(QStringLiteral(" Cesta:"));
    StatusPanel0->setFixedWidth(400);
    StatusPanel1 = new QLabel(QStringLiteral(" Zobrazené pole:"));
    for (QLabel* panel : {StatusPanel0, StatusPanel1})
        panel->setFrameShape(QFrame::StyledPanel);
    StatusBar1->addWidget(StatusPanel0);
    // The last panel takes the rest of the bar, so that the view field shows whole.
    StatusBar1->addWidget(StatusPanel1, 1);
}

void TForm16::ConnectHandlers()
{
    platform::Connect(TabControl1, &QTabBar::currentChanged, this, &TForm16::TabControl1Change);
    platform::OnChange(aa, this, &TForm16::aaChange);
    platform::OnChange(bb, this, &TForm16::bbChange);
    platform::OnChange(cc, this, &TForm16::ccChange);
    // One key filter serves all three fields.
    for (QLineEdit* field : {aa, bb, cc})
        platform::OnKeyPress(field, this, &TForm16::aaKeyPress);
    platform::OnUserChoice(ComboBox1, this, &TForm16::ComboBox1Change);
    platform::OnUserChoice(ComboBox2, this, &TForm16::ComboBox2Change);
    platform::OnClick(rotace, this, &TForm16::rotaceClick);
    platform::Connect(Shape1, &FieldFrame::mouseDown, this, &TForm16::Shape1MouseDown);
    platform::Connect(Shape1, &FieldFrame::mouseUp, this, &TForm16::Shape1MouseUp);
    platform::OnTimer(Timer1, this, &TForm16::Timer1Timer);
}

void TForm16::SetTabCaptions(int tab)
{
    a->setText(QString::fromUtf8(Tab(tab).a));
    b->setText(QString::fromUtf8(Tab(tab).b));
    c->setText(QString::fromUtf8(Tab(tab).c));
}

namespace {

// The list's entry at that index, its view field at that zoom and its picture file read;
// nothing where the list, the entry or its width cannot be read.
std::optional<TForm16::PictureChoice> ChoosePicture(int index, double zoomDivisor, const QString& folder)
{
    // -1 means that nothing is selected.
    if (index < 0)
        return std::nullopt;
    // The list file is read again at every choice, so each change sees its present contents.
    const std::optional<std::string> bytes = platform::ReadFileBytes(viewer::kPictureListFile);
    if (!bytes)
        return std::nullopt;
    const viewer::PictureList list = viewer::SplitPictureList(*bytes);
    if (index >= static_cast<int>(list.entries.size()))
        return std::nullopt;
    const std::optional<viewer::PictureListEntry> entry =
        viewer::SplitEntry(list.entries[static_cast<std::size_t>(index)]);
    if (!entry)
        return std::nullopt;
    TForm16::PictureChoice choice;
    // If the width cannot be parsed or a view span fails, there is no choice, and the previous
    // view field and picture stay.
    if (!optics::GuardedPassingNoMathError([&] {
            const std::int32_t w = optics::ParseInteger(entry->width);
            choice.viewWidth = optics::ViewSpanAcross(w, zoomDivisor);
            choice.viewHeight = optics::ViewSpanDown(w, zoomDivisor, TForm16::kAreaWidth, TForm16::kAreaHeight);
        }))
        return std::nullopt;
    // The entry's file name is converted from CP1250 and joined to the executable's folder and the
    // picture folder.
    choice.path = folder + QString::fromUtf8(viewer::kPictureFolder) + platform::FromCp1250(entry->fileName);
    try {
        // A PictureError marks the file damaged, and the picture area is then cleared; any other
        // failure leaves both empty, so the old picture stays.
        choice.file = platform::ReadPictureFile(choice.path.toStdString());
    } catch (const platform::PictureError&) {
        choice.damaged = true;
    } catch (const std::exception&) {
        // It cannot be opened.
    }
    return choice;
}

// What the viewer's creation reads: the list's captions, with the list's message when it cannot
// be read whole, and the picture shown first, at the full zoom.
TForm16::StartReads ReadStart(const QString& folder)
{
    // Every entry gives a caption even when the list is not complete.
    TForm16::StartReads reads;
    bool complete = false;
    if (const std::optional<std::string> bytes = platform::ReadFileBytes(viewer::kPictureListFile)) {
        const viewer::PictureList list = viewer::SplitPictureList(*bytes);
        for (std::string_view line : list.entries)
            reads.captions.push_back(platform::FromCp1250(viewer::EntryCaption(line)));
        complete = list.complete;
    }
    if (!complete)
        platform::ShowMessage(kListError);
    // The second entry is the one shown first.
    reads.choice = ChoosePicture(reads.captions.size() >= 2 ? 1 : -1, 1.0, folder);
    return reads;
}

// Read at the start, where the viewer was created, until the viewer is built.
std::optional<TForm16::StartReads>& ReadAtStart()
{
    // Filled by ReadViewerStart and emptied by the first FormCreate that takes it.
    static std::optional<TForm16::StartReads> reads;
    return reads;
}

} // namespace

void ReadViewerStart()
{
    // Should the reading fail, the viewer is built with what it read by then: nothing.
    ReadAtStart() = TForm16::StartReads{};
    platform::GuardedPassingNothing(
        [] { ReadAtStart() = ReadStart(QString::fromStdString(platform::ExecutableFolder())); });
}

void TForm16::FormCreate()
{
    ZoomDivisor = 1.0;
    // The exchange empties the slot, so a later creation reads the list for itself.
    std::optional<StartReads> reads = std::exchange(ReadAtStart(), std::nullopt);
    if (!reads)
        reads = ReadStart(PictureFolder);
    for (const QString& caption : reads->captions)
        ComboBox1->AddItem(caption);
    // The second entry, the same one ReadStart chose; with fewer than two entries nothing is
    // selected.
    ComboBox1->SetItemIndex(ComboBox1->count() >= 2 ? 1 : -1);
    ComboBox2->SetItemIndex(0);
    // While true, ShowChoice keeps the file for the first show instead of decoding it; the
    // rollback restores it even on an exception.
    const QScopedValueRollback start(starting_, true);
    if (reads->choice)
        ShowChoice(std::move(*reads->choice));
    PlaceFieldFrame();
}

void TForm16::ComboBox1Change()
{
    // Without a choice the view field stays as it was, but the frame is placed again anyway.
    if (std::optional<PictureChoice> choice = ChoosePicture(ComboBox1->currentIndex(), ZoomDivisor, PictureFolder))
        ShowChoice(std::move(*choice));
    PlaceFieldFrame();
}

void TForm16::ShowChoice(PictureChoice choice)
{
    ViewFieldWidth = choice.viewWidth;
    ViewFieldHeight = choice.viewHeight;
    StatusPanel0->setText(choice.path);
    StatusPanel0->setToolTip(choice.path);
    // For example, 3600 and 2835 read " Zobrazené pole: 3600" x 2835''".
    StatusPanel1->setText(QStringLiteral(" Zobrazené pole: %1\" x %2''").arg(ViewFieldWidth).arg(ViewFieldHeight));
    // During creation the window is not shown yet, so the file waits in startPicture_.
    if (choice.file && starting_) {
        startPicture_ = std::move(choice.file);
        return;
    }
    if (choice.damaged) {
        startPicture_.reset();
        Image->clear();
    } else if (choice.file && ShowPicture(*choice.file)) {
        startPicture_.reset();
    }
    // A file that cannot be opened leaves the previous picture.
}

// A PictureError clears the area and still counts as shown; any other exception returns false.
bool TForm16::ShowPicture(const platform::PictureFile& file)
{
    try {
        Image->setPixmap(QPixmap::fromImage(platform::DecodePicture(file.bytes, file.extension)));
    } catch (const platform::PictureError&) {
        Image->clear();
    } catch (const std::exception&) {
        // As at a load that fails: the picture area stays as it is.
        return false;
    }
    return true;
}

void TForm16::ShowStartPicture()
{
    if (!startPicture_)
        return;
    // Taken out and reset before decoding, so it is decoded at most once.
    const platform::PictureFile file = std::move(*startPicture_);
    startPicture_.reset();
    ShowPicture(file);
}

void TForm16::ComboBox2Change()
{
    const int index = ComboBox2->currentIndex();
    // An index outside the zooms keeps the previous zoom.
    if (index >= 0 && index < static_cast<int>(kZooms.size())) {
        const Zoom& zoom = kZooms[static_cast<std::size_t>(index)];
        Image->setGeometry(zoom.image);
        ZoomDivisor = zoom.divisor;
    }
    // Recomputes the view field with the new divisor; at 50% the divisor is 2 and the box is 318 x
    // 250.
    ComboBox1Change();
}

void TForm16::TabControl1Change()
{
    // Reset first, so a failed calculation does not leave the previous tab's angle.
    zp->setText(kFieldCaption);
    const int tab = TabControl1->currentIndex();
    SetTabCaptions(tab);
    // An opener's values stay; any other tab change loads the tab's defaults.
    if (!ViewerPreset) {
        aa->setText(QString::fromUtf8(Tab(tab).defaults[0]));
        bb->setText(QString::fromUtf8(Tab(tab).defaults[1]));
        cc->setText(QString::fromUtf8(Tab(tab).defaults[2]));
    }
    rotace->setEnabled(Tab(tab).rotatable);
    // The preset holds for one tab change only.
    ViewerPreset = false;
    aaChange();
}

void TForm16::aaChange()
{
    // The plain caption stays if a math error stops the calculation, and then the frame fields
    // keep their previous values.
    zp->setText(kFieldCaption);
    optics::GuardedPassingNoMathError([&] {
        const double first = common::FieldValue(aa);
        const double second = common::FieldValue(bb);
        const double third = common::FieldValue(cc);
        if (TabControl1->currentIndex() == static_cast<int>(ViewerTab::Telescope)) {
            // The eyepiece's focal length, its apparent field and the telescope's focal length, in
            // that order.
            const double fov = optics::TelescopeFieldOfView(second, third, first);
            const std::int32_t seconds = optics::FieldArcseconds(fov);
            zp->setText(kFieldCaption + u' ' + common::AngleText(fov));
            FrameFieldWidth = seconds;
            FrameFieldHeight = seconds;
        } else {
            // The chip's or film frame's width and height, each taken against the lens's focal
            // length.
            const double w = optics::ViewerLensFieldOfView(second, first);
            const double h = optics::ViewerLensFieldOfView(third, first);
            const std::int32_t widthSeconds = optics::FieldArcseconds(w);
            const std::int32_t heightSeconds = optics::FieldArcseconds(h);
            zp->setText(kFieldCaption + u' ' + common::AngleText(w) + common::OpticsText(optics::kAngleJoin) +
                        common::AngleText(h));
            FrameFieldWidth = widthSeconds;
            FrameFieldHeight = heightSeconds;
        }
    });
    // Placed even after a failure, with the frame fields as they stand.
    PlaceFieldFrame();
}

void TForm16::bbChange()
{
    aaChange();
}

void TForm16::ccChange()
{
    aaChange();
}

void TForm16::PlaceFieldFrame()
{
    const bool circle = TabControl1->currentIndex() == static_cast<int>(ViewerTab::Telescope);
    Shape1->SetOutline(circle ? FieldFrame::Outline::Circle : FieldFrame::Outline::Rectangle);
    // Without a view field there is no scale, and no frame.
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (ViewFieldWidth > 0 && ViewFieldHeight > 0) {
        // Pixels from the setup's arcseconds, the area's pixels and the view field's arcseconds on
        // each axis.
        const std::int64_t across = optics::FramePixels(FrameFieldWidth, kAreaWidth, ViewFieldWidth);
        const std::int64_t down = optics::FramePixels(FrameFieldHeight, kAreaHeight, ViewFieldHeight);
        // A rotated frame swaps its two sizes at every placement, not only when rotace is clicked.
        width = FrameRotated ? down : across;
        height = FrameRotated ? across : down;
    }
    const int w = FrameExtent(width);
    const int h = FrameExtent(height);
    // Keeps the frame's centre at kFrameCentreX and kFrameCentreY whatever its size.
    const int left = static_cast<int>(optics::CentredStart(kFrameCentreX, w));
    const int top = static_cast<int>(optics::CentredStart(kFrameCentreY, h));
    // Only the exact text "0" hides the frame; "0,0" does not.
    if (aa->text() == QStringLiteral("0"))
        Shape1->setGeometry(left, top, 0, 0);
    else
        Shape1->setGeometry(left, top, w, h);
}

void TForm16::rotaceClick()
{
    // resize keeps the top-left corner, so the frame is centred again only at the next placement.
    Shape1->resize(Shape1->height(), Shape1->width());
    FrameRotated = !FrameRotated;
}

void TForm16::Shape1MouseDown()
{
    const QPoint cursor = platform::Sys().CursorPos();
    // The anchor is the global cursor position kept in 16 bits.
    DragAnchor.x = static_cast<std::int16_t>(cursor.x());
    DragAnchor.y = static_cast<std::int16_t>(cursor.y());
    Timer1->start();
}

void TForm16::Timer1Timer()
{
    const QPoint cursor = platform::Sys().CursorPos();
    const auto x = static_cast<std::int16_t>(cursor.x());
    const auto y = static_cast<std::int16_t>(cursor.y());
    // The difference is also taken in 16 bits; a cursor moving from 500 to 512 moves the frame 12
    // pixels right.
    const auto dx = static_cast<std::int16_t>(x - DragAnchor.x);
    const auto dy = static_cast<std::int16_t>(y - DragAnchor.y);
    Shape1->move(Shape1->x() + dx, Shape1->y() + dy);
    // The anchor follows the cursor, so each tick moves the frame only by that tick's motion.
    DragAnchor.x = x;
    DragAnchor.y = y;
}

void TForm16::Shape1MouseUp()
{
    // Stops the timer that Shape1MouseDown started, which ends the drag.
    Timer1->stop();
}

bool TForm16::aaKeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

// The viewer frees the windows that can open it; the launcher stays as the open dialog keeps it.
void TForm16::ReleaseOpeners()
{
    // Each function is called now, so a window built after the viewer is included too.
    for (const auto& opener : Openers)
        platform::EnableWindow(opener(), true);
}

void TForm16::BitBtn1Click()
{
    ReleaseOpeners();
    Close();
}

void TForm16::FormClose()
{
    ReleaseOpeners();
}

// ---- The openers ----

void OpenFieldViewer(platform::Form* caller, ViewerTab tab, const QString& aaText, const QString& bbText,
                     const QString& ccText)
{
    TForm16* viewer = Form16;
    if (!viewer)
        return;
    // Shown before the caller is disabled.
    viewer->Show();
    platform::EnableWindow(caller, false);
    {
        // Blocked so the tab change does not load the defaults before the caller's texts arrive.
        const QSignalBlocker quiet(viewer->TabControl1);
        viewer->TabControl1->setCurrentIndex(static_cast<int>(tab));
    }
    viewer->aa->setText(aaText);
    viewer->bb->setText(bbText);
    viewer->cc->setText(ccText);
    viewer->rotace->setEnabled(tab != ViewerTab::Telescope);
    // TabControl1Change then keeps the texts just set and lowers the flag.
    viewer->ViewerPreset = true;
    viewer->TabControl1Change();
}

} // namespace morvane
