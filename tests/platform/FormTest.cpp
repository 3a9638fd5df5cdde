/*
 * Checks how platform::Form behaves through one test per behaviour: it counts the onShow and
 * onClose callbacks, checks the client area size and the title-bar buttons, and sends Esc to a
 * cancel button. It also checks that an exception from onShow becomes an error message and that
 * minimising a main form also minimises another form. Each test hides its forms at the end.
 */
#include "platform/Form.h"
#include "support/MessageRecorder.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

TEST(Form, ClientAreaShowAndCloseEvents)
{
    platform::Form form;
    form.setWindowTitle(QStringLiteral("Parametry dalekohledu"));
    form.SetClientSize(504, 300);
    int shows = 0;
    int closes = 0;
    form.onShow = [&] { ++shows; };
    form.onClose = [&] { ++closes; };
    // A new form stays hidden until Show is called.
    EXPECT_FALSE(form.isVisible()); // created hidden
    form.Show();
    EXPECT_EQ(form.Client()->size(), QSize(504, 300));
    form.Close();
    EXPECT_FALSE(form.isVisible()); // a closed window is only hidden
    form.Show();
    // onShow runs on every Show, so showing again after Close counts 2, while the single Close
    // counts 1.
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(closes, 1);
    // The form has a minimise button but no maximise button.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    form.Hide();
}

TEST(Form, EscPressesTheCancelButton)
{
    platform::Form form;
    auto* close = new QPushButton(QStringLiteral("&Zavřít"), form.Client());
    int clicks = 0;
    QObject::connect(close, &QPushButton::clicked, [&] { ++clicks; });
    form.SetCancelButton(close);
    form.Show();
    // The form is made the active window before Esc is sent to it.
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    // Once the cancel button is disabled, Esc no longer clicks it, so the count stays at 1.
    close->setEnabled(false);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    form.Hide();
}

TEST(Form, AFailingShowHandlerIsReported)
{
    testsupport::MessageRecorder messages;
    platform::Form form;
    form.onShow = [] { throw std::runtime_error("Soubor nebyl nalezen"); };
    form.Show();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].form, platform::MessageRequest::Form::Error);
    form.Hide();
}

TEST(Form, MinimisingTheMainFormMinimisesEveryWindowAndOneRestoreBringsThemBack)
{
    platform::Form main;
    // Only main is marked as the main form. tool is an ordinary form shown beside it.
    main.SetMainForm(true);
    platform::Form tool;
    main.Show();
    tool.Show();
    main.showMinimized();
    // Minimising the main form also minimises tool.
    EXPECT_TRUE(tool.windowState() & Qt::WindowMinimized);
    tool.setWindowState(tool.windowState() & ~Qt::WindowMinimized);
    // Restoring tool alone is enough for main to come back too.
    EXPECT_FALSE(main.windowState() & Qt::WindowMinimized);
    main.SetMainForm(false);
    main.Hide();
    tool.Hide();
}
