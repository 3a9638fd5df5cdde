#pragma once
// The graphs window: one of three relations y = c / x drawn over a grey plot area with two
// labelled axes; the range on either axis, the decimals of each axis and a parameter are the
// user's. The graphs' texts come from data/grafy.dat. The pointer read-out follows the mouse
// over the plot; the graph panel can be saved as a bitmap.
#include "dialogs/GraphDefinition.h"
#include "kit/LazyWindow.h"
#include "kit/ToolDialog.h"
#include "optics/Graphs.h"
#include "platform/Widgets.h"

#include <QFileDialog>
#include <QImage>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace platform {
class ComboBox;
}

namespace morvane {

// The image the graph is drawn on: a picture of its own size, shown as it is; empty (see-through)
// until the first drawing. Reports every pointer movement over it.
class GraphImage : public QWidget {
public:
    explicit GraphImage(QWidget* parent = nullptr);
    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }
    // Makes the picture white-able: a fresh picture of the widget's size when there is none.
    void EnsurePicture();
    std::function<void()> onMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

class TForm12 : public ToolDialog {
public:
    explicit TForm12(QWidget* parent = nullptr);

    // The plot area in the pixels of Image1: the curve, the ticks and the pointer's crosshair.
    static constexpr optics::GraphPlotBox kPlotBox{50, 20, 410, 230};

    // ---- The graph panel ----
    QWidget* Panel1;
    QLabel* Label2;     // title: the chosen graph
    GraphImage* Image1; // drawing surface 430 × 260
    QLabel* Label27;    // Y axis caption
    QLabel* Label28;    // X axis caption
    QLabel* Label3;     // Y tick labels, top to bottom: Label3 … Label13
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14; // X tick labels, left to right: Label14 … Label24
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label20;
    QLabel* Label21;
    QLabel* Label22;
    QLabel* Label23;
    QLabel* Label24;
    QLabel* Label29; // read-out caption of X
    QLabel* osax;    // read-out of X
    QLabel* Label30; // read-out caption of Y
    QLabel* osay;    // read-out of Y

    // ---- Below the panel ----
    QLabel* Label1;                                    // "Závislost:"
    platform::ComboBox* ComboBox1;                     // the graph
    QLabel* Label25;                                   // "Rozsah:"
    QRadioButton* Checkbox1;                           // the range is on X
    QRadioButton* Checkbox2;                           // the range is on Y
    QLineEdit* Edit1;                                  // range start
    QLabel* Label26;                                   // "-"
    QLineEdit* Edit2;                                  // range end
    QLabel* Label34;                                   // "Počet desetinných míst:"
    QLabel* Label32;                                   // "Osa X:"
    QSpinBox* SpinEdit1;                               // decimals of the X axis
    QLabel* Label33;                                   // "Osa Y:"
    QSpinBox* SpinEdit2;                               // decimals of the Y axis
    QLabel* Label35;                                   // "Doplňující parametr:"
    QLabel* Label31;                                   // the parameter's name
    QLineEdit* Edit3;                                  // the parameter P
    QToolButton* SpeedButton1;                         // the user's calculator
    QPushButton* Button1;                              // "Překresli"
    QPushButton* BitBtn2;                              // "Uložit graf jako BMP..."
    QPushButton* BitBtn1;                              // "&Zavřít", the close button
    platform::MadeOnFirstUse<QFileDialog> SaveDialog1; // the name of the exported bitmap, made on first use

    // The Y tick labels top to bottom, the X tick labels left to right.
    std::array<QLabel*, 11> YTicks() const;
    std::array<QLabel*, 11> XTicks() const;

    void FormShow();
    void ComboBox1Change();
    void FillAxisLabels(std::int64_t mX, std::int64_t mY);
    void DrawGraph();
    void DrawCurve();
    bool HasZeroField() const;
    void Button1Click();
    bool Edit1KeyPress(char32_t key);
    bool SpinEditKeyPress(char32_t key);
    void Image1MouseMove();
    void BitBtn2Click();

    // The exported picture: the panel as the screen shows it, with its frame and signature.
    QImage PanelPicture();

    // The multipliers 10^dX and 10^dY of the spin edits' texts.
    std::int64_t XMultiplier() const;
    std::int64_t YMultiplier() const;

private:
    void CreatePanel();
    void CreateGraphChoice();
    void CreateRangeControls();
    void CreateDecimalsControls();
    void CreateParameterControls();
    void CreateButtons();
    void ConnectHandlers();
    std::array<QLabel*, 11> Ticks(const std::array<QLabel * TForm12::*, 11>& members) const;
    // Runs SaveDialog1: the chosen name, or nullopt when it is cancelled; the current folder
    // stays as it was either way.
    std::optional<QString> RunSaveDialog1();
    void MakeSaveDialog1();
    // Steps 2 to 5 of DrawGraph: the plot area, its axes and ticks.
    void DrawPlotArea();
    void SetTick(QLabel* label, double value);
    bool ParameterUsed() const;
};

extern Lazy<TForm12> Form12;

} // namespace morvane
