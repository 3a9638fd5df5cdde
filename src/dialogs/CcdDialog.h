#pragma once
// The CCD camera parameters window: pixel size, angle per pixel, field of view and the focal
// ratio that suits the pixels, for a chip behind a lens.
#include "kit/FieldShowing.h"
#include "kit/LazyWindow.h"
#include "kit/ToolDialog.h"
#include "platform/Widgets.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace morvane {

class TForm7 : public ToolDialog {
public:
    explicit TForm7(QWidget* parent = nullptr);

    // Opens the viewer on a field of this window's setups.
    ShowField showField;

    QLabel* Label1;
    platform::ComboBox* CCD; // CCD chips, sorted
    QLabel* Label2;
    QLineEdit* ccd1; // chip width, mm
    QLabel* Label4;
    QLineEdit* ccd2; // chip height, mm
    QLabel* Label3;
    QLineEdit* ccd3; // pixels across
    QLabel* Label5;
    QLineEdit* ccd4; // pixels down
    QLabel* Label6;
    QLineEdit* fok; // focal length of the lens, mm
    QLabel* Label9;
    QLineEdit* cit;               // wavelength of the peak sensitivity, nm
    QLabel* Label11;              // pixel size
    QLabel* Label7;               // angle per pixel
    platform::ClickLabel* Label8; // field of view
    QToolButton* SpeedButton3;    // shows the field in the viewer
    QLabel* Label10;              // optimal focal ratio
    QToolButton* SpeedButton1;    // the user's calculator
    QPushButton* BitBtn1;         // "Zavřít", the close button

    void FormShow();
    void CCDChange();
    void ccd1Change();
    bool ccd1KeyPress(char32_t key);
    void Label8Click();
    void SpeedButton3Click();

private:
    // Stacks the four results below the inputs, each as high as its text needs.
    void ArrangeResults();
};

extern Lazy<TForm7> Form7;

} // namespace morvane
