#pragma once
// The guiding parameters window: the smallest magnification of the guide scope, the largest
// guiding error that a focal length and a print enlargement allow, and the guiding tolerance
// in multiples of the guiding eyepiece's reticle square with its verdict.
#include "kit/LazyWindow.h"
#include "kit/ToolDialog.h"
#include "platform/Widgets.h"

#include <initializer_list>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace morvane {

class TForm11 : public ToolDialog {
public:
    explicit TForm11(QWidget* parent = nullptr);

    // ---- Smallest magnification of the guide scope ----
    QGroupBox* GroupBox1;          // " Minimální zvětšení pointačního dalekohledu "
    QLabel* Label1;                // "Ohnisková vzdál. fotografujícího objektivu (mm):"
    QLineEdit* Edit1;              // focal length F, mm, a whole number
    QLabel* Label3;                // "Přesnost pointace:"
    platform::ComboBox* ComboBox1; // guiding accuracy: the equivalent eyepiece
    QLabel* Label2;                // "Minimální zvětšení:" result
    QLabel* Memo1;                 // note on Barlow lenses and reducers

    // ---- Largest guiding error ----
    QGroupBox* GroupBox2; // " Maximální chyba při pointaci ('') "
    QLabel* Label4;       // "Ohnisková vzdál. fotografujícího objektivu (mm):"
    QLineEdit* Edit2;     // focal length F, mm
    QLabel* Label5;       // "Zvětšení filmu (x):"
    QLineEdit* Edit3;     // enlargement Z of the film
    QLabel* Label6;       // "Maximální chyba:" result
    QLabel* Memo2;        // note on the enlargement

    // ---- Guiding tolerance ----
    QGroupBox* GroupBox6;   // " Tolerance při pointování point. okulárem (mm) "
    QLabel* Label16;        // "Rozměr zám. čtverce v pointačním okuláru (mm):"
    QLineEdit* CtverecEdit; // side q of the reticle square, mm
    QLabel* Label17;        // "Ohnisková vzdál. pointačního dalekohledu (mm):"
    QLineEdit* PointEdit;   // focal length Fg of the guide scope, mm
    QLabel* Label18;        // "Ohnisková vzdál. fotografujícího objektivu (mm):"
    QLineEdit* FfotEdit5;   // focal length Ff of the photographing lens, mm
    QLabel* Label7;         // "Povolený drift hvězdy po filmu (mm):"
    QLineEdit* draha;       // allowed drift d of a star on the film, mm
    QLabel* Tolerance;      // "Tolerance:" result
    QLabel* Potvrzeni;      // the verdict bar, as wide as its text
    QLabel* Memo3;          // note on the tolerance

    QToolButton* SpeedButton1; // the user's calculator
    QPushButton* BitBtn1;      // "&Zavřít", the close button

    void FormShow();
    void Edit1Change();
    void Edit2Change();
    void CtverecEditChange();
    bool Edit1KeyPress(char32_t key);

private:
    void CreateMagnificationGroup();
    void CreateErrorGroup();
    void CreateToleranceGroup();
    void ConnectHandlers();
};

extern Lazy<TForm11> Form11;

} // namespace morvane
