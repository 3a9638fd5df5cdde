/*
 * Thin wrappers that hand manual pages, the product web page and a mail link to the platform
 * shell. Only the web page checks first that the machine is online.
 */
#include "kit/Links.h"

#include "common/ProductAddresses.h"
#include "platform/Messages.h"

namespace morvane {

void ManualPage(const char* relativePath, platform::ShowMode mode)
{
    platform::Sys().ShellOpen(QString::fromUtf8(relativePath), mode);
}

void OpenProductWebPage()
{
    // When offline, a message is shown and nothing is opened; the Direct variant skips this test.
    if (!platform::Sys().IsOnline()) {
        platform::ShowMessage(QStringLiteral("Nejste online. Připojte se a zkuste to znovu."));
        return;
    }
    OpenProductWebPageDirect();
}

void OpenProductWebPageDirect()
{
    platform::Sys().ShellOpen(common::ProductWebAddress(), platform::ShowMode::Maximized);
}

void OpenMailLink()
{
    // The mailto: prefix makes the shell start a new message addressed to the author.
    platform::Sys().ShellOpen(QStringLiteral("mailto:") + common::AuthorMailAddress(), platform::ShowMode::Maximized);
}

} // namespace morvane
