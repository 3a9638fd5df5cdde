#include "platform/Handler.h"

#include "platform/Messages.h"

namespace platform {

void ReportException(const std::exception& error)
{
    QString text = QString::fromUtf8(error.what());
    // The error box ends its text with a full stop, as the platform's does.
    if (!text.isEmpty() && text.back() > QChar('.'))
        text += QChar('.');
    ShowErrorBox(text);
}

void ReportUnknownException()
{
    ShowErrorBox(QStringLiteral("Neznámá chyba."));
}

} // namespace platform
