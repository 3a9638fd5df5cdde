/*
 * Filters what is typed into a field. A filter parented to the field turns each key press into
 * characters with TypedCharacters and asks the handler about each one. If any character is
 * refused, the whole key is dropped. For an input method, the filter rewrites the commit string so
 * that only characters that pass are kept. InstallKeyFilter creates the filter, and the field
 * deletes it as its parent.
 */
#include "platform/KeyFilter.h"

#include "platform/Handler.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

constexpr char32_t kBackspaceCharacter = 8;
constexpr char32_t kDeleteCharacter = 127;

bool ControlOnly(Qt::KeyboardModifiers modifiers)
{
    // Ctrl with Alt is AltGr on many keyboards: it types ordinary characters.
    return (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
}

class KeyFilter final : public QObject {
public:
    // Parenting to the watched field ties the filter's lifetime to that field.
    KeyFilter(QWidget* field, std::function<bool(char32_t)> passes) : QObject(field), passes_(std::move(passes))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The rewritten input-method event goes through this filter again. Letting it pass keeps
        // the handler from being asked twice about the same characters.
        if (resending_)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const std::u32string typed = TypedCharacters(*static_cast<QKeyEvent*>(event));
            // Returning true swallows the key, so one refused character drops every character the
            // key types.
            for (const char32_t c : typed)
                if (!Passes(c))
                    return true;
            return false;
        }
        if (event->type() == QEvent::InputMethod)
            return FilterInputMethod(watched, *static_cast<QInputMethodEvent*>(event));
        return false;
    }

private:
    bool Passes(char32_t c) const
    {
        bool passes = false;
        // passes stays false unless the handler call assigns it, so a character whose handler does
        // not return is refused.
        GuardedPassingNothing([&] { passes = passes_(c); });
        return passes;
    }

    // Commits only the characters that pass; the rest of the event goes on unchanged.
    bool FilterInputMethod(QObject* watched, const QInputMethodEvent& event)
    {
        const QString commit = event.commitString();
        if (commit.isEmpty())
            return false;
        QString kept;
        for (const char32_t c : commit.toUcs4())
            if (Passes(c))
                kept += QString::fromUcs4(&c, 1);
        // When nothing is refused, the original event goes on untouched.
        if (kept == commit)
            return false;
        QInputMethodEvent filtered(event.preeditString(), event.attributes());
        filtered.setCommitString(kept, event.replacementStart(), event.replacementLength());
        resending_ = true;
        // The filtered copy reaches the same object synchronously, and returning true then drops
        // the original.
        QCoreApplication::sendEvent(watched, &filtered);
        resending_ = false;
        return true;
    }

    std::function<bool(char32_t)> passes_;
    bool resending_ = false;
};

} // namespace

std::u32string TypedCharacters(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return {};
    case Qt::Key_Backspace:
        return {ControlOnly(modifiers) ? kDeleteCharacter : kBackspaceCharacter};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {U'\r'};
    default:
        break;
    }
    // Qt's Key_A to Key_Z are consecutive, so Ctrl+A gives 1 and Ctrl+V gives Key_V - Key_A + 1 =
    // 22.
    if (ControlOnly(modifiers) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return {static_cast<char32_t>(event.key() - Qt::Key_A + 1)};
    const QString text = event.text();
    if (text.isEmpty())
        return {};
    const QList<uint> ucs4 = text.toUcs4();
    // With Ctrl only a control character is typed; Ctrl with a digit or a sign types nothing.
    if (ControlOnly(modifiers) && !(ucs4.size() == 1 && ucs4.front() < 32))
        return {};
    return std::u32string(ucs4.begin(), ucs4.end());
}

void InstallKeyFilter(QWidget* field, std::function<bool(char32_t)> passes)
{
    new KeyFilter(field, std::move(passes));
}

} // namespace platform
