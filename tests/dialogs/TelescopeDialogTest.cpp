// The telescope parameters window: look-ups, the five result groups and their chains, the
// wavelength list, the openers of the viewer.
#include "DialogsFixture.h"

#include "support/Widgets.h"
#include "support/WindowChecks.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>

namespace {

using dialogstest::Choose;
using dialogstest::DialogTest;
using dialogstest::Entries;
using dialogstest::Expected;
using dialogstest::ExpectTexts;
using dialogstest::TelescopeAndChipTest;
using morvane::Form6;

class TelescopeDialogTest : public TelescopeAndChipTest {
protected:
    // Shows the shared dialog through its own Show, which does the look-ups, and returns it. Every
    // test then works on that same instance.
    morvane::TForm6& Show()
    {
        Form6->Show();
        return *Form6;
    }
};

// Newton 150 (D 150, F 750) with Plössl 25 (f 25, u 50), "Průměrná optika", no obstruction,
// eye pupil 7,5, naked-eye magnitude 6,5, 590 nm, tab 0.
TEST_F(TelescopeDialogTest, ShowLooksUpTheFirstEntriesAndComputesEveryGroup)
{
    morvane::TForm6& f = Show();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(f.Dalekohled->currentText(), QStringLiteral("Newton 150"));
    EXPECT_EQ(f.Okular->currentText(), QStringLiteral("Plössl 25"));
    EXPECT_EQ(f.ddaledit->text(), QStringLiteral("150"));
    EXPECT_EQ(f.fdaledit->text(), QStringLiteral("750"));
    EXPECT_EQ(f.fokedit->text(), QStringLiteral("25"));
    EXPECT_EQ(f.uheledit->text(), QStringLiteral("50"));
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("5"));
    // The expected texts agree with simple arithmetic on the first entries. f/5 is 750/150. The
    // 30x magnification is 750/25, and the 5 mm pupil is 150/30. The field of 50°/30 gives 1° 40'.
    // The light gain of 400 equals (150/7,5)².
    ExpectTexts({
        {"focal ratio", f.Label14, "Světelnost dalekohledu: f/5"},
        {"Dawes", f.Label16, "Maximální rozlišovací schopnost - Dawesův limit: 0,772''"},
        {"exit pupil", f.Label15, "Velikost výstupní pupily: 5 mm"},
        {"max", f.Label17, "Maximální použitelné zvětšení: 238x"},
        {"min", f.Label18, "Minimální použitelné zvětšení: 25x"},
        {"moon", f.Label24, "Teoretický mezní detail viděný na Měsíci: 2,1 km"},
        {"field", f.Label36, "Velikost zorného pole: 1° 40' 0''"},
        {"magnification", f.Label12, "Zvětšení: 30 x"},
        {"theoretical", f.Label21, "Teoretická mezní magnituda: 13,01 m"},
        {"practical", f.Label22, "Praktická mezní magnituda: 11,21 m"},
        {"airy angle", f.Label28, "Úhlový průměr: 1,82''"},
        {"airy diameter", f.Label29, "Lineární průměr: 0,0072 mm"},
        {"depth theoretical", f.Label38, "Teor. hloubka ostrosti: 0,072 mm"},
        {"depth practical", f.Label39, "Prakt. hloubka ostrosti: 0,216 mm"},
        {"light gain", f.Label34, "Světelný zisk: 400"},
    });
}

TEST_F(TelescopeDialogTest, ObstructionLowersTheMagnitudesOnly)
{
    morvane::TForm6& f = Show();
    // With the obstruction at 30, only the two magnitude texts drop. The light gain stays at 400.
    f.SpinEdit1->setValue(30);
    ExpectTexts({
        {"theoretical", f.Label21, "Teoretická mezní magnituda: 12,9 m"},
        {"practical", f.Label22, "Praktická mezní magnituda: 11,1 m"},
        {"light gain", f.Label34, "Světelný zisk: 400"},
    });
    // While the spin edit is emptied, a recomputation counts it as no obstruction.
    f.SpinEdit1->findChild<QLineEdit*>()->clear();
    // Setting the magnitude edit to an equal value, 6,50, forces a recomputation without changing
    // that input. The 13,01 result then shows that the emptied spin edit counted as no
    // obstruction.
    f.Edit3->setText(QStringLiteral("6,50"));
    EXPECT_EQ(f.Label21->text(), QStringLiteral("Teoretická mezní magnituda: 13,01 m"));
}

TEST_F(TelescopeDialogTest, QualityOfTheOpticsSetsTheLargestUsefulMagnification)
{
    morvane::TForm6& f = Show();
    const struct {
        int item;
        QString text;
    } cases[] = {
        {0, "Maximální použitelné zvětšení: 375x"},
        {2, "Maximální použitelné zvětšení: 180x"},
        {1, "Maximální použitelné zvětšení: 238x"},
    };
    // The expected maxima are the 150 mm aperture times 2,5, about 1,5873 and 1,2 for items 0, 2
    // and 1 in turn. The cases end on item 1, the default, so every step changes the selection.
    for (const auto& c : cases) {
        Choose(f.ComboBox1, c.item);
        EXPECT_EQ(f.Label17->text(), c.text) << c.item;
    }
    // The next show selects "Průměrná optika" again and recomputes with it.
    Choose(f.ComboBox1, 0);
    f.Hide();
    Show();
    // Show sets item 1 again even though item 0 was chosen before the hide, and then recomputes
    // the maximum as 238x.
    EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
    EXPECT_EQ(f.Label17->text(), QStringLiteral("Maximální použitelné zvětšení: 238x"));
}

// The largest useful magnification shows whole up to five digits, and no text of the window
// lies under a control.
TEST_F(TelescopeDialogTest, LargestUsefulMagnificationShowsWholeUpToFiveDigits)
{
    morvane::TForm6& f = Show();
    // Pending events are processed first, so label widths and positions are final before anything
    // is measured.
    QApplication::processEvents();
    const struct {
        const char* aperture;
        int quality;
        const char* text;
    } cases[] = {
        {"400", 0, "Maximální použitelné zvětšení: 1000x"},
        {"39999", 0, "Maximální použitelné zvětšení: 99998x"}, // 99997,5 rounds to even
        {"62999", 1, "Maximální použitelné zvětšení: 99998x"}, // 99998,2227
        {"83332", 2, "Maximální použitelné zvětšení: 99998x"}, // 99998,4
    };
    // The factors from the quality test give 400 × 2,5 = 1000x. 62999 at about 1,5873 and 83332 ×
    // 1,2 also end at 99998x.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aperture);
        f.ddaledit->setFocus();
        f.ddaledit->selectAll();
        // The aperture is typed over a full selection, so the key filter and change handlers run
        // as they would for a user. The ASSERT confirms every digit got through.
        QTest::keyClicks(f.ddaledit, QString::fromUtf8(c.aperture));
        ASSERT_EQ(f.ddaledit->text(), QString::fromUtf8(c.aperture));
        Choose(f.ComboBox1, c.quality);
        ASSERT_EQ(f.Label17->text(), QString::fromUtf8(c.text));

        // Both magnification labels must hold their text within the contents rectangle, keep the
        // size hint within their width, and stay inside their parent.
        for (const QLabel* label : {f.Label17, f.Label18}) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString();
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << label->text().toStdString();
        }
        testsupport::ExpectTidy(f);
    }
    // The quality list shows each of its entries whole.
    EXPECT_LE(f.ComboBox1->sizeHint().width(), f.ComboBox1->width());
    EXPECT_TRUE(f.GroupBox1->rect().contains(f.ComboBox1->geometry()));
}

TEST_F(TelescopeDialogTest, AnApertureThatDoesNotParseKeepsMostTextsAndZeroesTheUsefulMagnifications)
{
    morvane::TForm6& f = Show();
    f.ddaledit->clear();
    ExpectTexts({
        {"focal ratio kept", f.Label14, "Světelnost dalekohledu: f/5"},
        {"Dawes kept", f.Label16, "Maximální rozlišovací schopnost - Dawesův limit: 0,772''"},
        {"exit pupil kept", f.Label15, "Velikost výstupní pupily: 5 mm"},
        {"moon kept", f.Label24, "Teoretický mezní detail viděný na Měsíci: 2,1 km"},
        {"max zero", f.Label17, "Maximální použitelné zvětšení: 0x"},
        {"min zero", f.Label18, "Minimální použitelné zvětšení: 0x"},
        {"theoretical bare", f.Label21, "Teoretická mezní magnituda:"},
        {"practical bare", f.Label22, "Praktická mezní magnituda:"},
        {"airy angle bare", f.Label28, "Úhlový průměr:"},
        {"airy diameter bare", f.Label29, "Lineární průměr:"},
        {"depth theoretical kept", f.Label38, "Teor. hloubka ostrosti: 0,072 mm"},
        {"depth practical kept", f.Label39, "Prakt. hloubka ostrosti: 0,216 mm"},
        {"light gain bare", f.Label34, "Světelný zisk:"},
    });
    // Edit9, Edit5 and Edit10 are emptied together with the aperture. Edit4 keeps the pupil value
    // 5.
    for (const QLineEdit* copy : {f.Edit9, f.Edit5, f.Edit10})
        EXPECT_TRUE(copy->text().isEmpty());
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("5"));
}

TEST_F(TelescopeDialogTest, MagnificationByEitherMethod)
{
    morvane::TForm6& f = Show();
    // Memo2 sits at y 65 on tab 0 and moves up to 38 on tab 1.
    EXPECT_EQ(f.Memo2->y(), 65);

    // From D and the exit pupil: D and the pupil to 4 decimals are copied over.
    f.TabControl1->setCurrentIndex(1);
    EXPECT_EQ(f.Memo2->y(), 38);
    // Switching to tab 1 copies the aperture 150 and the pupil 5 into Edit8 and Edit1. Since 150/5
    // = 30, the magnification text stays the same.
    EXPECT_EQ(f.Edit8->text(), QStringLiteral("150"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("5"));
    EXPECT_EQ(f.Label12->text(), QStringLiteral("Zvětšení: 30 x"));
    EXPECT_FALSE(f.Edit6->isVisibleTo(&f));
    EXPECT_TRUE(f.Edit1->isVisibleTo(&f));
    // A 7 mm eyepiece gives 750/7 ≈ 107,1x, shown as 107 x. The pupil 150/107,14 comes to exactly
    // 1,4.
    f.fokedit->setText(QStringLiteral("7")); // pupil 1,4
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("1,4"));
    EXPECT_EQ(f.Label12->text(), QStringLiteral("Zvětšení: 107 x"));
    f.Edit1->clear(); // a pupil that does not parse keeps the text
    EXPECT_EQ(f.Label12->text(), QStringLiteral("Zvětšení: 107 x"));

    // Back on tab 0, Edit6 reappears and Edit8 is hidden. The magnification still shows the 107 x
    // from the 7 mm eyepiece.
    f.TabControl1->setCurrentIndex(0);
    EXPECT_EQ(f.Memo2->y(), 65);
    EXPECT_TRUE(f.Edit6->isVisibleTo(&f));
    EXPECT_FALSE(f.Edit8->isVisibleTo(&f));
    EXPECT_EQ(f.Label12->text(), QStringLiteral("Zvětšení: 107 x"));
    // A focal length of 0 is copied into Edit7 as 0 and leaves the magnification label with its
    // caption only.
    f.fokedit->setText(QStringLiteral("0"));
    EXPECT_EQ(f.Edit7->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Label12->text(), QStringLiteral("Zvětšení:"));
}

// Reads the list's text colour from the palette's ButtonText role. The colouring checks below
// compare against it.
QColor Font(const QComboBox* list)
{
    return list->palette().color(QPalette::ButtonText);
}
// Reads the list's background colour from the palette's Button role.
QColor Ground(const QComboBox* list)
{
    return list->palette().color(QPalette::Button);
}

TEST_F(TelescopeDialogTest, WavelengthPresetsFillTheFieldAndColourTheList)
{
    morvane::TForm6& f = Show();
    // The application palette's base colour is the expected background for the 410 nm entry and
    // for the open popup.
    const QColor window = QApplication::palette().color(QPalette::Base);
    EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("590nm - žluté světlo"));

    Choose(f.ComboBox2, QStringLiteral("410nm - fialové světlo"));
    EXPECT_EQ(f.Edit13->text(), QStringLiteral("410"));
    EXPECT_EQ(Font(f.ComboBox2), QColor(128, 0, 128));
    EXPECT_EQ(Ground(f.ComboBox2), window);
    // The Airy angle scales with the wavelength: 1,82'' × 410/590 ≈ 1,26''.
    EXPECT_EQ(f.Label28->text(), QStringLiteral("Úhlový průměr: 1,26''"));

    f.ComboBox2->showPopup(); // the open list reads black on the window colour
    EXPECT_EQ(Font(f.ComboBox2), QColor(Qt::black));
    EXPECT_EQ(Ground(f.ComboBox2), window);
    f.ComboBox2->hidePopup();

    // The 590 nm entry reads yellow (255,255,0) on grey (128,128,128).
    Choose(f.ComboBox2, QStringLiteral("590nm - žluté světlo"));
    EXPECT_EQ(Font(f.ComboBox2), QColor(255, 255, 0));
    EXPECT_EQ(Ground(f.ComboBox2), QColor(128, 128, 128));

    // A typed wavelength counts; the list keeps its entry and colour.
    f.Edit13->setText(QStringLiteral("500"));
    // 1,82'' × 500/590 ≈ 1,54''.
    EXPECT_EQ(f.Label28->text(), QStringLiteral("Úhlový průměr: 1,54''"));
    EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("590nm - žluté světlo"));
    EXPECT_EQ(Font(f.ComboBox2), QColor(255, 255, 0));
}

TEST_F(TelescopeDialogTest, ShowAgainPresetsTheListButKeepsTheChosenWavelength)
{
    morvane::TForm6& f = Show();
    Choose(f.ComboBox2, QStringLiteral("410nm - fialové světlo"));
    f.BitBtn1->click();
    Show();
    // After the next show the list is back on 590 nm with its yellow-on-grey colours. Edit13 and
    // the Airy angle still hold the 410 nm values, so the list entry and the field differ.
    EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("590nm - žluté světlo"));
    EXPECT_EQ(f.Edit13->text(), QStringLiteral("410"));
    EXPECT_EQ(f.Label28->text(), QStringLiteral("Úhlový průměr: 1,26''"));
    EXPECT_EQ(Font(f.ComboBox2), QColor(255, 255, 0));
    EXPECT_EQ(Ground(f.ComboBox2), QColor(128, 128, 128));
}

TEST_F(TelescopeDialogTest, TypedValuesStayBetweenShows)
{
    morvane::TForm6& f = Show();
    f.TabControl1->setCurrentIndex(1);
    f.Edit2->setText(QStringLiteral("6"));
    f.Edit3->setText(QStringLiteral("6"));
    f.SpinEdit1->setValue(20);
    f.Hide();
    Show();
    // The tab, both magnitude edits and the obstruction survive the hide and the show. The
    // magnification is still 30 x from the looked-up telescope and eyepiece.
    EXPECT_EQ(f.TabControl1->currentIndex(), 1);
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("6"));
    EXPECT_EQ(f.Edit3->text(), QStringLiteral("6"));
    EXPECT_EQ(f.SpinEdit1->value(), 20);
    EXPECT_EQ(f.Label12->text(), QStringLiteral("Zvětšení: 30 x"));
}

TEST_F(TelescopeDialogTest, ChoosingATelescopeAndAnEyepieceLooksThemUp)
{
    morvane::TForm6& f = Show();
    // For the 80/400 refractor, f/5 is 400/80 and the 16 x magnification is 400/25. Edit9 copies
    // the aperture.
    Choose(f.Dalekohled, QStringLiteral("Refraktor 80"));
    EXPECT_EQ(f.ddaledit->text(), QStringLiteral("80"));
    EXPECT_EQ(f.fdaledit->text(), QStringLiteral("400"));
    EXPECT_EQ(f.Edit9->text(), QStringLiteral("80"));
    EXPECT_EQ(f.Label14->text(), QStringLiteral("Světelnost dalekohledu: f/5"));
    EXPECT_EQ(f.Label12->text(), QStringLiteral("Zvětšení: 16 x"));
    Choose(f.Okular, QStringLiteral("Zeiss Ortho 4"));
    // The 4 mm eyepiece gives 400/4 = 100 x.
    EXPECT_EQ(f.fokedit->text(), QStringLiteral("4"));
    EXPECT_EQ(f.uheledit->text(), QStringLiteral("45"));
    EXPECT_EQ(f.Label12->text(), QStringLiteral("Zvětšení: 100 x"));
    EXPECT_TRUE(Messages().empty());
}

// A record gone from the file since the show: the message, and the edits stay empty.
TEST_F(TelescopeDialogTest, LookUpOfAMissingRecordReportsTheFileAndLeavesTheEditsEmpty)
{
    morvane::TForm6& f = Show();
    // Both catalogues are rewritten to hold only their first records. The lists still offer the
    // names read at the show, but the look-ups for those names now fail.
    folder.Write("data/Dalekohledy.dat", QStringLiteral("#name=Newton 150$D=150$F=750$"));
    folder.Write("data/Okulary.dat", QStringLiteral("#name=Plössl 25$f=25$u=50$"));
    Choose(f.Dalekohled, QStringLiteral("Refraktor 80"));
    Choose(f.Okular, QStringLiteral("Zeiss Ortho 4"));
    // The messages name each file in lower case with a backslash, whatever case the file has on
    // disk.
    EXPECT_EQ(Messages(), (std::vector<QString>{"Chyba při zpracování databázového souboru data\\dalekohledy.dat",
                                                "Chyba při zpracování databázového souboru data\\okulary.dat"}));
    for (const QLineEdit* edit : {f.ddaledit, f.fdaledit, f.fokedit, f.uheledit})
        EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(f.Label17->text(), QStringLiteral("Maximální použitelné zvětšení: 0x"));
}

TEST_F(TelescopeDialogTest, AnUnreadableCatalogueEndsTheShowBeforeTheLookUps)
{
    // Without the eyepiece catalogue, Show stops with one error box after filling the telescope
    // list. No look-up runs, so the edits keep their initial 0, yet the window stays visible.
    folder.Remove("data/Okulary.dat");
    morvane::TForm6& f = Show();
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(f.Dalekohled->count(), 2);
    EXPECT_EQ(f.Okular->count(), 0);
    EXPECT_EQ(f.ddaledit->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Label14->text(), QStringLiteral("Světelnost dalekohledu:"));
    EXPECT_TRUE(f.isVisible());
}

TEST_F(TelescopeDialogTest, FieldButtonAndLabelOpenTheViewerOnTheTelescopeTab)
{
    morvane::TForm6& f = Show();
    for (QWidget* opener : {static_cast<QWidget*>(f.SpeedButton2), static_cast<QWidget*>(f.Label36)}) {
        // Each opener is clicked in turn. After each click the viewer must open on tab 0 with
        // focal length 750, eyepiece 25 and field 50.
        QTest::mouseClick(opener, Qt::LeftButton);
        dialogstest::ExpectViewerOpenedBy(&f, 0, QStringLiteral("750"), QStringLiteral("25"), QStringLiteral("50"));
    }
}

// A telescope name whose byte Windows-1250 leaves unassigned (a file saved as UTF-8, say):
// listed as it stands and found again when chosen.
class CatalogueListsTest : public DialogTest {
protected:
    void WriteFiles() override
    {
        folder.CopyShipped();
        folder.Write("config.ini", testsupport::StandardConfig());
        // The literal is split after the escape because a hex escape also consumes the hex digit
        // 'e' that follows it. Written unsplit, "\x98ek" would form a different character.
        folder.WriteBytes("data/Dalekohledy.dat", "#name=A$D=100$F=1000$#name=\x98"
                                                  "ek$D=80$F=400$");
        folder.WriteBytes("data/Okulary.dat", "#name=\x81Pl\xF6ssl$f=25$u=50$#name=A$f=4$u=45$");
    }
};

TEST_F(CatalogueListsTest, ADialogListsSuchNamesAndLooksThemUp)
{
    morvane::Form4->show();
    // The dialog is reached through Form4's button rather than through Show, and it must end up
    // visible.
    QTest::mouseClick(morvane::Form4->BitBtn2, Qt::LeftButton); // "Parametry dalekohledu"
    morvane::TForm6& dialog = *morvane::Form6;
    ASSERT_TRUE(dialog.isVisible());
    // The name is expected as the single code point U+0098 followed by "ek". The entries are
    // sorted before the comparison, so the order of the list does not matter.
    const QString odd = QString::fromUtf16(u"\u0098ek");
    QStringList entries = Entries(dialog.Dalekohled);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"A", odd}));
    // The entry is chosen with keys at the index findText gives, so the look-up must find the
    // record under that same name.
    testsupport::ChooseWithKeys(dialog.Dalekohled, dialog.Dalekohled->findText(odd));
    EXPECT_EQ(dialog.ddaledit->text(), "80");
    EXPECT_EQ(dialog.fdaledit->text(), "400");
    EXPECT_TRUE(messages.Texts().empty());
}

} // namespace
