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

TForm12* Form12 = nullptr;

namespace {

const QString kFileErrorText = QStringLiteral("Chyba při zpracování souboru data\\grafy.dat");
const QString kZeroFieldText =
    QStringLiteral("V některém poli je zadána nulová hodnota! (Počáteční hodnota nesmí být nulová!)");
const QString kLowPrecisionText =
    QStringLiteral("Graf nebyl vykreslen z důvodu malé přesnosti na jedné z os, kde byla vypsána nula. "
                   "Problém vyřešíte zvolením přesnosti dané osy na více desetinných míst.");
const QString kOverwriteText = QStringLiteral("Soubor již existuje, chcete ho přepsat?");
const QString kSignature = QStringLiteral("Morvane");

const char* const kGraphNames[] = {
    "Maximální rozlišovací schopnost - Průměr objektivu",
    "Zorné pole - Ohnisková vzdálenost objektivu (pro okulár 50°)",
    "Velikost výstupní pupily - Světelnost",
};

constexpr int kImageW = 430, kImageH = 260;
constexpr int kPlotLeft = 50, kPlotTop = 20, kPlotRight = 410, kPlotBottom = 230;
constexpr int kMaxDecimals = 9;

const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kNavy(0, 0, 128);

double LabelValue(const QLabel* label)
{
    return optics::ParseNumber(common::U16(label->text()));
}

// A spin edit's decimals: its text as an integer (0 when it is none), within 0 … 9.
int SpinDecimals(const QSpinBox* spin)
{
    int value = 0;
    const QString text = spin->cleanText();
    optics::GuardedPassingOverflow([&] { value = optics::ParseInteger(common::U16(text)); });
    return std::clamp(value, 0, kMaxDecimals);
}

QLabel* PanelLabel(QWidget* parent, const QString& text, int x, int y, int w, int h, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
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
    font.setPixelSize(13);
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(title->text()) > title->width() - 2)
        font.setPixelSize(font.pixelSize() - 1);
    title->setFont(font);
}

} // namespace

// ---- The drawing surface ----

GraphImage::GraphImage(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void GraphImage::EnsurePicture()
{
    if (picture_.isNull()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
}

void GraphImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void GraphImage::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (onMouseMove)
        platform::GuardedPassingNothing(onMouseMove);
}

// ---- The window ----

TForm12::TForm12(QWidget* parent) : ToolDialog(parent), SaveDialog1([this] { MakeSaveDialog1(); })
{
    setWindowTitle(QStringLiteral("Grafy"));
    SetClientSize(450, 505);
    QWidget* c = Client();

    // The graph panel.
    auto* frame = new QFrame(c);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(0, 0, 450, 329);
    Panel1 = frame;

    Label2 = PanelLabel(Panel1, QStringLiteral("Závislost"), 1, 8, 448, 16, Qt::AlignHCenter);
    QFont title = Label2->font();
    title.setBold(true);
    title.setPixelSize(13);
    Label2->setFont(title);

    Image1 = new GraphImage(Panel1);
    Image1->setGeometry(10, 32, kImageW, kImageH);

    Label27 = new QLabel(QStringLiteral("Popis"), Panel1);
    Label27->move(16, 33);
    Label27->adjustSize();
    Label28 = PanelLabel(Panel1, QStringLiteral("Popis"), 344, 277, 89, 17, Qt::AlignRight);

    QLabel** yTicks[] = {&Label3, &Label4,  &Label5,  &Label6,  &Label7, &Label8,
                         &Label9, &Label10, &Label11, &Label12, &Label13};
    for (int k = 0; k < 11; ++k) {
        const int top = k < 10 ? 46 + 21 * k : 252;
        *yTicks[k] = PanelLabel(Panel1, QStringLiteral("0"), 16, top, 38, 13, Qt::AlignRight);
        (*yTicks[k])->setToolTip(QStringLiteral("0"));
    }
    QLabel** xTicks[] = {&Label14, &Label15, &Label16, &Label17, &Label18, &Label19,
                         &Label20, &Label21, &Label22, &Label23, &Label24};
    for (int k = 0; k < 11; ++k) {
        *xTicks[k] = PanelLabel(Panel1, QStringLiteral("0"), 45 + 36 * k, 266, 30, 13, Qt::AlignHCenter);
        (*xTicks[k])->setToolTip(QStringLiteral("0"));
    }

    Label29 = PanelLabel(Panel1, QStringLiteral("Label29"), 8, 304, 54, 17, Qt::AlignRight);
    osax = PanelLabel(Panel1, QString(), 72, 304, 81, 17, Qt::AlignLeft);
    Label30 = PanelLabel(Panel1, QStringLiteral("Label30"), 152, 304, 70, 17, Qt::AlignRight);
    osay = PanelLabel(Panel1, QString(), 232, 304, 81, 17, Qt::AlignLeft);

    // Below the panel, in keyboard order.
    Label1 = MakeBoldLabel(c, QStringLiteral("Závislost:"), 8, 341);
    ComboBox1 = new platform::ComboBox(c);
    ComboBox1->setEditable(false);
    ComboBox1->setGeometry(80, 337, 362, 22);
    for (const char* name : kGraphNames)
        ComboBox1->AddItem(QString::fromUtf8(name));
    ComboBox1->SetItemIndex(-1);
    Label1->setBuddy(ComboBox1);

    Label25 = MakeBoldLabel(c, QStringLiteral("Rozsah:"), 8, 370);
    Checkbox1 = new QRadioButton(QStringLiteral("Checkbox1"), c);
    Checkbox1->setGeometry(64, 367, 230, 20);
    Checkbox2 = new QRadioButton(QStringLiteral("Checkbox2"), c);
    Checkbox2->setGeometry(64, 388, 230, 20);
    Edit1 = new QLineEdit(QStringLiteral("0"), c);
    Edit1->setGeometry(298, 367, 62, 21);
    Label26 = new QLabel(QStringLiteral("-"), c);
    QFont dash = Label26->font();
    dash.setPixelSize(16);
    Label26->setFont(dash);
    Label26->setGeometry(364, 367, 10, 21);
    Edit2 = new QLineEdit(QStringLiteral("0"), c);
    Edit2->setGeometry(378, 367, 62, 21);
    Label25->setBuddy(Edit1);

    Label34 = MakeBoldLabel(c, QStringLiteral("Počet desetinných míst:"), 8, 417);
    Label32 = MakeLabel(c, QStringLiteral("Osa X:"), 180, 417);
    SpinEdit1 = DecimalsSpin(c, Label32, 222, 414);
    Label33 = MakeLabel(c, QStringLiteral("Osa Y:"), 292, 417);
    SpinEdit2 = DecimalsSpin(c, Label33, 334, 414);

    Label35 = MakeBoldLabel(c, QStringLiteral("Doplňující parametr:"), 8, 446);
    Label31 = MakeLabel(c, QStringLiteral("Žádný"), 152, 446);
    Edit3 = new QLineEdit(QStringLiteral("0"), c);
    Edit3->setGeometry(292, 443, 64, 21);
    Label31->setBuddy(Edit3);

    SpeedButton1 = MakeCalculatorButton(c, 8, 472);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setToolTip(QString());
    Button1 = new QPushButton(QStringLiteral("Překresli"), c);
    Button1->setGeometry(110, 472, 90, 25);
    BitBtn2 = new QPushButton(QStringLiteral("Uložit graf jako BMP..."), c);
    BitBtn2->setGeometry(208, 472, 150, 25);
    BitBtn1 = MakeCloseButton(c, QStringLiteral("&Zavřít"), 365, 472);

    onShow = [this] { FormShow(); };
    platform::OnUserChoice(ComboBox1, this, &TForm12::ComboBox1Change);
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        platform::OnKeyPress(edit, this, &TForm12::Edit1KeyPress);
    // A spin edit lets through only the digits, the decimal separator, "+", "-" and the control
    // characters other than Enter; anything else it drops with a beep.
    for (QSpinBox* spin : {SpinEdit1, SpinEdit2}) {
        platform::InstallKeyFilter(spin, [this](char32_t key) {
            const bool spinTakes = (key >= '0' && key <= '9') || key == optics::kDecimalSeparator || key == '+' ||
                                   key == '-' || (key < 32 && key != 13);
            if (!spinTakes) {
                QApplication::beep();
                return false;
            }
            return Edit1KeyPress(key);
        });
    }
    platform::OnClick(Button1, this, &TForm12::Button1Click);
    platform::OnClick(BitBtn2, this, &TForm12::BitBtn2Click);
    Image1->onMouseMove = [this] { Image1MouseMove(); };
}

// The dialog of "Uložit graf jako BMP...", made when it is first used.
void TForm12::MakeSaveDialog1()
{
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
    // The window asks about an existing file itself.
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    SaveDialog1->setNameFilter(QStringLiteral("(*.bmp)"));
    SaveDialog1->setDefaultSuffix(QString());
}

std::array<QLabel*, 11> TForm12::YTicks() const
{
    return {Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12, Label13};
}

std::array<QLabel*, 11> TForm12::XTicks() const
{
    return {Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21, Label22, Label23, Label24};
}

std::int64_t TForm12::XMultiplier() const
{
    return optics::GraphMultiplier(SpinDecimals(SpinEdit1));
}

std::int64_t TForm12::YMultiplier() const
{
    return optics::GraphMultiplier(SpinDecimals(SpinEdit2));
}

bool TForm12::ParameterUsed() const
{
    return ComboBox1->currentIndex() != static_cast<int>(optics::GraphKind::ResolvingPower);
}

void TForm12::SetTick(QLabel* label, double value)
{
    const QString text = common::NumberText(value);
    label->setText(text);
    label->setToolTip(text);
}

void TForm12::FormShow()
{
    ComboBox1->SetItemIndex(0);
    Checkbox2->setAutoExclusive(false);
    Checkbox2->setChecked(false);
    Checkbox2->setAutoExclusive(true);
    ComboBox1Change();
}

void TForm12::ComboBox1Change()
{
    const int index = ComboBox1->currentIndex();
    if (index < 0)
        return;
    const std::optional<GraphDefinition> graph = ReadGraphDefinition(index);
    if (!graph) {
        platform::ShowMessage(kFileErrorText);
        return;
    }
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
    SpinEdit1->setValue(std::clamp(asInteger(graph->xDecimals), 0, kMaxDecimals));
    SpinEdit2->setValue(std::clamp(asInteger(graph->yDecimals), 0, kMaxDecimals));

    const bool onX = graph->rangeAxis == QStringLiteral("1");
    (onX ? Checkbox1 : Checkbox2)->setChecked(true);

    if (graph->parameterFlag == QStringLiteral("0")) {
        Label31->setText(QStringLiteral("Žádný"));
        Label31->adjustSize();
        Edit3->setText(QStringLiteral("0"));
        Label31->setEnabled(false);
        Edit3->setEnabled(false);
        Edit3->move(292, Edit3->y());
    } else {
        Label31->setEnabled(true);
        Edit3->setEnabled(true);
        Label31->setText(graph->parameterName);
        Label31->adjustSize();
        Edit3->setText(graph->parameterValue);
        Edit3->move(Label31->x() + Label31->width() + 4, Edit3->y());
    }

    FillAxisLabels(XMultiplier(), YMultiplier());
    DrawGraph();
}

void TForm12::FillAxisLabels(std::int64_t mX, std::int64_t mY)
{
    const QString start = Edit1->text();
    const QString end = Edit2->text();
    const QString parameter = Edit3->text();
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
    Image1->update();
    platform::Canvas canvas(Image1->Picture());
    canvas.pen = kSilver;
    canvas.brush = kSilver;
    canvas.Rectangle(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom);
    canvas.pen = Qt::black;
    canvas.MoveTo(kPlotLeft, kPlotBottom);
    canvas.LineTo(kPlotRight, kPlotBottom);
    canvas.MoveTo(kPlotLeft, kPlotBottom);
    canvas.LineTo(kPlotLeft, kPlotTop);
    for (int k = 0; k <= 9; ++k) {
        canvas.MoveTo(86 + 36 * k, 225);
        canvas.LineTo(86 + 36 * k, 235);
    }
    for (int k = 0; k <= 9; ++k) {
        canvas.MoveTo(55, 209 - 21 * k);
        canvas.LineTo(45, 209 - 21 * k);
    }
}

void TForm12::DrawGraph()
{
    Image1->EnsurePicture();
    platform::Canvas canvas(Image1->Picture());
    canvas.pen = Qt::black;
    canvas.brush = Qt::white;
    canvas.Rectangle(0, 0, kImageW, kImageH);
    DrawPlotArea();
    DrawCurve();
}

void TForm12::DrawCurve()
{
    Image1->EnsurePicture();
    Image1->update();
    platform::Canvas canvas(Image1->Picture());
    canvas.MoveTo(kPlotLeft, kPlotTop);
    canvas.pen = kRed;
    const auto graph = static_cast<optics::GraphKind>(ComboBox1->currentIndex());
    const auto parameter = [&] { return ParameterUsed() ? common::FieldValue(Edit3) : 0.0; };
    try {
        const double a = LabelValue(Label14);
        const double b = LabelValue(Label24);
        const double ya = optics::GraphValue(graph, a, parameter());
        const double yb = optics::GraphValue(graph, b, parameter());
        const double sx = optics::GraphStepX(a, b);
        const double sy = optics::GraphStepY(ya, yb);
        for (int i = 1; i <= 360; ++i) {
            const double x = optics::GraphPointX(i, sx, a);
            const double y = optics::GraphValue(graph, x, parameter());
            canvas.LineTo(kPlotLeft + i, optics::GraphRow(y, yb, sy));
        }
    } catch (const optics::ZeroDivideError&) {
        platform::MessageDlg(kLowPrecisionText, platform::MsgKind::Information, platform::mbOK);
    }
}

bool TForm12::HasZeroField() const
{
    const QString zero = QStringLiteral("0");
    return Edit1->text() == zero || Edit2->text() == zero || (Edit3->isEnabledTo(this) && Edit3->text() == zero);
}

void TForm12::Button1Click()
{
    const double a = common::FieldValue(Edit1);
    const double b = common::FieldValue(Edit2);
    if (b <= a) {
        const QString start = Edit1->text();
        Edit1->setText(Edit2->text());
        Edit2->setText(start);
    }
    if (HasZeroField()) {
        platform::ShowMessage(kZeroFieldText);
        return;
    }
    DrawPlotArea();
    FillAxisLabels(XMultiplier(), YMultiplier());
    DrawCurve();
}

bool TForm12::Edit1KeyPress(char32_t key)
{
    if (optics::NumericKeyFilter(key))
        return true;
    Button1Click();
    return false;
}

void TForm12::Image1MouseMove()
{
    if (Edit3->isEnabledTo(this) && Edit3->text() == QStringLiteral("0"))
        return;
    Image1->setCursor(Qt::ArrowCursor);
    const QPoint pointer = Image1->mapFromGlobal(platform::Sys().CursorPos());
    const int px = pointer.x(), py = pointer.y();
    if (px < kPlotLeft || px > kPlotRight || py < kPlotTop || py > kPlotBottom)
        return;

    Image1->setCursor(Qt::SplitHCursor);
    DrawGraph();
    platform::Canvas canvas(Image1->Picture());
    canvas.pen = kGrey;
    canvas.MoveTo(px, kPlotBottom);
    canvas.LineTo(px, kPlotTop - 1);
    Image1->update();

    const auto graph = static_cast<optics::GraphKind>(ComboBox1->currentIndex());
    const auto parameter = [&] { return ParameterUsed() ? common::FieldValue(Edit3) : 0.0; };
    osax->setText(
        common::NumberText(optics::GraphReadoutX(LabelValue(Label14), LabelValue(Label24), px, XMultiplier())));

    const double a = LabelValue(Label14);
    const double b = LabelValue(Label24);
    const double xc = optics::GraphPointerX(a, b, px);
    const double ya = optics::GraphValue(graph, a, parameter());
    const double yb = optics::GraphValue(graph, b, parameter());
    const double yc = optics::GraphValue(graph, xc, parameter());
    osay->setText(common::NumberText(optics::RoundToDecimals(yc, SpinDecimals(SpinEdit2))));

    const double sy = optics::GraphStepY(ya, yb);
    const std::int64_t h = optics::GraphRow(yc, yb, sy);
    canvas.MoveTo(kPlotLeft, h);
    canvas.LineTo(kPlotRight, h);
}

std::optional<QString> TForm12::RunSaveDialog1()
{
    const QString current = platform::CurrentFolder();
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
    painter.drawText(QPoint(340, 304 + QFontMetrics(font()).ascent()), kSignature);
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
    if (platform::FileExists(target.toStdString()) &&
        platform::MessageDlg(kOverwriteText, platform::MsgKind::Confirmation, platform::mbOK | platform::mbCancel) !=
            platform::ModalResult::OK)
        return;

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP") ||
        !platform::WriteFileBytes(target.toStdString(), std::string_view(bytes.constData(), bytes.size())))
        throw platform::InOutError(5,
                                   "Nelze vytvořit soubor \"" + QDir::toNativeSeparators(target).toStdString() + "\"");
}

} // namespace morvane
