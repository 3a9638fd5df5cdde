// The basic-mode window's low-resolution prompt: while the screen is narrower than 1024 pixels
// each show offers to change the display mode, to scroll a maximised window or to open the
// display settings.
#include "app/BasicModeWindow.h"

#include "platform/System.h"

namespace morvane {

void TForm1::LowResolutionPrompt()
{
    using platform::ModalResult;
    while (platform::Sys().ScreenSize().width() < 1024) {
        const QSize screen = platform::Sys().ScreenSize();
        const ModalResult answer = LocalizedMessageDialog(
            QStringLiteral("Nevhodné rozlišení!"),
            QStringLiteral("Vaše rozlišení je ") + QString::number(screen.width()) + QStringLiteral(" x ") +
                QString::number(screen.height()) +
                QStringLiteral("! Ke správnému zobrazení okna základního režimu je třeba nastavit rozlišení "
                               "alespoň 1024 x 768. Přejete si nastavit toto rozlišení? V případě záporné "
                               "odpovědi bude okno základního režimu větší než Vaše obrazovka a bude nutno "
                               "jej posouvat táhlem."),
            platform::MsgKind::Confirmation, platform::mbYes | platform::mbNo | platform::mbCancel, ModalResult::No, 0);
        if (answer == ModalResult::Yes) {
            const int result = platform::Sys().ChangeDisplayMode(1024, 768, 16);
            if (result == platform::kDisplayChangeSuccessful)
                platform::ShowMessage(QStringLiteral("Změna rozlišení proběhla v pořádku."));
            else if (result == platform::kDisplayChangeRestart)
                platform::ShowMessage(QStringLiteral("Ke změně rozlišení bude zapotřebí restartovat počítač."));
            else
                platform::ShowMessage(QStringLiteral("Při změně rozlišení došlo k chybě!"));
            adjustSize();
            return;
        }
        if (answer == ModalResult::No) {
            MaximizeWithScrollBars();
            return;
        }
        // "&Vlastní...", the close box and Esc: the display settings, then the width once more.
        platform::Sys().OpenDisplaySettings();
        platform::ShowMessage(QStringLiteral("Až nastavíte vyhovující rozlišení, pokračujte stiskem tlačítka."));
        if (platform::Sys().ScreenSize().width() >= 1024) {
            adjustSize();
            return;
        }
    }
}

// The help context has no use here: the program has no context help.
platform::ModalResult TForm1::LocalizedMessageDialog(const QString& caption, const QString& message,
                                                     platform::MsgKind kind, platform::MsgButtons buttons,
                                                     platform::ModalResult defaultResult, int /*helpContext*/)
{
    platform::MessageRequest request;
    request.form = platform::MessageRequest::Form::Dialog;
    request.caption = caption;
    request.text = message;
    request.kind = kind;
    request.buttons = buttons;
    request.defaultResult = defaultResult;
    request.captions = {{platform::ModalResult::Yes, QStringLiteral("&Ano")},
                        {platform::ModalResult::No, QStringLiteral("&Ne")},
                        {platform::ModalResult::Cancel, QStringLiteral("&Vlastní...")}};
    return platform::Messages().Show(request);
}

} // namespace morvane
