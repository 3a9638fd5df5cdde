// Catalogue names whose bytes Windows-1250 leaves unassigned (a file saved as UTF-8, say), as the
// basic-mode window meets them: listed as they stand and found again when chosen.
#include "support/CalculatorTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using morvane::TForm1;

// One catalogue: a plain record "A" and one whose name holds such bytes.
struct OddRecord {
    const char* file;
    std::string bytes; // the file, as it lies on disk
    QString name;      // the odd name as the list shows it
    platform::ComboBox* TForm1::*list;
    std::vector<QLineEdit * TForm1::*> fields;
    QStringList values;
};

std::vector<OddRecord> OddRecords()
{
    // clang-format off
    return {
        {"data/Dalekohledy.dat", "#name=A$D=100$F=1000$#name=\x98" "ek$D=80$F=400$", QString::fromUtf16(u"\u0098ek"),
         &TForm1::Dalekohled, {&TForm1::DdalEdit, &TForm1::FdalEdit}, {"80", "400"}},
        {"data/Okulary.dat", "#name=\x81Pl\xF6ssl$f=25$u=50$#name=A$f=4$u=45$", QString::fromUtf16(u"\u0081Plössl"),
         &TForm1::Okular, {&TForm1::FokEdit, &TForm1::UhelEdit}, {"25", "50"}},
        {"data/Jasnosti.dat", "#name=A$j=1$#name=M\x88$j=12,5$", QString::fromUtf16(u"M\u0088"), &TForm1::Jasnosti,
         {&TForm1::JasEdit}, {"12,5"}},
        {"data/Rozmery.dat", "#name=A$r=1$#name=\x90 31$r=180$", QString::fromUtf16(u"\u0090 31"), &TForm1::Objekt,
         {&TForm1::RozmerEdit}, {"180"}},
        {"data/Filmy.dat", "#name=A$x=1$y=2$#name=Kino\x83$x=24$y=36$", QString::fromUtf16(u"Kino\u0083"), &TForm1::Film,
         {&TForm1::FF1, &TForm1::FF2}, {"24", "36"}},
        // "Čip Ř" saved as UTF-8: C4 8C 69 70 20 C5 98.
        {"data/CCD.dat", "#name=A$x1=1$y1=1$x2=1$y2=1$#name=\xC4\x8Cip \xC5\x98$x1=6,9$y1=4,6$x2=765$y2=510$",
         QString::fromUtf16(u"\u00C4\u015Aip \u0139\u0098"), &TForm1::CCD,
         {&TForm1::CCD1, &TForm1::CCD2, &TForm1::CCD3, &TForm1::CCD4}, {"6,9", "4,6", "765", "510"}},
    };
    // clang-format on
}

QStringList SortedEntries(const QComboBox* list)
{
    QStringList entries = testsupport::Entries(list);
    std::sort(entries.begin(), entries.end());
    return entries;
}

class CatalogueListsTest : public testsupport::CalculatorTest {
protected:
    void SetUp() override
    {
        folder.CopyShipped();
        folder.Write("config.ini", testsupport::StandardConfig());
        for (const OddRecord& r : OddRecords())
            folder.WriteBytes(r.file, r.bytes);
        CreateWindows();
        messages.Clear();
    }
};

TEST_F(CatalogueListsTest, TheBasicModeWindowListsSuchNamesAndLooksThemUp)
{
    TForm1& f = *morvane::Form1;
    ShowBasicModeWindow();
    EXPECT_TRUE(messages.Texts().empty());
    for (const OddRecord& r : OddRecords()) {
        SCOPED_TRACE(r.file);
        QComboBox* list = f.*r.list;
        QStringList expected{"A", r.name};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(SortedEntries(list), expected);
        const int index = list->findText(r.name);
        ASSERT_GE(index, 0);
        testsupport::ChooseWithKeys(list, index);
        EXPECT_EQ(list->currentText(), r.name);
        for (std::size_t i = 0; i < r.fields.size(); ++i)
            EXPECT_EQ((f.*r.fields[i])->text(), r.values[static_cast<qsizetype>(i)]);
    }
    // 400 / 80.
    EXPECT_EQ(f.Svetelnost->text(), QStringLiteral("Světelnost: 5"));
    EXPECT_TRUE(messages.Texts().empty());
}

} // namespace
