#pragma once
// The focal ratios of setups window: a telescope or camera lens alone, an afocal setup from the
// telescope's aperture and focal length with the eyepiece and camera lens, and an afocal setup
// from its magnification.
#include "kit/LazyWindow.h"
#include "kit/ToolDialog.h"
#include "platform/Widgets.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace morvane {

class TForm9 : public ToolDialog {
public:
    explicit TForm9(QWidget* parent = nullptr);

    // ---- Telescope or camera lens ----
    QGroupBox* GroupBox1;          // " Světelnost dalekohledu (popř. fotoaparátu) "
    QLabel* Label1;                // "D (mm):"
    QLineEdit* ddaledit;           // aperture D, mm
    platform::ComboBox* ComboBox1; // telescopes
    QLabel* Label2;                // "F (mm):"
    QLineEdit* fdaledit;           // focal length F, mm
    QLabel* Label3;                // focal ratio

    // ---- Afocal setup from D and F ----
    QGroupBox* GroupBox2;          // " Světelnost afokální konfigurace (z parametrů D a F) "
    QLabel* label4;                // "D (mm):"
    QLineEdit* ddaledit2;          // aperture D, mm
    platform::ComboBox* ComboBox2; // telescopes
    QLabel* Label5;                // "F (mm):"
    QLineEdit* fdaledit2;          // focal length F, mm
    QLabel* Label6;                // "f okuláru (mm):"
    QLineEdit* fokedit;            // eyepiece focal length fe, mm
    platform::ComboBox* ComboBox3; // eyepieces
    QLabel* Label7;                // "f fotoaparátu (mm):"
    QLineEdit* ffotedit;           // camera-lens focal length fc, mm
    QLabel* Label8;                // focal ratio of the setup

    // ---- Afocal setup from the magnification ----
    QGroupBox* GroupBox3;          // " Světelnost afokální konfigurace (ze zvětšení) "
    QLabel* Label9;                // "Zvětšení (x):"
    QLineEdit* Edit3;              // magnification M
    QLabel* Label10;               // "D (mm):"
    QLineEdit* Edit2;              // aperture D, mm
    platform::ComboBox* ComboBox4; // telescopes
    QLabel* Label11;               // "f fotoaparátu (mm):"
    QLineEdit* Edit1;              // camera-lens focal length fc, mm
    QLabel* Label12;               // focal ratio of the setup

    QToolButton* SpeedButton1; // the calculator
    QPushButton* BitBtn1;      // "&Zavřít", the close button

    void FormShow();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ddaleditChange();
    void ddaledit2Change();
    void Edit3Change();
    bool ddaleditKeyPress(char32_t key);

private:
    void CreateGroups();
    void ConnectHandlers();
};

extern Lazy<TForm9> Form9;

} // namespace morvane
