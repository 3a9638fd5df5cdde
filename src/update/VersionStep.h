#pragma once
// The wizard's version evaluation (step 2): downloads "version.txt", reads the list of
// updatable files and compares the installed version with the available one.
#include "update/VersionFile.h"
#include "update/WizardPage.h"

#include <vector>

class QProgressBar;

namespace wizard {

class TForm2 : public WizardPage {
public:
    explicit TForm2(QWidget* parent = nullptr);

    QLabel* Label3;             // heading: what the wizard checks now, two lines
    QLabel* Label4;             // the second line of Label3
    QLabel* Image2;             // the wizard's sign beside the heading
    QLabel* Label5;             // the installed version
    QLabel* Label6;             // the available version
    QLabel* Label7;             // the size of the update
    QProgressBar* ProgressBar1; // the download of version.txt
    QLabel* Label1;             // the result of the download and the reading
    QLabel* Label2;             // the evaluation
    QLabel* Label9;             // shown with Label10 when the installed version is current
    QLabel* Label10;            // the second line of Label9
    QLabel* Label8;             // shown when updating is advised

    // Runs on every showing, before the window can be used: the download and the evaluation.
    void FormShow();
    // Reads "version.txt" into UpdateFileList and the labels; gives its first line (empty when
    // the file could not be read).
    QString ReadVersionFile();
    // "Další >": on to step 3.
    void Button2Click();
    // "< Zpět": back to step 1.
    void Button3Click();
    // The texts, progress and buttons as before the first showing (the "Konec" caption and
    // HasNewestVersion stay).
    void Reset();
};

extern TForm2* Form2;

} // namespace wizard
