#pragma once
// The relative brightness window: the brightness of an object relative to a surface brightness
// of 9,5 magnitudes per square arcsecond.
#include "kit/LazyWindow.h"
#include "kit/ToolDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace morvane {

class TForm14 : public ToolDialog {
public:
    explicit TForm14(QWidget* parent = nullptr);

    QLabel* Memo1;             // the note on the unit
    QLabel* Label1;            // "Magnituda objektu na čtvereční sekundu (m / "^2):"
    QLineEdit* Edit1;          // surface brightness m, magnitudes per square arcsecond
    QLabel* Label3;            // "Jasnost:" result
    QToolButton* SpeedButton1; // the user's calculator
    QPushButton* BitBtn1;      // "&Zavřít", the close button

    void Edit1Change();
    bool Edit1KeyPress(char32_t key);
};

extern Lazy<TForm14> Form14;

} // namespace morvane
