/*
 * Checks the message boxes of platform::Messages by inspecting the real QMessageBox while it is
 * open. Inspect starts a zero-delay timer and then calls the showing function, which blocks in the
 * box's modal loop. The timer callback fires inside that loop, records the caption, text, icon,
 * sorted button labels and default button into Seen, and then presses a named button or sends Esc
 * to close the box. Each test then compares what was recorded with the expected title, icon,
 * labels and result.
 */
#include "platform/Messages.h"
#include "platform/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using platform::ModalResult;

namespace {

// buttons holds the labels sorted, so the order in which the box lays them out does not matter.
// defaultButton stays empty when the box has no default.
struct Seen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

// Shows a box through the Qt service, looks at it and presses the button `press`
// (a caption) or, with an empty caption, sends Esc.
ModalResult Inspect(const std::function<ModalResult()>& show, const QString& press, Seen& seen)
{
    // The callback can find the box as the active modal widget only because the timer fires after
    // show() has entered the box's modal event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        seen.buttons.sort();
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        // An empty press sends Esc, which lets a test check which result the box gives when it is
        // dismissed without a button.
        if (press.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // Clicks the button whose label matches press exactly, including the "&" mnemonic marker.
        for (QAbstractButton* b : box->buttons())
            if (b->text() == press)
                b->click();
    });
    return show();
}

} // namespace

TEST(Messages, PlainBoxHasTheTitleNoIconAndOneOk)
{
    platform::SetApplicationTitle(QStringLiteral("Morvane 1.4"));
    Seen seen;
    Inspect(
        [] {
            platform::ShowMessage(QStringLiteral("Chyba při zpracování inicializačního souboru config.ini"));
            // ShowMessage gives no result, so the lambda returns OK only to fit the signature
            // Inspect expects.
            return ModalResult::OK;
        },
        QStringLiteral("OK"), seen);
    EXPECT_EQ(seen.caption, QStringLiteral("Morvane 1.4"));
    EXPECT_EQ(seen.text, QStringLiteral("Chyba při zpracování inicializačního souboru config.ini"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
}

TEST(Messages, DialogOfAKindHasCzechCaptionsAndGivesTheButtonPressed)
{
    // Each row gives the kind, the buttons, the label to press (empty means Esc), the expected
    // result, window caption and icon, and the expected button labels.
    const struct {
        platform::MsgKind kind;
        platform::MsgButtons buttons;
        const char* press;
        ModalResult expected;
        const char* caption;
        QMessageBox::Icon icon;
        QStringList captions;
        // clang-format off
    } cases[] = {
        {platform::MsgKind::Confirmation, platform::mbYes | platform::mbNo, "&Ne", ModalResult::No, "Potvrzení",
         QMessageBox::Question, {"&Ano", "&Ne"}},
        {platform::MsgKind::Information, platform::mbOK | platform::mbCancel, "OK", ModalResult::OK, "Informace",
         QMessageBox::Information, {"OK", "Storno"}},
        {platform::MsgKind::Information, platform::mbOK | platform::mbCancel, "", ModalResult::Cancel, "Informace",
         QMessageBox::Information, {"OK", "Storno"}},
        {platform::MsgKind::Warning, platform::mbOK, "OK", ModalResult::OK, "Upozornění", QMessageBox::Warning,
         {"OK"}},
        {platform::MsgKind::Error, platform::mbOK, "", ModalResult::OK, "Chyba", QMessageBox::Critical, {"OK"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        Seen seen;
        const ModalResult result =
            Inspect([&] { return platform::MessageDlg(QStringLiteral("Otázka?"), c.kind, c.buttons); },
                    QString::fromUtf8(c.press), seen);
        // Esc gives Cancel when a Cancel button exists. With OK alone, as in the error row, Esc
        // gives OK.
        EXPECT_EQ(result, c.expected) << c.caption << " " << c.press;
        EXPECT_EQ(seen.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(seen.icon, c.icon);
        QStringList expected;
        for (const auto& s : c.captions)
            expected << s;
        // Sorted the same way as Seen::buttons so the two lists can be compared.
        expected.sort();
        EXPECT_EQ(seen.buttons, expected);
    }
}

TEST(Messages, OwnCaptionsAndDefaultButton)
{
    // A Dialog request with its own window caption, Yes, No and Cancel buttons, and No as the
    // default button.
    platform::MessageRequest request;
    request.form = platform::MessageRequest::Form::Dialog;
    request.caption = QStringLiteral("Nevhodné rozlišení!");
    request.text = QStringLiteral("Přejete si nastavit toto rozlišení?");
    request.kind = platform::MsgKind::Confirmation;
    request.buttons = platform::mbYes | platform::mbNo | platform::mbCancel;
    request.defaultResult = ModalResult::No;
    // captions is keyed by result: this replaces the Cancel button's label, yet pressing that
    // button still returns Cancel.
    request.captions[ModalResult::Cancel] = QStringLiteral("&Vlastní...");
    Seen seen;
    const ModalResult result =
        Inspect([&] { return platform::Messages().Show(request); }, QStringLiteral("&Vlastní..."), seen);
    EXPECT_EQ(result, ModalResult::Cancel);
    EXPECT_EQ(seen.caption, QStringLiteral("Nevhodné rozlišení!"));
    // Setting defaultResult to No makes the button labelled "&Ne" the box's default.
    EXPECT_EQ(seen.defaultButton, QStringLiteral("&Ne"));
    QStringList expected{QStringLiteral("&Ano"), QStringLiteral("&Ne"), QStringLiteral("&Vlastní...")};
    expected.sort();
    EXPECT_EQ(seen.buttons, expected);
    // Esc gives Cancel as the close box does.
    EXPECT_EQ(Inspect([&] { return platform::Messages().Show(request); }, QString(), seen), ModalResult::Cancel);
}

TEST(Messages, ErrorBoxHasTheTitleAndTheStopIcon)
{
    platform::SetApplicationTitle(QStringLiteral("Morvane 1.4"));
    Seen seen;
    Inspect(
        [] {
            // The text already ends in a stop and is shown unchanged, under the application title
            // with the critical icon.
            platform::ShowErrorBox(QStringLiteral("Soubor nebyl nalezen."));
            return ModalResult::OK;
        },
        QStringLiteral("OK"), seen);
    EXPECT_EQ(seen.caption, QStringLiteral("Morvane 1.4"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, QStringLiteral("Soubor nebyl nalezen."));
}
