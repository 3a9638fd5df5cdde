#pragma once
// The extended-mode launcher: fifteen buttons that open the calculator dialogs and the
// catalogue editor, switch to the basic mode, open the manual and the about box, or end
// the program; the main windows' menu bar, a status bar and a memory timer.
#include "app/MainWindow.h"
#include "kit/LazyWindow.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace morvane {

class TForm4 : public MainWindow {
public:
    explicit TForm4(QWidget* parent = nullptr);

    // The buttons, column by column (also their keyboard order).
    QPushButton* BitBtn2;  // "Parametry dalekohledu"
    QPushButton* BitBtn4;  // "Parametry CCD"
    QPushButton* BitBtn3;  // "Expoziční časy"
    QPushButton* BitBtn15; // "Světelnosti různých sestav"
    QPushButton* BitBtn7;  // "Zorná pole různých sestav"
    QPushButton* BitBtn9;  // "Parametry pointace"
    QPushButton* BitBtn14; // "Min zvětšení k rozliš. dvojhvězdy"
    QPushButton* BitBtn8;  // "Rozměry obrazů na negativu"
    QPushButton* BitBtn6;  // "Výpočet poměrných jasností"
    QPushButton* BitBtn5;  // "Grafy"
    QPushButton* BitBtn16; // "Přepnout na základní režim"
    QPushButton* BitBtn17; // "Správa databází"
    QPushButton* BitBtn18; // "HTML Manuál"
    QPushButton* BitBtn19; // "O aplikaci ..."
    QPushButton* BitBtn1;  // "&Konec", the cancel button

    // The menu bar's own names in this window (the rest are MainWindow's).
    QMenu* Manuloffline1;    // manual (offline) submenu
    QAction* Popisprogramu1; // manual: program description
    QAction* Vpoetnvzorce1;  // manual: formulas
    QMenu* online1;          // web submenu

    QLabel* Panel1; // screen size

    // The dialogs the buttons open, each built at its first opening; handed in at start.
    struct Dialogs {
        LazyForm* telescope = nullptr;   // BitBtn2
        LazyForm* ccd = nullptr;         // BitBtn4
        LazyForm* exposure = nullptr;    // BitBtn3
        LazyForm* focalRatios = nullptr; // BitBtn15
        LazyForm* fields = nullptr;      // BitBtn7
        LazyForm* guiding = nullptr;     // BitBtn9
        LazyForm* doubleStar = nullptr;  // BitBtn14
        LazyForm* imageSizes = nullptr;  // BitBtn8
        LazyForm* brightness = nullptr;  // BitBtn6
        LazyForm* graphs = nullptr;      // BitBtn5
    } dialogs;

    // The ten dialogs.
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn3Click();
    void BitBtn15Click();
    void BitBtn7Click();
    void BitBtn9Click();
    void BitBtn14Click();
    void BitBtn8Click();
    void BitBtn6Click();
    void BitBtn5Click();
    // The switch to the basic mode (menu F8 and button).
    void Zkladnvpoty1Click();
    // The catalogue editor on its first tab.
    void Dalekohledy1Click();
    // The manual's index in a normal browser window.
    void BitBtn18Click();
    void Oaplikaci1Click();
    // "&Konec", Esc, Soubor / Konec: close the basic-mode window, which ends the program.
    void BitBtn1Click();
    void Konec1Click();
    void FormShow();
    void FormClose();
};

extern Lazy<TForm4> Form4;

} // namespace morvane
