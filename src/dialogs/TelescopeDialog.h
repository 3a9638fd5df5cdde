#pragma once
// The telescope parameters window: focal ratio, resolving power, exit pupil, useful
// magnifications, lunar detail and true field of a telescope with an eyepiece; the magnification
// by two methods; limiting magnitudes with a central obstruction; the Airy disk and the depth of
// focus for a wavelength; the light gain over the dark-adapted eye.
#include "kit/FieldShowing.h"
#include "kit/LazyWindow.h"
#include "kit/ToolDialog.h"
#include "platform/Widgets.h"

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class QToolButton;

namespace morvane {

// A drop-down list that runs onDropDown just before its list opens.
class DropDownComboBox : public platform::ComboBox {
public:
    using platform::ComboBox::ComboBox;
    std::function<void()> onDropDown;
    void showPopup() override;
};

class TForm6 : public ToolDialog {
public:
    explicit TForm6(QWidget* parent = nullptr);

    // Opens the viewer on a field of this window's setups.
    ShowField showField;

    // ---- Telescope and eyepiece ----
    QGroupBox* GroupBox1;           // " Zadání hlavních parametrů "
    platform::ComboBox* Dalekohled; // telescopes, sorted
    platform::ComboBox* Okular;     // eyepieces, sorted
    QLineEdit* ddaledit;            // aperture D, mm
    QLineEdit* fdaledit;            // focal length F, mm
    QLineEdit* fokedit;             // eyepiece focal length f, mm
    QLineEdit* uheledit;            // apparent field u, degrees
    QLabel* Label37;
    QSpinBox* SpinEdit1;           // central obstruction, whole % of D
    platform::ComboBox* ComboBox1; // quality of the optics
    QLabel* Label14;               // focal ratio
    QLabel* Label16;               // resolving power
    QLabel* Label15;               // exit pupil
    platform::ClickLabel* Label36; // true field
    QToolButton* SpeedButton2;     // shows the field in the viewer
    QLabel* Label18;               // smallest useful magnification
    QLabel* Label17;               // largest useful magnification
    QLabel* Label24;               // lunar detail

    // ---- Magnification ----
    QGroupBox* GroupBox2; // " Zvětšení "
    QTabBar* TabControl1; // 0 from the focal lengths, 1 from D and the exit pupil
    QLabel* Label11;
    QLineEdit* Edit6; // tab 0: F
    QLabel* Label30;
    QLineEdit* Edit7; // tab 0: f
    QLabel* Label31;
    QLineEdit* Edit8; // tab 1: D
    QLabel* Label13;
    QLineEdit* Edit1;      // tab 1: exit pupil
    QLabel* Label12;       // magnification
    QPlainTextEdit* Memo2; // note on the two methods differing

    // ---- Limiting magnitudes ----
    QGroupBox* GroupBox3; // " Mezní magnitudy "
    QLabel* Label20;
    QLineEdit* Edit9; // aperture D
    QLabel* Label19;
    QLineEdit* Edit2; // eye pupil
    QLabel* Label23;
    QLineEdit* Edit3;      // naked-eye limiting magnitude
    QLabel* Label21;       // theoretical limiting magnitude
    QLabel* Label22;       // practical limiting magnitude
    QPlainTextEdit* Memo1; // note on the naked-eye limiting magnitude

    // ---- Airy disk and depth of focus ----
    QGroupBox* GroupBox4; // " Průměr Airyho disku a hloubka ostrosti "
    QLabel* Label26;
    QLineEdit* Edit5; // aperture D
    QLabel* Label27;
    QLineEdit* Edit4; // focal ratio N
    QLabel* Label25;
    QLineEdit* Edit13;           // wavelength, nm
    DropDownComboBox* ComboBox2; // wavelength presets, sorted
    QLabel* Label28;             // Airy disk, angle
    QLabel* Label29;             // Airy disk in the focal plane
    QLabel* Label38;             // depth of focus, theoretical
    QLabel* Label39;             // depth of focus, practical

    // ---- Light gain ----
    QGroupBox* GroupBox5; // " Světelný zisk "
    QLabel* Label32;
    QLineEdit* Edit10; // aperture D
    QLabel* Label33;
    QLineEdit* Edit11; // eye pupil
    QLabel* Label34;   // light gain
    QLabel* Label35;   // note on a white ground

    QToolButton* SpeedButton1; // the user's calculator
    QPushButton* BitBtn1;      // "Zavřít", the close button

    void FormCreate();
    void FormShow();
    void DalekohledChange();
    void OkularChange();
    void ddaleditChange();
    void TabControl1Change();
    void Edit6Change();
    void Edit1Change();
    void Edit2Change();
    void SpinEdit1Change();
    void Edit5Change();
    void ComboBox2DropDown();
    void ComboBox2Change();
    void Edit10Change();
    void SpeedButton2Click();
    void Label36Click();
    bool ddaleditKeyPress(char32_t key);

private:
    void CreateMainGroup();
    void CreateMagnificationGroup();
    void CreateMagnitudeGroup();
    void CreateAiryGroup();
    void CreateLightGainGroup();
    void ConnectHandlers();
    // Shows the inputs of the selected magnification method and hides the other's.
    void ShowMethodInputs();
};

extern Lazy<TForm6> Form6;

} // namespace morvane
