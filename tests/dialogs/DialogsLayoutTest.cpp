// What the dialogs share: every text whole inside its group and the client area, the key
// filters of every field, the calculator buttons; the three setup dialogs (exposure, focal
// ratios, fields of view) with the shipped pictures, the other four with object sizes.
#include "DialogsFixture.h"

#include "support/WindowChecks.h"

#include <QAbstractButton>
#include <QToolButton>

#include <functional>
#include <string>

namespace dialogstest {
namespace {

using testsupport::KeyFilter;

// ---- The exposure, focal-ratio and field-of-view dialogs ----

struct Window {
    const char* name;
    std::function<platform::Form*()> form;
    // Every line edit of the window with its filter.
    std::function<testsupport::FilteredFields()> fields;
    // Long results the labels must show whole.
    std::function<std::vector<std::pair<QLabel*, const char*>>()> longResults;
};

std::vector<Window> Windows()
{
    using morvane::Form10;
    using morvane::Form8;
    using morvane::Form9;
    return {
        {"exposure", [] { return static_cast<platform::Form*>(Form8); },
         [] {
             testsupport::FilteredFields fields;
             for (QLineEdit* e :
                  {Form8->jasedit,   Form8->asaedit,   Form8->clonaedit, Form8->ff1,      Form8->r1,
                   Form8->ddaledit2, Form8->fdaledit2, Form8->jasedit2,  Form8->asaedit2, Form8->ff2,
                   Form8->r2,        Form8->ddaledit3, Form8->fdaledit3, Form8->fokedit3, Form8->ffotedit3,
                   Form8->jasedit3,  Form8->asaedit3,  Form8->ff3,       Form8->r3,       Form8->f,
                   Form8->konst})
                 fields.emplace_back(e, KeyFilter::Numeric);
             for (QLineEdit* e : {Form8->d4, Form8->d5, Form8->d6})
                 fields.emplace_back(e, KeyFilter::Signed);
             return fields;
         },
         [] {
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
             testsupport::FilteredFields fields;
             for (QLineEdit* e : {Form9->ddaledit, Form9->fdaledit, Form9->ddaledit2, Form9->fdaledit2, Form9->fokedit,
                                  Form9->ffotedit, Form9->Edit3, Form9->Edit2, Form9->Edit1})
                 fields.emplace_back(e, KeyFilter::Numeric);
             return fields;
         },
         [] {
             return std::vector<std::pair<QLabel*, const char*>>{
                 {Form9->Label3, "Světelnost: 12345,67"},
                 {Form9->Label8, "Světelnost: 12345,67"},
                 {Form9->Label12, "Světelnost: 12345,67"},
             };
         }},
        {"fieldofview", [] { return static_cast<platform::Form*>(Form10); },
         [] {
             testsupport::FilteredFields fields;
             for (QLineEdit* e : {Form10->ffotedit, Form10->ff1, Form10->ff2, Form10->fdaledit, Form10->fokedit,
                                  Form10->uheledit, Form10->Edit1, Form10->ccd1, Form10->ccd2})
                 fields.emplace_back(e, KeyFilter::Numeric);
             return fields;
         },
         [] {
             return std::vector<std::pair<QLabel*, const char*>>{
                 {Form10->zorpole, "Zorné pole: 139° 35' 52'' x 126° 59' 29''"},
                 {Form10->Label7, "Velikost zorného pole: 12° 59' 59''"},
                 {Form10->Label8, "Zorné pole: -39° -35' -52'' x -26° -59' -29''"},
             };
         }},
    };
}

class LayoutKeysTest : public SetupsTest {
protected:
    void SetUp() override
    {
        folder.CopyShipped();
        DialogTest::SetUp();
    }
};

TEST_F(LayoutKeysTest, EveryFieldPassesExactlyTheCharactersOfItsFilter)
{
    for (const Window& window : Windows()) {
        SCOPED_TRACE(window.name);
        const auto fields = window.fields();
        // Every edit of the window has its row.
        EXPECT_EQ(static_cast<qsizetype>(fields.size()), window.form()->findChildren<QLineEdit*>().size());
        testsupport::ExpectEveryFieldListed(*window.form(), fields);
        testsupport::ExpectKeyFilters(fields);
    }
}

// The calculator button of each window starts the program of config.ini; a missing one is said.
TEST_F(LayoutKeysTest, CalculatorButtonsStartTheCalculatorOfTheSettings)
{
    QAbstractButton* buttons[] = {morvane::Form8->SpeedButton1, morvane::Form9->SpeedButton1,
                                  morvane::Form10->SpeedButton2};
    system.execResult = platform::kExecFileNotFound;
    for (QAbstractButton* button : buttons) {
        SCOPED_TRACE(button->window()->windowTitle().toStdString());
        messages.Clear();
        system.execs.clear();
        EXPECT_EQ(button->toolTip(), U("Spustí kalkulačku"));
        button->click();
        EXPECT_EQ(system.execs, std::vector<std::string>{"/usr/bin/gnome-calculator"});
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, U("Zadaný soubor /usr/bin/gnome-calculator neexistuje! Ve složce Nastavení "
                                            "zadejte správnou cestu."));
    }
}

// Pasted text is not filtered.
TEST_F(LayoutKeysTest, PastedTextGoesInWhole)
{
    morvane::Form8->konst->setText(QStringLiteral("-1000"));
    EXPECT_EQ(morvane::Form8->konst->text(), QStringLiteral("-1000"));
}

TEST_F(LayoutKeysTest, EveryTextWholeAfterTheShowAndWithLongResults)
{
    for (const Window& window : Windows()) {
        SCOPED_TRACE(window.name);
        platform::Form* form = window.form();
        form->Show();
        testsupport::ExpectTidy(*form);
        for (const auto& [label, text] : window.longResults())
            label->setText(U(text));
        testsupport::ExpectTidy(*form);
        form->Hide();
    }
    EXPECT_TRUE(messages.shown.empty());
}

// ---- The guiding, double-star, brightness and image-size dialogs ----

using morvane::Form11;
using morvane::Form13;
using morvane::Form14;
using morvane::Form5;

class LayoutTest : public ObjectSizesTest {};

TEST_F(LayoutTest, ClientAreasAndCaptions)
{
    const struct {
        platform::Form* window;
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
    Open(Form13);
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
        testsupport::ExpectWholeEntries(*f);
    }
}

TEST_F(LayoutTest, EveryFieldPassesExactlyTheCharactersOfItsFilter)
{
    testsupport::FilteredFields fields;
    for (QLineEdit* e :
         {Form11->Edit1, Form11->Edit2, Form11->Edit3, Form11->CtverecEdit, Form11->PointEdit, Form11->FfotEdit5,
          Form11->draha, Form5->Edit1, Form5->Edit2, Form13->RozmerEdit, Form13->FfotEdit3, Form13->Edit2,
          Form13->fdaledit, Form13->ffotedit, Form13->fokedit, Form13->FfotEdit2, Form13->CasEdit})
        fields.emplace_back(e, KeyFilter::Numeric);
    fields.emplace_back(Form14->Edit1, KeyFilter::SignedNumeric);
    fields.emplace_back(Form13->D1, KeyFilter::Signed);
    fields.emplace_back(Form13->D2, KeyFilter::Digits);
    fields.emplace_back(Form13->D3, KeyFilter::Digits);

    int edits = 0;
    for (platform::Form* f : {static_cast<platform::Form*>(Form11), static_cast<platform::Form*>(Form5),
                              static_cast<platform::Form*>(Form14), static_cast<platform::Form*>(Form13)}) {
        edits += static_cast<int>(f->Client()->findChildren<QLineEdit*>().size());
        testsupport::ExpectEveryFieldListed(*f->Client(), fields);
    }
    EXPECT_EQ(static_cast<std::size_t>(edits), fields.size()) << "a field without its filter row";
    testsupport::ExpectKeyFilters(fields);
}

// Each window's calculator button starts the program that config.ini names.
TEST_F(LayoutTest, TheCalculatorButtonsStartTheConfiguredProgram)
{
    for (QToolButton* button :
         {Form11->SpeedButton1, Form5->SpeedButton1, Form14->SpeedButton1, Form13->SpeedButton1}) {
        EXPECT_EQ(button->toolTip(), "Spustí kalkulačku");
        button->click();
    }
    EXPECT_EQ(system.execs, std::vector<std::string>(4, "/usr/bin/gnome-calculator"));
    EXPECT_TRUE(messages.shown.empty());

    system.execResult = platform::kExecFileNotFound;
    Form13->SpeedButton1->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Zadaný soubor /usr/bin/gnome-calculator neexistuje! Ve složce Nastavení "
                                      "zadejte správnou cestu.");
}

} // namespace
} // namespace dialogstest
