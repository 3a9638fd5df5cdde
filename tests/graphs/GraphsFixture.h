/*
 * This fixture builds the graphs dialog for each test over a temporary program folder that holds a
 * config and the shipped grafy.dat, and destroys the windows after the test. It owns the folder,
 * the message recorder and the system double as members, so each test gets fresh ones. The helpers
 * show the dialog, read label texts and image pixels, and count or filter what the recorder
 * captured. SetUp must run before any helper, because form stays null until then.
 */
#pragma once
// The graphs dialog in a temporary program folder with the shipped data/grafy.dat, the
// message recorder and the system double.
#include "app/Windows.h"
#include "dialogs/GraphsDialog.h"
#include "platform/Messages.h"
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace graphstest {

// An unreadable source file yields an empty string, which is then written as an empty
// data/grafy.dat.
inline std::string ShippedGraphs()
{
    QFile file(QStringLiteral(MORVANE_SOURCE_DIR "/programfolder/data/grafy.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

class GraphsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("config.ini", testsupport::StandardConfig(QStringLiteral("2")));
        folder.WriteBytes("data/grafy.dat", ShippedGraphs());
        morvane::CreateWindows();
        form = morvane::Form12;
        // The recorder is cleared after creation, so messages raised while the windows are built
        // are not counted.
        messages.Clear();
    }

    // The windows are destroyed after each test, and queued events run before the next SetUp
    // creates them again.
    void TearDown() override
    {
        morvane::DestroyWindows();
        QApplication::processEvents();
    }

    // Shows the dialog: graph 0, range 50 to 300 on X, X decimals 0, Y decimals 2.
    void Open()
    {
        form->Show();
        QApplication::processEvents();
    }

    std::vector<QString> Texts(const std::array<QLabel*, 11>& labels) const
    {
        std::vector<QString> texts;
        for (const QLabel* label : labels)
            texts.push_back(label->text());
        return texts;
    }

    // Counts the recorded messages shown in error form. Each match adds its bool as 1.
    int ErrorBoxes() const
    {
        int n = 0;
        for (const auto& request : messages.shown)
            n += request.form == platform::MessageRequest::Form::Error;
        return n;
    }

    // Collects, in the order shown, the texts of the messages in plain form only.
    std::vector<QString> PlainMessages() const
    {
        std::vector<QString> texts;
        for (const auto& request : messages.shown)
            if (request.form == platform::MessageRequest::Form::Plain)
                texts.push_back(request.text);
        return texts;
    }

    QColor Pixel(int x, int y) const { return form->Image1->Picture().pixelColor(x, y); }

    // As members, these are built anew for each test and dropped after TearDown.
    testsupport::ProgramFolder folder;
    testsupport::MessageRecorder messages;
    testsupport::SystemDouble system;
    morvane::TForm12* form = nullptr;
};

inline std::vector<QString> Strings(std::initializer_list<const char*> texts)
{
    std::vector<QString> out;
    for (const char* t : texts)
        out.push_back(QString::fromUtf8(t));
    return out;
}

inline const QString kLowPrecision = QStringLiteral(
    "Graf nebyl vykreslen z důvodu malé přesnosti na jedné z os, kde byla vypsána nula. "
    "Problém vyřešíte zvolením přesnosti dané osy na více desetinných míst.");
inline const QString kZeroField =
    QStringLiteral("V některém poli je zadána nulová hodnota! (Počáteční hodnota nesmí být nulová!)");
inline const QString kFileError = QStringLiteral("Chyba při zpracování souboru data\\grafy.dat");

} // namespace graphstest
