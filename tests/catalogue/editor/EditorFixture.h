#pragma once
// The calculator's windows in a temporary program folder with the shipped pictures, a standard
// config.ini and small catalogues; the message recorder and the system double in place.
#include "app/Windows.h"
#include "catalogue/Catalogue.h"
#include "kit/ToolWindows.h"
#include "support/CalculatorTest.h"
#include "support/Cp1250.h"

#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace editortest {

using catalogue::CatalogueKind;
using testsupport::CatalogueError;
using testsupport::Cp1250;
using Field = QLineEdit* morvane::TForm3::*;
// Texts typed (or pasted) into fields, in this order.
using FieldTexts = std::vector<std::pair<Field, QString>>;

class EditorTest : public testsupport::CalculatorTest {
protected:
    void SetUp() override;

    // The catalogue file of a kind, relative to the program folder ("data/Dalekohledy.dat").
    static std::string Path(CatalogueKind kind);
    // Writes a catalogue as the program stores it: Windows-1250, no line end unless given.
    void WriteCatalogue(CatalogueKind kind, const QString& text) const;
    std::string Bytes(CatalogueKind kind) const { return folder.ReadBytes(Path(kind)); }

    // Opens the editor on a tab as the menus do; the messages of the opening are kept.
    morvane::TForm3& Open(int tab);
    // The entries of the editor's list in their order.
    QStringList Entries() const;
    void Fill(const FieldTexts& texts) const;
};

inline const QString kTwoTelescopes = QStringLiteral("#name=A$D=80$F=400$#name=B$D=100$F=1000$");

} // namespace editortest
