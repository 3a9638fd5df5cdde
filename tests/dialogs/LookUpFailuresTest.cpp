// The look-ups of the three setup dialogs (exposure, focal ratios, fields of view): a record that
// cannot be read gives its message and leaves the look-up's edits empty, and every result that
// uses them shows its blank text. The chip's sides of the fields of view are not emptied first
// but written with what was read.
#include "DialogsFixture.h"

#include <ostream>
#include <utility>
#include <vector>

namespace dialogstest {
namespace {

struct LookUp {
    const char* name;
    const char* file; // emptied before the choice
    QComboBox* list;
    std::vector<const QLineEdit*> edits; // written by the look-up, left empty
    const char* message;                 // the file as the message names it
};

struct LookUps {
    platform::Form* window;
    std::vector<std::pair<QLineEdit*, const char*>> inputs; // typed after the show: every result shows
    std::vector<LookUp> lookUps;
    std::vector<std::pair<const QLabel*, QString>> results; // with their blank texts
};

// The windows are made anew for every test, so each row makes its table from them.
struct SetupCase {
    const char* name;
    LookUps (*make)();
};

void PrintTo(const SetupCase& c, std::ostream* os)
{
    *os << c.name;
}

const QString kBareExposure = QStringLiteral("Expoziční čas:");
const QString kBareFocalRatio = QStringLiteral("Světelnost:");
const QString kBareField = QStringLiteral("Zorné pole:");

// clang-format off
const SetupCase kSetups[] = {
    {"exposure", [] {
         using morvane::Form8;
         return LookUps{Form8,
             {{Form8->asaedit2, "100"}, {Form8->asaedit3, "100"}, {Form8->ffotedit3, "50"}},
             {{"brightness", "data/Jasnosti.dat", Form8->ComboBox3, {Form8->jasedit2}, "data\\jasnosti.dat"},
              {"telescope", "data/Dalekohledy.dat", Form8->ComboBox4, {Form8->ddaledit3, Form8->fdaledit3}, "data\\dalekohledy.dat"},
              {"eyepiece", "data/Okulary.dat", Form8->ComboBox5, {Form8->fokedit3}, "data\\okulary.dat"}},
             {{Form8->exp2, kBareExposure}, {Form8->exp3, kBareExposure}, {Form8->svet, kBareFocalRatio}}};
     }},
    {"focalRatios", [] {
         using morvane::Form9;
         return LookUps{Form9,
             {{Form9->ffotedit, "50"}, {Form9->Edit3, "40"}, {Form9->Edit1, "50"}},
             {{"telescope", "data/Dalekohledy.dat", Form9->ComboBox1, {Form9->ddaledit, Form9->fdaledit}, "data\\dalekohledy.dat"},
              {"telescope with a camera lens", "data/Dalekohledy.dat", Form9->ComboBox2, {Form9->ddaledit2, Form9->fdaledit2}, "data\\dalekohledy.dat"},
              {"eyepiece", "data/Okulary.dat", Form9->ComboBox3, {Form9->fokedit}, "data\\okulary.dat"},
              {"aperture", "data/Dalekohledy.dat", Form9->ComboBox4, {Form9->Edit2}, "data\\dalekohledy.dat"}},
             {{Form9->Label3, kBareFocalRatio}, {Form9->Label8, kBareFocalRatio}, {Form9->Label12, kBareFocalRatio}}};
     }},
    {"fieldsOfView", [] {
         using morvane::Form10;
         return LookUps{Form10,
             {{Form10->ffotedit, "50"}, {Form10->Edit1, "500"}},
             {{"film", "data/Filmy.dat", Form10->Film, {Form10->ff1, Form10->ff2}, "data\\filmy.dat"},
              {"telescope", "data/Dalekohledy.dat", Form10->ComboBox1, {Form10->fdaledit}, "data\\dalekohledy.dat"},
              {"eyepiece", "data/Okulary.dat", Form10->ComboBox2, {Form10->fokedit, Form10->uheledit}, "data\\okulary.dat"},
              {"chip", "data/CCD.dat", Form10->CCD, {Form10->ccd1, Form10->ccd2}, "data\\CCD.dat"}},
             {{Form10->zorpole, kBareField}, {Form10->Label7, kBareField}, {Form10->Label8, kBareField}}};
     }},
};
// clang-format on

class LookUpFailure : public SetupsTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(LookUpFailure, ShowsItsMessageAndLeavesItsEditsEmpty)
{
    const LookUps setup = GetParam().make();
    setup.window->Show();
    for (const auto& [edit, text] : setup.inputs)
        edit->setText(U(text));
    for (const auto& [label, blank] : setup.results)
        ASSERT_NE(label->text(), blank) << "a result without its value before the failures";
    for (const LookUp& l : setup.lookUps) {
        SCOPED_TRACE(l.name);
        folder.Write(l.file, QString());
        messages.Clear();
        Choose(l.list, 0);
        EXPECT_EQ(PlainMessages(), std::vector<QString>{CatalogueError(l.message)});
        for (const QLineEdit* edit : l.edits)
            EXPECT_EQ(edit->text(), QString());
    }
    for (const auto& [label, blank] : setup.results)
        EXPECT_EQ(label->text(), blank);
}

INSTANTIATE_TEST_SUITE_P(Setups, LookUpFailure, ::testing::ValuesIn(kSetups),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dialogstest
