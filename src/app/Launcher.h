#pragma once
// The extended-mode launcher: fifteen buttons that open the calculator dialogs and the
// catalogue editor, switch to the basic mode, open the manual and the about box, or end
// the program; a menu bar like the basic-mode window's, a status bar and a memory timer.
#include "platform/Form.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace morvane {

class TForm4 : public platform::Form {
public:
    explicit TForm4(QWidget* parent = nullptr);

    // The buttons, column by column (also their keyboard order).
    QPushButton* BitBtn2;    // "Parametry dalekohledu"
    QPushButton* BitBtn4;    // "Parametry CCD"
    QPushButton* BitBtn3;    // "Expoziční časy"
    QPushButton* BitBtn15;   // "Světelnosti různých sestav"
    QPushButton* BitBtn7;    // "Zorná pole různých sestav"
    QPushButton* BitBtn9;    // "Parametry pointace"
    QPushButton* BitBtn14;   // "Min zvětšení k rozliš. dvojhvězdy"
    QPushButton* BitBtn8;    // "Rozměry obrazů na negativu"
    QPushButton* BitBtn6;    // "Výpočet poměrných jasností"
    QPushButton* BitBtn5;    // "Grafy"
    QPushButton* BitBtn16;   // "Přepnout na základní režim"
    QPushButton* BitBtn17;   // "Správa databází"
    QPushButton* BitBtn18;   // "HTML Manuál"
    QPushButton* BitBtn19;   // "O aplikaci ..."
    QPushButton* BitBtn1;    // "&Konec", the cancel button

    QMenuBar* MainMenu1;
    QMenu* Soubor1;
    QAction* Konec1;
    QMenu* Sprvadatabz1;
    QAction* Dalekohledy1;
    QAction* Okulry1;
    QAction* Jasnostiobjekt1;
    QAction* Rozmryobjekt1;
    QAction* Formtyfilm1;
    QAction* CCDipy1;
    QMenu* Reim1;
    QAction* Zkladnvpoty1;
    QAction* Rozenvpoty1;
    QAction* Vpoty1;
    QMenu* Npovda1;
    QAction* Oaplikaci1;
    QMenu* Manuloffline1;
    QAction* Index1;
    QAction* Popisprogramu1;
    QAction* Vpoetnvzorce1;
    QAction* Oaplikaci2;
    QMenu* online1;
    QAction* wwwmorvane1;
    QAction* Aktualizaceonline1;
    QAction* Email1;

    QStatusBar* StatusBar1;
    QLabel* Panel0;   // free memory
    QLabel* Panel1;   // screen size
    QTimer* Pamet;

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
