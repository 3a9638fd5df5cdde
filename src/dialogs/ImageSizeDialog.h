#pragma once
// The image sizes on the negative window: the size of an object's image at the prime focus and
// through an afocal setup, and the trail of a star on an untracked photograph.
#include "kit/LazyWindow.h"
#include "kit/ToolDialog.h"
#include "platform/Widgets.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace morvane {

class TForm13 : public ToolDialog {
public:
    explicit TForm13(QWidget* parent = nullptr);

    // ---- Prime focus ----
    QGroupBox* GroupBox4;       // " Rozměr obrazu na negativu pořízeném dalekohledem popř. fotoaparátem "
    QLabel* Label9;             // "Úhlový rozměr objektu na obloze ( ' ):"
    QLineEdit* RozmerEdit;      // angular size a, arcminutes
    platform::ComboBox* Objekt; // objects by their size, sorted
    QLabel* Label12;            // "Ohnisková vzdál. objektivu (mm):"
    QLineEdit* FfotEdit3;       // focal length F, mm
    QLabel* rozmer;             // "Rozměr:" result

    // ---- Afocal setup ----
    QGroupBox* GroupBox1;           // " Rozměr obrazu na negativu pořízeném afokálně "
    QLabel* Label7;                 // "Úhlový rozměr objektu na obloze ( ' ):"
    QLineEdit* Edit2;               // angular size a, arcminutes
    platform::ComboBox* ComboBox1;  // objects by their size, sorted
    QLabel* Label13;                // "Ohnisková vzdál. dalekohledu (mm):"
    QLineEdit* fdaledit;            // telescope focal length F, mm
    platform::ComboBox* Dalekohled; // telescopes, in file order
    QLabel* Label8;                 // "Ohnisková vzdál. objektivu fotoaparátu (mm):"
    QLineEdit* ffotedit;            // camera-lens focal length fc, mm
    QLabel* Label11;                // "Ohnisková vzdál. okuláru (mm):"
    QLineEdit* fokedit;             // eyepiece focal length fe, mm
    QLabel* rozmer1;                // "Rozměr:" result

    // ---- Star trail ----
    QGroupBox* GroupBox3;      // " Dráha hvězdy na nepointované fotografii "
    QLabel* Label1;            // "Deklinace:"
    QLineEdit* D1;             // declination degrees
    QLabel* Label2;            // "°"
    QLineEdit* D2;             // declination minutes
    QLabel* Label3;            // "'"
    QLineEdit* D3;             // declination seconds
    QLabel* Label4;            // "''"
    QLabel* Label6;            // "Ohnisková vzdál. objektivu fotoaparátu (mm):"
    QLineEdit* FfotEdit2;      // lens focal length f, mm
    QLabel* Label5;            // "Čas expozice (s):"
    QLineEdit* CasEdit;        // exposure time t, seconds
    QLabel* Draha;             // "Délka dráhy:" result
    QToolButton* SpeedButton1; // the user's calculator

    QPushButton* BitBtn1; // "&Zavřít", the close button

    void FormShow();
    void RozmerEditChange();
    void Edit2Change();
    void D1Change();
    void ObjektChange();
    void ComboBox1Change();
    void DalekohledChange();
    bool D1KeyPress(char32_t key);
    bool D2KeyPress(char32_t key);
    bool RozmerEditKeyPress(char32_t key);

private:
    void CreatePrimeFocusGroup();
    void CreateAfocalGroup();
    void CreateStarTrailGroup();
    void ConnectHandlers();
};

extern Lazy<TForm13> Form13;

} // namespace morvane
