/*
 * Builds the first wizard page from WizardPage's layout helpers: a heading beside the wizard sign,
 * followed by six lines of text. Because the constructor clears onClose, closing this page does
 * not go through WizardPage::FormClose.
 */
#include "update/WelcomeWindow.h"

#include "platform/Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizard {

TForm0* Form0 = nullptr;

TForm0::TForm0(QWidget* parent) : WizardPage(ButtonRow::Full, parent)
{
    setWindowTitle(QStringLiteral("Aktualizace pro Morvane"));
    // As the main form it has no close handler: closing it ends the program.
    onClose = nullptr;

    Label1 = NewLabel(QStringLiteral("Vítá vás průvodce aktualizací programu"), false, 16);
    Label2 = NewLabel(QStringLiteral("Morvane"), true, 19);
    Image2 = AddHeading({Label1, Label2});
    PanelLayout->addSpacing(16);

    Label3 = AddLabel(QStringLiteral("Průvodce vám pomůže zaktualizovat vaši starou verzi na nejnovější"));
    Label4 = AddLabel(QStringLiteral("dostupnou verzi."));
    PanelLayout->addSpacing(10);
    Label5 = AddLabel(QStringLiteral("Pokud nebude k dispozici novější verze, můžete provést aktualizaci"));
    Label6 = AddLabel(QStringLiteral("ostatních souborů."));
    PanelLayout->addSpacing(10);
    Label7 = AddLabel(QStringLiteral("K úspěšnému provedení aktualizace je zapotřebí připojení k internetu."));
    Label8 = AddLabel(QStringLiteral("Připojte se a pokračujte klepnutím na tlačítko Další."));
    PanelLayout->addStretch(1);

    // No page comes before this one, so "< Zpět" stays disabled.
    Button3->setEnabled(false);
    platform::OnClick(Button2, this, &TForm0::Button2Click);
}

void TForm0::Button2Click()
{
    // Shows the connection step and hides this page.
    GoNext();
}

} // namespace wizard
