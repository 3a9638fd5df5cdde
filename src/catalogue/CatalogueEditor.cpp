/*
 * A window titled for editing catalogue data, with a tab bar of six catalogue captions and a close
 * button; both ways of closing it release the main windows.
 */
#include "catalogue/CatalogueEditor.h"

#include "app/ToolWindows.h"

namespace morvane {

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Úprava dat v databázi"));
    SetClientSize(491, 273);
    TabControl1 = new QTabBar(Client());
    // Tabs are added in catalogue kind order, so a tab's index is its kind's number.
    for (const char* tab : {"Dalekohledy", "Okuláry", "Jasnosti objektů", "Rozměry objektů", "Formáty filmů", "CCD čipy"})
        TabControl1->addTab(QString::fromUtf8(tab));
    TabControl1->setGeometry(0, 0, 491, TabControl1->sizeHint().height());
    BitBtn3 = new QPushButton(QStringLiteral("Zavřít"), Client());
    BitBtn3->setGeometry(406, 240, 75, 25);
    InstallToolWindowHabits(this, BitBtn3, &TForm3::BitBtn3Click, &TForm3::FormClose);
}

void TForm3::BitBtn3Click()
{
    Close();
    ReleaseMainWindows();
}

void TForm3::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
