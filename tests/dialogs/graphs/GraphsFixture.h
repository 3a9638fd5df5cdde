/*
 * Each graphs test starts the same way. SetUp writes a config and the shipped grafy.dat into the
 * program folder, creates the windows, keeps the graphs dialog in form and clears the recorder.
 * The test then calls Open to show the dialog and reads label texts or picture pixels back through
 * the helpers.
 */
#pragma once
// The graphs dialog in a temporary program folder with the shipped data/grafy.dat, the
// message recorder and the system double.
#include "dialogs/GraphsDialog.h"
#include "support/CalculatorTest.h"
#include "support/FileDialogUser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace graphstest {

// An unreadable source file gives an empty string, so SetUp writes an empty data/grafy.dat instead
// of failing here.
inline std::string ShippedGraphs()
{
    QFile file(QStringLiteral(MORVANE_SOURCE_DIR "/programfolder/data/grafy.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

class GraphsTest : public testsupport::CalculatorTest {
protected:
    void SetUp() override
    {
        folder.Write("config.ini", testsupport::StandardConfig(QStringLiteral("2")));
        folder.WriteBytes("data/grafy.dat", ShippedGraphs());
        CreateWindows();
        form = morvane::Form12;
        // The recorder is cleared after the windows are created, so any message raised while
        // building them does not count in a test.
        messages.Clear();
    }

    // Shows the dialog: graph 0, range 50 to 300 on X, X decimals 0, Y decimals 2.
    void Open()
    {
        // processEvents lets the show and paint events run before a test reads labels or pixels.
        form->Show();
        QApplication::processEvents();
    }

    // Gives the eleven label texts in the array's order, ready to compare with a Strings list.
    std::vector<QString> Texts(const std::array<QLabel*, 11>& labels) const
    {
        std::vector<QString> texts;
        for (const QLabel* label : labels)
            texts.push_back(label->text());
        return texts;
    }

    // Coordinates are in the image's own picture, not on the screen.
    QColor Pixel(int x, int y) const { return form->Image1->Picture().pixelColor(x, y); }

    // Stays null until SetUp has run.
    morvane::TForm12* form = nullptr;
};

// Converts the literals as UTF-8, so expected texts with accented letters compare equal.
inline std::vector<QString> Strings(std::initializer_list<const char*> texts)
{
    std::vector<QString> out;
    for (const char* t : texts)
        out.push_back(QString::fromUtf8(t));
    return out;
}

inline const QString kLowPrecision =
    QStringLiteral("Graf nebyl vykreslen z důvodu malé přesnosti na jedné z os, kde byla vypsána nula. "
                   "Problém vyřešíte zvolením přesnosti dané osy na více desetinných míst.");
inline const QString kZeroField =
    QStringLiteral("V některém poli je zadána nulová hodnota! (Počáteční hodnota nesmí být nulová!)");
// The doubled backslash puts a single backslash into the text that is compared.
inline const QString kFileError = QStringLiteral("Chyba při zpracování souboru data\\grafy.dat");

} // namespace graphstest
