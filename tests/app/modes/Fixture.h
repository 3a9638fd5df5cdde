#pragma once
// The calculator's sixteen windows in a temporary program folder with the shipped files and a
// standard config.ini, the message and system doubles in place; a fresh set for every test.
#include "support/CalculatorTest.h"

#include <QString>
#include <gtest/gtest.h>

#include <string>

namespace modestest {

using testsupport::CloseCounter;
using testsupport::kConfigError;
using testsupport::PressCloseBox;
using testsupport::PressKey;

class WindowsTest : public testsupport::CalculatorTest {
protected:
    void SetUp() override
    {
        folder.CopyShipped();
        WriteConfig(testsupport::StandardConfig());
        CreateWindows();
        basicCloses = new CloseCounter(morvane::Form1);
    }

    // Writes config.ini as it is stored (Windows-1250).
    void WriteConfig(const QString& text) const { folder.Write("config.ini", text); }
    std::string ConfigBytes() const { return folder.ReadBytes("config.ini"); }

    // Counts the close events of the basic-mode window, whose close ends the program.
    CloseCounter* basicCloses = nullptr;
};

} // namespace modestest
