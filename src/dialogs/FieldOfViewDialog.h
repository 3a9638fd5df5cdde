#pragma once
// The fields of view of setups window: a camera lens with a film frame, a telescope with an
// eyepiece and a lens with a CCD chip, each of which the field-of-view viewer can show.
#include "kit/FieldShowing.h"
#include "kit/LazyWindow.h"
#include "kit/ToolDialog.h"
#include "platform/Widgets.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace morvane {

class TForm10 : public ToolDialog {
public:
    explicit TForm10(QWidget* parent = nullptr);

    // Opens the viewer on a field of this window's setups.
    ShowField showField;

    // ---- Camera lens with a film frame ----
    QGroupBox* GroupBox1;          // " Zorné pole fotoaparátu "
    QLabel* Label1;                // "f objektivu (mm):"
    QLineEdit* ffotedit;           // lens focal length f, mm
    QLabel* Label2;                // "Rozměr použ. filmu (mm x mm):"
    QLineEdit* ff1;                // film frame width, mm
    QLabel* Label3;                // "x"
    QLineEdit* ff2;                // film frame height, mm
    platform::ComboBox* Film;      // film formats
    platform::ClickLabel* zorpole; // field of view
    QToolButton* Speed1;           // shows it in the viewer

    // ---- Telescope with an eyepiece ----
    QGroupBox* GroupBox2;          // " Zorné pole dalekohledu "
    QLabel* Label4;                // "F (mm):"
    QLineEdit* fdaledit;           // telescope focal length F, mm
    platform::ComboBox* ComboBox1; // telescopes
    QLabel* Label5;                // "f okuláru (mm):"
    QLineEdit* fokedit;            // eyepiece focal length f, mm
    platform::ComboBox* ComboBox2; // eyepieces
    QLabel* Label6;                // "Zorný úhel okuláru (°):"
    QLineEdit* uheledit;           // apparent field u, degrees
    platform::ClickLabel* Label7;  // field of view
    QToolButton* Speed2;           // shows it in the viewer

    // ---- Lens with a CCD chip ----
    QGroupBox* GroupBox3;         // " Zorné pole CCD čipu "
    QLabel* Label12;              // "f použitého objektivu (mm):"
    QLineEdit* Edit1;             // lens focal length f, mm
    QLabel* Label9;               // "Rozměr CCD čipu (mm x mm):"
    QLineEdit* ccd1;              // chip width, mm
    QLabel* Label11;              // "x"
    QLineEdit* ccd2;              // chip height, mm
    platform::ComboBox* CCD;      // CCD chips
    platform::ClickLabel* Label8; // field of view
    QToolButton* Speed3;          // shows it in the viewer

    QToolButton* SpeedButton2; // the calculator
    QPushButton* BitBtn1;      // "&Zavřít", the close button

    void FormShow();
    void FilmChange();
    void ComboBox1Change();
    void ComboBox2Change();
    void CCDChange();
    void ffoteditChange();
    void fdaleditChange();
    void Edit1Change();
    bool ffoteditKeyPress(char32_t key);
    void Speed1Click();
    void zorpoleClick();
    void Speed2Click();
    void Label7Click();
    void Speed3Click();
    void Label8Click();

private:
    void CreateGroups();
    void ConnectHandlers();
};

extern Lazy<TForm10> Form10;

} // namespace morvane
