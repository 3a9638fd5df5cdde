// The presets of k1 and k3: a text selects its preset only when it is exactly the preset's value;
// the user's choice of a preset fills the field; "Původní nastavení"; the key filter.
#include "Fixture.h"
#include "support/Widgets.h"

#include <QTest>

using namespace morvane;

namespace settingswindowtest {
namespace {

struct TextCase {
    const char* text;
    int k1Preset; // ComboBox2 for the text in Edit2
    int k3Preset; // ComboBox3 for the text in Edit4
};

const TextCase kTextCases[] = {
    {"2,5", 0, 4},  {"1,5873", 1, 4}, {"1,2", 2, 4}, {"200", 3, 0},  {"600", 3, 1},  {"1000", 3, 2},    {"1397", 3, 3},
    {"2,50", 3, 4}, {"1000,0", 3, 4}, {"", 3, 4},    {" 200", 3, 4}, {"02,5", 3, 4}, {"1,58730", 3, 4},
};

class PresetText : public SettingsWindowTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(PresetText, SelectsThePresetOfExactlyThatText)
{
    const TextCase& c = GetParam();
    StartBasicMode();
    OpenSettings();
    const QString text = QString::fromUtf8(c.text);
    // From a different text, so that the change handler runs.
    Form15->Edit2->setText(QStringLiteral("9"));
    Form15->Edit4->setText(QStringLiteral("9"));
    Form15->Edit2->setText(text);
    Form15->Edit4->setText(text);
    EXPECT_EQ(Form15->ComboBox2->currentIndex(), c.k1Preset);
    EXPECT_EQ(Form15->ComboBox3->currentIndex(), c.k3Preset);
}

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, PresetText, ::testing::ValuesIn(kTextCases));

using testsupport::Choose;

struct ChoiceCase {
    bool k3; // ComboBox3 / Edit4, else ComboBox2 / Edit2
    int item;
    const char* expected; // the field's text after the choice
};

const ChoiceCase kChoiceCases[] = {
    {false, 0, "2,5"}, {false, 1, "1,5873"}, {false, 2, "1,2"}, {false, 3, "7,25"}, {true, 0, "200"},
    {true, 1, "600"},  {true, 2, "1000"},    {true, 3, "1397"}, {true, 4, "7,25"},
};

class PresetChoice : public SettingsWindowTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PresetChoice, FillsTheFieldOrLeavesItForOwnValue)
{
    const ChoiceCase& c = GetParam();
    StartBasicMode();
    OpenSettings();
    TForm15& f = *Form15;
    platform::ComboBox* list = c.k3 ? f.ComboBox3 : f.ComboBox2;
    QLineEdit* edit = c.k3 ? f.Edit4 : f.Edit2;
    edit->setText(QStringLiteral("7,25"));
    f.BitBtn1->setFocus();

    Choose(list, c.item);
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));
    EXPECT_EQ(list->currentIndex(), c.item);
    const bool ownValue = c.item == list->count() - 1;
    EXPECT_EQ(f.focusWidget() == edit, ownValue);
}

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << (c.k3 ? "k3 item " : "k1 item ") << c.item;
}

INSTANTIATE_TEST_SUITE_P(Items, PresetChoice, ::testing::ValuesIn(kChoiceCases));

TEST_F(SettingsWindowTest, PresetListsHoldTheirItems)
{
    const QStringList k1{"Kvalitní optika", "Průměrná optika", "Podprůměrná optika", "Vlastní hodnota"};
    const QStringList k3{"Expert", "Vysoká přesnost", "Střední přesnost", "Nízká přesnost", "Vlastní hodnota"};
    const QStringList modes{"Základní", "Rozšířený"};
    auto items = [](QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    EXPECT_EQ(items(Form15->ComboBox2), k1);
    EXPECT_EQ(items(Form15->ComboBox3), k3);
    EXPECT_EQ(items(Form15->ComboBox1), modes);
    // Before the first showing no mode is selected.
    EXPECT_EQ(Form15->ComboBox1->currentIndex(), -1);
}

TEST_F(SettingsWindowTest, OriginalSettingsSetTheBuiltInConstantsWithoutSaving)
{
    StartBasicMode();
    WriteConfig(ConfigText({.k1 = "2,5", .k2 = "3", .k3 = "200"}));
    OpenSettings();
    const std::string before = StoredConfig();
    Form15->Button2->click();
    EXPECT_EQ(Form15->Edit2->text(), QStringLiteral("1,5873"));
    EXPECT_EQ(Form15->Edit3->text(), QStringLiteral("2,7"));
    EXPECT_EQ(Form15->Edit4->text(), QStringLiteral("1000"));
    EXPECT_EQ(Form15->ComboBox2->currentText(), QStringLiteral("Průměrná optika"));
    EXPECT_EQ(Form15->ComboBox3->currentText(), QStringLiteral("Střední přesnost"));
    EXPECT_EQ(StoredConfig(), before);
    EXPECT_TRUE(Form15->isVisible());
    EXPECT_TRUE(Boxes().empty());
}

// Typing into the constant fields: backspace, the comma and the digits only.
TEST_F(SettingsWindowTest, ConstantFieldsTakeDigitsCommaAndBackspace)
{
    StartBasicMode();
    OpenSettings();
    for (QLineEdit* edit : {Form15->Edit2, Form15->Edit3, Form15->Edit4}) {
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("1a.-2, 5e3"));
        EXPECT_EQ(edit->text(), QStringLiteral("12,53"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
    }
    // The path field takes everything.
    Form15->Edit1->clear();
    QTest::keyClicks(Form15->Edit1, QStringLiteral("/a b.-x"));
    EXPECT_EQ(Form15->Edit1->text(), QStringLiteral("/a b.-x"));
}

} // namespace
} // namespace settingswindowtest
