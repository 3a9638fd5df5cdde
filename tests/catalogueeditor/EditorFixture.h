#pragma once
// The calculator's windows in a temporary program folder with the shipped pictures, a standard
// config.ini and small catalogues; the message recorder and the system double in place.
#include "kit/ToolWindows.h"
#include "app/Windows.h"
#include "catalogue/Catalogue.h"
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace editortest {

using catalogue::CatalogueKind;
using Field = QLineEdit* morvane::TForm3::*;
// Texts typed (or pasted) into fields, in this order.
using FieldTexts = std::vector<std::pair<Field, QString>>;

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The catalogue file of a kind, relative to the program folder ("data/Dalekohledy.dat").
    static std::string Path(CatalogueKind kind);
    // Writes a catalogue as the program stores it: Windows-1250, no line end unless given.
    void WriteCatalogue(CatalogueKind kind, const QString& text) const;
    std::string Bytes(CatalogueKind kind) const { return folder.ReadBytes(Path(kind)); }
    // The expected bytes of a catalogue text.
    static std::string Cp1250(const QString& text);

    // Opens the editor on a tab as the menus do; the messages of the opening are kept.
    morvane::TForm3& Open(int tab);
    // The entries of the editor's list in their order.
    QStringList Entries() const;
    void Fill(const FieldTexts& texts) const;

    // The texts of the plain boxes and the number of the platform's error boxes.
    std::vector<QString> Messages() const { return messages.Texts(); }
    int ErrorBoxes() const;

    testsupport::ProgramFolder folder;
    testsupport::MessageRecorder messages;
    testsupport::SystemDouble system;
};

inline const QString kTwoTelescopes = QStringLiteral("#name=A$D=80$F=400$#name=B$D=100$F=1000$");

QString CatalogueMessage(const char* file);

} // namespace editortest
