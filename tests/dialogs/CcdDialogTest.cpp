// The CCD camera parameters window: the chip look-up, the four results each by itself, the
// viewer's openers.
#include "DialogsFixture.h"

#include "support/Widgets.h"

namespace {

using dialogstest::Choose;
using dialogstest::Expected;
using dialogstest::ExpectTexts;
using dialogstest::TelescopeAndChipTest;
using morvane::Form7;

// These label texts carry no value; a label shows one when its result cannot be computed.
const QString kBareAngle = QStringLiteral("Úhlové zvětšení na pixel:");
const QString kBareField = QStringLiteral("Zorné pole:");
const QString kBareFocalRatio = QStringLiteral("Optimální světelnost pro CCD čip:");
const QString kBarePixel = QStringLiteral("Rozměry pixelu:");

// Kamera A (6,4 x 4,8 mm, 640 x 480 px) behind f = 1000 mm, peak sensitivity 550 nm.
const QString kPixel = QStringLiteral("Rozměry pixelu: 0,01 mm x 0,01 mm");
// round(0,01·20626500 / 1000) = 206 hundredths, shown as 2,06''; the pixel is 6,4 mm / 640 = 0,01
// mm each way.
const QString kAngle = QStringLiteral("Úhlové zvětšení na pixel: 2,06'' x 2,06''");
// 6,4 / 1000 rad is about 1320'' = 22' 0'', and 4,8 / 1000 rad is about 990'' = 16' 30''.
const QString kField = QStringLiteral("Zorné pole: 0° 22' 0'' x 0° 16' 30''");
// This result comes from the pixel and the wavelength without the focal length, which is why "fok
// zero" below still shows it.
const QString kFocalRatio = QStringLiteral("Optimální světelnost pro CCD čip: f/36,4");

class CcdDialogTest : public TelescopeAndChipTest {
protected:
    morvane::TForm7& Show()
    {
        Form7->Show();
        return *Form7;
    }
    // Types a focal length of 1000 and a wavelength of 550 into the shown window.
    morvane::TForm7& ShowExample()
    {
        morvane::TForm7& f = Show();
        f.fok->setText(QStringLiteral("1000"));
        f.cit->setText(QStringLiteral("550"));
        return f;
    }
    // Pairs each result label with its expected text, always in the order pixel, angle, field,
    // focal ratio.
    static std::vector<Expected> Results(const morvane::TForm7& f, const QString& pixel, const QString& angle,
                                         const QString& field, const QString& focalRatio)
    {
        return {{"pixel", f.Label11, pixel},
                {"angle", f.Label7, angle},
                {"field", f.Label8, field},
                {"focal ratio", f.Label10, focalRatio}};
    }
};

TEST_F(CcdDialogTest, FirstShowLooksUpTheFirstChipAndShowsThePixelSizeOnly)
{
    // Neither fok nor cit holds a value yet, so only the pixel size can be computed.
    morvane::TForm7& f = Show();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(f.CCD->currentText(), QStringLiteral("Kamera A"));
    EXPECT_EQ(f.ccd1->text(), QStringLiteral("6,4"));
    EXPECT_EQ(f.ccd2->text(), QStringLiteral("4,8"));
    EXPECT_EQ(f.ccd3->text(), QStringLiteral("640"));
    EXPECT_EQ(f.ccd4->text(), QStringLiteral("480"));
    ExpectTexts(Results(f, kPixel, kBareAngle, kBareField, kBareFocalRatio));
}

TEST_F(CcdDialogTest, ChipBehindALensGivesAllFourResults)
{
    morvane::TForm7& f = ShowExample();
    ExpectTexts(Results(f, kPixel, kAngle, kField, kFocalRatio));
}

TEST_F(CcdDialogTest, AFailedInputBlanksOnlyTheResultsThatUseIt)
{
    // Each case changes one edit, checks all four results, restores the edit and expects the full
    // results again, so the results follow every change in both directions.
    const struct {
        const char* field;
        QLineEdit* morvane::TForm7::*edit;
        QString text;
        QString pixel, angle, view, focalRatio;
    } cases[] = {
        // The pixel counts take no part in the field, but it reads them too.
        {"ccd3 empty", &morvane::TForm7::ccd3, "", kBarePixel, kBareAngle, kBareField, kBareFocalRatio},
        {"ccd1 empty", &morvane::TForm7::ccd1, "", kBarePixel, kBareAngle, kBareField, kBareFocalRatio},
        {"cit empty", &morvane::TForm7::cit, "", kPixel, kAngle, kField, kBareFocalRatio},
        {"cit zero", &morvane::TForm7::cit, "0", kPixel, kAngle, kField, kBareFocalRatio},
        {"fok zero", &morvane::TForm7::fok, "0", kPixel, kBareAngle, kBareField, kFocalRatio},
        {"ccd4 zero", &morvane::TForm7::ccd4, "0", kBarePixel, kBareAngle, kField, kBareFocalRatio},
        {"lone comma reads 0", &morvane::TForm7::fok, ",", kPixel, kBareAngle, kBareField, kFocalRatio},
    };
    morvane::TForm7& f = ShowExample();
    for (const auto& c : cases) {
        // The pointer to member selects which of the window's edits this case changes.
        QLineEdit* edit = f.*c.edit;
        const QString before = edit->text();
        // An empty edit fails to read and blanks every result that reads it. A zero reads but
        // blanks the results that divide by it: "ccd4 zero" keeps the field, which comes from the
        // chip size in mm and the focal length.
        edit->setText(c.text);
        for (const Expected& row : Results(f, c.pixel, c.angle, c.view, c.focalRatio))
            EXPECT_EQ(row.label->text(), row.text) << c.field << ": " << row.what;
        edit->setText(before);
        ExpectTexts(Results(f, kPixel, kAngle, kField, kFocalRatio));
    }
}

TEST_F(CcdDialogTest, ChoosingAChipKeepsTheLensAndTheWavelength)
{
    morvane::TForm7& f = ShowExample();
    Choose(f.CCD, QStringLiteral("Kamera B"));
    EXPECT_EQ(f.ccd1->text(), QStringLiteral("6,9"));
    EXPECT_EQ(f.ccd4->text(), QStringLiteral("510"));
    EXPECT_EQ(f.fok->text(), QStringLiteral("1000"));
    // round(6,9·20626500 / (1000·765)) = 186, round(4,6·20626500 / (1000·510)) = 186
    EXPECT_EQ(f.Label7->text(), QStringLiteral("Úhlové zvětšení na pixel: 1,86'' x 1,86''"));
    // Showing the window again looks up the first chip again, but the typed focal length and
    // wavelength stay.
    f.Hide();
    Show();
    EXPECT_EQ(f.CCD->currentText(), QStringLiteral("Kamera A"));
    EXPECT_EQ(f.fok->text(), QStringLiteral("1000"));
    EXPECT_EQ(f.cit->text(), QStringLiteral("550"));
    ExpectTexts(Results(f, kPixel, kAngle, kField, kFocalRatio));
}

// A record gone since the show: the message, then all four edits written empty.
TEST_F(CcdDialogTest, LookUpOfAMissingRecordReportsTheFileAndWritesEmptyEdits)
{
    morvane::TForm7& f = ShowExample();
    // The catalogue is rewritten without Kamera B, while the list, filled at the show, still
    // offers it.
    folder.Write("data/CCD.dat", QStringLiteral("#name=Kamera A$x1=6,4$y1=4,8$x2=640$y2=480$"));
    Choose(f.CCD, QStringLiteral("Kamera B"));
    EXPECT_EQ(Messages(), std::vector<QString>{"Chyba při zpracování databázového souboru data\\CCD.dat"});
    for (const QLineEdit* edit : {f.ccd1, f.ccd2, f.ccd3, f.ccd4})
        EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(f.fok->text(), QStringLiteral("1000"));
    ExpectTexts(Results(f, kBarePixel, kBareAngle, kBareField, kBareFocalRatio));
}

TEST_F(CcdDialogTest, AnUnreadableCatalogueEndsTheShowBeforeTheLookUp)
{
    folder.Remove("data/CCD.dat");
    morvane::TForm7& f = Show();
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(Messages(), std::vector<QString>{QStringLiteral("Soubor data\\CCD.dat nebyl nalezen.")});
    EXPECT_EQ(f.CCD->count(), 0);
    // The look-up never ran, so ccd1 keeps the text it had before.
    EXPECT_EQ(f.ccd1->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Label11->text(), kBarePixel);
}

TEST_F(CcdDialogTest, FieldLabelAndButtonOpenTheViewerOnTheCcdTab)
{
    morvane::TForm7& f = ShowExample();
    // The field label and SpeedButton3 are clicked one after the other. Each must open the viewer
    // on tab 1 with the focal length and the chip's two sizes.
    for (QWidget* opener : {static_cast<QWidget*>(f.Label8), static_cast<QWidget*>(f.SpeedButton3)}) {
        QTest::mouseClick(opener, Qt::LeftButton);
        dialogstest::ExpectViewerOpenedBy(&f, 1, QStringLiteral("1000"), QStringLiteral("6,4"), QStringLiteral("4,8"));
    }
}

} // namespace
