// The basic-mode window's frame: its show, the status bar, the constants texts, the menu,
// the close and the low-resolution prompt.
#include "BasicWindowFixture.h"

#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

namespace {

using basicwindowtest::BasicWindowTest;
using basicwindowtest::ConfigWithConstants;
using basicwindowtest::Entries;
using basicwindowtest::kConfigError;
using platform::ModalResult;

// ---- Show ----

TEST_F(BasicWindowTest, ShowFillsTheListsAndRunsTheLookups)
{
    morvane::TForm1& f = Create();
    EXPECT_EQ(f.windowTitle(), "Morvane 1.4 (základní režim)");
    EXPECT_EQ(f.Client()->size(), QSize(1004, 523));
    // The screen is set before the show so the resolution panel has a known size; 1280 is not
    // below 1024, so no low-resolution prompt comes, as the empty message list confirms.
    system.screen = QSize(1280, 1024);
    Show();
    EXPECT_TRUE(messages.shown.empty());

    // The catalogue file holds B Newton before A Refraktor, but the list is sorted; index 0 is A
    // Refraktor, whose D=100 and F=1000 the look-ups copy below.
    EXPECT_EQ(Entries(f.Dalekohled), (QStringList{"A Refraktor", "B Newton"}));
    EXPECT_EQ(f.Dalekohled->currentIndex(), 0);
    // Sorted too: Plössl 25 comes before Zeiss Ortho 4, so the eyepiece look-ups give f=25 and
    // u=50.
    EXPECT_EQ(Entries(f.Okular), (QStringList{"Plössl 25", "Zeiss Ortho 4"}));
    for (const QComboBox* list : {f.Jasnosti, f.Objekt, f.Film, f.CCD})
        EXPECT_EQ(list->currentIndex(), 0);

    EXPECT_EQ(f.DdalEdit->text(), "100");
    EXPECT_EQ(f.FdalEdit->text(), "1000");
    EXPECT_EQ(f.FokEdit->text(), "25");
    EXPECT_EQ(f.UhelEdit->text(), "50");
    EXPECT_EQ(f.JasEdit->text(), "12,5");
    EXPECT_EQ(f.RozmerEdit->text(), "180");
    EXPECT_EQ(f.FF1->text(), "24");
    EXPECT_EQ(f.FF2->text(), "36");
    EXPECT_EQ(f.CCD1->text(), "6,9");
    EXPECT_EQ(f.CCD4->text(), "510");
    EXPECT_EQ(f.FokEdit2->text(), "25");
    EXPECT_EQ(f.ffokedit3->text(), "25");
    // 40x is 1000 / 25, the telescope's focal length over the eyepiece's.
    EXPECT_EQ(f.Zvetseni->text(), "Zvětšení: 40x");

    EXPECT_EQ(f.Panel2->text(), "1280 x 1024");
    EXPECT_TRUE(f.Panel0->text().startsWith(" Morvane 1.4 - Volná paměť: "));
}

TEST_F(BasicWindowTest, OnlyTheFirstShowArmsTheStartModeTimer)
{
    morvane::TForm1& f = Create();
    // f.show() is used rather than Show(), so the start-mode timer can be seen armed before the
    // test stops it.
    f.show();
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 1);
    // Stopped so the 1 ms timer cannot fire in the rest of the test.
    f.Timer1->stop();
    EXPECT_EQ(morvane::ShowCount, 1);

    // A later show reloads the lists and the looked-up fields, and keeps the other fields.
    f.DdalEdit->setText("80");
    // DdalEdit is a looked-up field and CasEdit is not, so after the next show the first is back
    // at 100 and the second keeps 60.
    f.CasEdit->setText("60");
    f.hide();
    f.show();
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(morvane::ShowCount, 2);
    EXPECT_EQ(f.DdalEdit->text(), "100");
    EXPECT_EQ(f.CasEdit->text(), "60");
    EXPECT_EQ(f.Dalekohled->count(), 2);
}

TEST_F(BasicWindowTest, UnreadableCatalogueEndsTheShow)
{
    // Without Okulary.dat the show stops at the eyepiece list.
    folder.Remove("data/Okulary.dat");
    morvane::TForm1& f = Create();
    Show();
    ASSERT_EQ(messages.shown.size(), 1u);
    // A missing catalogue gives an Error-form box, unlike the Plain box of an unreadable
    // config.ini.
    EXPECT_EQ(messages.shown[0].form, platform::MessageRequest::Form::Error);
    // The telescope list is filled before the eyepieces and keeps its 2 entries; every list from
    // Okular on stays empty.
    EXPECT_EQ(f.Dalekohled->count(), 2);
    for (const QComboBox* list : {f.Okular, f.Jasnosti, f.Objekt, f.Film, f.CCD})
        EXPECT_EQ(list->count(), 0);
    // No look-up ran, and the status bar was not written.
    EXPECT_EQ(f.DdalEdit->text(), "0");
    EXPECT_EQ(f.Svetelnost->text(), "Světelnost:");
    EXPECT_EQ(f.Panel0->text(), "Morvane 1.4");
    EXPECT_EQ(f.Panel2->text(), "--- ROZLIŠENÍ ---");
    // The timer was armed before the lists.
    EXPECT_EQ(morvane::ShowCount, 1);
}

TEST_F(BasicWindowTest, UnreadableCatalogueAtALaterShowKeepsTheListsBefore)
{
    morvane::TForm1& f = Create();
    Show();
    f.hide();
    // Between the two shows the telescopes change and the film catalogue goes, so the second show
    // reads one new list and then fails.
    folder.Write("data/Dalekohledy.dat", QStringLiteral("#name=C Maksutov$D=90$F=1250$"));
    folder.Remove("data/Filmy.dat");
    f.DdalEdit->setText("80");
    Show();
    // C Maksutov replaced both telescopes, while Film keeps Kinofilm from the first show because
    // its catalogue could not be read.
    EXPECT_EQ(Entries(f.Dalekohled), QStringList{"C Maksutov"});
    EXPECT_EQ(Entries(f.Film), QStringList{"Kinofilm"});
    // 80 stays because the failed show ran no look-up that would copy the new telescope's D.
    EXPECT_EQ(f.DdalEdit->text(), "80");
}

TEST_F(BasicWindowTest, UnreadableConfigAtShowIsReportedAndTheShowGoesOn)
{
    folder.Write("config.ini", QStringLiteral("[CONFIG]\r\nPrepinac:0\r\n;"));
    morvane::TForm1& f = Create();
    Show();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text, kConfigError);
    // The box is of the Plain form, and the show goes on: the look-ups and the resolution panel
    // still run.
    EXPECT_EQ(messages.shown[0].form, platform::MessageRequest::Form::Plain);
    EXPECT_EQ(f.DdalEdit->text(), "100");
    EXPECT_EQ(f.Panel2->text(), "1280 x 1024");
}

// ---- Status bar ----

struct MemoryCase {
    // The figures are bytes, as the first case shows: 535974144 / 1024 = 523412,25 kB.
    std::uint64_t total, available;
    const char* text;
};

void PrintTo(const MemoryCase& c, std::ostream* os)
{
    *os << c.available << " of " << c.total;
}

class MemoryText : public BasicWindowTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(MemoryText, FractionKeptAndWholePercent)
{
    morvane::TForm1& f = Create();
    // The double's reading is set and the memory handler is called directly instead of waiting out
    // the 60 000 ms Pamet interval.
    system.memory = {GetParam().total, GetParam().available};
    f.PametTimer();
    EXPECT_EQ(f.Panel0->text(), QString::fromUtf8(GetParam().text));
}

// In the first case, 535974144 of 1073201152 bytes is 49,94 %, shown as 50 %, while the kB keep
// their fraction ,25; in the last, 6 GiB of 16 GiB is 37,5 % and shows 38 %.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemoryText,
    ::testing::Values(MemoryCase{1048048ull * 1024, 535974144ull, " Morvane 1.4 - Volná paměť: 523412,25kB (50%)"},
                      // 50,5 % and 51,5 %: halves to even.
                      MemoryCase{204800, 103424, " Morvane 1.4 - Volná paměť: 101kB (50%)"},
                      MemoryCase{204800, 105472, " Morvane 1.4 - Volná paměť: 103kB (52%)"},
                      // Beyond 4 GiB the figures are not cut to 32 bits.
                      MemoryCase{16ull << 30, 6ull << 30, " Morvane 1.4 - Volná paměť: 6291456kB (38%)"}));

TEST_F(BasicWindowTest, StatusBarAtCreation)
{
    morvane::TForm1& f = Create();
    EXPECT_EQ(f.Panel0->text(), "Morvane 1.4");
    EXPECT_EQ(f.Panel1->text(), "--- KONSTANTY ---");
    EXPECT_EQ(f.Panel2->text(), "--- ROZLIŠENÍ ---");
    // The memory timer runs every 60 s from creation on; Timer1 waits for the first show.
    EXPECT_TRUE(f.Pamet->isActive());
    EXPECT_EQ(f.Pamet->interval(), 60000);
    EXPECT_FALSE(f.Timer1->isActive());
}

// telescope and point are the panel texts expected in the telescope group and in the
// point-exposure group.
struct ConstantsCase {
    const char* k1;
    const char* k2;
    const char* k3;
    const char* telescope;
    const char* point;
};

void PrintTo(const ConstantsCase& c, std::ostream* os)
{
    *os << c.k1 << " " << c.k2 << " " << c.k3;
}

// The panel shows the constants of the group that the focus enters.
class ConstantsPanelTest : public BasicWindowTest {
protected:
    // The window on screen with the focus in a field outside both groups; its boxes are dropped.
    morvane::TForm1& ShowWithTheFocusOutsideTheGroups()
    {
        morvane::TForm1& f = Create();
        Show();
        // The window is made active so that setFocus moves the focus at once and the groups' enter
        // and exit handlers run.
        QApplication::setActiveWindow(&f);
        f.CasEdit->setFocus();
        // CasEdit belongs to neither group, so the panel keeps its creation text.
        EXPECT_EQ(f.Panel1->text(), "--- KONSTANTY ---");
        messages.Clear();
        return f;
    }
};

class ConstantsText : public ConstantsPanelTest, public ::testing::WithParamInterface<ConstantsCase> {};

TEST_P(ConstantsText, BuiltFromTheRawLines)
{
    const ConstantsCase& c = GetParam();
    // The file is written before the windows are created, and the panel texts checked below come
    // from these lines.
    folder.Write("config.ini", ConfigWithConstants(c.k1, c.k2, c.k3));
    morvane::TForm1& f = ShowWithTheFocusOutsideTheGroups();
    // DdalEdit is in the telescope group, and D4 is in the point-exposure group.
    f.DdalEdit->setFocus();
    EXPECT_EQ(f.Panel1->text(), QString::fromUtf8(c.telescope));
    f.D4->setFocus();
    EXPECT_EQ(f.Panel1->text(), QString::fromUtf8(c.point));
    f.CasEdit->setFocus();
    EXPECT_EQ(f.Panel1->text(), "--- KONSTANTY ---");
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ConstantsText,
                         ::testing::Values(ConstantsCase{"2,5", "2,7", "200", "k1 = 2,5; k2 = 2,7", "k = 200"},
                                           ConstantsCase{"1,5873", "2,7", "1000", "k1 = 1,5873; k2 = 2,7", "k = 1000"},
                                           // Shown as stored, not parsed.
                                           ConstantsCase{"abc", "", "1,0", "k1 = abc; k2 = ", "k = 1,0"}));

TEST_F(ConstantsPanelTest, TextWithAFailedRead)
{
    // This config.ini holds k1 alone, so the read fails, yet k1 is known.
    folder.Write("config.ini", QStringLiteral("[KONSTANTY]\r\nk1=2,5\r\n;"));
    morvane::TForm1& f = ShowWithTheFocusOutsideTheGroups();
    f.DdalEdit->setFocus();
    // Entering the telescope group reports the failed read once and shows just the k1 part.
    EXPECT_EQ(messages.Texts(), std::vector<QString>{kConfigError});
    EXPECT_EQ(f.Panel1->text(), "k1 = 2,5");
    f.D4->setFocus();
    // Entering the point-exposure group reports it again and leaves the placeholder, as no k3 was
    // read.
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(f.Panel1->text(), "--- KONSTANTY ---");
}

TEST_F(BasicWindowTest, FocusFromTelescopeGroupStraightToPointExposureGroup)
{
    morvane::TForm1& f = Create();
    Show();
    QApplication::setActiveWindow(&f);
    f.DdalEdit->setFocus();
    // k1 = 2 and k2 = 2,7 come from the fixture's ConfigWithK3.
    EXPECT_EQ(f.Panel1->text(), "k1 = 2; k2 = 2,7");
    // The exit runs before the enter.
    f.D4->setFocus();
    // Had the enter run first, the telescope group's exit would have overwritten "k = 1000" with
    // the placeholder.
    EXPECT_EQ(f.Panel1->text(), "k = 1000");
    f.UhelEdit->setFocus();
    EXPECT_EQ(f.Panel1->text(), "k1 = 2; k2 = 2,7");
    f.FokEdit->setFocus(); // within the group: nothing
    // A marker text: if a move inside the group rewrote the panel, "x" would be gone.
    f.Panel1->setText("x");
    f.DdalEdit->setFocus();
    EXPECT_EQ(f.Panel1->text(), "x");
    f.CasEdit->setFocus();
    EXPECT_EQ(f.Panel1->text(), "--- KONSTANTY ---");
}

// Tearing the window down with the focus in one of its fields moves the focus while its
// controls are deleted; by then the window listens no more (a sanitizer build reports any
// handler that runs on the half-destroyed window).
TEST_F(BasicWindowTest, TeardownWithTheFocusInsideRunsNoHandlerOfTheWindow)
{
    morvane::TForm1& f = Create();
    Show();
    QApplication::setActiveWindow(&f);
    f.DdalEdit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f.DdalEdit);
    // Counts the focus moves from here on, including those during the deletion.
    QSignalSpy moves(qApp, &QApplication::focusChanged);
    messages.Clear();

    // Deleting the window with the focus in DdalEdit makes the application move the focus away
    // while the window's children are deleted.
    delete morvane::Form1;
    morvane::Form1 = nullptr;

    // At least one move shows that the deletion did move the focus, and it ends with no focus
    // widget.
    EXPECT_GE(moves.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(messages.shown.empty());
}

// ---- Menu, buttons, close ----

TEST_F(BasicWindowTest, MenuItemsWithTheirShortcuts)
{
    morvane::TForm1& f = Create();
    const struct {
        QAction* item;
        const char* caption;
        QKeySequence shortcut;
    } items[] = {
        {f.Konec1, "Konec", QKeySequence(Qt::ALT | Qt::Key_F4)},
        {f.Dalekohledy1, "Dalekohledy", QKeySequence(Qt::Key_F2)},
        {f.Okulry1, "Okuláry", QKeySequence(Qt::Key_F3)},
        {f.Jasnostiobjekt1, "Jasnosti objektů", QKeySequence(Qt::Key_F4)},
        {f.Rozmryobjekt1, "Rozměry objektů", QKeySequence(Qt::Key_F5)},
        {f.Formtyfilm1, "Formáty filmů", QKeySequence(Qt::Key_F6)},
        {f.CCDipy1, "CCD čipy", QKeySequence(Qt::Key_F7)},
        {f.Zkladnvpoty1, "Základní výpočty", QKeySequence(Qt::Key_F8)},
        {f.Rozenvpoty1, "Rozšířené výpočty", QKeySequence(Qt::Key_F9)},
        {f.Vpoty1, "Nastavení...", QKeySequence()},
        {f.Oaplikaci1, "O aplikaci ...", QKeySequence(Qt::Key_F1)},
        {f.Index1, "Index", QKeySequence()},
        {f.Popisprogramuoffline1, "Popis programu", QKeySequence()},
        {f.Vzorce1, "Výpočetní vzorce", QKeySequence()},
        {f.Oaplikaci2, "O aplikaci ...", QKeySequence()},
        {f.Aktualizaceonline1, "Aktualizace (online)", QKeySequence()},
        {f.Email1, "E-mail", QKeySequence()},
    };
    // Checks each item's caption and shortcut; an empty QKeySequence means the item has none.
    for (const auto& i : items) {
        EXPECT_EQ(i.item->text(), QString::fromUtf8(i.caption));
        EXPECT_EQ(i.item->shortcut(), i.shortcut) << i.caption;
    }
    EXPECT_EQ(f.wwwmorvane1->text(), testsupport::kProductPage);
    EXPECT_EQ(f.Npovdaonline1->title(), "WWW stránky (online)");
    EXPECT_EQ(f.PopisprogramuIE1->title(), "Manuál (offline)");
    // The mode's check mark stays whatever the user does with it.
    EXPECT_TRUE(f.Zkladnvpoty1->isChecked());
    f.Zkladnvpoty1->trigger();
    EXPECT_TRUE(f.Zkladnvpoty1->isChecked());
}

TEST_F(BasicWindowTest, KonecClosesTheWindow)
{
    morvane::TForm1& f = Create();
    Show();
    // BitBtn1 and the Konec item each hide the window; the Show() in between makes the second
    // check meaningful.
    f.BitBtn1->click();
    EXPECT_FALSE(f.isVisible());
    Show();
    f.Konec1->trigger();
    EXPECT_FALSE(f.isVisible());
}

// ---- Low-resolution prompt ----

TEST_F(BasicWindowTest, NoPromptFromAWidthOf1024)
{
    morvane::TForm1& f = Create();
    // A width of 1024 is enough even with a height of 600, below 768: a low height alone does not
    // bring the prompt.
    system.screen = QSize(1024, 600);
    f.LowResolutionPrompt();
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BasicWindowTest, PromptWithCzechButtonsAndNoAsDefault)
{
    morvane::TForm1& f = Create();
    system.screen = QSize(1023, 768);
    // Answers are handed to the message double in order, one for each box that waits for an
    // answer.
    messages.Answer({ModalResult::No});
    f.LowResolutionPrompt();
    ASSERT_EQ(messages.shown.size(), 1u);
    const platform::MessageRequest& box = messages.shown[0];
    EXPECT_EQ(box.caption, "Nevhodné rozlišení!");
    // The text names the screen's own size, here 1023 x 768.
    EXPECT_EQ(box.text, "Vaše rozlišení je 1023 x 768! Ke správnému zobrazení okna základního režimu je třeba "
                        "nastavit rozlišení alespoň 1024 x 768. Přejete si nastavit toto rozlišení? V případě "
                        "záporné odpovědi bude okno základního režimu větší než Vaše obrazovka a bude nutno jej "
                        "posouvat táhlem.");
    EXPECT_EQ(box.kind, platform::MsgKind::Confirmation);
    EXPECT_EQ(box.buttons, platform::mbYes | platform::mbNo | platform::mbCancel);
    EXPECT_EQ(box.defaultResult, ModalResult::No);
    // Each button gets a Czech caption with an accelerator; Cancel is the one captioned
    // "Vlastní...".
    EXPECT_EQ(box.captions.at(ModalResult::Yes), "&Ano");
    EXPECT_EQ(box.captions.at(ModalResult::No), "&Ne");
    EXPECT_EQ(box.captions.at(ModalResult::Cancel), "&Vlastní...");
    // "&Ne": the window is maximised and scrolls.
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    auto* view = qobject_cast<QScrollArea*>(f.centralWidget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(view->widget(), f.Client());
}

struct DisplayCase {
    int result;
    const char* message;
};

void PrintTo(const DisplayCase& c, std::ostream* os)
{
    *os << "result " << c.result;
}

class DisplayModeChange : public BasicWindowTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayModeChange, YesAsksForTheModeAndEndsThePrompt)
{
    morvane::TForm1& f = Create();
    system.screen = QSize(800, 600);
    system.displayResult = GetParam().result;
    messages.Answer({ModalResult::Yes});
    f.LowResolutionPrompt();
    ASSERT_EQ(system.displayChanges.size(), 1u);
    // Answering Yes requests 1024 x 768 exactly once, whatever the result.
    EXPECT_EQ(system.displayChanges[0], QSize(1024, 768));
    // The prompt ends even though the screen is still narrow.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(messages.shown[1].form, platform::MessageRequest::Form::Plain);
}

// The last case, -2, gets the same text as kDisplayChangeFailed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayModeChange,
    ::testing::Values(DisplayCase{platform::kDisplayChangeSuccessful, "Změna rozlišení proběhla v pořádku."},
                      DisplayCase{platform::kDisplayChangeRestart,
                                  "Ke změně rozlišení bude zapotřebí restartovat počítač."},
                      DisplayCase{platform::kDisplayChangeFailed, "Při změně rozlišení došlo k chybě!"},
                      DisplayCase{-2, "Při změně rozlišení došlo k chybě!"}));

TEST_F(BasicWindowTest, VlastniAsksAgainWhileTheScreenStaysNarrow)
{
    morvane::TForm1& f = Create();
    system.screen = QSize(800, 600);
    // "&Vlastní...", OK; the close box (Cancel), OK; then "&Ne".
    messages.Answer({ModalResult::Cancel, ModalResult::OK, ModalResult::Cancel, ModalResult::OK, ModalResult::No});
    f.LowResolutionPrompt();
    // Two rounds of "&Vlastní..." each open the system settings and then the waiting box; the
    // screen stays 800 wide, so the prompt comes back a third time and "&Ne" ends it.
    EXPECT_EQ(system.settingsOpened, 2);
    const QString waiting = "Až nastavíte vyhovující rozlišení, pokračujte stiskem tlačítka.";
    EXPECT_EQ(CountMessages(waiting), 2);
    // messages.shown[0] is the first prompt, so this counts the prompts: 3.
    EXPECT_EQ(CountMessages(messages.shown[0].text), 3);
}

TEST_F(BasicWindowTest, VlastniEndsWhenTheScreenIsWideEnough)
{
    morvane::TForm1& f = Create();
    system.screen = QSize(800, 600);
    // The double reports this size once the settings have been opened, so the first round ends the
    // loop.
    system.screenAfterSettings = QSize(1280, 1024);
    messages.Answer({ModalResult::Cancel, ModalResult::OK});
    f.LowResolutionPrompt();
    // Only the prompt and the waiting box appear, with no second prompt.
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_FALSE(f.windowState() & Qt::WindowMaximized);
}

TEST_F(BasicWindowTest, PromptComesFirstInTheShow)
{
    morvane::TForm1& f = Create();
    // 1000 is below 1024, so the show opens the prompt first.
    system.screen = QSize(1000, 700);
    messages.Answer({ModalResult::No});
    Show();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].caption, "Nevhodné rozlišení!");
    EXPECT_EQ(f.Panel2->text(), "1000 x 700");
}

} // namespace
