#pragma once
// The field-of-view viewer: a sky picture from data/pics.dat with the field of view of a setup
// drawn over it as a yellow frame (a circle for a telescope with an eyepiece, a rectangle for a
// lens with a CCD chip or a film frame), which the user can drag and, for a rectangle, turn.
#include "kit/FieldShowing.h"
#include "kit/LazyWindow.h"
#include "platform/Form.h"
#include "platform/Pictures.h"
#include "platform/Widgets.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class QTimer;

namespace morvane {

// The frame over the picture: a 2-pixel yellow outline on a transparent ground, moved with the
// mouse. It reports the press and the release of any mouse button.
class FieldFrame : public QWidget {
    Q_OBJECT
public:
    enum class Outline { Circle, Rectangle };
    explicit FieldFrame(QWidget* parent = nullptr);
    void SetOutline(Outline outline);
    Outline GetOutline() const { return outline_; }
signals:
    void mouseDown();
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Outline outline_ = Outline::Circle;
};

class TForm16 : public platform::Form {
public:
    explicit TForm16(QWidget* parent = nullptr);

    // ---- Picture area, in pixels of the client area ----
    static constexpr int kAreaLeft = 8, kAreaTop = 104, kAreaWidth = 635, kAreaHeight = 500;
    // Every placement puts the frame's centre here.
    static constexpr int kFrameCentreX = 325, kFrameCentreY = 353;

    // ---- Controls ----
    QTabBar* TabControl1;          // "Dalekohled", "CCD", "Film"
    QFrame* TabSheet;              // the tab control's face below the tabs, holding the fields
    QLabel* a;                     // caption of aa, set by the tab
    QLabel* b;                     // caption of bb
    QLabel* c;                     // caption of cc
    QLineEdit* aa;                 // focal length of the telescope or lens, mm
    QLineEdit* bb;                 // eyepiece focal length, or the chip's or film frame's width, mm
    QLineEdit* cc;                 // apparent field in degrees, or the height, mm
    QLabel* zp;                    // the field of view, red and bold
    QFrame* Shape2;                // the black ground of the picture area
    QLabel* Image;                 // the picture, stretched to its box
    FieldFrame* Shape1;            // the field frame
    QWidget* Panel1;               // the bottom panel
    platform::ComboBox* ComboBox1; // the pictures
    platform::ComboBox* ComboBox2; // the zoom
    QPushButton* rotace;           // "Otoč pole"
    QPushButton* BitBtn1;          // "Zavřít", the close button
    QStatusBar* StatusBar1;        // two panels
    QLabel* StatusPanel0;          // the picture's path
    QLabel* StatusPanel1;          // the angle the picture area shows
    QTimer* Timer1;                // drag steps, 100 ms

    // ---- State for the whole run; hiding the window resets none of it ----
    double ZoomDivisor = 1.0;
    std::int32_t ViewFieldWidth = 0;  // arcseconds across the 635 pixels at the current zoom
    std::int32_t ViewFieldHeight = 0; // arcseconds down the 500 pixels
    std::int32_t FrameFieldWidth = 0; // arcseconds of the setup's field
    std::int32_t FrameFieldHeight = 0;
    bool FrameRotated = false;
    // Raised by an opener: the next tab change keeps the values the opener put into the fields.
    bool ViewerPreset = false;
    struct {
        std::int16_t x = 0;
        std::int16_t y = 0;
    } DragAnchor;
    // The folder of the running executable with its trailing separator; the sky pictures lie in
    // its data/ folder.
    QString PictureFolder;
    // The windows that can open the viewer, handed in by whoever creates the windows: closing
    // the viewer enables those of them that have been built (a window not built yet is enabled).
    std::vector<std::function<platform::Form*()>> Openers;

    // A picture of the list chosen: its view field, its path and its file as read.
    struct PictureChoice {
        std::int32_t viewWidth = 0;
        std::int32_t viewHeight = 0;
        QString path;
        std::optional<platform::PictureFile> file; // none: damaged, or it cannot be opened
        bool damaged = false;
    };
    // What the creation reads: the list's captions and the picture shown first.
    struct StartReads {
        QStringList captions;
        std::optional<PictureChoice> choice;
    };

    // ---- Handlers ----
    void FormCreate();
    void ComboBox1Change();
    void ComboBox2Change();
    void TabControl1Change();
    void aaChange();
    void bbChange();
    void ccChange();
    void PlaceFieldFrame();
    void rotaceClick();
    void Shape1MouseDown();
    void Timer1Timer();
    void Shape1MouseUp();
    bool aaKeyPress(char32_t key);
    void BitBtn1Click();
    void FormClose();

private:
    // The picture of the start's first load, read then and decoded when the viewer is first shown.
    void ShowStartPicture();
    // Shows the choice's view field and path, and its picture (kept for the first show while
    // starting).
    void ShowChoice(PictureChoice choice);
    // Shows the file's picture, or clears the picture area for a file that is no picture; false
    // where the decoding failed otherwise and the area stays as it is.
    bool ShowPicture(const platform::PictureFile& file);
    std::optional<platform::PictureFile> startPicture_;
    bool starting_ = false;

    void ReleaseOpeners();
    void CreateControls();
    void CreateTabs();
    void CreateFields();
    void CreatePictureArea();
    void CreateBottomPanel();
    void CreateStatusBar();
    void ConnectHandlers();
    void SetTabCaptions(int tab);
};

extern Lazy<TForm16> Form16;

// What the viewer's creation reads, the picture list (with its message when the list cannot be
// read whole) and the picture shown first: read where the viewer was created, and taken by the
// viewer when it is built.
void ReadViewerStart();

// Shows the viewer modeless and disables the caller; selects the tab without its change handler,
// copies the three texts unchanged into aa, bb and cc (each copy recomputes), enables the rotate
// button for the CCD and film tabs only, raises ViewerPreset and runs TabControl1Change, which
// keeps the three values. Closing the viewer enables the caller again.
void OpenFieldViewer(platform::Form* caller, ViewerTab tab, const QString& aaText, const QString& bbText,
                     const QString& ccText);

} // namespace morvane
