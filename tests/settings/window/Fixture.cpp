/*
 * Builds the config.ini text and bytes the settings-window tests compare against, and gives the
 * fixture its set-up, tear-down and helpers. Every test starts from a fresh copy of the shipped
 * folder with the standard config written over it, then creates the windows. Boxes turns the
 * recorded message requests into short strings, so a test can check the boxes and their order in
 * one comparison.
 */
#include "Fixture.h"

#include "settings/CalculatorLauncher.h"
#include "support/Cp1250.h"

namespace settingswindowtest {

using namespace morvane;

QString ConfigText(const ConfigLines& l)
{
    // Lines are joined with CRLF and sections are separated by an empty line. The closing ";" has
    // no line end.
    return QStringLiteral("[CONFIG]\r\n") + l.mode + QStringLiteral("\r\nPrepinac:") + l.remember +
           QStringLiteral("\r\nKalkulacka:") + l.calculator + QStringLiteral("\r\n\r\n[KONSTANTY]\r\nk1=") + l.k1 +
           QStringLiteral("\r\nk2=") + l.k2 + QStringLiteral("\r\nk3=") + l.k3 +
           QStringLiteral("\r\n\r\n[AKTUALIZACE]\r\nAktualizace:") + l.update + QStringLiteral("\r\n;");
}

std::string ConfigBytes(const ConfigLines& lines)
{
    return testsupport::Cp1250(ConfigText(lines));
}

void SettingsWindowTest::SetUp()
{
    folder.CopyShipped();
    // Written over the shipped file so every test reads the same known values. A test that needs
    // the shipped file copies it again.
    WriteConfig(testsupport::StandardConfig());
    CreateWindows();
}

void SettingsWindowTest::TearDown()
{
    CalculatorTest::TearDown();
    SetSystemFolders({});
}

void SettingsWindowTest::OpenSettings()
{
    // Form1 is the basic-mode window and Form4 the extended-mode one. The menu item of whichever
    // is shown opens the settings.
    if (Form1->isVisible())
        Form1->Vpoty1->trigger();
    else
        Form4->Vpoty1->trigger();
}

std::vector<std::string> SettingsWindowTest::Boxes() const
{
    using platform::MessageRequest;
    using platform::MsgKind;
    std::vector<std::string> boxes;
    for (const MessageRequest& r : messages.shown) {
        // The platform's error box is reduced to a bare tag without its text.
        if (r.form == MessageRequest::Form::Error) {
            boxes.push_back("error box");
            continue;
        }
        std::string kind = "plain";
        // Only the Dialog form maps its kind. Any other form stays "plain".
        if (r.form == MessageRequest::Form::Dialog) {
            switch (r.kind) {
            case MsgKind::Warning:
                kind = "warning";
                break;
            case MsgKind::Error:
                kind = "error";
                break;
            case MsgKind::Information:
                kind = "information";
                break;
            case MsgKind::Confirmation:
                kind = "confirmation";
                break;
            case MsgKind::None:
                kind = "dialog";
                break;
            }
        }
        boxes.push_back(kind + ": " + r.text.toStdString());
    }
    return boxes;
}

QString SettingsWindowTest::MakeProgram(const std::string& relative) const
{
    // The file only has to exist as a file for the path checks. Its content is never run.
    folder.WriteBytes(relative, "#!/bin/sh\n");
    return QString::fromStdString(folder.path() + "/" + relative);
}

} // namespace settingswindowtest
