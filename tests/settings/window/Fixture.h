#pragma once
// The settings window among the calculator's sixteen windows, in a temporary program folder
// with the message and system doubles; a fresh set for every test.
#include "support/CalculatorTest.h"

#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace settingswindowtest {

using testsupport::kConfigError;

// config.ini as the settings window writes it, from the values of its lines.
struct ConfigLines {
    QString mode = QStringLiteral("Rezim:1");
    QString remember = QStringLiteral("0");
    QString calculator = QStringLiteral("/usr/bin/gnome-calculator");
    QString k1 = QStringLiteral("1,5873");
    QString k2 = QStringLiteral("2,7");
    QString k3 = QStringLiteral("1000");
    QString update = QStringLiteral("0");
};
QString ConfigText(const ConfigLines& lines);
// The same as Windows-1250 bytes.
std::string ConfigBytes(const ConfigLines& lines);

class SettingsWindowTest : public testsupport::CalculatorTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void WriteConfig(const QString& text) const { folder.Write("config.ini", text); }
    std::string StoredConfig() const { return folder.ReadBytes("config.ini"); }

    // "Nastavení..." of the main window that is shown.
    void OpenSettings();
    // Every box since the last Clear, as "kind: text" ("plain", "warning", "confirmation",
    // "error" for the error dialog, "error box" for the platform's error box, without its text).
    std::vector<std::string> Boxes() const;

    // An existing program file of the test folder, by its full name.
    QString MakeProgram(const std::string& relative) const;
};

} // namespace settingswindowtest
