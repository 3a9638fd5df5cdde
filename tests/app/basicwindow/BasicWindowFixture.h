#pragma once
// The basic-mode window alone in a temporary program folder with small catalogues, a
// config.ini, the message recorder and the system double.
#include "app/BasicModeWindow.h"
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace testsupport {

// config.ini with the given constants, everything else as in StandardConfig().
inline QString ConfigWithConstants(const QString& k1, const QString& k2, const QString& k3 = QStringLiteral("1000"))
{
    return QStringLiteral("[CONFIG]\r\nRezim:1\r\nPrepinac:0\r\nKalkulacka:/usr/bin/gnome-calculator\r\n\r\n"
                          "[KONSTANTY]\r\nk1=%1\r\nk2=%2\r\nk3=%3\r\n\r\n[AKTUALIZACE]\r\nAktualizace:0\r\n;")
        .arg(k1, k2, k3);
}

class BasicWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("config.ini", ConfigWithConstants(QStringLiteral("2"), QStringLiteral("2,7")));
        // The alphabetically first entry of each list is the one a show looks up.
        folder.Write("data/Dalekohledy.dat",
                     QStringLiteral("#name=B Newton$D=150$F=750$#name=A Refraktor$D=100$F=1000$"));
        folder.Write("data/Okulary.dat", QStringLiteral("#name=Zeiss Ortho 4$f=4$u=45$#name=Plössl 25$f=25$u=50$"));
        folder.Write("data/Jasnosti.dat", QStringLiteral("#name=Měsíc$j=12,5$"));
        folder.Write("data/Rozmery.dat", QStringLiteral("#name=M 31$r=180$"));
        folder.Write("data/Filmy.dat", QStringLiteral("#name=Kinofilm$x=24$y=36$"));
        folder.Write("data/CCD.dat", QStringLiteral("#name=Čip$x1=6,9$y1=4,6$x2=765$y2=510$"));
    }

    void TearDown() override
    {
        delete form;
        form = nullptr;
        morvane::Form1 = nullptr;
        morvane::ShowCount = 0;
    }

    // Creates the window. Its creation runs the update check, whose error box for a config.ini
    // without the "Aktualizace:" line is tested with the check; the tests here start after it.
    morvane::TForm1& Create()
    {
        form = new morvane::TForm1;
        morvane::Form1 = form;
        messages.Clear();
        return *form;
    }

    // Shows the window (its show handler runs); the start-mode timer is kept from firing.
    void Show()
    {
        form->show();
        form->Timer1->stop();
    }

    int CountMessages(const QString& text) const
    {
        int n = 0;
        for (const QString& shown : messages.Texts())
            n += shown == text;
        return n;
    }

    ProgramFolder folder;
    MessageRecorder messages;
    SystemDouble system;
    morvane::TForm1* form = nullptr;
};

} // namespace testsupport
