// The six catalogues shipped in the program folder: one line each, in the record layout,
// with names the lists can show and values the windows can compute with.
#include "catalogue/Catalogue.h"

#include "optics/Errors.h"
#include "optics/Numbers.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace catalogue;

// For each kind, the file must be non-empty and free of CR and LF. It must hold at least ten
// unique, non-empty names, and each name must find a record with FieldCount(kind) values, each
// parsing as a number above zero. Formatting every record again, in list order, must rebuild the
// file byte for byte.
TEST(ShippedCatalogues, OneLineOfWellFormedRecords)
{
    testsupport::ProgramFolder folder;
    // The reads below see the shipped files only after CopyShipped places them in the fixture
    // folder.
    folder.CopyShipped();
    for (CatalogueKind kind : kCatalogueKinds) {
        const std::string_view file = CatalogueFileName(kind);
        SCOPED_TRACE(std::string(file));
        std::string relative(file);
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const std::string bytes = folder.ReadBytes(relative);
        ASSERT_FALSE(bytes.empty());
        // A line end would hide every record behind it from both reads.
        EXPECT_EQ(bytes.find_first_of("\r\n"), std::string::npos) << "no line end at all";

        const QStringList names = ReadCatalogueNames(kind);
        EXPECT_GE(names.size(), 10);
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), static_cast<std::size_t>(names.size()))
            << "names are unique";

        std::string rebuilt;
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(name.isEmpty());
            EXPECT_FALSE(name.contains('?')) << "every character has a Windows-1250 code";
            const CatalogueLookup record = ReadCatalogueRecord(kind, name);
            ASSERT_TRUE(record.found());
            ASSERT_EQ(record.values.size(), FieldCount(kind));
            for (const QString& value : record.values) {
                // What the editor accepts: digits and the decimal comma, a number above zero.
                EXPECT_FALSE(value.contains(' ') || value.contains('-') || value.contains('E'));
                double number = 0;
                // The parse runs inside GuardedPassingNoMathError, whose result must be true. If
                // the parse never assigns, number stays 0, so the check below fails as well.
                EXPECT_TRUE(optics::GuardedPassingNoMathError([&] {
                    number = optics::ParseNumber(value.toStdString());
                })) << value.toStdString();
                EXPECT_GT(number, 0) << value.toStdString();
            }
            if (kind == CatalogueKind::CcdChips) {
                // Indices 2 and 3 are the x2 and y2 fields of the x1, y1, x2, y2 layout.
                for (int pixels : {2, 3})
                    EXPECT_FALSE(record.values[pixels].contains(',')) << "pixel counts are whole";
            }
            // The rebuilt text follows the list's order, so matching the file also proves the file
            // holds nothing but these records, in this order.
            rebuilt += CatalogueRecordText(kind, name, record.values);
        }
        // The file is exactly its records in the writer's layout.
        EXPECT_EQ(rebuilt, bytes);
    }
}

// Reads the shipped files by names with Czech letters and the micro sign, so the byte-to-character
// mapping must hold for the actual shipped bytes.
TEST(ShippedCatalogues, NamesWithCzechLetters)
{
    testsupport::ProgramFolder folder;
    folder.CopyShipped();
    const QStringList telescopes = ReadCatalogueNames(CatalogueKind::Telescopes);
    EXPECT_TRUE(telescopes.contains(QStringLiteral("Newton 150/750")));
    EXPECT_TRUE(telescopes.contains(QStringLiteral("Školní refraktor 50/600")));
    const QStringList eyepieces = ReadCatalogueNames(CatalogueKind::Eyepieces);
    EXPECT_TRUE(eyepieces.contains(QStringLiteral("Plössl 25 mm")));
    const CatalogueLookup chip = ReadCatalogueRecord(CatalogueKind::CcdChips, QStringLiteral("Čip 765x510, 9 µm"));
    EXPECT_EQ(chip.values, (QStringList{"6,9", "4,6", "765", "510"}));
    const CatalogueLookup film = ReadCatalogueRecord(CatalogueKind::FilmFormats, QStringLiteral("Kinofilm 24x36"));
    EXPECT_EQ(film.values, (QStringList{"24", "36"}));
}

} // namespace
