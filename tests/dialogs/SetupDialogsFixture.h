#pragma once
// The calculator's windows in a temporary program folder with small catalogues and config.ini,
// the message and system doubles in place; a fresh set for every test.
#include "app/Windows.h"
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace dialogsb {

// The fixture catalogues; each list shows its names sorted, so the first entry is the first in
// sort order, not in the file.
inline const QString kTelescopes = QStringLiteral("#name=Refraktor$D=100$F=800$#name=Newton$D=80$F=1000$");
inline const QString kEyepieces = QStringLiteral("#name=Plössl 12,5$f=12,5$u=65$#name=Kellner 25$f=25$u=52$");
inline const QString kBrightness = QStringLiteral("#name=Venuše$j=1096,478$#name=Měsíc$j=229,087$#name=Jupiter$j=32$");
inline const QString kFilms = QStringLiteral("#name=Střední formát$x=60$y=60$#name=Kinofilm$x=24$y=36$");
inline const QString kChips = QStringLiteral("#name=KAF-400$x1=6,9$y1=4,6$x2=765$y2=510$");

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("config.ini", testsupport::StandardConfig());
        folder.Write("data/Dalekohledy.dat", kTelescopes);
        folder.Write("data/Okulary.dat", kEyepieces);
        folder.Write("data/Jasnosti.dat", kBrightness);
        folder.Write("data/Filmy.dat", kFilms);
        folder.Write("data/CCD.dat", kChips);
        morvane::CreateWindows();
        messages.Clear();
    }
    void TearDown() override
    {
        morvane::DestroyWindows();
        QApplication::processEvents();
    }

    // Field texts as the program or a paste sets them, in order; each change runs the handler.
    static void Set(std::initializer_list<std::pair<QLineEdit*, const char*>> fields)
    {
        for (const auto& [field, text] : fields)
            field->setText(QString::fromUtf8(text));
    }
    // The user's choice of a list entry.
    static void Choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static QStringList Items(const QComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    std::vector<QString> PlainMessages() const { return Of(platform::MessageRequest::Form::Plain); }
    std::vector<QString> ErrorBoxes() const { return Of(platform::MessageRequest::Form::Error); }

    testsupport::ProgramFolder folder;
    testsupport::MessageRecorder messages;
    testsupport::SystemDouble system;

private:
    std::vector<QString> Of(platform::MessageRequest::Form form) const
    {
        std::vector<QString> texts;
        for (const auto& request : messages.shown)
            if (request.form == form)
                texts.push_back(request.text);
        return texts;
    }
};

// Every text an edit held, in order, while it is watched.
class TextTrail {
public:
    explicit TextTrail(QLineEdit* edit)
        : connection_(QObject::connect(edit, &QLineEdit::textChanged, edit,
                                       [this](const QString& text) { texts << text; }))
    {
    }
    ~TextTrail() { QObject::disconnect(connection_); }
    TextTrail(const TextTrail&) = delete;
    TextTrail& operator=(const TextTrail&) = delete;
    QStringList texts;

private:
    QMetaObject::Connection connection_;
};

inline QString U(const char* text) { return QString::fromUtf8(text); }

inline const QString kCatalogueMessage = QStringLiteral("Chyba při zpracování databázového souboru ");

} // namespace dialogsb
