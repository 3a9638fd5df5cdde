#pragma once
// The calculator's sixteen windows in a temporary program folder with the message and system
// doubles in place; a fresh set for every test. A test writes the files its windows read
// (config.ini, the catalogues), then creates the windows.
#include "app/ModeSwitch.h"
#include "app/Windows.h"
#include "support/ScopedEnv.h"
#include "support/WindowTest.h"

#include <QApplication>

namespace testsupport {

// The calculator's messages about its files.
inline const QString kConfigError = QStringLiteral("Chyba při zpracování inicializačního souboru config.ini");
inline QString CatalogueError(const char* file)
{
    return QStringLiteral("Chyba při zpracování databázového souboru ") + QString::fromUtf8(file);
}

// The product's web page at the update server's default address, which every calculator test
// has.
inline const QString kProductPage = QStringLiteral("http://morvane.example.org/www/morvane/index.html");

class CalculatorTest : public WindowTest {
protected:
    void TearDown() override
    {
        if (created_)
            morvane::DestroyWindows();
        morvane::ShowCount = 0;
        QApplication::processEvents();
    }

    // Creates TForm1 to TForm16 as the program's start does; the boxes of their creation are
    // kept for the test.
    void CreateWindows()
    {
        morvane::CreateWindows();
        created_ = true;
    }

    // The message loop shows the basic-mode window (its show handler runs); the start-mode
    // timer that the first show arms is stopped unless keepTimer.
    void ShowBasicModeWindow(bool keepTimer = false)
    {
        morvane::Form1->Show();
        if (!keepTimer)
            morvane::Form1->Timer1->stop();
    }
    // The program after its start in the basic mode; the boxes of the start are dropped.
    void StartBasicMode(bool keepTimer = false)
    {
        ShowBasicModeWindow(keepTimer);
        messages.Clear();
    }
    // The same, then the switch to the extended mode.
    void StartExtendedMode()
    {
        StartBasicMode();
        morvane::SwitchToExtendedMode();
        messages.Clear();
    }

private:
    ScopedEnv server_{"MORVANE_SERVER", nullptr};
    bool created_ = false;
};

} // namespace testsupport
