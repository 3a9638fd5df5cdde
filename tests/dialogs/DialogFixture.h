#pragma once
// The calculator's windows in a temporary program folder with a config.ini and small
// catalogues, the message recorder and the system double; a fresh set for every test.
#include "app/Windows.h"
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace dialogstest {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("config.ini", testsupport::StandardConfig(QStringLiteral("2")));
        // The alphabetically first entry of each list is the one a show looks up.
        folder.Write("data/Dalekohledy.dat", QStringLiteral("#name=Refraktor 80$D=80$F=400$#name=Newton 150$D=150$F=750$"));
        folder.Write("data/Okulary.dat", QStringLiteral("#name=Zeiss Ortho 4$f=4$u=45$#name=Plössl 25$f=25$u=50$"));
        folder.Write("data/CCD.dat",
                     QStringLiteral("#name=Kamera B$x1=6,9$y1=4,6$x2=765$y2=510$#name=Kamera A$x1=6,4$y1=4,8$x2=640$y2=480$"));
        folder.Write("data/pics.dat", QStringLiteral("M 42$m42.jpg$3600\r\nM 31$m31.jpg$7200\r\n;\r\n"));
        morvane::CreateWindows();
        messages.Clear();
    }

    void TearDown() override
    {
        morvane::DestroyWindows();
        QApplication::processEvents();
    }

    // The texts of the plain boxes and of the platform's error boxes.
    std::vector<QString> Messages() const { return messages.Texts(); }
    int ErrorBoxes() const
    {
        int n = 0;
        for (const auto& request : messages.shown)
            n += request.form == platform::MessageRequest::Form::Error;
        return n;
    }

    testsupport::ProgramFolder folder;
    testsupport::MessageRecorder messages;
    testsupport::SystemDouble system;
};

// The user picks an entry of a drop-down list.
inline void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

inline void Choose(QComboBox* list, const QString& entry)
{
    Choose(list, list->findText(entry));
}

// A label and the text it should show.
struct Expected {
    const char* what;
    const QLabel* label;
    QString text;
};

inline void ExpectTexts(const std::vector<Expected>& table)
{
    for (const Expected& row : table)
        EXPECT_EQ(row.label->text(), row.text) << row.what;
}

// Typing into each edit passes only the digits, the comma and backspace.
inline void ExpectNumericKeyFilter(std::initializer_list<QLineEdit*> edits)
{
    int i = 0;
    for (QLineEdit* edit : edits) {
        edit->setText(QStringLiteral("12"));
        edit->setCursorPosition(2);
        QTest::keyClicks(edit, QStringLiteral("3a.-E,5"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), QStringLiteral("123,")) << "edit " << i;
        ++i;
    }
}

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
