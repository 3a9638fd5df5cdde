#pragma once
// The basic-mode window: the eight result groups side by side, the menu bar, the buttons to the
// other windows and the status bar with the free memory, the constants and the screen size.
#include "app/MainWindow.h"
#include "platform/Messages.h"
#include "platform/Widgets.h"

#include <QPointer>

#include <cstdint>
#include <initializer_list>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTimer;
class QToolButton;

namespace morvane {

class TForm1 : public MainWindow {
public:
    explicit TForm1(QWidget* parent = nullptr);

    // ---- Frame ----
    QGroupBox* GroupBox1; // telescope and eyepiece (left column)
    QGroupBox* GroupBox2; // exposure
    QGroupBox* GroupBox4; // image size on the negative
    QGroupBox* GroupBox8; // longest point-like exposure
    QGroupBox* GroupBox5; // camera-lens field of view
    QGroupBox* GroupBox7; // CCD
    QGroupBox* GroupBox3; // star trail
    QGroupBox* GroupBox6; // guiding tolerance

    QPushButton* BitBtn10; // "Přepnout do rozšířeného režimu"
    QPushButton* BitBtn12; // "O aplikaci ..."
    QPushButton* BitBtn11; // "Správa databází"
    QPushButton* BitBtn1;  // "&Konec"

    // The status bar's three panels lie under the left and middle columns.
    QLabel* Panel1; // constants of the group with the focus
    QLabel* Panel2; // screen size

    QTimer* Timer1; // start-mode check after the first show

    // ---- Menu: the names of this window's own (the rest are MainWindow's) ----
    QMenu* PopisprogramuIE1;        // manual (offline) submenu
    QAction* Popisprogramuoffline1; // manual: program description
    QAction* Vzorce1;               // manual: formulas
    QMenu* Npovdaonline1;           // web submenu

    // ---- Telescope and eyepiece (GroupBox1) ----
    QLabel* Label11;
    platform::ComboBox* Dalekohled; // telescopes, sorted
    QLabel* Ddal;
    QLineEdit* DdalEdit; // aperture D, mm
    QLabel* Fdal;
    QLineEdit* FdalEdit; // focal length F, mm
    QLabel* Label8;
    platform::ComboBox* Okular; // eyepieces, sorted
    QLabel* Fok;
    QLineEdit* FokEdit; // eyepiece focal length f, mm
    QLabel* Uhel;
    QLineEdit* UhelEdit;       // apparent field u, degrees
    QToolButton* BitBtn9;      // reset; the cancel button (Esc)
    QLabel* Svetelnost;        // focal ratio
    QLabel* Zvetseni;          // magnification, with its warning
    QLabel* Max;               // resolving power
    platform::ClickLabel* ZP;  // true field; a click shows it in the viewer
    QToolButton* SpeedButton1; // shows the true field in the viewer
    QLabel* VP;                // exit pupil
    QLabel* Maxroz;            // largest useful magnification
    QLabel* Minroz;            // smallest useful magnification
    QLabel* Tmag;              // theoretical limiting magnitude
    QLabel* Pmag;              // practical limiting magnitude
    QLabel* Mesic;             // smallest lunar detail

    // ---- Exposure (GroupBox2) ----
    QTabBar* TabControl1; // 0 camera lens, 1 telescope, 2 afocal setup
    QLabel* Info;         // setup line of tabs 1 and 2
    QLabel* Jas;
    QLineEdit* JasEdit;           // relative brightness J
    platform::ComboBox* Jasnosti; // objects by their brightness, sorted
    QLabel* ASA;
    QLineEdit* ASAEdit; // film speed, ASA
    QLabel* clona;
    QLineEdit* ClonaEdit; // f-number N (tab 0)
    QLabel* Fok2;
    QLineEdit* FokEdit2; // eyepiece focal length fe (tab 2), copied from FokEdit
    QLabel* Ffot;
    QLineEdit* FfotEdit;  // camera-lens focal length fc (tab 2)
    QLabel* Svet;         // focal ratio of the afocal setup (tab 2)
    QLabel* Exp;          // exposure time
    QLabel* Dopor;        // recommended shutter speed
    QToolButton* BitBtn3; // reset

    // ---- Image size (GroupBox4) ----
    QTabBar* TabControl2; // 0 camera, 1 telescope, 2 afocal setup
    QLabel* info2;        // setup line of tabs 1 and 2
    QLabel* Label9;
    QLineEdit* RozmerEdit;      // angular size a, arcminutes
    platform::ComboBox* Objekt; // objects by their size, sorted
    QLabel* Label12;
    QLineEdit* FfotEdit3; // camera-lens focal length (tabs 0 and 2)
    QLabel* Label29;
    QLineEdit* ffokedit3; // eyepiece focal length (tab 2), copied from FokEdit
    QLabel* Rozmer;       // image size on the negative
    QToolButton* BitBtn4; // reset

    // ---- Camera-lens field of view (GroupBox5) ----
    QLabel* Label13;
    QLineEdit* FF1; // film frame width, mm
    QLabel* Label14;
    QLineEdit* FF2;           // film frame height, mm
    platform::ComboBox* Film; // film formats, sorted
    QLabel* Label10;
    QLineEdit* FfotEdit4;          // lens focal length, mm
    platform::ClickLabel* ZorPole; // field of view; a click shows it in the viewer
    QToolButton* SpeedButton2;     // shows the field in the viewer
    QToolButton* BitBtn6;          // reset

    // ---- CCD (GroupBox7) ----
    QLabel* Label15;
    platform::ComboBox* CCD; // CCD chips, sorted
    QLabel* Label21;
    QLineEdit* CCD1; // chip width, mm
    QLabel* Label22;
    QLineEdit* CCD2; // chip height, mm
    QLabel* Label23;
    QLineEdit* CCD3; // pixels across
    QLabel* Label24;
    QLineEdit* CCD4; // pixels down
    QLabel* Label25;
    QLineEdit* FobjEdit;            // lens focal length, mm
    QLabel* UhlZvetseni;            // angle per pixel
    platform::ClickLabel* ZorPole2; // field of view; a click shows it in the viewer
    QToolButton* SpeedButton3;      // shows the field in the viewer
    QToolButton* BitBtn5;           // reset

    // ---- Guiding tolerance (GroupBox6) ----
    QPlainTextEdit* Memo1; // note on the tolerance
    QLabel* Label16;
    QLineEdit* CtverecEdit; // side q of the reticle square, mm
    QLabel* Label17;
    QLineEdit* PointEdit; // guide-scope focal length Fg, mm
    QLabel* Label18;
    QLineEdit* FfotEdit5; // photographing focal length Ff, mm
    QLabel* Tolerance;    // guiding tolerance
    QLabel* Potvrzeni;    // the verdict on a coloured ground
    QToolButton* BitBtn8; // reset

    // ---- Star trail (GroupBox3) ----
    QLabel* Label1;
    QLineEdit* D1; // declination degrees
    QLabel* Label2;
    QLineEdit* D2; // declination minutes
    QLabel* Label3;
    QLineEdit* D3; // declination seconds
    QLabel* Label4;
    QLabel* Label6;
    QLineEdit* FfotEdit2; // lens focal length f, mm
    QLabel* Label5;
    QLineEdit* CasEdit;   // exposure time t, seconds
    QLabel* Draha;        // trail length on the negative
    QToolButton* BitBtn7; // reset

    // ---- Point exposure (GroupBox8) ----
    QLabel* Label20;
    QLineEdit* D4; // declination degrees
    QLabel* Label27;
    QLineEdit* D5; // declination minutes
    QLabel* Label28;
    QLineEdit* D6; // declination seconds
    QLabel* Label30;
    QLabel* Label26;
    QLineEdit* F;         // lens focal length F, mm
    QLabel* Label31;      // longest point-like exposure
    QToolButton* BitBtn2; // reset

    // ---- Handlers: window, menu, buttons, status bar ----
    void FormCreate(); // the update check at start
    void FormShow();
    void Timer1Timer();
    void GroupBox1Enter();
    void GroupBox8Enter();
    void GroupBox1Exit();
    void BitBtn1Click();
    void Konec1Click();
    void Rozenvpoty1Click();
    void Oaplikaci1Click();
    void Dalekohledy1Click();
    // After a save of the settings whose stored mode was the basic one: the telescope-and-eyepiece
    // and point-exposure groups recompute with the new constants, and the group holding the
    // active control shows them in the status bar.
    void RecomputeWithNewConstants();

    // Shows at every show while the screen is narrower than 1024 pixels.
    void LowResolutionPrompt();
    // A modal message box with Czech button captions ("&Ano", "&Ne", "&Vlastní...").
    platform::ModalResult LocalizedMessageDialog(const QString& caption, const QString& message, platform::MsgKind kind,
                                                 platform::MsgButtons buttons, platform::ModalResult defaultResult,
                                                 int helpContext);

    // ---- Handlers: catalogue look-ups ----
    // Refills the six catalogue lists, each with its first entry selected, then runs the given
    // look-ups in that order (the show and the catalogue editor's close use it). A catalogue
    // that cannot be read raises platform::InOutError: that list and the ones after it keep
    // their entries, and no look-up runs.
    void FillCatalogueLists(std::initializer_list<void (TForm1::*)()> lookUps);
    void DalekohledChange();
    void OkularChange();
    void JasnostiChange();
    void ObjektChange();
    void FilmChange();
    void CCDChange();

    // ---- Handlers: telescope and eyepiece ----
    void DdalEditChange();
    void BitBtn9Click();
    void ZPClick();
    void SpeedButton1Click();

    // ---- Handlers: exposure ----
    void TabControl1Change();
    void JasEditChange();
    void ExposureCameraLens();
    void ExposureTelescope();
    void ExposureAfocal();
    void BitBtn3Click();

    // ---- Handlers: image size ----
    void TabControl2Change();
    void RozmerEditChange();
    void ImageSizeCameraLens();
    void ImageSizeTelescope();
    void ImageSizeAfocal();
    void BitBtn4Click();

    // ---- Handlers: camera-lens field of view ----
    void FF1Change();
    void ZorPoleClick();
    void SpeedButton2Click();
    void BitBtn6Click();

    // ---- Handlers: CCD ----
    void CCD1Change();
    void ZorPole2Click();
    void SpeedButton3Click();
    void BitBtn5Click();

    // ---- Handlers: guiding tolerance ----
    void CtverecEditChange();
    void BitBtn8Click();

    // ---- Handlers: star trail ----
    void D1Change();
    void BitBtn7Click();

    // ---- Handlers: point exposure ----
    void D4Change();
    void BitBtn2Click();

    // ---- Key handlers: whether a typed character goes into the field ----
    bool DdalEditKeyPress(char32_t key); // backspace, "," and the digits
    bool D1KeyPress(char32_t key);       // backspace, "-" and the digits
    bool D2KeyPress(char32_t key);       // backspace and the digits

private:
    void CreateTelescopeGroup();
    void CreateExposureGroup();
    void CreateImageSizeGroup();
    void CreatePointExposureGroup();
    void CreateCameraFieldGroup();
    void CreateCcdGroup();
    void CreateStarTrailGroup();
    void CreateGuidingGroup();
    void CreateButtons();
    // "F = ... mm" of the telescope's focal length.
    QString FocalLengthSetupText() const;
    // "D = ... mm, F = ... mm" of the telescope fields, with ", f(okuláru) = ... mm" of eyepiece when given.
    QString SetupText(const QLineEdit* eyepiece) const;
    // The telescope group's eyepiece copied to the afocal tabs, with the setup lines of the tabs.
    void PassEyepieceOn();
    // Runs the enter and exit handlers of the two groups that show constants, exits first.
    void FocusMoved(QWidget* now);
    // The control with the focus, or else the one that had it last: disabling the window while a
    // tool window is open takes the focus from its controls.
    QWidget* ActiveControl() const;

    // The constants panel while no group with constants holds the focus.
    static inline const QString kNoConstants = QStringLiteral("--- KONSTANTY ---");

    QPointer<QWidget> lastFocus_; // the control of this window that had the focus last
    // Declared last, so that it is destroyed first.
    platform::Listening listening_;
};

extern TForm1* Form1;

// How often the basic-mode window has been shown; only the first show arms Timer1.
extern std::int32_t ShowCount;

} // namespace morvane
