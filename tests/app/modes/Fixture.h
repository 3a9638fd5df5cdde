#pragma once
// The calculator's sixteen windows in a temporary program folder, with the message and system
// doubles in place; a fresh set for every test.
#include "app/Windows.h"
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

#include <string>

namespace modestest {

// Counts the close events that reach a window (the basic-mode window's close ends the program).
class CloseCounter : public QObject {
public:
    explicit CloseCounter(QWidget* window);
    int count = 0;
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes config.ini as it is stored (Windows-1250).
    void WriteConfig(const QString& text) const { folder.Write("config.ini", text); }
    std::string ConfigBytes() const { return folder.ReadBytes("config.ini"); }
    // The program's start: the message loop shows the basic-mode window. The start-mode
    // timer that the first show arms is stopped unless keepTimer.
    void ShowBasicModeWindow(bool keepTimer = false);
    // The platform's error boxes and the plain boxes, by text.
    std::vector<QString> Messages() const { return messages.Texts(); }
    int ErrorBoxes() const;

    testsupport::ProgramFolder folder;
    testsupport::MessageRecorder messages;
    testsupport::SystemDouble system;
    CloseCounter* basicCloses = nullptr;
};

// Closes a window as its close box does: a close request from the window system.
void PressCloseBox(QWidget* window);

// Makes the window the active one, as the user's click on it does, then presses the key there.
void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

inline const QString kConfigError = QStringLiteral("Chyba při zpracování inicializačního souboru config.ini");

} // namespace modestest
