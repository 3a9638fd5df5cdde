#pragma once
// The wizard's choice of files (step 3): the files of the version file with tick boxes; the
// ticked ones become the download plan.
#include "update/DownloadPlan.h"
#include "update/WizardPage.h"

#include <vector>

class QGroupBox;
class QListWidget;
class QPlainTextEdit;

namespace wizard {

class TForm3 : public WizardPage {
public:
    explicit TForm3(QWidget* parent = nullptr);

    QLabel* Image2;             // the wizard's sign beside the heading
    QLabel* Label1;             // heading: the list of files
    QListWidget* CheckListBox1; // one item with a tick box per file
    QGroupBox* GroupBox1;       // " Popis souboru "
    QPlainTextEdit* Memo1;      // the description of the selected file
    QLabel* Label2;             // what to do, two lines
    QLabel* Label3;             // the second line of Label2

    // Fills the list from UpdateFileList; the first file is ticked unless the installed
    // version is the newest.
    void FormShow();
    void CheckListBox1Click();
    // "Další >": the ticked files become the DownloadPlan; on to the download window.
    void Button2Click();
    // "< Zpět": back to step 2, which reads the version file again.
    void Button3Click();
    // "Storno": the download window's question.
    void Button1Click() override;
};

extern TForm3* Form3;

} // namespace wizard
