#pragma once
// Every event handler runs through GuardedPassingNothing: an exception it does not catch ends
// the handler and shows the platform's error box with the error's text; the program goes on.
#include <QObject>

#include <exception>
#include <utility>

namespace platform {

void ReportException(const std::exception& error);
void ReportUnknownException();

template <class F>
void GuardedPassingNothing(F&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& error) {
        ReportException(error);
    } catch (...) {
        ReportUnknownException();
    }
}

// Connects a signal to a handler that takes no arguments; the signal's arguments are dropped.
template <class Sender, class Signal, class F>
QMetaObject::Connection Connect(Sender* sender, Signal signal, QObject* context, F handler)
{
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)](auto&&...) { GuardedPassingNothing(handler); });
}

// Connects a signal to a member handler of a window: Connect(edit, &QLineEdit::textChanged, this,
// &TForm1::DdalEditChange).
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection Connect(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*method)())
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, method](auto&&...) { GuardedPassingNothing([&] { (receiver->*method)(); }); });
}

} // namespace platform
