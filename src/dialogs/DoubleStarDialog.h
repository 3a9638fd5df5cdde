#pragma once
// The double-star magnification window: the smallest magnification that shows the two
// components of a double star apart, from their separation and their brightness difference.
#include "kit/LazyWindow.h"
#include "kit/ToolDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace morvane {

class TForm5 : public ToolDialog {
public:
    explicit TForm5(QWidget* parent = nullptr);

    QLabel* Label1;            // "Vzdálenost složek dvojhvězdy (''):"
    QLineEdit* Edit1;          // separation ρ of the components, arcseconds
    QLabel* Label3;            // "Rozdíl jasností složek dvojhvězdy (m):"
    QLineEdit* Edit2;          // brightness difference Δm, magnitudes
    QLabel* Label2;            // "Minimální zvětšení:" result
    QToolButton* SpeedButton1; // the user's calculator
    QPushButton* BitBtn1;      // "Zavřít", the close button

    void FormShow();
    void Edit1Change();
    bool Edit1KeyPress(char32_t key);
};

extern Lazy<TForm5> Form5;

} // namespace morvane
