#pragma once
// What the two main windows share: the menu bar, built in both from one table, and the status bar
// with the free-memory panel that a timer refreshes every minute.
#include "platform/Form.h"

#include <QRect>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;

namespace morvane {

class MainWindow : public platform::Form {
public:
    // ---- Menu bar ----
    QMenuBar* MainMenu1;
    QMenu* Soubor1;              // file menu
    QAction* Konec1;             // ends the program, Alt+F4
    QMenu* Sprvadatabz1;         // catalogue menu: the editor on one of its six tabs
    QAction* Dalekohledy1;       // telescopes, F2
    QAction* Okulry1;            // eyepieces, F3
    QAction* Jasnostiobjekt1;    // object brightness, F4
    QAction* Rozmryobjekt1;      // object sizes, F5
    QAction* Formtyfilm1;        // film formats, F6
    QAction* CCDipy1;            // CCD chips, F7
    QMenu* Reim1;                // mode menu: the window's own mode checked for good
    QAction* Zkladnvpoty1;       // basic mode, F8
    QAction* Rozenvpoty1;        // extended mode, F9
    QAction* Vpoty1;             // settings window, a top item
    QMenu* Npovda1;              // help menu
    QAction* Oaplikaci1;         // about box, F1
    QAction* Index1;             // manual: index
    QAction* Oaplikaci2;         // manual: about the program
    QAction* wwwmorvane1;        // the product web page
    QAction* Aktualizaceonline1; // hand-over to the update wizard
    QAction* Email1;             // a new mail to the author

    // ---- Status bar ----
    QStatusBar* StatusBar1;
    QLabel* Panel0; // free memory
    QTimer* Pamet;  // memory text every minute

    void PametTimer();

protected:
    explicit MainWindow(QWidget* parent);

    enum class Mode { Basic, Extended };
    // Where a window keeps the submenus and the two manual items of the help menu that it names
    // its own way.
    struct OwnNames {
        QMenu*& manualMenu;        // manual (offline) submenu
        QAction*& descriptionItem; // manual: program description
        QAction*& formulasItem;    // manual: formulas
        QMenu*& webMenu;           // web submenu
    };
    // What the menu bar of one window does its own way.
    struct OwnMenu {
        Mode mode;                       // its item is checked for good and runs nothing
        std::function<void()> quit;      // Soubor / Konec
        std::function<void()> otherMode; // the item of the other mode
        bool chipsItem;                  // "CCD čipy" opens the editor; without it the item is grey
        OwnNames names;
    };
    void CreateMenu(const OwnMenu& own);

    // A panel of the status bar: its text at creation, its width (0: the rest of the bar) and the
    // alignment of its text.
    struct StatusPanel {
        QString text;
        int width;
        Qt::Alignment alignment;
    };
    // The status bar: the free-memory panel, then the given panels, which it returns. It stands at
    // place in the client area, or, for an empty place, is the window's own status bar.
    std::vector<QLabel*> CreateStatusBar(const QRect& place, int memoryWidth, std::initializer_list<StatusPanel> more);
    // Pamet, started.
    void StartMemoryTimer();
};

// The caption of a main window: the program with its version, then the mode.
QString MainWindowCaption(const QString& mode);
// The free-memory text of the status bars, from the system's memory status.
QString FreeMemoryText();
// The screen size as the status bars show it, "1280 x 1024".
QString ScreenSizeText();
// The screen-size panel's text until the first show.
inline const QString kScreenSizeCaption = QStringLiteral("--- ROZLIŠENÍ ---");

} // namespace morvane
