#pragma once
// The basic-mode window in a temporary program folder with a small config.ini, the message
// double in place; the window is not shown, so every field starts with its initial text.
#include "app/Windows.h"
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace basicgroups {

// config.ini as shipped, with the constants the cases need.
inline QString ConfigWithK3(const QString& k3)
{
    return QStringLiteral("[CONFIG]\r\nRezim:1\r\nPrepinac:0\r\nKalkulacka:/usr/bin/gnome-calculator\r\n\r\n"
                          "[KONSTANTY]\r\nk1=2\r\nk2=2,7\r\nk3=%1\r\n\r\n[AKTUALIZACE]\r\nAktualizace:0\r\n;")
        .arg(k3);
}

class GroupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("config.ini", ConfigWithK3(QStringLiteral("1000")));
        morvane::CreateWindows();
        w = morvane::Form1;
        messages.Clear();
    }
    void TearDown() override
    {
        morvane::DestroyWindows();
        QApplication::processEvents();
    }

    // Field texts set as the program or a paste sets them; each change runs the field's handler.
    static void Set(std::initializer_list<std::pair<QLineEdit*, const char*>> fields)
    {
        for (const auto& [field, text] : fields)
            field->setText(QString::fromUtf8(text));
    }
    static QString Text(const QLabel* label) { return label->text(); }

    int ErrorBoxes() const
    {
        int n = 0;
        for (const auto& request : messages.shown)
            n += request.form == platform::MessageRequest::Form::Error;
        return n;
    }
    std::vector<QString> PlainMessages() const
    {
        std::vector<QString> texts;
        for (const auto& request : messages.shown)
            if (request.form == platform::MessageRequest::Form::Plain)
                texts.push_back(request.text);
        return texts;
    }

    testsupport::ProgramFolder folder;
    testsupport::MessageRecorder messages;
    testsupport::SystemDouble system;
    morvane::TForm1* w = nullptr;
};

} // namespace basicgroups
