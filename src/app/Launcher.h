#pragma once
// The extended-mode launcher: fifteen buttons that open the calculator dialogs and the
// catalogue editor, switch to the basic mode, open the manual and the about box, or end
// the program; a menu bar like the basic-mode window's, a status bar and a memory timer.
#include "platform/Form.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTimer;

namespace morvane {

class TForm4 : public platform::Form {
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

    QMenuBar* MainMenu1;         // the menu bar
    QMenu* Soubor1;              // file menu
    QAction* Konec1;             // ends the program, Alt+F4
    QMenu* Sprvadatabz1;         // catalogue menu: the editor on one of its tabs
    QAction* Dalekohledy1;       // telescopes, F2
    QAction* Okulry1;            // eyepieces, F3
    QAction* Jasnostiobjekt1;    // object brightness, F4
    QAction* Rozmryobjekt1;      // object sizes, F5
    QAction* Formtyfilm1;        // film formats, F6
    QAction* CCDipy1;            // CCD chips, F7: grey, no action here
    QMenu* Reim1;                // mode menu
    QAction* Zkladnvpoty1;       // basic mode, F8
    QAction* Rozenvpoty1;        // extended mode, F9: checked for good
    QAction* Vpoty1;             // settings window, a top item
    QMenu* Npovda1;              // help menu
    QAction* Oaplikaci1;         // about box, F1
    QMenu* Manuloffline1;        // manual (offline) submenu
    QAction* Index1;             // manual: index
    QAction* Popisprogramu1;     // manual: program description
    QAction* Vpoetnvzorce1;      // manual: formulas
    QAction* Oaplikaci2;         // manual: about the program
    QMenu* online1;              // web submenu
    QAction* wwwmorvane1;        // the product web page
    QAction* Aktualizaceonline1; // hand-over to the update wizard
    QAction* Email1;             // a new mail to the author

    QStatusBar* StatusBar1; // two panels under the buttons
    QLabel* Panel0;         // free memory
    QLabel* Panel1;         // screen size
    QTimer* Pamet;          // memory text every minute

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
    // The catalogue editor on a tab (menu F2 to F6; the button opens tab 0).
    void Dalekohledy1Click();
    void Okulry1Click();
    void Jasnostiobjekt1Click();
    void Rozmryobjekt1Click();
    void Formtyfilm1Click();
    // The manual's index in a normal browser window.
    void BitBtn18Click();
    void Oaplikaci1Click();
    // "&Konec", Esc, Soubor / Konec: close the basic-mode window, which ends the program.
    void BitBtn1Click();
    void Konec1Click();
    void Vpoty1Click();
    void Index1Click();
    void Popisprogramu1Click();
    void Vpoetnvzorce1Click();
    void Oaplikaci2Click();
    void wwwmorvane1Click();
    void Aktualizaceonline1Click();
    void Email1Click();
    void PametTimer();
    void FormShow();
    void FormClose();
};

extern TForm4* Form4;

} // namespace morvane
