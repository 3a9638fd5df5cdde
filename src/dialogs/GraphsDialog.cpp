/*
 * Plots one of three optics graphs and lets the user read values off the curve. Choosing a graph
 * loads its texts from the definition file into the title, range, axis captions, decimals and
 * parameter controls, fills the eleven tick labels on each axis from optics::GraphTickValues, and
 * redraws. DrawCurve takes its X span from the texts of the first and last X tick labels, not from
 * the range fields, so the ticks must be filled before any curve is drawn. Moving the pointer over
 * the plot redraws the graph with a grey cross-hair and X and Y read-outs. The save button grabs
 * the panel from the screen and writes it as a BMP.
 */
#include "dialogs/GraphsDialog.h"

#include "common/FieldText.h"
#include "dialogs/DialogControls.h"
#include "kit/Controls.h"
#include "optics/Graphs.h"
#include "optics/Optics.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/KeyFilter.h"
#include "platform/Messages.h"
#include "platform/ScreenGrab.h"
#include "platform/System.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace morvane {

Lazy<TForm12> Form12;

namespace {

// The message names the definition file, and it is shown whenever a graph's line cannot be read or
// parsed.
const QString kFileErrorText =
    QStringLiteral("Chyba při zpracování souboru ") + common::OpticsText(kGraphDefinitionFile);
const QString kZeroFieldText =
    QStringLiteral("V některém poli je zadána nulová hodnota! (Počáteční hodnota nesmí být nulová!)");
const QString kLowPrecisionText =
    QStringLiteral("Graf nebyl vykreslen z důvodu malé přesnosti na jedné z os, kde byla vypsána nula. "
                   "Problém vyřešíte zvolením přesnosti dané osy na více desetinných míst.");
const QString kOverwriteText = QStringLiteral("Soubor již existuje, chcete ho přepsat?");
const QString kSignature = QStringLiteral("Morvane");
const QString kNoParameter = QStringLiteral("Žádný");

// The list index is cast straight to optics::GraphKind and also picks the file's line, so this
// order must match both.
const char* const kGraphNames[] = {
    "Maximální rozlišovací schopnost - Průměr objektivu",
    "Zorné pole - Ohnisková vzdálenost objektivu (pro okulár 50°)",
    "Velikost výstupní pupily - Světelnost",
};

// The image in the panel, and the plot area in the image.
constexpr QPoint kImageAt(10, 32);
// A 430-pixel image at x 10 leaves a 10-pixel margin on each side of the 450-pixel panel.
constexpr int kImageW = 430, kImageH = 260;
// This alias lets the panel layout and the drawing use one plot box.
constexpr const optics::GraphPlotBox& kPlot = TForm12::kPlotBox;
// A tick mark reaches this far to either side of its axis.
constexpr int kTickReach = 5;
// The tick labels in panel pixels: an X label centred under its tick, this far below the X axis;
// a Y label ending this far left of the Y axis, centred beside its tick, the bottom one raised
// clear of the X labels.
constexpr QSize kXTickSize(30, 13), kYTickSize(38, 13);
// These offsets place the tick labels against the plot box edges in panel coordinates, adding
// kImageAt to image coordinates.
constexpr int kXTickDrop = 4, kYTickGap = 6, kBottomYTickRise = 4;

constexpr int kTitlePixels = 13;
// This limit bounds both spin edits and the clamp on the decimals read from the file.
constexpr int kMaxDecimals = 9;
// The parameter's field stands here while no parameter is used, else right of its name.
constexpr int kParameterFieldX = 292;
constexpr int kParameterFieldGap = 4;
// The row of the read-outs, which the exported picture's signature shares.
constexpr int kReadoutTop = 304;

const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kNavy(0, 0, 128);

double LabelValue(const QLabel* label)
{
    // The curve and the read-outs use the numbers the tick labels show, parsed back from their
    // text.
    return optics::ParseNumber(common::U16(label->text()));
}

// A spin edit's decimals: its text as an integer (0 when it is none), within 0 … 9.
int SpinDecimals(const QSpinBox* spin)
{
    int value = 0;
    // cleanText leaves out any prefix, suffix and surrounding spaces.
    const QString text = spin->cleanText();
    optics::GuardedPassingOverflow([&] { value = optics::ParseInteger(common::U16(text)); });
    return std::clamp(value, 0, kMaxDecimals);
}

QLabel* PanelLabel(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    // Vertical centring is always added to the given horizontal alignment.
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

// The tick labels in label order: Y from the top, X from the left.
const std::array<QLabel * TForm12::*, 11> kYTickLabels{
    &TForm12::Label3, &TForm12::Label4,  &TForm12::Label5,  &TForm12::Label6,  &TForm12::Label7, &TForm12::Label8,
    &TForm12::Label9, &TForm12::Label10, &TForm12::Label11, &TForm12::Label12, &TForm12::Label13};
const std::array<QLabel * TForm12::*, 11> kXTickLabels{
    &TForm12::Label14, &TForm12::Label15, &TForm12::Label16, &TForm12::Label17, &TForm12::Label18, &TForm12::Label19,
    &TForm12::Label20, &TForm12::Label21, &TForm12::Label22, &TForm12::Label23, &TForm12::Label24};

QRect YTickGeometry(int k)
{
    // Y labels count from the top, so k = 10 is the bottom label at the origin row, raised 4
    // pixels.
    const int rise = k == 10 ? kBottomYTickRise : 0;
    // The label's right edge stands kYTickGap pixels left of the plot's left side, with its middle
    // on the tick row.
    return {QPoint(kImageAt.x() + kPlot.left - kYTickGap - kYTickSize.width(),
                   kImageAt.y() + kPlot.TickRow(k) - kYTickSize.height() / 2 - rise),
            kYTickSize};
}

QRect XTickGeometry(int k)
{
    // The label is centred on the tick column, and its top is kXTickDrop pixels below the X axis.
    return {
        QPoint(kImageAt.x() + kPlot.TickColumn(k) - kXTickSize.width() / 2, kImageAt.y() + kPlot.bottom + kXTickDrop),
        kXTickSize};
}

// A tick label shows its text also as its tool tip.
QLabel* TickLabel(QWidget* parent, const QRect& geometry, Qt::Alignment align)
{
    // Text and tool tip start equal, and SetTick keeps them equal.
    QLabel* label = PanelLabel(parent, QStringLiteral("0"), geometry, align);
    label->setToolTip(QStringLiteral("0"));
    return label;
}

// The read-outs below the graph: the caption and the value of X, then those of Y.
struct ReadoutLabel {
    QLabel* TForm12::*label;
    const char* text; // nullptr: empty
    int x, w;
    Qt::Alignment align;
};
// Label29 and Label30 start with their own names as text until ComboBox1Change sets the captions.
// osax and osay stay empty until the pointer crosses the plot.
const ReadoutLabel kReadouts[] = {
    {&TForm12::Label29, "Label29", 8, 54, Qt::AlignRight},
    {&TForm12::osax, nullptr, 72, 81, Qt::AlignLeft},
    {&TForm12::Label30, "Label30", 152, 70, Qt::AlignRight},
    {&TForm12::osay, nullptr, 232, 81, Qt::AlignLeft},
};
constexpr int kReadoutHeight = 17;

// An input field of the range or the parameter, holding "0".
QLineEdit* NumberField(QWidget* parent, int x, int y, int w)
{
    auto* edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setGeometry(x, y, w, 21);
    return edit;
}

// A spin edit of an axis's decimals, 0 … 9, with its caption as buddy.
QSpinBox* DecimalsSpin(QWidget* parent, QLabel* caption, int x, int y)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(0, kMaxDecimals);
    spin->setGeometry(x, y, 44, 21);
    caption->setBuddy(spin);
    return spin;
}

// The title in its bold 13-pixel font, smaller only as far as a long title needs to show whole.
void FitTitle(QLabel* title)
{
    QFont font = title->font();
    font.setPixelSize(kTitlePixels);
    // The font shrinks 1 pixel at a time until the text fits within the label's width less 2, and
    // never goes below 9 pixels.
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(title->text()) > title->width() - 2)
        font.setPixelSize(font.pixelSize() - 1);
    title->setFont(font);
}

} // namespace

// ---- The drawing surface ----

GraphImage::GraphImage(QWidget* parent) : QWidget(parent)
{
    // Mouse tracking delivers moves even with no button held, which the read-out needs.
    setMouseTracking(true);
}

void GraphImage::EnsurePicture()
{
    // The picture is made once, at the widget's size at that moment, and filled white.
    if (picture_.isNull()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
}

void GraphImage::paintEvent(QPaintEvent*)
{
    // Nothing is painted before the first draw creates the picture.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void GraphImage::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // The handler runs only when one is set, through the platform guard.
    if (onMouseMove)
        platform::GuardedPassingNothing(onMouseMove);
}

// ---- The window ----

TForm12::TForm12(QWidget* parent) : ToolDialog(parent), SaveDialog1([this] { MakeSaveDialog1(); })
{
    setWindowTitle(QStringLiteral("Grafy"));
    // The raised panel takes the top 329 pixels, and the controls start below it from y 337.
    SetClientSize(450, 505);

    // Created in keyboard order.
    CreatePanel();
    CreateGraphChoice();
    CreateRangeControls();
    CreateDecimalsControls();
    CreateParameterControls();
    CreateButtons();
    ConnectHandlers();
}

void TForm12::CreatePanel()
{
    auto* frame = new QFrame(Client());
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel spans the whole client width.
    frame->setGeometry(0, 0, 450, 329);
    Panel1 = frame;

    Label2 = PanelLabel(Panel1, QStringLiteral("Závislost"), QRect(1, 8, 448, 16), Qt::AlignHCenter);
    QFont title = Label2->font();
    title.setBold(true);
    title.setPixelSize(kTitlePixels);
    // FitTitle later changes only the pixel size, so the title stays bold.
    Label2->setFont(title);

    Image1 = new GraphImage(Panel1);
    Image1->setGeometry(QRect(kImageAt, QSize(kImageW, kImageH)));

    // The axis captions: Y over the image's top-left corner, X right-aligned below the X labels.
    Label27 = new QLabel(QStringLiteral("Popis"), Panel1);
    Label27->move(16, 33);
    // The Y caption is a free label sized to its text, and ComboBox1Change sizes it again after
    // each new caption.
    Label27->adjustSize();
    // The X caption is right-aligned in x 344–433, below the X tick labels.
    Label28 = PanelLabel(Panel1, QStringLiteral("Popis"), QRect(344, 277, 89, 17), Qt::AlignRight);

    for (int k = 0; k < 11; ++k)
        this->*kYTickLabels[k] = TickLabel(Panel1, YTickGeometry(k), Qt::AlignRight);
    for (int k = 0; k < 11; ++k)
        this->*kXTickLabels[k] = TickLabel(Panel1, XTickGeometry(k), Qt::AlignHCenter);

    for (const ReadoutLabel& readout : kReadouts)
        this->*readout.label = PanelLabel(Panel1, readout.text ? QString::fromUtf8(readout.text) : QString(),
                                          QRect(readout.x, kReadoutTop, readout.w, kReadoutHeight), readout.align);
}

void TForm12::CreateGraphChoice()
{
    Label1 = MakeBoldLabel(Client(), QStringLiteral("Závislost:"), 8, 341);
    ComboBox1 = new platform::ComboBox(Client());
    ComboBox1->setEditable(false);
    ComboBox1->setGeometry(80, 337, 362, 22);
    for (const char* name : kGraphNames)
        ComboBox1->AddItem(QString::fromUtf8(name));
    // No graph is chosen until FormShow picks the first one.
    ComboBox1->SetItemIndex(-1);
    Label1->setBuddy(ComboBox1);
}

void TForm12::CreateRangeControls()
{
    QWidget* c = Client();
    Label25 = MakeBoldLabel(c, QStringLiteral("Rozsah:"), 8, 370);
    // These are radio buttons on one parent, so checking one unchecks the other. Their texts are
    // replaced for each graph.
    Checkbox1 = new QRadioButton(QStringLiteral("Checkbox1"), c);
    Checkbox1->setGeometry(64, 367, 230, 20);
    Checkbox2 = new QRadioButton(QStringLiteral("Checkbox2"), c);
    Checkbox2->setGeometry(64, 388, 230, 20);
    Edit1 = NumberField(c, 298, 367, 62);
    Label26 = new QLabel(QStringLiteral("-"), c);
    QFont dash = Label26->font();
    dash.setPixelSize(16);
    Label26->setFont(dash);
    Label26->setGeometry(364, 367, 10, 21);
    Edit2 = NumberField(c, 378, 367, 62);
    // The range caption's buddy is the start field.
    Label25->setBuddy(Edit1);
}

void TForm12::CreateDecimalsControls()
{
    QWidget* c = Client();
    Label34 = MakeBoldLabel(c, QStringLiteral("Počet desetinných míst:"), 8, 417);
    Label32 = MakeLabel(c, QStringLiteral("Osa X:"), 180, 417);
    SpinEdit1 = DecimalsSpin(c, Label32, 222, 414);
    Label33 = MakeLabel(c, QStringLiteral("Osa Y:"), 292, 417);
    SpinEdit2 = DecimalsSpin(c, Label33, 334, 414);
}

void TForm12::CreateParameterControls()
{
    QWidget* c = Client();
    Label35 = MakeBoldLabel(c, QStringLiteral("Doplňující parametr:"), 8, 446);
    Label31 = MakeLabel(c, kNoParameter, 152, 446);
    Edit3 = NumberField(c, kParameterFieldX, 443, 64);
    Label31->setBuddy(Edit3);
}

void TForm12::CreateButtons()
{
    QWidget* c = Client();
    SpeedButton1 = MakeCalculatorButton(c, 8, 472);
    SpeedButton1->setAutoRaise(true);
    // The tool tip that MakeCalculatorButton may set is cleared here.
    SpeedButton1->setToolTip(QString());
    Button1 = new QPushButton(QStringLiteral("Překresli"), c);
    Button1->setGeometry(110, 472, 90, 25);
    BitBtn2 = new QPushButton(QStringLiteral("Uložit graf jako BMP..."), c);
    BitBtn2->setGeometry(208, 472, 150, 25);
    BitBtn1 = MakeCloseButton(c, QStringLiteral("&Zavřít"), 365, 472);
}

void TForm12::ConnectHandlers()
{
    onShow = [this] { FormShow(); };
    platform::OnUserChoice(ComboBox1, this, &TForm12::ComboBox1Change);
    // The range and parameter fields have no change handler; a key that NumericKeyFilter rejects
    // triggers a redraw through Edit1KeyPress.
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        platform::OnKeyPress(edit, this, &TForm12::Edit1KeyPress);
    for (QSpinBox* spin : {SpinEdit1, SpinEdit2})
        platform::InstallKeyFilter(spin, [this](char32_t key) { return SpinEditKeyPress(key); });
    platform::OnClick(Button1, this, &TForm12::Button1Click);
    platform::OnClick(BitBtn2, this, &TForm12::BitBtn2Click);
    // The mouse-move callback is set on the image, which calls it from mouseMoveEvent.
    Image1->onMouseMove = [this] { Image1MouseMove(); };
}

// The dialog of "Uložit graf jako BMP...", made when it is first used.
void TForm12::MakeSaveDialog1()
{
    // SaveDialog1 is constructed with this builder, and this is where the file dialog object comes
    // into being.
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
    // The window asks about an existing file itself.
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    SaveDialog1->setNameFilter(QStringLiteral("(*.bmp)"));
    // No default suffix is set, so the dialog adds none, and BitBtn2Click decides on ".bmp".
    SaveDialog1->setDefaultSuffix(QString());
}

std::array<QLabel*, 11> TForm12::Ticks(const std::array<QLabel * TForm12::*, 11>& members) const
{
    std::array<QLabel*, 11> labels{};
    // Each member pointer is resolved against this window.
    for (std::size_t k = 0; k < labels.size(); ++k)
        labels[k] = this->*members[k];
    return labels;
}

std::array<QLabel*, 11> TForm12::YTicks() const
{
    return Ticks(kYTickLabels);
}

std::array<QLabel*, 11> TForm12::XTicks() const
{
    return Ticks(kXTickLabels);
}

std::int64_t TForm12::XMultiplier() const
{
    // The multiplier comes from the X spin's decimals, clamped to 0 … 9.
    return optics::GraphMultiplier(SpinDecimals(SpinEdit1));
}

std::int64_t TForm12::YMultiplier() const
{
    return optics::GraphMultiplier(SpinDecimals(SpinEdit2));
}

bool TForm12::ParameterUsed() const
{
    // Only the resolving-power graph goes without a parameter.
    return ComboBox1->currentIndex() != static_cast<int>(optics::GraphKind::ResolvingPower);
}

void TForm12::SetTick(QLabel* label, double value)
{
    const QString text = common::NumberText(value);
    // The tool tip repeats the text, so a value cut off in its narrow label can still be read in
    // full.
    label->setText(text);
    label->setToolTip(text);
}

void TForm12::FormShow()
{
    ComboBox1->SetItemIndex(0);
    // Qt does not uncheck a checked auto-exclusive radio button directly, so exclusivity is turned
    // off around the reset. ComboBox1Change then checks the file's axis.
    Checkbox2->setAutoExclusive(false);
    Checkbox2->setChecked(false);
    Checkbox2->setAutoExclusive(true);
    ComboBox1Change();
}

void TForm12::ComboBox1Change()
{
    const int index = ComboBox1->currentIndex();
    // With no graph chosen, nothing happens.
    if (index < 0)
        return;
    const std::optional<GraphDefinition> graph = ReadGraphDefinition(index);
    // On a read or parse failure the message shows, and the previous texts and picture stay as
    // they were.
    if (!graph) {
        platform::ShowMessage(kFileErrorText);
        return;
    }
    // The title comes from the list entry, not from the file.
    Label2->setText(ComboBox1->currentText());
    FitTitle(Label2);
    Edit1->setText(graph->rangeStart);
    Edit2->setText(graph->rangeEnd);
    Checkbox1->setText(QStringLiteral("X: ") + graph->xQuantity);
    Checkbox2->setText(QStringLiteral("Y: ") + graph->yQuantity);
    Label28->setText(graph->xCaption);
    Label27->setText(graph->yCaption);
    Label27->adjustSize();
    Label29->setText(graph->xCaption + QStringLiteral(":"));
    Label30->setText(graph->yCaption + QStringLiteral(":"));

    const auto asInteger = [](const QString& text) { return optics::ParseInteger(common::U16(text)); };
    // Decimals that fail to parse or lie outside 0 … 9 are clamped here before they reach the
    // spins.
    SpinEdit1->setValue(std::clamp(asInteger(graph->xDecimals), 0, kMaxDecimals));
    SpinEdit2->setValue(std::clamp(asInteger(graph->yDecimals), 0, kMaxDecimals));

    // Only the exact text "1" puts the range on X, and anything else puts it on Y.
    const bool onX = graph->rangeAxis == QStringLiteral("1");
    (onX ? Checkbox1 : Checkbox2)->setChecked(true);

    // With no parameter, the field is reset to "0", disabled and moved back to its fixed x.
    if (graph->parameterFlag == QStringLiteral("0")) {
        Label31->setText(kNoParameter);
        Label31->adjustSize();
        Edit3->setText(QStringLiteral("0"));
        Label31->setEnabled(false);
        Edit3->setEnabled(false);
        Edit3->move(kParameterFieldX, Edit3->y());
    } else {
        Label31->setEnabled(true);
        Edit3->setEnabled(true);
        Label31->setText(graph->parameterName);
        Label31->adjustSize();
        Edit3->setText(graph->parameterValue);
        // Otherwise the field follows the parameter name. For example, a name at x 152 that is 60
        // pixels wide puts the field at 216.
        Edit3->move(Label31->x() + Label31->width() + kParameterFieldGap, Edit3->y());
    }

    // The ticks are filled before DrawGraph because DrawCurve reads Label14 and Label24.
    FillAxisLabels(XMultiplier(), YMultiplier());
    DrawGraph();
}

void TForm12::FillAxisLabels(std::int64_t mX, std::int64_t mY)
{
    const QString start = Edit1->text();
    const QString end = Edit2->text();
    const QString parameter = Edit3->text();
    // The range and parameter go in as text, and the parameter is left out when it is unused. Each
    // tick value is optional, and a tick with no value keeps its previous text.
    const optics::GraphTicks ticks = optics::GraphTickValues(
        static_cast<optics::GraphKind>(ComboBox1->currentIndex()), Checkbox1->isChecked(), common::U16(start),
        common::U16(end), ParameterUsed() ? std::optional(common::U16(parameter)) : std::nullopt, mX, mY);
    const std::array<QLabel*, 11> x = XTicks();
    const std::array<QLabel*, 11> y = YTicks();
    for (int k = 0; k < 11; ++k) {
        if (ticks.x[k])
            SetTick(x[k], *ticks.x[k]);
        if (ticks.y[k])
            SetTick(y[k], *ticks.y[k]);
    }
}

void TForm12::DrawPlotArea()
{
    Image1->EnsurePicture();
    // update only schedules a repaint, so the drawing done later in this call still shows.
    Image1->update();
    platform::Canvas canvas(Image1->Picture());
    canvas.pen = kSilver;
    canvas.brush = kSilver;
    // The plot area is filled silver before the black axes are drawn over it.
    canvas.Rectangle(kPlot.left, kPlot.top, kPlot.right, kPlot.bottom);
    canvas.pen = Qt::black;
    canvas.MoveTo(kPlot.left, kPlot.bottom);
    canvas.LineTo(kPlot.right, kPlot.bottom);
    canvas.MoveTo(kPlot.left, kPlot.bottom);
    canvas.LineTo(kPlot.left, kPlot.top);
    // The ticks past the origin: X from the left, Y from the bottom up.
    for (int k = 1; k <= 10; ++k) {
        canvas.MoveTo(kPlot.TickColumn(k), kPlot.bottom - kTickReach);
        canvas.LineTo(kPlot.TickColumn(k), kPlot.bottom + kTickReach);
    }
    // Y rows count from the top, so k = 10, the origin row, is skipped here.
    for (int k = 9; k >= 0; --k) {
        canvas.MoveTo(kPlot.left + kTickReach, kPlot.TickRow(k));
        canvas.LineTo(kPlot.left - kTickReach, kPlot.TickRow(k));
    }
}

void TForm12::DrawGraph()
{
    Image1->EnsurePicture();
    platform::Canvas canvas(Image1->Picture());
    canvas.pen = Qt::black;
    canvas.brush = Qt::white;
    // The whole image is cleared white inside a black border before the plot area and curve are
    // drawn.
    canvas.Rectangle(0, 0, kImageW, kImageH);
    DrawPlotArea();
    DrawCurve();
}

void TForm12::DrawCurve()
{
    Image1->EnsurePicture();
    Image1->update();
    platform::Canvas canvas(Image1->Picture());
    canvas.MoveTo(kPlot.left, kPlot.top);
    canvas.pen = kRed;
    const auto graph = static_cast<optics::GraphKind>(ComboBox1->currentIndex());
    const auto parameter = [&] { return ParameterUsed() ? common::FieldValue(Edit3) : 0.0; };
    // A ZeroDivideError from any step of the computation shows kLowPrecisionText, and whatever
    // part of the curve was already drawn stays.
    try {
        const double a = LabelValue(Label14);
        const double b = LabelValue(Label24);
        const double ya = optics::GraphValue(graph, a, parameter());
        const double yb = optics::GraphValue(graph, b, parameter());
        const double sx = optics::GraphStepX(kPlot, a, b);
        const double sy = optics::GraphStepY(kPlot, ya, yb);
        // The curve has one point per pixel column across the plot width, starting one pixel right
        // of the Y axis.
        for (int i = 1; i <= kPlot.Width(); ++i) {
            const double x = optics::GraphPointX(i, sx, a);
            const double y = optics::GraphValue(graph, x, parameter());
            canvas.LineTo(kPlot.left + i, optics::GraphRow(kPlot, y, yb, sy));
        }
    } catch (const optics::ZeroDivideError&) {
        platform::MessageDlg(kLowPrecisionText, platform::MsgKind::Information, platform::mbOK);
    }
}

bool TForm12::HasZeroField() const
{
    const QString zero = QStringLiteral("0");
    // The test compares exact texts, so "0.0" or "00" do not count as zero. Edit3 counts only
    // while it is enabled.
    return Edit1->text() == zero || Edit2->text() == zero || (Edit3->isEnabledTo(this) && Edit3->text() == zero);
}

void TForm12::Button1Click()
{
    const double a = common::FieldValue(Edit1);
    const double b = common::FieldValue(Edit2);
    // A reversed range is swapped before the zero check, and an equal range is swapped too, with
    // no visible change.
    if (b <= a) {
        const QString start = Edit1->text();
        Edit1->setText(Edit2->text());
        Edit2->setText(start);
    }
    if (HasZeroField()) {
        platform::ShowMessage(kZeroFieldText);
        return;
    }
    // Unlike DrawGraph, this redraw does not clear the image border first, and the ticks are
    // refilled before the curve reads them.
    DrawPlotArea();
    FillAxisLabels(XMultiplier(), YMultiplier());
    DrawCurve();
}

bool TForm12::Edit1KeyPress(char32_t key)
{
    // A key the numeric filter accepts goes through, and any other key starts a redraw and is
    // dropped.
    if (optics::NumericKeyFilter(key))
        return true;
    Button1Click();
    return false;
}

// A spin edit lets through only the digits, the decimal separator, "+", "-" and the control
// characters other than Enter; anything else it drops with a beep.
bool TForm12::SpinEditKeyPress(char32_t key)
{
    // Key 13 is Enter, the one control character that a spin edit refuses. Every key accepted here
    // then goes to Edit1KeyPress.
    const bool spinTakes = (key >= '0' && key <= '9') || key == optics::kDecimalSeparator || key == '+' || key == '-' ||
                           (key < 32 && key != 13);
    if (!spinTakes) {
        QApplication::beep();
        return false;
    }
    return Edit1KeyPress(key);
}

void TForm12::Image1MouseMove()
{
    // While the parameter is in use and holds "0", the pointer gets no read-out.
    if (Edit3->isEnabledTo(this) && Edit3->text() == QStringLiteral("0"))
        return;
    Image1->setCursor(Qt::ArrowCursor);
    // The position comes from the global cursor, mapped into the image, not from the event.
    const QPoint pointer = Image1->mapFromGlobal(platform::Sys().CursorPos());
    const int px = pointer.x(), py = pointer.y();
    // Outside the plot the cursor stays an arrow and the picture is left as it is.
    if (!kPlot.Contains(px, py))
        return;

    Image1->setCursor(Qt::SplitHCursor);
    // The full redraw erases the previous cross-hair before the new one is drawn.
    DrawGraph();
    platform::Canvas canvas(Image1->Picture());
    canvas.pen = kGrey;
    canvas.MoveTo(px, kPlot.bottom);
    canvas.LineTo(px, kPlot.top - 1);
    Image1->update();

    const auto graph = static_cast<optics::GraphKind>(ComboBox1->currentIndex());
    const auto parameter = [&] { return ParameterUsed() ? common::FieldValue(Edit3) : 0.0; };
    // The X read-out comes from the first and last X tick values, the pointer column and the X
    // multiplier.
    osax->setText(
        common::NumberText(optics::GraphReadoutX(kPlot, LabelValue(Label14), LabelValue(Label24), px, XMultiplier())));

    const double a = LabelValue(Label14);
    const double b = LabelValue(Label24);
    const double xc = optics::GraphPointerX(kPlot, a, b, px);
    const double ya = optics::GraphValue(graph, a, parameter());
    const double yb = optics::GraphValue(graph, b, parameter());
    const double yc = optics::GraphValue(graph, xc, parameter());
    // The Y value is rounded to the Y spin's decimals.
    osay->setText(common::NumberText(optics::RoundToDecimals(yc, SpinDecimals(SpinEdit2))));

    const double sy = optics::GraphStepY(kPlot, ya, yb);
    const std::int64_t h = optics::GraphRow(kPlot, yc, yb, sy);
    canvas.MoveTo(kPlot.left, h);
    // The horizontal line marks the curve's row at the pointer's X, in the same grey pen.
    canvas.LineTo(kPlot.right, h);
}

std::optional<QString> TForm12::RunSaveDialog1()
{
    // The current folder is saved and restored around the dialog, so browsing in it does not
    // change the folder.
    const QString current = platform::CurrentFolder();
    // A dialog that is accepted with no selected file counts as cancelled.
    const bool chosen = SaveDialog1->exec() == QDialog::Accepted && !SaveDialog1->selectedFiles().isEmpty();
    platform::SetCurrentFolder(current);
    if (!chosen)
        return std::nullopt;
    return SaveDialog1->selectedFiles().constFirst();
}

QImage TForm12::PanelPicture()
{
    // The grab paints the whole panel anew, the image with it, after the save dialog has left
    // the screen.
    QImage picture = platform::GrabWidgetFromScreen(Panel1);
    // The border runs along the last pixel row and column, for example 449 and 328 for a 450×329
    // grab.
    const int right = picture.width() - 1, bottom = picture.height() - 1;
    platform::Canvas canvas(picture);
    canvas.pen = Qt::black;
    canvas.MoveTo(0, 0);
    canvas.LineTo(right, 0);
    canvas.LineTo(right, bottom);
    canvas.LineTo(0, bottom);
    canvas.LineTo(0, 0);

    QPainter painter(&picture);
    painter.setFont(font());
    painter.setPen(kNavy);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(palette().color(QPalette::Button));
    // The signature is drawn in navy on the button colour at x 340, with its baseline set from the
    // font ascent on the read-out row.
    painter.drawText(QPoint(340, kReadoutTop + QFontMetrics(font()).ascent()), kSignature);
    return picture;
}

void TForm12::BitBtn2Click()
{
    const std::optional<QString> name = RunSaveDialog1();
    if (!name)
        return;
    const QImage picture = PanelPicture();

    // The name as it stands when such a file exists, else with ".bmp" appended (also to a
    // name that ends in ".bmp"); an existing file is replaced only after OK.
    QString target = *name;
    if (!platform::FileExists(target.toStdString()))
        target += QStringLiteral(".bmp");
    // The overwrite question is asked only for a file that already exists, and any answer but OK
    // stops the save.
    if (platform::FileExists(target.toStdString()) &&
        platform::MessageDlg(kOverwriteText, platform::MsgKind::Confirmation, platform::mbOK | platform::mbCancel) !=
            platform::ModalResult::OK)
        return;

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // If either the encoding or the write fails, an InOutError with code 5 and the file's native
    // path is thrown.
    if (!picture.save(&buffer, "BMP") ||
        !platform::WriteFileBytes(target.toStdString(), std::string_view(bytes.constData(), bytes.size())))
        throw platform::InOutError(5,
                                   "Nelze vytvořit soubor \"" + QDir::toNativeSeparators(target).toStdString() + "\"");
}

} // namespace morvane
