#pragma once
// Key handlers of input fields: the handler sees each character typed into the field and
// tells whether it goes on; a character it refuses is dropped. Only typing is filtered:
// text set by the program, pasted from the context menu or dropped is not.
#include <QObject>

#include <functional>
#include <string>

class QKeyEvent;
class QWidget;

namespace platform {

// The characters a key press types into a field, as a key handler receives them: backspace
// is character 8, Enter 13, a letter with Ctrl (and without Alt) its control character (Ctrl+V
// is 22), Ctrl with backspace 127. Empty when the key types nothing: arrows, Home, End, Delete,
// function keys, and Tab and Esc, which the window handles.
std::u32string TypedCharacters(const QKeyEvent& event);

// Runs passes(c) for every character typed into field, by key or through an input method.
// A key whose characters do not all pass is dropped; an input method keeps the characters
// that pass. A handler that throws shows the error box, and its character is dropped.
void InstallKeyFilter(QWidget* field, std::function<bool(char32_t)> passes);

// A key handler of a window: InstallKeyFilter with a member function.
template <class Receiver>
void OnKeyPress(QWidget* field, Receiver* receiver, bool (Receiver::*handler)(char32_t key))
{
    InstallKeyFilter(field, [receiver, handler](char32_t key) { return (receiver->*handler)(key); });
}

} // namespace platform
