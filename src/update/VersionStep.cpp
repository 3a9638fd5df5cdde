/*
 * Runs step 2 on each showing: it reads the installed version, downloads the version file, reads
 * it into UpdateFileList, then writes the verdict and enables "Další >" unless the download
 * failed. The progress bar moves to 25, then 70, then 70 to 90 according to the header lines read,
 * and finally 95 and 100 for a complete file. FormShow appends to the plain captions, and Reset
 * restores them, so each showing must be preceded by construction or Reset; both buttons call
 * Reset.
 */
#include "update/VersionStep.h"

#include "common/Versions.h"
#include "platform/Files.h"
#include "platform/Widgets.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizard {

TForm2* Form2 = nullptr;

namespace {
const QString kInstalled = QStringLiteral("Aktuální (vaše) verze:");
const QString kAvailable = QStringLiteral("Dostupná verze:");
const QString kSize = QStringLiteral("Velikost aktualizačních souborů:");
const QString kEvaluation = QStringLiteral("Vyhodnocení:");
const QString kDownloadFailed = QStringLiteral("Chyba při stahování informačního souboru!");
} // namespace

TForm2::TForm2(QWidget* parent) : WizardPage(ButtonRow::Full, parent)
{
    setWindowTitle(QStringLiteral("Průvodce aktualizací pro Morvane (krok 2)"));

    Label3 = NewLabel(QStringLiteral("Průvodce nyní ověří informace o souborech a nejnovějších"));
    Label4 = NewLabel(QStringLiteral("dostupných verzích aplikace ..."));
    Image2 = AddHeading({Label3, Label4});
    PanelLayout->addSpacing(10);

    Label5 = AddLabel(kInstalled, true);
    Label6 = AddLabel(kAvailable, true);
    Label7 = AddLabel(kSize, true);
    PanelLayout->addSpacing(8);
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    PanelLayout->addWidget(ProgressBar1);
    Label1 = AddLabel(QStringLiteral("   "));
    PanelLayout->addSpacing(8);
    Label2 = AddLabel(kEvaluation, true);
    Label9 = AddLabel(QStringLiteral("Přesto můžete provést aktualizaci ostatních souborů, pokud jsou"), true);
    Label10 = AddLabel(QStringLiteral("nějaké na serveru k dispozici..."), true);
    Label8 = AddLabel(QStringLiteral("Pokračujte klepnutím na tlačítko Další."));
    Label9->hide();
    Label10->hide();
    Label8->hide();
    PanelLayout->addStretch(1);

    Button2->setEnabled(false);
    platform::OnClick(Button2, this, &TForm2::Button2Click);
    platform::OnClick(Button3, this, &TForm2::Button3Click);
    onShow = [this] { FormShow(); };
}

void TForm2::FormShow()
{
    const common::FileVersion installed = common::GetFileVersionNumbers(common::kCalculatorProgram);
    // A major number of 0 counts as an unknown installed version; the evaluation then advises
    // updating without any comparison.
    if (installed.major == 0)
        Label5->setText(QStringLiteral("Aktuální (vaše) verze: nezjištěno"));
    else
        Label5->setText(Label5->text() + QStringLiteral(" %1.%2").arg(installed.major).arg(installed.minor));
    ProgressBar1->setValue(25);

    QString versionLine;
    if (common::DownloadVersionFile(common::kVersionFileName)) {
        ProgressBar1->setValue(70);
        versionLine = ReadVersionFile();
    } else {
        Label1->setText(kDownloadFailed);
    }

    if (installed.major == 0) {
        Label2->setText(QStringLiteral("Vyhodnocení: aktualizace je doporučena (nezjištěna aktuální verze)."));
        Label8->show();
    } else {
        // versionLine is empty when the download or the reading failed. A Failed verdict leaves
        // Label2 with its plain caption and shows no advice.
        switch (common::IsNewerVersion(versionLine, installed.major, installed.minor)) {
        case common::VersionVerdict::Newer:
            Label2->setText(QStringLiteral("Vyhodnocení: je k dispozici novější verze."));
            Label8->show();
            break;
        case common::VersionVerdict::NotNewer:
            Label2->setText(QStringLiteral("Vyhodnocení: máte nejnovější verzi, není třeba aktualizovat."));
            Label9->show();
            Label10->show();
            // This is the only place that sets the flag and nothing clears it, so it lasts for the
            // rest of the run and leaves step 3's first file unticked.
            HasNewestVersion = true;
            Button1->setText(QStringLiteral("Konec"));
            break;
        case common::VersionVerdict::Failed:
            break;
        }
    }

    // The downloaded file is deleted whether or not the download and the reading succeeded.
    platform::DeleteFile(common::kVersionFileName);
    Button2->setEnabled(true);
    // Only a failed download, detected by Label1's text, disables "Další >" and undoes the advice;
    // a read error leaves the button enabled.
    if (Label1->text() == kDownloadFailed) {
        Button2->setEnabled(false);
        Label2->setText(kEvaluation);
        Label8->hide();
    }
}

QString TForm2::ReadVersionFile()
{
    // Clearing first means an unreadable file leaves step 3 with an empty list.
    UpdateFileList.clear();
    const auto bytes = platform::ReadFileBytes(common::kVersionFileName);
    if (!bytes) {
        Label1->setText(QStringLiteral("Chyba při čtení ze souboru!"));
        return {};
    }
    VersionFileReading reading = ReadVersionText(*bytes);
    UpdateFileList = std::move(reading.records);
    // The array is indexed by headerLines (0 to 3). For example, a file with only the version and
    // size lines sets the bar to 85.
    constexpr int headerProgress[] = {70, 80, 85, 90};
    ProgressBar1->setValue(headerProgress[reading.headerLines]);
    // An incomplete file keeps its records and still returns its version line, so the evaluation
    // runs, but Label6 and Label7 keep their plain captions.
    if (!reading.complete) {
        Label1->setText(QStringLiteral("Chyba při čtení ze souboru!"));
        return reading.versionLine;
    }
    ProgressBar1->setValue(95);
    platform::DeleteFile("version.ini");
    ProgressBar1->setValue(100);
    Label6->setText(QStringLiteral("Dostupná verze: ") + reading.versionLine);
    Label7->setText(QStringLiteral("Velikost aktualizačních souborů: ") + reading.sizeLine + QStringLiteral(" MB"));
    Label1->setText(QStringLiteral("Informace o souborech byly načteny."));
    return reading.versionLine;
}

void TForm2::Button2Click()
{
    Reset();
    GoNext();
}

void TForm2::Button3Click()
{
    ShowPrevious();
    // The previous page is shown before this one is reset and hidden.
    Reset();
    Hide();
}

void TForm2::Reset()
{
    Label5->setText(kInstalled);
    Label6->setText(kAvailable);
    Label7->setText(kSize);
    Label2->setText(kEvaluation);
    ProgressBar1->setValue(0);
    Button2->setEnabled(false);
    Label8->hide();
    Label9->hide();
    Label10->hide();
    Label1->clear();
}

} // namespace wizard
