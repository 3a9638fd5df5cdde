#pragma once
// The basic-mode window among the calculator's windows, in a temporary program folder with
// small catalogues and a config.ini, the message and system doubles in place.
#include "support/CalculatorTest.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace basicwindowtest {

using testsupport::Choose;
using testsupport::Entries;
using testsupport::kConfigError;
using testsupport::Set;

// config.ini with the given constants, everything else as in StandardConfig().
inline QString ConfigWithConstants(const QString& k1, const QString& k2, const QString& k3 = QStringLiteral("1000"))
{
    return QStringLiteral("[CONFIG]\r\nRezim:1\r\nPrepinac:0\r\nKalkulacka:/usr/bin/gnome-calculator\r\n\r\n"
                          "[KONSTANTY]\r\nk1=%1\r\nk2=%2\r\nk3=%3\r\n\r\n[AKTUALIZACE]\r\nAktualizace:0\r\n;")
        .arg(k1, k2, k3);
}

// The same with k1 = 2 and k2 = 2,7.
inline QString ConfigWithK3(const QString& k3)
{
    return ConfigWithConstants(QStringLiteral("2"), QStringLiteral("2,7"), k3);
}

// The files are written; each test creates the windows when it has its own.
class BasicWindowTest : public testsupport::CalculatorTest {
protected:
    void SetUp() override
    {
        folder.Write("config.ini", ConfigWithK3(QStringLiteral("1000")));
        // The alphabetically first entry of each list is the one a show looks up.
        folder.Write("data/Dalekohledy.dat",
                     QStringLiteral("#name=B Newton$D=150$F=750$#name=A Refraktor$D=100$F=1000$"));
        folder.Write("data/Okulary.dat", QStringLiteral("#name=Zeiss Ortho 4$f=4$u=45$#name=Plössl 25$f=25$u=50$"));
        folder.Write("data/Jasnosti.dat", QStringLiteral("#name=Měsíc$j=12,5$"));
        folder.Write("data/Rozmery.dat", QStringLiteral("#name=M 31$r=180$"));
        folder.Write("data/Filmy.dat", QStringLiteral("#name=Kinofilm$x=24$y=36$"));
        folder.Write("data/CCD.dat", QStringLiteral("#name=Čip$x1=6,9$y1=4,6$x2=765$y2=510$"));
    }

    // Creates the windows. The basic-mode window's creation runs the update check, whose error
    // box for a config.ini without the "Aktualizace:" line is tested with the check; the tests
    // here start after it.
    morvane::TForm1& Create()
    {
        CreateWindows();
        messages.Clear();
        return *morvane::Form1;
    }
    // Shows the window (its show handler runs); the start-mode timer is kept from firing.
    void Show() { ShowBasicModeWindow(); }
};

// The windows created at set-up; the basic-mode window is not shown, so every field starts
// with its initial text.
class GroupsTest : public BasicWindowTest {
protected:
    void SetUp() override
    {
        BasicWindowTest::SetUp();
        w = &Create();
    }
    static QString Text(const QLabel* label) { return label->text(); }

    morvane::TForm1* w = nullptr;
};

} // namespace basicwindowtest
