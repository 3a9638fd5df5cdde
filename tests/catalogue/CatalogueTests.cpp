// The two catalogue reads over small fixture files, and the catalogue messages.
#include "catalogue/Catalogue.h"

#include "platform/Files.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace catalogue;
using testsupport::ProgramFolder;

// Every read in this file uses the telescope catalogue, which the fixtures write as
// data/Dalekohledy.dat.
constexpr CatalogueKind kTelescopes = CatalogueKind::Telescopes;

// Where the kind's catalogue lies in the program folder.
std::string KindPath(CatalogueKind kind)
{
    // CatalogueFileName gives the path with backslashes, as the message texts below show, and the
    // fixture folder is given forward slashes.
    std::string path(CatalogueFileName(kind));
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Names come only from the text before the first CR or LF. Each "#" opens a name: six characters
// are skipped whatever they hold, and the name runs to the next "$" or the line's end. So
// "#name=A#B$" yields "A#B" from its first "#" and "" from its second, whose six skipped
// characters run past the end.
TEST(CatalogueNames, FirstLineInFileOrder)
{
    // The expected names are in file order, and duplicates are kept.
    struct Case {
        const char* what;
        QString file;
        QStringList names;
    };
    // clang-format off
    const Case cases[] = {
        {"two records", QStringLiteral("#name=B$D=100$F=1000$#name=A$D=80$F=400$"), {"B", "A"}},
        {"empty file", QString(), {}},
        {"two records of one name", QStringLiteral("#name=A$D=1$F=2$#name=A$D=3$F=4$"), {"A", "A"}},
        {"record behind CR LF", QStringLiteral("#name=A$D=80$F=400$\r\n#name=B$D=100$F=1000$"), {"A"}},
        {"record behind LF", QStringLiteral("#name=A$D=80$F=400$\n#name=B$D=100$F=1000$"), {"A"}},
        {"record behind CR", QStringLiteral("#name=A$D=80$F=400$\r#name=B$D=100$F=1000$"), {"A"}},
        {"line break first", QStringLiteral("\r\n#name=A$D=80$F=400$"), {}},
        {"name up to the end of the line", QStringLiteral("#name=Newton 150/750"), {"Newton 150/750"}},
        {"six characters skipped whatever they hold", QStringLiteral("#xxxxxA$"), {"A"}},
        {"a # too close to the end gives an empty name", QStringLiteral("#name=A$D=1$#ab"), {"A", ""}},
        {"every # yields a name", QStringLiteral("#name=A#B$"), {"A#B", ""}},
        {"text before the first #", QStringLiteral("xyz#name=A$D=1$F=2$"), {"A"}},
        {"Czech names", QStringLiteral("#name=Plössl 25 mm$f=25$u=52$#name=Širokoúhlý 15 mm$f=15$u=66$"),
         {QStringLiteral("Plössl 25 mm"), QStringLiteral("Širokoúhlý 15 mm")}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder is made for each row, so each read sees only that row's file.
        ProgramFolder folder;
        folder.Write("data/Dalekohledy.dat", c.file);
        EXPECT_EQ(ReadCatalogueNames(kTelescopes), c.names);
    }
}

// Bytes that Windows-1250 leaves unassigned, as in a catalogue saved as UTF-8 ("Řek" is C5 98 65 6B).
TEST(CatalogueNames, EveryByteOfANameFindsItsRecordAgain)
{
    // WriteBytes takes raw bytes rather than a QString, so these bytes reach the file exactly as
    // written.
    ProgramFolder folder;
    folder.WriteBytes("data/Dalekohledy.dat", "#name=\x98"
                                              "ek$D=80$F=400$#name=\xC5\x98"
                                              "ek$D=5$F=50$"
                                              "#name=\x81\x83\x88\x90$D=1$F=2$#name=?ek$D=7$F=8$");
    // Each byte becomes one character. The lone byte gives one character, and the two UTF-8 bytes
    // give two characters rather than one letter.
    const QString odd = QString::fromUtf16(u"\u0098ek");
    const QString utf8 = QString::fromUtf16(u"\u0139\u0098ek");
    const QString controls = QString::fromUtf16(u"\u0081\u0083\u0088\u0090");
    EXPECT_EQ(ReadCatalogueNames(kTelescopes), (QStringList{odd, utf8, controls, "?ek"}));
    const struct {
        QString name;
        QStringList values;
    } records[] = {{odd, {"80", "400"}}, {utf8, {"5", "50"}}, {controls, {"1", "2"}}, {"?ek", {"7", "8"}}};
    for (const auto& r : records) {
        // A name taken from the list must find its record again, so the look-up must map bytes to
        // characters just as the name read does.
        const CatalogueLookup lookup = ReadCatalogueRecord(kTelescopes, r.name);
        EXPECT_EQ(lookup.status, LookupStatus::Found) << r.name.toStdString();
        EXPECT_EQ(lookup.values, r.values) << r.name.toStdString();
    }
    // Formatting the odd name gives back its single original byte, so a save of that record leaves
    // its bytes unchanged.
    EXPECT_EQ(CatalogueRecordText(CatalogueKind::Telescopes, odd, {"80", "400"}), "#name=\x98"
                                                                                  "ek$D=80$F=400$");
}

// With no file, and again with a directory at the file's path, the name read throws
// platform::InOutError. The record look-up reports the same case as Unreadable instead of
// throwing.
TEST(CatalogueNames, UnreadableFileRaisesThePlatformError)
{
    ProgramFolder folder;
    EXPECT_THROW(ReadCatalogueNames(kTelescopes), platform::InOutError);
    std::filesystem::create_directories(std::filesystem::path(folder.path()) / "data" / "Dalekohledy.dat");
    EXPECT_THROW(ReadCatalogueNames(kTelescopes), platform::InOutError);
    EXPECT_EQ(ReadCatalogueRecord(kTelescopes, "A").status, LookupStatus::Unreadable);
}

// Both reads find the file whatever the case of the folder and file names.
TEST(CatalogueNames, FileNamesMatchedWithoutRegardToCase)
{
    for (const char* spelling :
         {"data/Dalekohledy.dat", "Data/Dalekohledy.dat", "data/dalekohledy.dat", "DATA/DALEKOHLEDY.DAT"}) {
        SCOPED_TRACE(spelling);
        ProgramFolder folder;
        folder.Write(spelling, QStringLiteral("#name=A$D=80$F=400$"));
        EXPECT_EQ(ReadCatalogueNames(kTelescopes), QStringList{"A"});
        EXPECT_EQ(ReadCatalogueRecord(kTelescopes, "A").values, (QStringList{"80", "400"}));
    }
}

// After an exact name match, with case and without trimming, values are taken by position. Each
// key is skipped without being compared, and the value runs to the next "$" or the line's end.
// Fields beyond the line's end come back empty. A record with too few "$" reads on into the next
// record, which is how "#name=B" becomes "ame=B" there.
TEST(CatalogueRecord, ReadByPosition)
{
    struct Case {
        const char* what;
        std::optional<QString> file; // nullopt: no file
        QString name;
        CatalogueKind kind;
        // Found when the record is there, NotFound when the file is readable but holds no such
        // name, and Unreadable when there is no file.
        LookupStatus status;
        QStringList values;
    };
    // B stands first, so finding A proves the search goes past the first record.
    const QString twoTelescopes = QStringLiteral("#name=B$D=100$F=1000$#name=A$D=80$F=400$");
    // clang-format off
    const Case cases[] = {
        {"worked example", QStringLiteral("#name=A$D=80$F=400$"), "A", CatalogueKind::Telescopes,
         LookupStatus::Found, {"80", "400"}},
        {"second of two records", twoTelescopes, "A", CatalogueKind::Telescopes, LookupStatus::Found, {"80", "400"}},
        {"first of two records", twoTelescopes, "B", CatalogueKind::Telescopes, LookupStatus::Found, {"100", "1000"}},
        {"A is not AB", QStringLiteral("#name=AB$D=1$F=2$#name=A$D=80$F=400$"), "A", CatalogueKind::Telescopes,
         LookupStatus::Found, {"80", "400"}},
        {"AB is not A", QStringLiteral("#name=A$D=80$F=400$#name=AB$D=1$F=2$"), "AB", CatalogueKind::Telescopes,
         LookupStatus::Found, {"1", "2"}},
        {"two records of one name: the first", QStringLiteral("#name=A$D=1$F=2$#name=A$D=3$F=4$"), "A",
         CatalogueKind::Telescopes, LookupStatus::Found, {"1", "2"}},
        {"name compared with case", twoTelescopes, "a", CatalogueKind::Telescopes, LookupStatus::NotFound, {}},
        {"name not trimmed", QStringLiteral("#name=A $D=80$F=400$"), "A", CatalogueKind::Telescopes,
         LookupStatus::NotFound, {}},
        {"record behind a line break", QStringLiteral("#name=A$D=80$F=400$\r\n#name=B$D=100$F=1000$"), "B",
         CatalogueKind::Telescopes, LookupStatus::NotFound, {}},
        {"empty file", QString(), "A", CatalogueKind::Telescopes, LookupStatus::NotFound, {}},
        {"no file", std::nullopt, "A", CatalogueKind::Telescopes, LookupStatus::Unreadable, {}},
        {"CCD offsets", QStringLiteral("#name=K$x1=6,9$y1=4,6$x2=765$y2=510$"), "K", CatalogueKind::CcdChips,
         LookupStatus::Found, {"6,9", "4,6", "765", "510"}},
        {"keys are not compared", QStringLiteral("#name=A$Q=80$Z=400$"), "A", CatalogueKind::Telescopes,
         LookupStatus::Found, {"80", "400"}},
        {"one field", QStringLiteral("#name=Měsíc v úplňku$j=229,087$#name=Saturn$j=12,023$"),
         QStringLiteral("Měsíc v úplňku"), CatalogueKind::ObjectBrightness, LookupStatus::Found, {"229,087"}},
        {"eyepiece", QStringLiteral("#name=Plössl 25 mm$f=25$u=52$"), QStringLiteral("Plössl 25 mm"),
         CatalogueKind::Eyepieces, LookupStatus::Found, {"25", "52"}},
        {"last value to the end of the line", QStringLiteral("#name=A$D=80$F=40"), "A", CatalogueKind::Telescopes,
         LookupStatus::Found, {"80", "40"}},
        {"values past the end of the line are empty", QStringLiteral("#name=A$D=80"), "A", CatalogueKind::Telescopes,
         LookupStatus::Found, {"80", ""}},
        {"a record without fields", QStringLiteral("#name=A$"), "A", CatalogueKind::CcdChips,
         LookupStatus::Found, {"", "", "", ""}},
        {"a value stops at the line break", QStringLiteral("#name=A$D=80$F=4\r\n00$"), "A", CatalogueKind::Telescopes,
         LookupStatus::Found, {"80", "4"}},
        {"a short record reads into the next", QStringLiteral("#name=A$D=80$#name=B$D=1$F=2$"), "A",
         CatalogueKind::Telescopes, LookupStatus::Found, {"80", "ame=B"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        // Without a file the look-up must report Unreadable, as the "no file" row expects.
        if (c.file)
            folder.Write(KindPath(c.kind), *c.file);
        const CatalogueLookup lookup = ReadCatalogueRecord(c.kind, c.name);
        EXPECT_EQ(lookup.status, c.status);
        // found() must agree with the status on every row. On NotFound and Unreadable the values
        // must be empty.
        EXPECT_EQ(lookup.found(), c.status == LookupStatus::Found);
        EXPECT_EQ(lookup.values, c.values);
    }
}

// The values point into the file's line, so their offset from line().data(), plus one, is the
// one-based position counted in the comment below.
TEST(CatalogueRecord, WorkedExamplePositions)
{
    // #name=A$D=80$F=400$: the key (8 characters) at 1, D at 11, its "$" at 13, F at 16.
    const CatalogueFile file("#name=A$D=80$F=400$");
    const auto values = file.Values("A", CatalogueKind::Telescopes);
    // These assertions stop the test, so the indexing below never runs on a missing or short
    // result.
    ASSERT_TRUE(values);
    ASSERT_EQ(values->size(), 2u);
    EXPECT_EQ((*values)[0].data() - file.line().data() + 1, 11);
    EXPECT_EQ((*values)[1].data() - file.line().data() + 1, 16);
    // #name=K$x1=6,9$...: x1 at 12.
    const CatalogueFile ccd("#name=K$x1=6,9$y1=4,6$x2=765$y2=510$");
    // The key "x1=" is one character longer than "D=", so the first value starts at 12 rather than
    // 11.
    EXPECT_EQ(ccd.Values("K", CatalogueKind::CcdChips)->front().data() - ccd.line().data() + 1, 12);
}

// CatalogueRecordText writes the name in the single-byte code page and each value behind its key.
// Placed behind another record, the written text is found again by the same name, with the same
// values.
TEST(CatalogueRecord, FormattedRecordsReadBack)
{
    const QStringList ccd{"6,9", "4,6", "765", "510"};
    const std::string text = CatalogueRecordText(CatalogueKind::CcdChips, QStringLiteral("Čip 765x510, 9 µm"), ccd);
    EXPECT_EQ(text, "#name=\xC8ip 765x510, 9 \xB5m$x1=6,9$y1=4,6$x2=765$y2=510$");
    ProgramFolder folder;
    // A record stands first, so the look-up must search past it to reach the written one.
    folder.WriteBytes("data/CCD.dat", "#name=A$x1=1$y1=2$x2=3$y2=4$" + text);
    EXPECT_EQ(ReadCatalogueRecord(CatalogueKind::CcdChips, QStringLiteral("Čip 765x510, 9 µm")).values, ccd);
}

// For each kind, both messages are the same prefix plus the file's path. They differ only in the
// path's letter case, and CCD.dat reads alike in both.
TEST(CatalogueMessages, Texts)
{
    const QString prefix = QStringLiteral("Chyba při zpracování databázového souboru ");
    // The editor names the file as it reads it, the look-ups in lower case.
    const struct {
        CatalogueKind kind;
        QString editorFile;
        QString lookupFile;
    } messages[] = {
        {CatalogueKind::Telescopes, "data\\Dalekohledy.dat", "data\\dalekohledy.dat"},
        {CatalogueKind::Eyepieces, "data\\Okulary.dat", "data\\okulary.dat"},
        {CatalogueKind::ObjectBrightness, "data\\Jasnosti.dat", "data\\jasnosti.dat"},
        {CatalogueKind::ObjectSizes, "data\\Rozmery.dat", "data\\rozmery.dat"},
        {CatalogueKind::FilmFormats, "data\\Filmy.dat", "data\\filmy.dat"},
        {CatalogueKind::CcdChips, "data\\CCD.dat", "data\\CCD.dat"},
    };
    for (const auto& m : messages) {
        EXPECT_EQ(CatalogueErrorMessage(m.kind), prefix + m.editorFile);
        EXPECT_EQ(LookupErrorMessage(m.kind), prefix + m.lookupFile);
    }
}

} // namespace
