#pragma once
// The graphs dialog in a temporary program folder with the shipped data/grafy.dat, the
// message recorder and the system double.
#include "app/Windows.h"
#include "dialogs/GraphsDialog.h"
#include "platform/Messages.h"
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace graphstest {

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
        messages.Clear();
    }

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

    int ErrorBoxes() const
    {
        int n = 0;
        for (const auto& request : messages.shown)
            n += request.form == platform::MessageRequest::Form::Error;
        return n;
    }

    std::vector<QString> PlainMessages() const
    {
        std::vector<QString> texts;
        for (const auto& request : messages.shown)
            if (request.form == platform::MessageRequest::Form::Plain)
                texts.push_back(request.text);
        return texts;
    }

    QColor Pixel(int x, int y) const { return form->Image1->Picture().pixelColor(x, y); }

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

// Answers the save dialog when it shows: types the name (or cancels when empty), after moving
// the process to another folder, which the window must undo. With a pause, it answers only once
// the dialog has been on the screen for that long, as a user would.
class SaveDriver {
public:
    SaveDriver(QFileDialog* dialog, QString name, int pauseMs = 0)
        : dialog_(dialog), name_(std::move(name)), pauseMs_(pauseMs)
    {
        QTimer::singleShot(10, dialog_, [this] { Poll(); });
    }
    bool seen = false;

private:
    void Poll()
    {
        const bool onScreen = dialog_->isVisible() && dialog_->windowHandle() && dialog_->windowHandle()->isExposed();
        if (!onScreen) {
            QTimer::singleShot(10, dialog_, [this] { Poll(); });
            return;
        }
        if (!seen && pauseMs_ > 0) {
            seen = true;
            QTimer::singleShot(pauseMs_, dialog_, [this] { Poll(); });
            return;
        }
        seen = true;
        QDir::setCurrent(QDir::tempPath());
        if (name_.isEmpty()) {
            dialog_->reject();
            return;
        }
        // The name as the user types it into the dialog's name field.
        if (auto* edit = dialog_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(name_);
        else
            dialog_->selectFile(name_);
        static_cast<QDialog*>(dialog_)->accept();   // the dialog's own accept, through the base
        if (dialog_->isVisible() && ++tries_ < 100)
            QTimer::singleShot(20, dialog_, [this] { Poll(); });
    }
    int tries_ = 0;
    QFileDialog* dialog_;
    QString name_;
    int pauseMs_;
};

inline const QString kLowPrecision = QStringLiteral(
    "Graf nebyl vykreslen z důvodu malé přesnosti na jedné z os, kde byla vypsána nula. "
    "Problém vyřešíte zvolením přesnosti dané osy na více desetinných míst.");
inline const QString kZeroField =
    QStringLiteral("V některém poli je zadána nulová hodnota! (Počáteční hodnota nesmí být nulová!)");
inline const QString kFileError = QStringLiteral("Chyba při zpracování souboru data\\grafy.dat");

} // namespace graphstest
