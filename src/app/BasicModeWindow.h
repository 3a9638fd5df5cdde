#pragma once
// The basic-mode window: the eight result groups side by side, the menu bar, the buttons to the
// other windows and the status bar with the free memory, the constants and the screen size.
#include "platform/Form.h"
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
class QStatusBar;
class QTabBar;
class QTimer;
class QToolButton;

namespace morvane {

class TForm1 : public platform::Form {
public:
    explicit TForm1(QWidget* parent = nullptr);

    // ---- Frame -------------------------------------------------------------------------
    QGroupBox* GroupBox1;   // telescope and eyepiece (left column)
    QGroupBox* GroupBox2;   // exposure
    QGroupBox* GroupBox4;   // image size on the negative
    QGroupBox* GroupBox8;   // longest point-like exposure
    QGroupBox* GroupBox5;   // camera-lens field of view
    QGroupBox* GroupBox7;   // CCD
    QGroupBox* GroupBox3;   // star trail
    QGroupBox* GroupBox6;   // guiding tolerance

    QPushButton* BitBtn10;  // "Přepnout do rozšířeného režimu"
    QPushButton* BitBtn12;  // "O aplikaci ..."
    QPushButton* BitBtn11;  // "Správa databází"
    QPushButton* BitBtn1;   // "&Konec"

    QStatusBar* StatusBar1;
    QLabel* Panel0;         // free memory
    QLabel* Panel1;         // constants of the group with the focus
    QLabel* Panel2;         // screen size

    QTimer* Timer1;         // start-mode check after the first show
    QTimer* Pamet;          // memory text every minute

    // ---- Menu --------------------------------------------------------------------------
    QMenu* Soubor1;
    QAction* Konec1;
    QMenu* Sprvadatabz1;
    QAction* Dalekohledy1;
    QAction* Okulry1;
    QAction* Jasnostiobjekt1;
    QAction* Rozmryobjekt1;
    QAction* Formtyfilm1;
    QAction* CCDipy1;
    QMenu* Reim1;
    QAction* Zkladnvpoty1;
    QAction* Rozenvpoty1;
    QAction* Vpoty1;
    QMenu* Npovda1;
    QAction* Oaplikaci1;
    QMenu* PopisprogramuIE1;
    QAction* Index1;
    QAction* Popisprogramuoffline1;
    QAction* Vzorce1;
    QAction* Oaplikaci2;
    QMenu* Npovdaonline1;
    QAction* wwwmorvane1;
    QAction* Aktualizaceonline1;
    QAction* Email1;

    // ---- Telescope and eyepiece (GroupBox1) ---------------------------------------------
    QLabel* Label11;
    platform::ComboBox* Dalekohled;
    QLabel* Ddal;
    QLineEdit* DdalEdit;
    QLabel* Fdal;
    QLineEdit* FdalEdit;
    QLabel* Label8;
    platform::ComboBox* Okular;
    QLabel* Fok;
    QLineEdit* FokEdit;
    QLabel* Uhel;
    QLineEdit* UhelEdit;
    QToolButton* BitBtn9;
    QLabel* Svetelnost;
    QLabel* Zvetseni;
    QLabel* Max;
    platform::ClickLabel* ZP;
    QToolButton* SpeedButton1;
    QLabel* VP;
    QLabel* Maxroz;
    QLabel* Minroz;
    QLabel* Tmag;
    QLabel* Pmag;
    QLabel* Mesic;

    // ---- Exposure (GroupBox2) -------------------------------------------------------------
    QTabBar* TabControl1;
    QLabel* Info;
    QLabel* Jas;
    QLineEdit* JasEdit;
    platform::ComboBox* Jasnosti;
    QLabel* ASA;
    QLineEdit* ASAEdit;
    QLabel* clona;
    QLineEdit* ClonaEdit;
    QLabel* Fok2;
    QLineEdit* FokEdit2;
    QLabel* Ffot;
    QLineEdit* FfotEdit;
    QLabel* Svet;
    QLabel* Exp;
    QLabel* Dopor;
    QToolButton* BitBtn3;

    // ---- Image size (GroupBox4) -----------------------------------------------------------
    QTabBar* TabControl2;
    QLabel* info2;
    QLabel* Label9;
    QLineEdit* RozmerEdit;
    platform::ComboBox* Objekt;
    QLabel* Label12;
    QLineEdit* FfotEdit3;
    QLabel* Label29;
    QLineEdit* ffokedit3;
    QLabel* Rozmer;
    QToolButton* BitBtn4;

    // ---- Camera-lens field of view (GroupBox5) ---------------------------------------------
    QLabel* Label13;
    QLineEdit* FF1;
    QLabel* Label14;
    QLineEdit* FF2;
    platform::ComboBox* Film;
    QLabel* Label10;
    QLineEdit* FfotEdit4;
    platform::ClickLabel* ZorPole;
    QToolButton* SpeedButton2;
    QToolButton* BitBtn6;

    // ---- CCD (GroupBox7) -------------------------------------------------------------------
    QLabel* Label15;
    platform::ComboBox* CCD;
    QLabel* Label21;
    QLineEdit* CCD1;
    QLabel* Label22;
    QLineEdit* CCD2;
    QLabel* Label23;
    QLineEdit* CCD3;
    QLabel* Label24;
    QLineEdit* CCD4;
    QLabel* Label25;
    QLineEdit* FobjEdit;
    QLabel* UhlZvetseni;
    platform::ClickLabel* ZorPole2;
    QToolButton* SpeedButton3;
    QToolButton* BitBtn5;

    // ---- Guiding tolerance (GroupBox6) -----------------------------------------------------
    QPlainTextEdit* Memo1;
    QLabel* Label16;
    QLineEdit* CtverecEdit;
    QLabel* Label17;
    QLineEdit* PointEdit;
    QLabel* Label18;
    QLineEdit* FfotEdit5;
    QLabel* Tolerance;
    QLabel* Potvrzeni;
    QToolButton* BitBtn8;

    // ---- Star trail (GroupBox3) -------------------------------------------------------------
    QLabel* Label1;
    QLineEdit* D1;
    QLabel* Label2;
    QLineEdit* D2;
    QLabel* Label3;
    QLineEdit* D3;
    QLabel* Label4;
    QLabel* Label6;
    QLineEdit* FfotEdit2;
    QLabel* Label5;
    QLineEdit* CasEdit;
    QLabel* Draha;
    QToolButton* BitBtn7;

    // ---- Point exposure (GroupBox8) ---------------------------------------------------------
    QLabel* Label20;
    QLineEdit* D4;
    QLabel* Label27;
    QLineEdit* D5;
    QLabel* Label28;
    QLineEdit* D6;
    QLabel* Label30;
    QLabel* Label26;
    QLineEdit* F;
    QLabel* Label31;
    QToolButton* BitBtn2;

    // ---- Handlers: window, menu, buttons, status bar ------------------------------------------
    void FormCreate();   // the update check at start
    void FormShow();
    void PametTimer();
    void Timer1Timer();
    void GroupBox1Enter();
    void GroupBox8Enter();
    void GroupBox1Exit();
    void BitBtn1Click();
    void Konec1Click();
    void Rozenvpoty1Click();
    void Oaplikaci1Click();
    void Dalekohledy1Click();
    void Okulry1Click();
    void Jasnostiobjekt1Click();
    void Rozmryobjekt1Click();
    void Formtyfilm1Click();
    void CCDipy1Click();
    void Vpoty1Click();
    void Index1Click();
    void Popisprogramuoffline1Click();
    void Vzorce1Click();
    void Oaplikaci2Click();
    void wwwmorvane1Click();
    void Aktualizaceonline1Click();
    void Email1Click();

    // Shows at every show while the screen is narrower than 1024 pixels.
    void LowResolutionPrompt();
    // A modal message box with Czech button captions ("&Ano", "&Ne", "&Vlastní...").
    platform::ModalResult LocalizedMessageDialog(const QString& caption, const QString& message,
                                                 platform::MsgKind kind, platform::MsgButtons buttons,
                                                 platform::ModalResult defaultResult, int helpContext);

    // ---- Handlers: catalogue look-ups ---------------------------------------------------------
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

    // ---- Handlers: telescope and eyepiece -------------------------------------------------------
    void DdalEditChange();
    void BitBtn9Click();
    void ZPClick();
    void SpeedButton1Click();

    // ---- Handlers: exposure -----------------------------------------------------------------------
    void TabControl1Change();
    void JasEditChange();
    void ExposureCameraLens();
    void ExposureTelescope();
    void ExposureAfocal();
    void BitBtn3Click();

    // ---- Handlers: image size ---------------------------------------------------------------------
    void TabControl2Change();
    void RozmerEditChange();
    void ImageSizeCameraLens();
    void ImageSizeTelescope();
    void ImageSizeAfocal();
    void BitBtn4Click();

    // ---- Handlers: camera-lens field of view ------------------------------------------------------
    void FF1Change();
    void ZorPoleClick();
    void SpeedButton2Click();
    void BitBtn6Click();

    // ---- Handlers: CCD ----------------------------------------------------------------------------
    void CCD1Change();
    void ZorPole2Click();
    void SpeedButton3Click();
    void BitBtn5Click();

    // ---- Handlers: guiding tolerance ----------------------------------------------------------------
    void CtverecEditChange();
    void BitBtn8Click();

    // ---- Handlers: star trail -----------------------------------------------------------------------
    void D1Change();
    void BitBtn7Click();

    // ---- Handlers: point exposure -------------------------------------------------------------------
    void D4Change();
    void BitBtn2Click();

    // ---- Key handlers: whether a typed character goes into the field ---------------------------------
    bool DdalEditKeyPress(char32_t key);   // backspace, "," and the digits
    bool D1KeyPress(char32_t key);         // backspace, "-" and the digits
    bool D2KeyPress(char32_t key);         // backspace and the digits

private:
    void CreateMenu();
    void CreateTelescopeGroup();
    void CreateExposureGroup();
    void CreateImageSizeGroup();
    void CreatePointExposureGroup();
    void CreateCameraFieldGroup();
    void CreateCcdGroup();
    void CreateStarTrailGroup();
    void CreateGuidingGroup();
    void CreateButtons();
    void CreateStatusBar();
    // "F = ... mm" of the telescope's focal length.
    QString FocalLengthSetupText() const;
    // "D = ... mm, F = ... mm" of the telescope fields, with ", f(okuláru) = ... mm" of eyepiece when given.
    QString SetupText(const QLineEdit* eyepiece) const;
    // Runs the enter and exit handlers of the two groups that show constants, exits first.
    void FocusMoved(QWidget* now);

    QPointer<QWidget> lastFocus_;
    // Declared last, so that it is destroyed first.
    platform::Listening listening_;
};

extern TForm1* Form1;

// The free-memory text of the main windows' status bars, from the system's memory status.
QString FreeMemoryText();
// How often the basic-mode window has been shown; only the first show arms Timer1.
extern std::int32_t ShowCount;

} // namespace morvane
