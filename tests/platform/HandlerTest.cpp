/*
 * Checks that handlers wired through the platform helpers catch what they throw, report it as an
 * error message in messages.shown, and run again on the next signal. The tests cover a lambda
 * connected with Connect, a member function connected with OnChange, and a call through
 * GuardedPassingNothing. They also cover the text rule that a full stop is added unless the text
 * already ends in a stop.
 */
#include "platform/Handler.h"
#include "platform/Widgets.h"
#include "support/MessageRecorder.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <stdexcept>

TEST(Handler, AnEscapedExceptionShowsTheErrorBoxAndTheProgramGoesOn)
{
    testsupport::MessageRecorder messages;
    QPushButton button;
    int runs = 0;
    // Run 1 throws a std::runtime_error, run 2 throws an int, and run 3 returns normally.
    platform::Connect(&button, &QPushButton::clicked, &button, [&] {
        ++runs;
        if (runs == 1)
            throw std::runtime_error("Soubor nebyl nalezen");
        if (runs == 2)
            throw 42;
    });
    button.click(); // the exception ends the handler here
    button.click();
    button.click(); // and the handler runs again
    EXPECT_EQ(runs, 3);
    // One message for each throwing run, including the int that is not a std::exception. The clean
    // third run adds none.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].form, platform::MessageRequest::Form::Error);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Soubor nebyl nalezen.")); // the box adds the full stop
    EXPECT_EQ(messages.shown[1].form, platform::MessageRequest::Form::Error);
}

TEST(Handler, ATextEndingInAStopKeepsIt)
{
    testsupport::MessageRecorder messages;
    // A text that already ends in "." or "!" is shown unchanged, without a second stop.
    platform::GuardedPassingNothing([] { throw std::runtime_error("Dělení nulou."); });
    platform::GuardedPassingNothing([] { throw std::runtime_error("Chyba!"); });
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Dělení nulou."));
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("Chyba!"));
}

namespace {
// Member handler that counts its calls and then always throws.
struct Window : QObject {
    int changes = 0;
    void Change()
    {
        ++changes;
        throw std::logic_error("x");
    }
};
} // namespace

TEST(Handler, MemberHandlersAreGuardedToo)
{
    testsupport::MessageRecorder messages;
    Window window;
    QLineEdit edit;
    platform::OnChange(&edit, &window, &Window::Change);
    edit.setText(QStringLiteral("1"));
    edit.setText(QStringLiteral("2"));
    // Both setText calls change the text, so the handler runs twice and both of its throws are
    // reported.
    EXPECT_EQ(window.changes, 2);
    EXPECT_EQ(messages.shown.size(), 2u);
}
