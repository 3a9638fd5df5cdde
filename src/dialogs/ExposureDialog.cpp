/*
 * Computes photographic exposure times for four setups, each in its own group: a camera lens, a
 * telescope objective, an afocal setup, and the longest exposure that keeps a star's trail
 * point-like. All edits of a group share one change handler, which recomputes that group's results
 * from every field. The first three groups pass a focal ratio, film speed and object brightness
 * through CorrectedExposure. Catalogue lists copy looked-up values into edits, and preset lists
 * enter the value at the head of the chosen entry. FormShow refills the catalogue lists and resets
 * the preset lists each time the window is shown.
 */
#include "dialogs/ExposureDialog.h"

#include "catalogue/CatalogueLists.h"
#include "common/FieldText.h"
#include "dialogs/DialogControls.h"
#include "kit/Controls.h"
#include "kit/Links.h"
#include "kit/ToolWindows.h"
#include "optics/Optics.h"
#include "platform/Application.h"
#include "platform/KeyFilter.h"
#include "platform/Messages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <array>

namespace morvane {

Lazy<TForm8> Form8;

using common::OpticsText;
using common::ShowBareExposure;

namespace {

// The filter factors: the value of an item is its text up to the first blank.
constexpr std::array<const char*, 40> kFilterPresets{
    "1,0   Bez filtru",
    "1,0   #0 (UV)",
    "1,4   #3, #8 světle žlutý",
    "1,5   #12 tmavě žlutý, Technical Pan a barevný film",
    "2,0   #12 tmavě žlutý, černobílý film",
    "2,0   #15 (G) tmavě žlutý, Technical Pan a barevný film",
    "2,5   #15 (G) tmavě žlutý, černobílý film",
    "4,0   #11 (X1) žluto-zelený",
    "2,0   #21 oranžový, Technical Pan a barevný film",
    "4,0   #21 oranžový, černobílý film",
    "2,0   #23A světle červený, Technical Pan a barevný film",
    "6,0   #23A světle červený, černobílý film",
    "1,5   #25 (A) červený, emisní mlhoviny na Technical Pan",
    "3,0   #25 (A) červený, Technical Pan a barevný film",
    "8,0   #25 (A) červený, černobílý film",
    "1,5   #29 (F) tmavě červený, emisní mlhoviny na Technical Pan",
    "8,0   #29 (F) tmavě červený, Technical Pan a barevný film",
    "20,0 #29 (F) tmavě červený, černobílý film",
    "4,0   #38A modrý",
    "12,0 #44 modro-zelený, Technical Pan",
    "8,0   #44 modro-zelený, černobílý film",
    "8,0   #47 (C5) modrý, Technical Pan",
    "6,0   #47 (C5) modrý, černobílý film",
    "12,0 #58 (B) zelený, Technical Pan",
    "8,0   #58 (B) zelený, černobílý film",
    "5,0   #66 tmavě fialový",
    "4,0   #80A,B namodralý color balancing filtr",
    "2,0   #80C namodralý color balancing filtr",
    "1,5   #82, 82A namodralý color balancing filtr",
    "1,5   #85, 85B oranžový color balancing filtr",
    "1,3   Lumicon minus-violet",
    "1,5   Lumicon H-alfa, emisní mlhoviny na Technical Pan",
    "5,0   Lumicon H-alfa, ostatní objekty na Technical Pan",
    "12,0 Lumicon H-alfa, černobílý film",
    "1,2   Širokopásmový mlhovinový  (na emisní mlhoviny)",
    "4,0   Širokopásmový mlhovinový (ostatní objekty)",
    "1000000  Sluneční filtr, D6.0 (Solar-Skreen)",
    "100000    Sluneční filtr, D5.0 (Baader visuální, Thousand Oaks Typ 2)",
    "10000      Sluneční filtr, D4.0 (Thousand Oaks Typ 3)",
    "6300        Sluneční filtr, D3.8 (Baader fotografický)",
};

// The reciprocity exponents, valued as the filter factors.
constexpr std::array<const char*, 6> kReciprocityPresets{
    "1,00   Nulová; fotografie na CCD",
    "0,95   Kodak Elite Chrome 100, 200",
    "0,90   Novější pomalé filmy; hypersenzibilované filmy",
    "0,85   Kodak T-Max 100, 400",
    "0,80   Starší pomalé filmy a novější rychlé",
    "0,70   Starší rychlé filmy, Kodak Tri-X Pan",
};

// The constants k of the point-like exposure and the value each puts into konst.
constexpr std::array<const char*, 4> kConstantPresets{
    "Pro přesně bodové zobrazení hvězdy (k = 200)",
    "Pro nerozpoznatelnou dráhu hvězdy (k = 600)",
    "Pro téměř nerozpoznatelnou dráhu hvězdy (k = 1000)",
    "Pro lehce rozpoznatelnou dráhu hvězdy (k = 1397)",
};
// These values are indexed in step with kConstantPresets, so choosing item i of ComboBox7 puts
// kConstantValues[i] into konst; for example, item 2 gives "1000".
constexpr std::array<const char*, 4> kConstantValues{"200", "600", "1000", "1397"};

// This hint is the tool tip of the constant's caption, its edit and its preset list.
const QString kConstantHint = QStringLiteral(
    "Význam konstanty najdete v HTML manuálu viz. Výpočty - Expoziční časy - Maximální doba expozice pro bodové "
    "zobrazení");

// Column geometry: two columns of groups, the notes below them across the window.
constexpr int kLeftX = 4, kRightX = 421, kGroupW = 413;
// Within a group: captions, edits, lists beside the edits, results.
constexpr int lx = 8, ex = 172, ew = 64, listX = ex + ew + 6, listW = kGroupW - listX - 8, resultW = kGroupW - 2 * lx;
// This is the vertical distance between stacked result labels. For example, the afocal group
// stacks three labels at RowY(8) + 2 = 196, then 212, then 228.
constexpr int kResultStep = 16;

// The value of a preset: its text from the first character up to the first blank after it.
QString PresetValue(const QString& item)
{
    // An empty item, such as the current text of a list with nothing selected, gives an empty
    // value.
    if (item.isEmpty())
        return {};
    // The search for a blank starts at index 1, so the first character always belongs to the
    // value. For example, "1,4   #3, #8 světle žlutý" gives "1,4", and an item with no blank after
    // its first character is taken whole.
    const qsizetype blank = item.indexOf(u' ', 1);
    return blank < 0 ? item : item.left(blank);
}

// A preset choice empties the edit, then enters the value one character at a time.
void PutPreset(const QComboBox* list, QLineEdit* edit)
{
    // Emptying the edit first makes the preset value replace the old text instead of being
    // appended to it.
    edit->setText(QString());
    common::AppendCharByChar(edit, PresetValue(list->currentText()));
}

// The exposure in hours for the focal ratio N, corrected by the filter factor and then by the
// reciprocity exponent; each of the two is read when its step comes.
double CorrectedExposure(optics::Ext N, double asa, double j, const QLineEdit* filter, const QLineEdit* reciprocity)
{
    const double t0 = optics::UncorrectedExposureSeconds(N, asa, j);
    // The filter factor is applied to the bare time t0, and the reciprocity exponent is then
    // applied to that filtered time, not to t0.
    const double t1 = optics::ApplyFilterFactor(t0, common::FieldValue(filter));
    return optics::ApplyReciprocity(t1, common::FieldValue(reciprocity));
}

// A negative guarded input puts the group's blank texts back; a field that does not parse ends
// the check silently.
template <class Reset>
void ResetWhenNegative(std::initializer_list<const QLineEdit*> guarded, Reset reset)
{
    optics::GuardedPassingOverflow([&] {
        // The reset runs when any one of the guarded fields holds a negative value.
        if (common::AnyNegative(guarded))
            reset();
    });
}

} // namespace

TForm8::TForm8(QWidget* parent) : ToolDialog(parent)
{
    setWindowTitle(QStringLiteral("Expoziční časy"));
    SetClientSize(838, 577);

    // Created in keyboard order: the groups, then the calculator and the close button.
    CreateCameraLensGroup();
    CreateTelescopeGroup();
    CreateAfocalGroup();
    CreatePointExposureGroup();
    CreateNotes();
    SpeedButton1 = MakeCalculatorButton(Client(), 722, 544);
    BitBtn1 = MakeCloseButton(Client(), QStringLiteral("&Zavřít"), 753, 544);

    // Handlers are connected only after every group exists, because ConnectHandlers refers to the
    // edits and lists of all four groups.
    ConnectHandlers();
    FormCreate();
}

void TForm8::CreateCameraLensGroup()
{
    using namespace dialogs;
    // A height of 168 fits rows 0 to 4 and the two results below them, which are placed at RowY(5)
    // + 2 = 130 and 146.
    groupbox1 = MakeGreenGroup(Client(), QStringLiteral(" Objektiv fotoaparátu "), kLeftX, 4, kGroupW, 168);
    QWidget* g = groupbox1;
    Label1 = MakeRowCaption(g, QStringLiteral("Poměrná jasnost objektu:"), lx, 0);
    jasedit = MakeRowEdit(g, Label1, ex, 0, ew);
    // The list starts just right of the edit at listX = 172 + 64 + 6 = 242 and is 413 − 242 − 8 =
    // 163 pixels wide.
    ComboBox1 = MakeRowList(g, listX, 0, listW, true);
    Label2 = MakeRowCaption(g, QStringLiteral("Citlivost filmu (ASA):"), lx, 1);
    asaedit = MakeRowEdit(g, Label2, ex, 1, ew);
    Label3 = MakeRowCaption(g, QStringLiteral("Clonové číslo:"), lx, 2);
    clonaedit = MakeRowEdit(g, Label3, ex, 2, ew);
    Label4 = MakeRowCaption(g, QStringLiteral("Faktor filtru:"), lx, 3);
    // The starting texts "1,0" and "1,00" of the two edits match the first entries of their preset
    // lists, which MakeRowPresetList selects.
    ff1 = MakeRowEdit(g, Label4, ex, 3, ew, QStringLiteral("1,0"));
    ComboBox8 = MakeRowPresetList(g, listX, 3, listW, kFilterPresets);
    Label5 = MakeRowCaption(g, QStringLiteral("Reciproční chyba filmu:"), lx, 4);
    r1 = MakeRowEdit(g, Label5, ex, 4, ew, QStringLiteral("1,00"));
    ComboBox9 = MakeRowPresetList(g, listX, 4, listW, kReciprocityPresets);
    exp = MakeRedResult(g, OpticsText(optics::kExposureCaption), lx, RowY(5) + 2, resultW);
    dopor = MakeRedResult(g, OpticsText(optics::kRecommendationCaption), lx, RowY(5) + 2 + kResultStep, resultW);
}

void TForm8::CreateTelescopeGroup()
{
    using namespace dialogs;
    // The telescope group stands under the camera lens group: 4 + 168 + 4 = 176.
    GroupBox2 = MakeGreenGroup(Client(), QStringLiteral(" Objektiv dalekohledu "), kLeftX, 176, kGroupW, 190);
    QWidget* g = GroupBox2;
    Label6 = MakeRowCaption(g, QStringLiteral("D (mm):"), lx, 0);
    ddaledit2 = MakeRowEdit(g, Label6, ex, 0, ew);
    ComboBox2 = MakeRowList(g, listX, 0, listW, true);
    Label7 = MakeRowCaption(g, QStringLiteral("F (mm):"), lx, 1);
    fdaledit2 = MakeRowEdit(g, Label7, ex, 1, ew);
    Label8 = MakeRowCaption(g, QStringLiteral("Poměrná jasnost objektu:"), lx, 2);
    jasedit2 = MakeRowEdit(g, Label8, ex, 2, ew);
    ComboBox3 = MakeRowList(g, listX, 2, listW, true);
    Label9 = MakeRowCaption(g, QStringLiteral("Citlivost filmu (ASA):"), lx, 3);
    asaedit2 = MakeRowEdit(g, Label9, ex, 3, ew);
    Label18 = MakeRowCaption(g, QStringLiteral("Faktor filtru:"), lx, 4);
    ff2 = MakeRowEdit(g, Label18, ex, 4, ew, QStringLiteral("1,0"));
    ComboBox12 = MakeRowPresetList(g, listX, 4, listW, kFilterPresets);
    Label19 = MakeRowCaption(g, QStringLiteral("Reciproční chyba filmu:"), lx, 5);
    r2 = MakeRowEdit(g, Label19, ex, 5, ew, QStringLiteral("1,00"));
    ComboBox13 = MakeRowPresetList(g, listX, 5, listW, kReciprocityPresets);
    exp2 = MakeRedResult(g, OpticsText(optics::kExposureCaption), lx, RowY(6) + 2, resultW);
    dopor2 = MakeRedResult(g, OpticsText(optics::kRecommendationCaption), lx, RowY(6) + 2 + kResultStep, resultW);
}

void TForm8::CreateAfocalGroup()
{
    using namespace dialogs;
    // The afocal group opens the right column at kRightX.
    GroupBox3 = MakeGreenGroup(Client(), QStringLiteral(" Afokální konfigurace "), kRightX, 4, kGroupW, 250);
    QWidget* g = GroupBox3;
    Label12 = MakeRowCaption(g, QStringLiteral("D (mm):"), lx, 0);
    ddaledit3 = MakeRowEdit(g, Label12, ex, 0, ew);
    ComboBox4 = MakeRowList(g, listX, 0, listW, true);
    Label13 = MakeRowCaption(g, QStringLiteral("F (mm):"), lx, 1);
    fdaledit3 = MakeRowEdit(g, Label13, ex, 1, ew);
    Label14 = MakeRowCaption(g, QStringLiteral("f - okuláru (mm):"), lx, 2);
    fokedit3 = MakeRowEdit(g, Label14, ex, 2, ew);
    ComboBox5 = MakeRowList(g, listX, 2, listW, true);
    Label15 = MakeRowCaption(g, QStringLiteral("f -  fotoaparátu (mm):"), lx, 3);
    ffotedit3 = MakeRowEdit(g, Label15, ex, 3, ew);
    Label16 = MakeRowCaption(g, QStringLiteral("Poměrná jasnost objektu:"), lx, 4);
    jasedit3 = MakeRowEdit(g, Label16, ex, 4, ew);
    ComboBox6 = MakeRowList(g, listX, 4, listW, true);
    Label17 = MakeRowCaption(g, QStringLiteral("Citlivost filmu (ASA):"), lx, 5);
    asaedit3 = MakeRowEdit(g, Label17, ex, 5, ew);
    Label10 = MakeRowCaption(g, QStringLiteral("Faktor filtru:"), lx, 6);
    ff3 = MakeRowEdit(g, Label10, ex, 6, ew, QStringLiteral("1,0"));
    ComboBox10 = MakeRowPresetList(g, listX, 6, listW, kFilterPresets);
    Label11 = MakeRowCaption(g, QStringLiteral("Reciproční chyba filmu:"), lx, 7);
    r3 = MakeRowEdit(g, Label11, ex, 7, ew, QStringLiteral("1,00"));
    ComboBox11 = MakeRowPresetList(g, listX, 7, listW, kReciprocityPresets);
    svet = MakeRedResult(g, QStringLiteral("Světelnost sestavy:"), lx, RowY(8) + 2, resultW);
    exp3 = MakeRedResult(g, OpticsText(optics::kExposureCaption), lx, RowY(8) + 2 + kResultStep, resultW);
    dopor3 = MakeRedResult(g, OpticsText(optics::kRecommendationCaption), lx, RowY(8) + 2 + 2 * kResultStep, resultW);
}

void TForm8::CreatePointExposureGroup()
{
    using namespace dialogs;
    // The point-exposure group stands under the afocal group: 4 + 250 + 4 = 258.
    GroupBox4 = MakeGreenGroup(Client(), QStringLiteral(" Maximální délka expozice pro bodové zobrazení dráhy hvězdy "),
                               kRightX, 258, kGroupW, 146);
    QWidget* g = GroupBox4;
    // The declination row takes row 0; d4Change reads its edits d4, d5 and d6 as degrees, minutes
    // and seconds.
    MakeDeclinationRow(g, lx, ex, RowY(0), QString(), {Label21, d4, Label24, d5, Label25, d6, Label26});
    Label22 = MakeRowCaption(g, QStringLiteral("Ohnisková vzdál. objektivu (mm):"), lx, 1);
    // The edits of this group sit 48 pixels further right, at x = 220, leaving room for the longer
    // captions.
    f = MakeRowEdit(g, Label22, ex + 48, 1, ew);
    Label27 = MakeRowCaption(g, QStringLiteral("Hodnota konstanty:"), lx, 2);
    konst = MakeRowEdit(g, Label27, ex + 48, 2, ew);
    ComboBox7 = MakeRowPresetList(g, lx, 3, kGroupW - 2 * lx, kConstantPresets);
    // After construction no constant is selected; FormShow later selects item 2.
    ComboBox7->SetItemIndex(-1);
    for (QWidget* w : {static_cast<QWidget*>(Label27), static_cast<QWidget*>(konst), static_cast<QWidget*>(ComboBox7)})
        w->setToolTip(kConstantHint);
    exp4 = MakeRedResult(g, OpticsText(optics::kExposureCaption), lx, RowY(4) + 2, resultW);
    dopor4 = MakeRedResult(g, QStringLiteral("Doporučená expozice: "), lx, RowY(4) + 2 + kResultStep, resultW);
}

void TForm8::CreateNotes()
{
    constexpr int x = 4, w = 690;
    // Memo3 is a click label; a click opens the manual through Memo3Click.
    Memo3 = new platform::ClickLabel(Client());
    Memo3->setText(QStringLiteral("Význam konstanty najdete v HTML manuálu v sekci Výpočty - Expoziční časy (2) - \n"
                                  "Maximální doba expozice pro bodové zobrazení (2.1)."));
    Memo3->setAlignment(Qt::AlignCenter);
    Memo3->setGeometry(x, 410, w, 30);

    Memo1 = new QLabel(Client());
    Memo1->setText(
        QStringLiteral("Výsledné časy pro galaxie a jiné málo jasné objekty berte s rezervou... Pokud nabídka \n"
                       "jasností neobsahuje Vámi zvolený objekt nebo objekt jemu podobný, můžete si ji \n"
                       "vypočítat v sekci Výpočty poměrných jasností."));
    Memo1->setAlignment(Qt::AlignCenter);
    // Memo1 can be selected with the mouse only and takes no focus, unlike Memo2 below it.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Memo1->setGeometry(x, 444, w, 44);

    Memo2 = new QLabel(Client());
    Memo2->setText(
        QStringLiteral("Reciproční chyba je snížení citlivosti filmu v důsledku dlouhé expozice. Tuto chybu \n"
                       "ovlivňuje také mnoho dalších faktorů, nejvíce však teplota a vlhkost prostředí. Její \n"
                       "hodnota se může lišit podle různých sérií výrobků, výrobci ji proto na filmech neuvádí.\n"
                       "Jejím důsledkem je to, že jsme nuceni u dlouhých expozic dobu osvitu ještě více \n"
                       "prodloužit. Přitom je třeba upozornit, že dlouhé expozice reciproční chyba prodlužuje \n"
                       "více než krátké, pokud je expoziční doba příliš dlouhá, použijte světelnější sestavu."));
    Memo2->setAlignment(Qt::AlignCenter);
    // A tab stop: the keyboard reaches the note and can select its text.
    Memo2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo2->setFocusPolicy(Qt::TabFocus);
    Memo2->setGeometry(x, 492, w, 82);
}

void TForm8::ConnectHandlers()
{
    using platform::OnChange;
    using platform::OnKeyPress;
    using platform::OnUserChoice;

    onShow = [this] { FormShow(); };

    // All edits of a group share one handler, so changing any field recomputes the whole group
    // from all of its fields.
    for (QLineEdit* edit : {jasedit, clonaedit, asaedit, ff1, r1})
        OnChange(edit, this, &TForm8::jaseditChange);
    for (QLineEdit* edit : {ddaledit2, fdaledit2, jasedit2, asaedit2, ff2, r2})
        OnChange(edit, this, &TForm8::ddaledit2Change);
    for (QLineEdit* edit : {ddaledit3, fdaledit3, fokedit3, ffotedit3, jasedit3, asaedit3, ff3, r3})
        OnChange(edit, this, &TForm8::ddaledit3Change);
    for (QLineEdit* edit : {d4, d5, d6, f, konst})
        OnChange(edit, this, &TForm8::d4Change);

    // Only user choices trigger these handlers; FormShow calls the look-ups directly after filling
    // the lists.
    OnUserChoice(ComboBox1, this, &TForm8::ComboBox1Change);
    OnUserChoice(ComboBox3, this, &TForm8::ComboBox3Change);
    OnUserChoice(ComboBox6, this, &TForm8::ComboBox6Change);
    OnUserChoice(ComboBox2, this, &TForm8::ComboBox2Change);
    OnUserChoice(ComboBox4, this, &TForm8::ComboBox4Change);
    OnUserChoice(ComboBox5, this, &TForm8::ComboBox5Change);
    OnUserChoice(ComboBox8, this, &TForm8::ComboBox8Change);
    OnUserChoice(ComboBox12, this, &TForm8::ComboBox12Change);
    OnUserChoice(ComboBox10, this, &TForm8::ComboBox10Change);
    OnUserChoice(ComboBox9, this, &TForm8::ComboBox9Change);
    OnUserChoice(ComboBox13, this, &TForm8::ComboBox13Change);
    OnUserChoice(ComboBox11, this, &TForm8::ComboBox11Change);
    OnUserChoice(ComboBox7, this, &TForm8::ComboBox7Change);

    platform::OnClick(Memo3, this, &TForm8::Memo3Click);

    // Every edit except the declination edits passes its keys through the numeric key filter.
    for (QLineEdit* edit :
         {jasedit,   asaedit,   clonaedit, ff1,       r1,       ddaledit2, fdaledit2, jasedit2, asaedit2, ff2,  r2,
          ddaledit3, fdaledit3, fokedit3,  ffotedit3, jasedit3, asaedit3,  ff3,       r3,       f,        konst})
        OnKeyPress(edit, this, &TForm8::jaseditKeyPress);
    // The declination edits pass their keys to optics::SignedKeyFilter instead.
    for (QLineEdit* edit : {d4, d5, d6})
        OnKeyPress(edit, this, &TForm8::d4KeyPress);
}

void TForm8::FormCreate()
{
    platform::SetHintHidePause(kHintHidePause);
}

void TForm8::FormShow()
{
    jasedit->setFocus();
    // Only the selections go back; the edits keep the values chosen before.
    for (platform::ComboBox* list : {ComboBox8, ComboBox12, ComboBox10, ComboBox9, ComboBox13, ComboBox11})
        list->SetItemIndex(0);
    // The list and the edit are set together, so konst shows "1000", the value of the selected
    // item 2.
    ComboBox7->SetItemIndex(2);
    konst->setText(QString::fromUtf8(kConstantValues[2]));

    // A catalogue that cannot be read ends the show here, before any look-up.
    catalogue::FillLists(catalogue::CatalogueKind::ObjectBrightness, {ComboBox1, ComboBox6, ComboBox3});
    catalogue::FillLists(catalogue::CatalogueKind::Telescopes, {ComboBox2, ComboBox4});
    catalogue::FillLists(catalogue::CatalogueKind::Eyepieces, {ComboBox5});

    // The look-ups run only after FillLists, so each list copies its current entry's values into
    // its edits, as a user's choice would.
    ComboBox1Change();
    ComboBox6Change();
    ComboBox3Change();
    ComboBox2Change();
    ComboBox4Change();
    ComboBox5Change();
}

// ---- Exposures ----

void TForm8::jaseditChange()
{
    // The bare texts are shown first, so anything that stops the guarded computation early leaves
    // them there instead of an earlier result.
    ShowBareExposure(exp, dopor);
    optics::GuardedPassingOverflow([&] {
        const double N = common::FieldValue(clonaedit);
        const double J = common::FieldValue(jasedit);
        const double asa = common::FieldValue(asaedit);
        common::ShowExposure(exp, dopor, CorrectedExposure(N, asa, J, ff1, r1), optics::ExposureFlavour::Dialog);
    });
    // This check runs after the computation and replaces any result just shown; only brightness,
    // film speed and the f-number are checked.
    ResetWhenNegative({jasedit, asaedit, clonaedit}, [&] { ShowBareExposure(exp, dopor); });
}

void TForm8::ddaledit2Change()
{
    ShowBareExposure(exp2, dopor2);
    optics::GuardedPassingOverflow([&] {
        const double D = common::FieldValue(ddaledit2);
        const double F = common::FieldValue(fdaledit2);
        const double J = common::FieldValue(jasedit2);
        const double asa = common::FieldValue(asaedit2);
        // The focal ratio is derived from F and D by FocalRatioValue before the exposure is
        // computed.
        common::ShowExposure(exp2, dopor2, CorrectedExposure(optics::FocalRatioValue(F, D), asa, J, ff2, r2),
                             optics::ExposureFlavour::Dialog);
    });
    ResetWhenNegative({jasedit2, asaedit2}, [&] { ShowBareExposure(exp2, dopor2); });
}

void TForm8::ddaledit3Change()
{
    const QString bareRatio = QStringLiteral("Světelnost:");
    ShowBareExposure(exp3, dopor3);
    svet->setText(bareRatio);
    // Both the exposure and the focal ratio are cleared before the computation, so a computation
    // that fails partway leaves no stale value in either label.
    optics::GuardedPassingOverflow([&] {
        const double D = common::FieldValue(ddaledit3);
        const double F = common::FieldValue(fdaledit3);
        const double J = common::FieldValue(jasedit3);
        const double asa = common::FieldValue(asaedit3);
        const double fc = common::FieldValue(ffotedit3);
        const double fe = common::FieldValue(fokedit3);
        common::ShowExposure(exp3, dopor3,
                             CorrectedExposure(optics::AfocalFocalRatioValue(F, D, fe, fc), asa, J, ff3, r3),
                             optics::ExposureFlavour::Dialog);
        // The focal ratio is written only after ShowExposure returns, so a computation that stops
        // earlier leaves svet with its bare text.
        svet->setText(QStringLiteral("Světelnost: ") + common::NumberText(optics::AfocalFocalRatio(F, D, fe, fc)));
    });
    // A negative value in any of these four fields clears both the focal ratio and the exposure.
    ResetWhenNegative({jasedit3, asaedit3, fokedit3, ffotedit3}, [&] {
        svet->setText(bareRatio);
        ShowBareExposure(exp3, dopor3);
    });
}

// The constant k is the text of konst; every failure ends the computation silently.
void TForm8::d4Change()
{
    ShowBareExposure(exp4, dopor4);
    optics::GuardedPassingNoMathError([&] {
        const double k = common::FieldValue(konst);
        const double degrees = common::FieldValue(d4);
        const double minutes = common::FieldValue(d5);
        const double seconds = common::FieldValue(d6);
        const double focal = common::FieldValue(f);
        // The computation returns here when UsableDeclination rejects the declination; that call
        // receives exp4 and the endless-exposure caption as the text to show.
        const optics::Declination declination = optics::ReadDeclination(degrees, minutes, seconds);
        if (!common::UsableDeclination(declination, exp4, OpticsText(optics::kEndlessExposureText)))
            return;
        // The maximum exposure depends on k, the focal length and the cosine of the declination.
        common::ShowExposure(exp4, dopor4, optics::MaxPointExposure(k, focal, declination.cosine),
                             optics::ExposureFlavour::Dialog);
        // For a negative focal length, the result is first computed and shown, and then replaced
        // by the bare texts.
        if (focal < 0)
            ShowBareExposure(exp4, dopor4);
    });
}

// ---- Catalogue look-ups ----

void TForm8::ComboBox1Change()
{
    // A brightness is entered into its single edit one character at a time, whereas telescope and
    // eyepiece look-ups write their edits all at once.
    catalogue::LookUp(ComboBox1, catalogue::CatalogueKind::ObjectBrightness, {jasedit}, catalogue::Entry::CharByChar);
}

void TForm8::ComboBox3Change()
{
    catalogue::LookUp(ComboBox3, catalogue::CatalogueKind::ObjectBrightness, {jasedit2}, catalogue::Entry::CharByChar);
}

void TForm8::ComboBox6Change()
{
    catalogue::LookUp(ComboBox6, catalogue::CatalogueKind::ObjectBrightness, {jasedit3}, catalogue::Entry::CharByChar);
}

void TForm8::ComboBox2Change()
{
    // A telescope entry fills two edits, ddaledit2 and fdaledit2, with its D and F values.
    catalogue::LookUp(ComboBox2, catalogue::CatalogueKind::Telescopes, {ddaledit2, fdaledit2},
                      catalogue::Entry::AtOnce);
}

void TForm8::ComboBox4Change()
{
    catalogue::LookUp(ComboBox4, catalogue::CatalogueKind::Telescopes, {ddaledit3, fdaledit3},
                      catalogue::Entry::AtOnce);
}

void TForm8::ComboBox5Change()
{
    catalogue::LookUp(ComboBox5, catalogue::CatalogueKind::Eyepieces, {fokedit3}, catalogue::Entry::AtOnce);
}

// ---- Presets ----

void TForm8::ComboBox8Change()
{
    PutPreset(ComboBox8, ff1);
}
void TForm8::ComboBox12Change()
{
    PutPreset(ComboBox12, ff2);
}
void TForm8::ComboBox10Change()
{
    PutPreset(ComboBox10, ff3);
}
void TForm8::ComboBox9Change()
{
    PutPreset(ComboBox9, r1);
}
void TForm8::ComboBox13Change()
{
    PutPreset(ComboBox13, r2);
}
void TForm8::ComboBox11Change()
{
    PutPreset(ComboBox11, r3);
}

void TForm8::ComboBox7Change()
{
    const int index = ComboBox7->currentIndex();
    // An index of −1, as after construction, or any index outside the table leaves konst
    // unchanged.
    if (index >= 0 && index < static_cast<int>(kConstantValues.size()))
        konst->setText(QString::fromUtf8(kConstantValues[static_cast<std::size_t>(index)]));
}

// ---- Links, keys, buttons ----

void TForm8::Memo3Click()
{
    // The formulas page, spelt this window's way; the case-insensitive file matching finds it.
    ManualPage("HTML/vypocty.html", platform::ShowMode::Maximized);
}

bool TForm8::jaseditKeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

bool TForm8::d4KeyPress(char32_t key)
{
    return optics::SignedKeyFilter(key);
}

} // namespace morvane
