/*
 * Shows message boxes through a replaceable MessageService. ShowMessage, MessageDlg and
 * ShowErrorBox fill a MessageRequest and pass it to Messages(). Messages() returns the service set
 * by SetMessages, or else the single QtMessages object. QtMessages builds a modal QMessageBox with
 * its buttons in a fixed order and picks the default and escape buttons. It then maps the clicked
 * button back to a ModalResult.
 */
#include "platform/Messages.h"

#include "platform/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace platform {
namespace {

class QtMessages final : public MessageService {
public:
    ModalResult Show(const MessageRequest& request) override;
};

QtMessages& QtBoxes()
{
    static QtMessages boxes;
    return boxes;
}

// Not owned: SetMessages only stores the pointer, and nullptr selects QtBoxes().
MessageService* current = nullptr;

QMessageBox::Icon IconOf(const MessageRequest& request)
{
    // The error form always gets the critical icon, whatever kind the request names.
    if (request.form == MessageRequest::Form::Error)
        return QMessageBox::Critical;
    switch (request.kind) {
    case MsgKind::Warning:
        return QMessageBox::Warning;
    case MsgKind::Error:
        return QMessageBox::Critical;
    case MsgKind::Information:
        return QMessageBox::Information;
    case MsgKind::Confirmation:
        return QMessageBox::Question;
    case MsgKind::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Buttons are added in this order regardless of how the flags were combined. The order also
// decides which button comes first, and the first button is the default when defaultResult is
// None.
constexpr MsgButton kButtonOrder[] = {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore};

QMessageBox::ButtonRole RoleOf(ModalResult result)
{
    switch (result) {
    case ModalResult::Yes:
    case ModalResult::OK:
        return QMessageBox::AcceptRole;
    case ModalResult::No:
        return QMessageBox::NoRole;
    case ModalResult::Cancel:
    case ModalResult::Abort:
        return QMessageBox::RejectRole;
    default:
        // Retry and Ignore, like any other result, become action buttons.
        return QMessageBox::ActionRole;
    }
}

ModalResult QtMessages::Show(const MessageRequest& request)
{
    QMessageBox box(IconOf(request), request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    std::vector<std::pair<QPushButton*, ModalResult>> buttons;
    QPushButton* fallback = nullptr;
    for (MsgButton b : kButtonOrder) {
        if (!(request.buttons & b))
            continue;
        const ModalResult result = ResultOf(b);
        auto it = request.captions.find(result);
        const QString caption = it != request.captions.end() ? it->second : ButtonCaption(result);
        QPushButton* button = box.addButton(caption, RoleOf(result));
        buttons.emplace_back(button, result);
        // The escape button is Cancel when the box has one, else No when Cancel is absent. For
        // example, Yes|No escapes to No, and Yes|No|Cancel escapes to Cancel.
        if (result == ModalResult::Cancel || (result == ModalResult::No && !(request.buttons & mbCancel)))
            fallback = button;
    }
    // When no known flag is set, an OK button is added so the box still has a button to close it
    // with.
    if (buttons.empty()) {
        QPushButton* ok = box.addButton(ButtonCaption(ModalResult::OK), QMessageBox::AcceptRole);
        buttons.emplace_back(ok, ModalResult::OK);
    }
    // The first button added is the default unless a later one matches defaultResult. For example,
    // mbOK|mbCancel with None makes OK the default.
    QPushButton* def = buttons.front().first;
    for (auto& [button, result] : buttons)
        if (result == request.defaultResult)
            def = button;
    box.setDefaultButton(def);
    // Without Cancel or No, a lone button is the escape button, while several buttons leave none.
    box.setEscapeButton(fallback ? fallback : (buttons.size() == 1 ? buttons.front().first : nullptr));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (auto& [button, result] : buttons)
        if (button == clicked)
            return result;
    // When no added button was clicked, the result is Cancel if the box has it, else the first
    // button's result.
    return request.buttons & mbCancel ? ModalResult::Cancel : buttons.front().second;
}

} // namespace

MessageService& Messages()
{
    return current ? *current : QtBoxes();
}

void SetMessages(MessageService* service)
{
    current = service;
}

ModalResult ResultOf(MsgButton button)
{
    switch (button) {
    case mbYes:
        return ModalResult::Yes;
    case mbNo:
        return ModalResult::No;
    case mbOK:
        return ModalResult::OK;
    case mbCancel:
        return ModalResult::Cancel;
    case mbAbort:
        return ModalResult::Abort;
    case mbRetry:
        return ModalResult::Retry;
    case mbIgnore:
        return ModalResult::Ignore;
    }
    return ModalResult::None;
}

QString ButtonCaption(ModalResult button)
{
    switch (button) {
    case ModalResult::Yes:
        return QStringLiteral("&Ano");
    case ModalResult::No:
        return QStringLiteral("&Ne");
    case ModalResult::OK:
        return QStringLiteral("OK");
    case ModalResult::Cancel:
        return QStringLiteral("Storno");
    case ModalResult::Abort:
        return QStringLiteral("&Přerušit");
    case ModalResult::Retry:
        return QStringLiteral("&Opakovat");
    case ModalResult::Ignore:
        return QStringLiteral("&Ignorovat");
    case ModalResult::None:
        break;
    }
    return QString();
}

QString KindCaption(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Warning:
        return QStringLiteral("Upozornění");
    case MsgKind::Error:
        return QStringLiteral("Chyba");
    case MsgKind::Information:
        return QStringLiteral("Informace");
    case MsgKind::Confirmation:
        return QStringLiteral("Potvrzení");
    case MsgKind::None:
        break;
    }
    // MsgKind::None, and any value not listed, gets the application's title.
    return ApplicationTitle();
}

void ShowMessage(const QString& text)
{
    MessageRequest request;
    request.form = MessageRequest::Form::Plain;
    request.caption = ApplicationTitle();
    request.text = text;
    Messages().Show(request);
}

ModalResult MessageDlg(const QString& text, MsgKind kind, MsgButtons buttons, ModalResult defaultResult)
{
    MessageRequest request;
    request.form = MessageRequest::Form::Dialog;
    request.caption = KindCaption(kind);
    request.text = text;
    request.kind = kind;
    request.buttons = buttons;
    request.defaultResult = defaultResult;
    return Messages().Show(request);
}

void ShowErrorBox(const QString& text)
{
    MessageRequest request;
    request.form = MessageRequest::Form::Error;
    request.caption = ApplicationTitle();
    request.text = text;
    request.kind = MsgKind::Error;
    Messages().Show(request);
}

} // namespace platform
