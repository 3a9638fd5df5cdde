// What the dialogs share: the key filters of every field and the calculator button of all ten;
// every text whole inside its group and the client area, the three setup dialogs (exposure,
// focal ratios, fields of view) with the shipped pictures, the other four with object sizes.
#include "DialogsFixture.h"

#include "support/WindowChecks.h"

#include <QAbstractButton>
#include <QToolButton>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace dialogstest {
namespace {

using testsupport::FilteredFields;
using testsupport::KeyFilter;

// ---- All ten dialogs: the key filters of their fields and the calculator button ----

// The fields of a window grouped by their filter.
FilteredFields Fields(std::initializer_list<std::pair<KeyFilter, std::vector<QLineEdit*>>> groups)
{
    // Flattens the groups into one (edit, filter) pair per field, group by group in the order
    // given, so a field listed under two filters gives two pairs.
    FilteredFields fields;
    for (const auto& [filter, edits] : groups)
        for (QLineEdit* edit : edits)
            fields.emplace_back(edit, filter);
    return fields;
}

// The windows are made anew for every test, so each row reaches them through functions.
struct Dialog {
    // Row label: printed by PrintTo and used as the suffix of each instantiated test's name, so it
    // must stay a valid test-name fragment.
    const char* name;
    platform::Form* (*window)();
    // The button that should start the calculator; its tooltip must equal calculatorHint.
    QAbstractButton* (*calculator)();
    const char* calculatorHint;
    // The list must name each typed field of the window exactly once;
    // EveryFieldPassesExactlyTheCharactersOfItsFilter fails on a missing, unknown or repeated
    // field.
    FilteredFields (*fields)(); // every field of the window with its filter
    // Called after Open and before the fields are gathered, so any field it brings into the window
    // is listed and checked as well.
    void (*beforeTyping)();     // what the user does first; nullptr: nothing
};

// gtest calls this to print a parameter, so failure messages show only the dialog's name.
void PrintTo(const Dialog& d, std::ostream* os)
{
    *os << d.name;
}

using morvane::Form10;
using morvane::Form11;
using morvane::Form12;
using morvane::Form13;
using morvane::Form14;
using morvane::Form5;
using morvane::Form6;
using morvane::Form7;
using morvane::Form8;
using morvane::Form9;

// Expected tooltip of every calculator button except the graphs dialog's.
const char kCalculatorHint[] = "Spustí kalkulačku";

// clang-format off
const Dialog kDialogs[] = {
    {"doubleStar", [] { return static_cast<platform::Form*>(Form5); },
     [] { return static_cast<QAbstractButton*>(Form5->SpeedButton1); }, kCalculatorHint,
     [] { return Fields({{KeyFilter::Numeric, {Form5->Edit1, Form5->Edit2}}}); }, nullptr},
    {"telescope", [] { return static_cast<platform::Form*>(Form6); },
     [] { return static_cast<QAbstractButton*>(Form6->SpeedButton1); }, kCalculatorHint,
     [] {
         // Every field of the telescope window takes only the numeric filter.
         return Fields({{KeyFilter::Numeric, {Form6->ddaledit, Form6->fdaledit, Form6->fokedit, Form6->uheledit,
                                              Form6->Edit6, Form6->Edit7, Form6->Edit8, Form6->Edit1, Form6->Edit9,
                                              Form6->Edit2, Form6->Edit3, Form6->Edit5, Form6->Edit4, Form6->Edit13,
                                              Form6->Edit10, Form6->Edit11}}});
     },
     // The fields of both magnification tabs have been on view.
     [] {
         // Shows the second tab and returns to the first, so the window is back on its opening tab
         // when typing starts.
         Form6->TabControl1->setCurrentIndex(1);
         Form6->TabControl1->setCurrentIndex(0);
     }},
    {"ccd", [] { return static_cast<platform::Form*>(Form7); },
     [] { return static_cast<QAbstractButton*>(Form7->SpeedButton1); }, kCalculatorHint,
     [] {
         // The chip, focal-length and sensitivity edits are all numeric.
         return Fields({{KeyFilter::Numeric, {Form7->ccd1, Form7->ccd2, Form7->ccd3, Form7->ccd4, Form7->fok,
                                              Form7->cit}}});
     }, nullptr},
    {"exposure", [] { return static_cast<platform::Form*>(Form8); },
     [] { return static_cast<QAbstractButton*>(Form8->SpeedButton1); }, kCalculatorHint,
     [] {
         // The declination degrees, minutes and seconds (d4, d5, d6) are the only fields of the
         // exposure window that take a sign; the exposure tests feed them values such as -60 and
         // -9.
         return Fields({{KeyFilter::Numeric, {Form8->jasedit, Form8->asaedit, Form8->clonaedit, Form8->ff1, Form8->r1,
                                              Form8->ddaledit2, Form8->fdaledit2, Form8->jasedit2, Form8->asaedit2,
                                              Form8->ff2, Form8->r2, Form8->ddaledit3, Form8->fdaledit3,
                                              Form8->fokedit3, Form8->ffotedit3, Form8->jasedit3, Form8->asaedit3,
                                              Form8->ff3, Form8->r3, Form8->f, Form8->konst}},
                        {KeyFilter::Signed, {Form8->d4, Form8->d5, Form8->d6}}});
     }, nullptr},
    {"focalRatios", [] { return static_cast<platform::Form*>(Form9); },
     [] { return static_cast<QAbstractButton*>(Form9->SpeedButton1); }, kCalculatorHint,
     [] {
         // All nine fields of the focal-ratio window are numeric.
         return Fields({{KeyFilter::Numeric, {Form9->ddaledit, Form9->fdaledit, Form9->ddaledit2, Form9->fdaledit2,
                                              Form9->fokedit, Form9->ffotedit, Form9->Edit3, Form9->Edit2,
                                              Form9->Edit1}}});
     }, nullptr},
    {"fieldsOfView", [] { return static_cast<platform::Form*>(Form10); },
     [] { return static_cast<QAbstractButton*>(Form10->SpeedButton2); }, kCalculatorHint,
     [] {
         // The field-of-view window's calculator is SpeedButton2, not SpeedButton1.
         return Fields({{KeyFilter::Numeric, {Form10->ffotedit, Form10->ff1, Form10->ff2, Form10->fdaledit,
                                              Form10->fokedit, Form10->uheledit, Form10->Edit1, Form10->ccd1,
                                              Form10->ccd2}}});
     }, nullptr},
    {"guiding", [] { return static_cast<platform::Form*>(Form11); },
     [] { return static_cast<QAbstractButton*>(Form11->SpeedButton1); }, kCalculatorHint,
     [] {
         // All seven fields of the guiding window are numeric.
         return Fields({{KeyFilter::Numeric, {Form11->Edit1, Form11->Edit2, Form11->Edit3, Form11->CtverecEdit,
                                              Form11->PointEdit, Form11->FfotEdit5, Form11->draha}}});
     }, nullptr},
    // The graphs dialog's calculator button has no hint; its spin edits have filters of their own.
    {"graphs", [] { return static_cast<platform::Form*>(Form12); },
     [] { return static_cast<QAbstractButton*>(Form12->SpeedButton1); }, "",
     [] { return Fields({{KeyFilter::Numeric, {Form12->Edit1, Form12->Edit2, Form12->Edit3}}}); },
     // A graph with a parameter opens its field.
     [] { Choose(Form12->ComboBox1, 1); }},
    {"imageSizes", [] { return static_cast<platform::Form*>(Form13); },
     [] { return static_cast<QAbstractButton*>(Form13->SpeedButton1); }, kCalculatorHint,
     [] {
         // The image-size window uses three filters: numeric edits, a signed D1 and digit-only D2
         // and D3.
         return Fields({{KeyFilter::Numeric, {Form13->RozmerEdit, Form13->FfotEdit3, Form13->Edit2, Form13->fdaledit,
                                              Form13->ffotedit, Form13->fokedit, Form13->FfotEdit2, Form13->CasEdit}},
                        {KeyFilter::Signed, {Form13->D1}},
                        {KeyFilter::Digits, {Form13->D2, Form13->D3}}});
     }, nullptr},
    {"brightness", [] { return static_cast<platform::Form*>(Form14); },
     [] { return static_cast<QAbstractButton*>(Form14->SpeedButton1); }, kCalculatorHint,
     [] { return Fields({{KeyFilter::SignedNumeric, {Form14->Edit1}}}); }, nullptr},
};
// clang-format on

// The shipped catalogues, pictures and graphs; the extended mode is stored.
class EveryDialogTest : public DialogTest, public ::testing::WithParamInterface<Dialog> {
protected:
    // Every dialog's lists need their catalogues, so the full shipped set is copied.
    void WriteFiles() override
    {
        folder.CopyShipped();
        // Written after the copy, so a config.ini among the shipped files cannot replace the one
        // with the extended mode.
        folder.Write("config.ini", testsupport::StandardConfig(QStringLiteral("2")));
    }
};

TEST_P(EveryDialogTest, EveryFieldPassesExactlyTheCharactersOfItsFilter)
{
    const Dialog& d = GetParam();
    // Open puts the window on screen as the launcher does, so the check sees its fields as the
    // user does.
    Open(d.window());
    if (d.beforeTyping)
        d.beforeTyping();
    const FilteredFields fields = d.fields();
    // Fails for any typed field of the window that the row does not list.
    testsupport::ExpectEveryFieldListed(*d.window(), fields);
    // With every window field listed, equal counts leave no room for an extra or a repeated row.
    EXPECT_EQ(testsupport::TypedFields(*d.window()).size(), static_cast<qsizetype>(fields.size()))
        << "a row for a field the window does not have, or one listed twice";
    // Types into each field and compares what stays with its filter.
    testsupport::ExpectKeyFilters(fields);
}

// The calculator button starts the program of config.ini, and says so when it is missing.
TEST_P(EveryDialogTest, CalculatorButtonStartsTheProgramOfTheSettings)
{
    const Dialog& d = GetParam();
    Open(d.window());
    // Drops what the opening reported, so only the click's messages are counted.
    messages.Clear();
    QAbstractButton* button = d.calculator();
    EXPECT_EQ(button->toolTip(), U(d.calculatorHint));
    QTest::mouseClick(button, Qt::LeftButton);
    // The path comes from StandardConfig's config.ini; the system double records the command
    // instead of running it.
    EXPECT_EQ(system.execs, std::vector<std::string>{"/usr/bin/gnome-calculator"});
    // A successful start reports nothing.
    EXPECT_TRUE(messages.shown.empty());

    // The next start fails as if the file did not exist.
    system.execResult = platform::kExecFileNotFound;
    QTest::mouseClick(button, Qt::LeftButton);
    // The failing click still tries the start, so the record grows to two identical entries.
    EXPECT_EQ(system.execs, std::vector<std::string>(2, "/usr/bin/gnome-calculator"));
    // Exactly one box, whose text names the configured path.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, U("Zadaný soubor /usr/bin/gnome-calculator neexistuje! Ve složce Nastavení "
                                        "zadejte správnou cestu."));
}

// Each dialog becomes its own test, named after its row, for example
// Dialogs/EveryDialogTest.CalculatorButtonStartsTheProgramOfTheSettings/doubleStar.
INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialogTest, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The exposure, focal-ratio and field-of-view dialogs ----

struct Window {
    const char* name;
    // Called inside the test, once the fixture has made this test's windows.
    std::function<platform::Form*()> form;
    // Long results the labels must show whole.
    std::function<std::vector<std::pair<QLabel*, const char*>>()> longResults;
};

// Built on each call, so the lambdas reach the windows of the running test.
std::vector<Window> Windows()
{
    return {
        {"exposure", [] { return static_cast<platform::Form*>(Form8); },
         [] {
             // Texts near the widest each exposure label can show: the hour form, the B verdict, a
             // seven-decimal time and the infinite exposure.
             return std::vector<std::pair<QLabel*, const char*>>{
                 {Form8->exp, "Expoziční čas: 100 hod 59 min 59 sec "},
                 {Form8->dopor, "Doporučená expozice: B (popř. T)"},
                 {Form8->exp3, "Expoziční čas: 0,0000123 sec"},
                 {Form8->svet, "Světelnost: 1234,567"},
                 {Form8->exp4, "Expoziční čas: NEKONEČNĚ DLOUHÁ EXPOZICE"},
                 {Form8->dopor4, "Doporučená expozice: 1/2000 sec"},
             };
         }},
        {"focalratio", [] { return static_cast<platform::Form*>(Form9); },
         [] {
             // The same longest focal ratio for each of the three ratio labels.
             return std::vector<std::pair<QLabel*, const char*>>{
                 {Form9->Label3, "Světelnost: 12345,67"},
                 {Form9->Label8, "Světelnost: 12345,67"},
                 {Form9->Label12, "Světelnost: 12345,67"},
             };
         }},
        {"fieldofview", [] { return static_cast<platform::Form*>(Form10); },
         [] {
             // Widest field-of-view texts, including negative angles in every unit.
             return std::vector<std::pair<QLabel*, const char*>>{
                 {Form10->zorpole, "Zorné pole: 139° 35' 52'' x 126° 59' 29''"},
                 {Form10->Label7, "Velikost zorného pole: 12° 59' 59''"},
                 {Form10->Label8, "Zorné pole: -39° -35' -52'' x -26° -59' -29''"},
             };
         }},
    };
}

// Shipped pictures with the small setup catalogues.
class LayoutKeysTest : public SetupsTest {
protected:
    void SetUp() override
    {
        // Copied before SetupsTest's WriteFiles runs inside DialogTest::SetUp, so the small
        // catalogues overwrite shipped ones of the same name; the reverse order would leave the
        // shipped catalogues in place.
        folder.CopyShipped();
        DialogTest::SetUp();
    }
};

// Pasted text is not filtered.
TEST_F(LayoutKeysTest, PastedTextGoesInWhole)
{
    // setText bypasses the key filter, so the minus sign a numeric field refuses when typed stays.
    morvane::Form8->konst->setText(QStringLiteral("-1000"));
    EXPECT_EQ(morvane::Form8->konst->text(), QStringLiteral("-1000"));
}

TEST_F(LayoutKeysTest, EveryTextWholeAfterTheShowAndWithLongResults)
{
    for (const Window& window : Windows()) {
        SCOPED_TRACE(window.name);
        platform::Form* form = window.form();
        // The show fills the lists and runs the look-ups, so the first check covers the texts they
        // produce.
        form->Show();
        testsupport::ExpectTidy(*form);
        // The results are placed directly, without computing them.
        for (const auto& [label, text] : window.longResults())
            label->setText(U(text));
        testsupport::ExpectTidy(*form);
        // Hidden again, so only one window is visible at a time.
        form->Hide();
    }
    // None of the three shows reported anything with these catalogues.
    EXPECT_TRUE(messages.shown.empty());
}

// ---- The guiding, double-star, brightness and image-size dialogs ----

class LayoutTest : public ObjectSizesTest {};

// Checked without opening the windows: the client size and caption come with creation.
TEST_F(LayoutTest, ClientAreasAndCaptions)
{
    const struct {
        platform::Form* window;
        // Client area in pixels, without frame or caption bar.
        QSize client;
        const char* caption;
    } windows[] = {
        {Form11, {617, 257}, "Parametry pointace"},
        {Form5, {324, 101}, "Minimální zvětšení pro rozlišení dvojhvězdy"},
        {Form14, {320, 156}, "Výpočet poměrných jasností"},
        {Form13, {484, 337}, "Rozměry obrazů na negativu"},
    };
    for (const auto& w : windows) {
        EXPECT_EQ(w.window->Client()->size(), w.client) << w.caption;
        EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(w.caption));
    }
}

TEST_F(LayoutTest, EveryTextWholeWithTheLongestResults)
{
    // Only the image-size window is opened; the other three are checked as created.
    Open(Form13);
    // Texts near the widest each result label can show, placed without computing them.
    const std::pair<QLabel*, const char*> results[] = {
        {Form11->Label2, "Minimální zvětšení: 1000000x"}, {Form11->Label6, "Maximální chyba: 16500000''"},
        {Form11->Tolerance, "Tolerance: 123456,7891"},    {Form5->Label2, "Minimální zvětšení: 1000000x"},
        {Form14->Label3, "Jasnost: 1584893192,461"},      {Form13->rozmer, "Rozměr: -10354,86 mm"},
        {Form13->rozmer1, "Rozměr: -10354,86 mm"},        {Form13->Draha, "Délka dráhy: -10000,01 mm"},
    };
    for (const auto& [label, text] : results)
        label->setText(QString::fromUtf8(text));
    // The warning is the widest verdict.
    Set({{Form11->PointEdit, "400"}, {Form11->FfotEdit5, "70"}});
    for (platform::Form* f : {static_cast<platform::Form*>(Form11), static_cast<platform::Form*>(Form5),
                              static_cast<platform::Form*>(Form14), static_cast<platform::Form*>(Form13)}) {
        testsupport::ExpectTidy(*f);
        // Also checks that each entry shows its whole text.
        testsupport::ExpectWholeEntries(*f);
    }
}

} // namespace
} // namespace dialogstest
