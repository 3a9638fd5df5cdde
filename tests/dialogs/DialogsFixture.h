#pragma once
// The calculator's windows in a temporary program folder with a config.ini and small
// catalogues, the message and system doubles in place; a fresh set for every test.
#include "kit/ToolWindows.h"
#include "support/CalculatorTest.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace dialogstest {

using testsupport::CatalogueError;
using testsupport::Choose;
using testsupport::Entries;
using testsupport::Expected;
using testsupport::ExpectTexts;
using testsupport::Set;
using testsupport::TextTrail;

inline QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// Writes the files of the test's cases, then creates the windows; what the creation reports
// is not these windows' business.
class DialogTest : public testsupport::CalculatorTest {
protected:
    void SetUp() override
    {
        WriteFiles();
        CreateWindows();
        messages.Clear();
    }
    virtual void WriteFiles() = 0;

    // Opens a tool window as the launcher does; the messages of the opening are kept.
    static void Open(platform::Form* window)
    {
        morvane::OpenToolWindow(window);
        QApplication::processEvents();
    }
    // Closes it with its close button.
    static void CloseWithButton(QAbstractButton* button) { button->click(); }
    // The background of a label that fills it.
    static QColor Background(const QLabel* label) { return label->palette().color(QPalette::Window); }
};

// Telescopes, eyepieces and CCD chips whose file order differs from their sorted order, and
// two sky pictures; the extended mode is stored.
class TelescopeAndChipTest : public DialogTest {
protected:
    void WriteFiles() override
    {
        folder.Write("config.ini", testsupport::StandardConfig(QStringLiteral("2")));
        // The alphabetically first entry of each list is the one a show looks up.
        folder.Write("data/Dalekohledy.dat",
                     QStringLiteral("#name=Refraktor 80$D=80$F=400$#name=Newton 150$D=150$F=750$"));
        folder.Write("data/Okulary.dat", QStringLiteral("#name=Zeiss Ortho 4$f=4$u=45$#name=Plössl 25$f=25$u=50$"));
        folder.Write(
            "data/CCD.dat",
            QStringLiteral("#name=Kamera B$x1=6,9$y1=4,6$x2=765$y2=510$#name=Kamera A$x1=6,4$y1=4,8$x2=640$y2=480$"));
        folder.Write("data/pics.dat", QStringLiteral("M 42$m42.jpg$3600\r\nM 31$m31.jpg$7200\r\n;\r\n"));
    }
};

// The setups of the exposure, focal-ratio and field-of-view dialogs: each list shows its names
// sorted, so the first entry is the first in sort order, not in the file.
inline const QString kSetupTelescopes = QStringLiteral("#name=Refraktor$D=100$F=800$#name=Newton$D=80$F=1000$");
inline const QString kSetupEyepieces = QStringLiteral("#name=Plössl 12,5$f=12,5$u=65$#name=Kellner 25$f=25$u=52$");
inline const QString kBrightness = QStringLiteral("#name=Venuše$j=1096,478$#name=Měsíc$j=229,087$#name=Jupiter$j=32$");
inline const QString kFilms = QStringLiteral("#name=Střední formát$x=60$y=60$#name=Kinofilm$x=24$y=36$");
inline const QString kChips = QStringLiteral("#name=KAF-400$x1=6,9$y1=4,6$x2=765$y2=510$");

class SetupsTest : public DialogTest {
protected:
    void WriteFiles() override
    {
        folder.Write("config.ini", testsupport::StandardConfig());
        folder.Write("data/Dalekohledy.dat", kSetupTelescopes);
        folder.Write("data/Okulary.dat", kSetupEyepieces);
        folder.Write("data/Jasnosti.dat", kBrightness);
        folder.Write("data/Filmy.dat", kFilms);
        folder.Write("data/CCD.dat", kChips);
    }
};

// Sorted, the objects read "jupiter", "Měsíc", "Saturn"; the telescopes stand so that file order
// and sorted order differ. The picture list is empty; the extended mode is stored.
inline const QString kSizes = QStringLiteral("#name=Saturn$r=0,3$#name=Měsíc$r=31$#name=jupiter$r=0,8$");
inline const QString kSizeTelescopes =
    QStringLiteral("#name=Refraktor 80/400$D=80$F=400$#name=Newton 200/1000$D=200$F=1000$");

class ObjectSizesTest : public DialogTest {
protected:
    void WriteFiles() override
    {
        folder.Write("config.ini", testsupport::StandardConfig(QStringLiteral("2")));
        folder.Write("data/Rozmery.dat", kSizes);
        folder.Write("data/Dalekohledy.dat", kSizeTelescopes);
        folder.Write("data/pics.dat", QStringLiteral(";"));
    }
};

// The viewer is shown on the tab with the caller's three values while the caller is disabled;
// closing it enables the caller again.
inline void ExpectViewerOpenedBy(QWidget* caller, int tab, const QString& aa, const QString& bb, const QString& cc)
{
    morvane::TForm16& viewer = *morvane::Form16;
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_FALSE(caller->isEnabled());
    EXPECT_EQ(viewer.TabControl1->currentIndex(), tab);
    EXPECT_EQ(viewer.aa->text(), aa);
    EXPECT_EQ(viewer.bb->text(), bb);
    EXPECT_EQ(viewer.cc->text(), cc);
    EXPECT_EQ(viewer.rotace->isEnabled(), tab != 0);
    viewer.BitBtn1->click();
    EXPECT_TRUE(caller->isEnabled());
}

} // namespace dialogstest
