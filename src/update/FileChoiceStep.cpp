/*
 * Builds the file-choice page and turns its ticks into the download plan. FormShow fills the list
 * from UpdateFileList in order, stopping at the first entry with an empty name. Clicking a row or
 * moving the selection shows that entry's description, found by the row's index. Button2Click
 * copies the ticked rows into DownloadPlan, empties the list and moves to the next page. List rows
 * and UpdateFileList entries share indexes, so the list must be filled only from UpdateFileList
 * and in its order.
 */
#include "update/FileChoiceStep.h"

#include "platform/Widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizard {

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : WizardPage(ButtonRow::Full, parent)
{
    setWindowTitle(QStringLiteral("Průvodce aktualizací pro Morvane (krok 3)"));

    Label1 = NewLabel(QStringLiteral("Seznam dostupných souborů k aktualizaci:"), true);
    Image2 = AddHeading({Label1});

    CheckListBox1 = new QListWidget(Panel1);
    CheckListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Label1->setBuddy(CheckListBox1);
    PanelLayout->addWidget(CheckListBox1, 3);

    GroupBox1 = new QGroupBox(QStringLiteral(" Popis souboru "), Panel1);
    MakeRed(GroupBox1);
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Base, Qt::white);
    memo.setColor(QPalette::Text, QColor(0, 128, 0));
    Memo1->setPalette(memo);
    Memo1->viewport()->setCursor(Qt::ArrowCursor);
    auto* box = new QVBoxLayout(GroupBox1);
    box->setContentsMargins(6, 4, 6, 4);
    box->addWidget(Memo1);
    PanelLayout->addWidget(GroupBox1, 2);

    Label2 = AddLabel(QStringLiteral("Vyberte soubory které si přejete aktualizovat a pokračujte klepnutím"));
    Label3 = AddLabel(QStringLiteral("na tlačítko Další."));

    platform::Connect(CheckListBox1, &QListWidget::currentRowChanged, this, &TForm3::CheckListBox1Click);
    platform::Connect(CheckListBox1, &QListWidget::itemClicked, this, &TForm3::CheckListBox1Click);
    platform::OnClick(Button2, this, &TForm3::Button2Click);
    platform::OnClick(Button3, this, &TForm3::Button3Click);
    onShow = [this] { FormShow(); };
}

void TForm3::FormShow()
{
    CheckListBox1->clear();
    for (const UpdateFileEntry& record : UpdateFileList) {
        // An empty name ends the shown list; entries after it get no row and can never be ticked.
        if (record.fileName.isEmpty())
            break;
        auto* item = new QListWidgetItem(record.fileName, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Only the first row can start ticked: count() is 1 right after the first item is added.
        // With HasNewestVersion false, the first file is ticked and every later one is not.
        const bool tick = CheckListBox1->count() == 1 && !HasNewestVersion;
        item->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    }
}

void TForm3::CheckListBox1Click()
{
    Memo1->clear();
    const int row = CheckListBox1->currentRow();
    // The bounds check covers a currentRow() of -1, which occurs when nothing is selected, for
    // example right after clear().
    if (row >= 0 && static_cast<std::size_t>(row) < UpdateFileList.size())
        Memo1->setPlainText(UpdateFileList[static_cast<std::size_t>(row)].description);
}

void TForm3::Button2Click()
{
    DownloadPlan.clear();
    // Bounding by both sizes guarantees that item(i) and the record at i exist. The plan also
    // stops at kMaxPlanEntries, however many rows are ticked.
    const int count = std::min(CheckListBox1->count(), static_cast<int>(UpdateFileList.size()));
    for (int i = 0; i < count && DownloadPlan.size() < kMaxPlanEntries; ++i) {
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            DownloadPlan.push_back(MakePlanEntry(UpdateFileList[static_cast<std::size_t>(i)]));
    }
    // FormShow refills the list on the next showing.
    CheckListBox1->clear();
    GoNext();
}

void TForm3::Button3Click()
{
    ShowPrevious();
    Hide();
    CheckListBox1->clear();
}

void TForm3::Button1Click()
{
    // When Next() gives a page, its Button1Click runs; otherwise the click does nothing.
    if (WizardPage* download = Next())
        download->Button1Click();
}

} // namespace wizard
