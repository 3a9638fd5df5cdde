#pragma once
// The exposure times window: the exposure through a camera lens, at the prime focus of a
// telescope and afocally, each corrected by a filter factor and the film's reciprocity failure,
// and the longest exposure that keeps stars point-like.
#include "kit/LazyWindow.h"
#include "kit/ToolDialog.h"
#include "platform/Widgets.h"

#include <QString>

#include <initializer_list>
#include <span>
#include <string_view>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace morvane {

class TForm8 : public ToolDialog {
public:
    explicit TForm8(QWidget* parent = nullptr);

    // ---- Camera lens ----
    QGroupBox* groupbox1;          // " Objektiv fotoaparátu "
    QLabel* Label1;                // "Poměrná jasnost objektu:"
    QLineEdit* jasedit;            // relative brightness J
    platform::ComboBox* ComboBox1; // objects by their brightness
    QLabel* Label2;                // "Citlivost filmu (ASA):"
    QLineEdit* asaedit;            // film speed, ASA
    QLabel* Label3;                // "Clonové číslo:"
    QLineEdit* clonaedit;          // f-number N
    QLabel* Label4;                // "Faktor filtru:"
    QLineEdit* ff1;                // filter factor
    platform::ComboBox* ComboBox8; // filter presets
    QLabel* Label5;                // "Reciproční chyba filmu:"
    QLineEdit* r1;                 // reciprocity exponent of the film
    platform::ComboBox* ComboBox9; // reciprocity presets
    QLabel* exp;                   // exposure time
    QLabel* dopor;                 // recommended shutter speed

    // ---- Telescope ----
    QGroupBox* GroupBox2;          // " Objektiv dalekohledu "
    QLabel* Label6;                // "D (mm):"
    QLineEdit* ddaledit2;          // aperture D, mm
    platform::ComboBox* ComboBox2; // telescopes
    QLabel* Label7;                // "F (mm):"
    QLineEdit* fdaledit2;          // focal length F, mm
    QLabel* Label8;
    QLineEdit* jasedit2;           // relative brightness J
    platform::ComboBox* ComboBox3; // objects
    QLabel* Label9;
    QLineEdit* asaedit2; // film speed, ASA
    QLabel* Label18;
    QLineEdit* ff2;                 // filter factor
    platform::ComboBox* ComboBox12; // filter presets
    QLabel* Label19;
    QLineEdit* r2;                  // reciprocity exponent of the film
    platform::ComboBox* ComboBox13; // reciprocity presets
    QLabel* exp2;                   // exposure time
    QLabel* dopor2;                 // recommended shutter speed

    // ---- Afocal setup ----
    QGroupBox* GroupBox3; // " Afokální konfigurace "
    QLabel* Label12;
    QLineEdit* ddaledit3;          // aperture D, mm
    platform::ComboBox* ComboBox4; // telescopes
    QLabel* Label13;
    QLineEdit* fdaledit3;          // focal length F, mm
    QLabel* Label14;               // "f - okuláru (mm):"
    QLineEdit* fokedit3;           // eyepiece focal length fe, mm
    platform::ComboBox* ComboBox5; // eyepieces
    QLabel* Label15;               // "f -  fotoaparátu (mm):"
    QLineEdit* ffotedit3;          // camera-lens focal length fc, mm
    QLabel* Label16;
    QLineEdit* jasedit3;           // relative brightness J
    platform::ComboBox* ComboBox6; // objects
    QLabel* Label17;
    QLineEdit* asaedit3; // film speed, ASA
    QLabel* Label10;
    QLineEdit* ff3;                 // filter factor
    platform::ComboBox* ComboBox10; // filter presets
    QLabel* Label11;
    QLineEdit* r3;                  // reciprocity exponent of the film
    platform::ComboBox* ComboBox11; // reciprocity presets
    QLabel* svet;                   // focal ratio of the setup
    QLabel* exp3;                   // exposure time
    QLabel* dopor3;                 // recommended shutter speed

    // ---- Longest point-like exposure ----
    QGroupBox* GroupBox4; // the longest point-like exposure of a star
    QLabel* Label21;      // "Deklinace:"
    QLineEdit* d4;        // degrees
    QLabel* Label24;
    QLineEdit* d5; // minutes
    QLabel* Label25;
    QLineEdit* d6; // seconds
    QLabel* Label26;
    QLabel* Label22;               // "Ohnisková vzdál. objektivu (mm):"
    QLineEdit* f;                  // lens focal length, mm
    QLabel* Label27;               // "Hodnota konstanty:"
    QLineEdit* konst;              // the constant k
    platform::ComboBox* ComboBox7; // k presets
    QLabel* exp4;                  // longest point-like exposure
    QLabel* dopor4;                // its recommended shutter speed

    // ---- Outside the groups ----
    platform::ClickLabel* Memo3; // the manual link
    QLabel* Memo1;               // note on faint objects
    QLabel* Memo2;               // note on reciprocity failure
    QToolButton* SpeedButton1;   // the calculator
    QPushButton* BitBtn1;        // "&Zavřít", the close button

    void FormCreate();
    void FormShow();
    void jaseditChange();
    void ddaledit2Change();
    void ddaledit3Change();
    void d4Change();
    void ComboBox1Change();
    void ComboBox3Change();
    void ComboBox6Change();
    void ComboBox2Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void ComboBox8Change();
    void ComboBox12Change();
    void ComboBox10Change();
    void ComboBox9Change();
    void ComboBox13Change();
    void ComboBox11Change();
    void ComboBox7Change();
    void Memo3Click();
    bool jaseditKeyPress(char32_t key);
    bool d4KeyPress(char32_t key);

private:
    void CreateCameraLensGroup();
    void CreateTelescopeGroup();
    void CreateAfocalGroup();
    void CreatePointExposureGroup();
    void CreateNotes();
    void ConnectHandlers();
};

extern Lazy<TForm8> Form8;

} // namespace morvane
