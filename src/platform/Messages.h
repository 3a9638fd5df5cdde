#pragma once
// Message boxes: the plain box, the dialog of a kind, the error box. Every window shows its
// messages through MessageService, so that tests can record them and answer from a script.
#include <QString>

#include <map>

namespace platform {

enum class MsgKind { None, Warning, Error, Information, Confirmation };

// Buttons of a message dialog, combinable with |.
enum MsgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
};
using MsgButtons = unsigned;

// The result of a modal box: the button pressed.
enum class ModalResult { None = 0, OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
    enum class Form { Plain, Dialog, Error };
    Form form = Form::Plain;
    QString caption; // the window's title
    QString text;
    MsgKind kind = MsgKind::None;
    MsgButtons buttons = mbOK;
    ModalResult defaultResult = ModalResult::None; // None: the first button
    std::map<ModalResult, QString> captions;       // button captions in place of the standard ones
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the box modally and gives the button pressed; closing the box gives Cancel
    // when the box has a Cancel button, else the only or default button's result.
    virtual ModalResult Show(const MessageRequest& request) = 0;
};

// The service in use: the Qt boxes unless a test put its own in place.
MessageService& Messages();
// Puts service in place (nullptr restores the Qt boxes); the caller keeps ownership.
void SetMessages(MessageService* service);

// The plain box: the application's title, no icon, one OK button.
void ShowMessage(const QString& text);
// The dialog of a kind with the named buttons; the caption is the kind's standard one.
ModalResult MessageDlg(const QString& text, MsgKind kind, MsgButtons buttons,
                       ModalResult defaultResult = ModalResult::None);
// The platform's error box, as for an error that no handler caught.
void ShowErrorBox(const QString& text);

// Czech caption of a standard button and of a kind's dialog.
QString ButtonCaption(ModalResult button);
QString KindCaption(MsgKind kind);
ModalResult ResultOf(MsgButton button);

} // namespace platform
