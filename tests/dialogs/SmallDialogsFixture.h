#pragma once
// The calculator's windows in a temporary program folder with small fixture catalogues and a
// config.ini, the message and system doubles in place; a fresh set for every test.
#include "app/Windows.h"
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace dialogsc {

// Sorted, the objects read "jupiter", "Měsíc", "Saturn"; the telescopes stand so that file order
// and sorted order differ.
inline const QString kSizes = QStringLiteral("#name=Saturn$r=0,3$#name=Měsíc$r=31$#name=jupiter$r=0,8$");
inline const QString kTelescopes =
    QStringLiteral("#name=Refraktor 80/400$D=80$F=400$#name=Newton 200/1000$D=200$F=1000$");

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a tool window as the launcher does; the messages of the opening are kept.
    static void Open(platform::Form* window);
    // Closes it with its close button.
    static void CloseWithButton(QAbstractButton* button) { button->click(); }

    // Sets field texts as a paste or the program does; each change runs the field's handler.
    static void Set(std::initializer_list<std::pair<QLineEdit*, const char*>> fields);
    // The user's choice of a list entry: selects it and runs the list's change handler.
    static void Choose(QComboBox* list, const QString& entry);
    static QStringList Entries(const QComboBox* list);
    // The background of a label that fills it.
    static QColor Background(const QLabel* label) { return label->palette().color(QPalette::Window); }

    std::vector<QString> PlainMessages() const;
    int ErrorBoxes() const;

    testsupport::ProgramFolder folder;
    testsupport::MessageRecorder messages;
    testsupport::SystemDouble system;
};

} // namespace dialogsc
