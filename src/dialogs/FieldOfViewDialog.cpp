#include "dialogs/FieldOfViewDialog.h"

#include "app/ToolWindows.h"
#include "dialogs/ExposureDialog.h"
#include "optics/Optics.h"
#include "platform/Icons.h"
#include "platform/KeyFilter.h"
#include "settings/CalculatorLauncher.h"
#include "viewer/FieldViewer.h"

#include <QApplication>
#include <QStyle>

namespace morvane {

TForm10* Form10 = nullptr;

namespace {

// Within a group: captions, edits, lists beside the first edits, the result with its button.
constexpr int kGroupX = 4, kGroupW = 361;
constexpr int lx = 8, ex = 210, ew = 42, sideX = ex + ew + 12, listX = ex + ew + 6, listW = kGroupW - listX - 8;
constexpr int resultW = kGroupW - 2 * lx - 24, buttonX = kGroupW - 28;

const QString kBareField = QStringLiteral("Zorné pole:");
const QString kShowFieldHint = QStringLiteral("Ukaž zorné pole");

// The flat button beside a field result that shows the field in the viewer.
QToolButton* MakeShowFieldButton(QWidget* parent, int y)
{
    auto* button = new QToolButton(parent);
    button->setIcon(platform::StandardIcon(QStyle::SP_FileDialogContentsView));
    button->setIconSize(QSize(13, 13));
    button->setAutoRaise(true);
    button->setGeometry(buttonX, y, 19, 19);
    button->setToolTip(kShowFieldHint);
    return button;
}

// A lens with a frame or chip of two sides: "Zorné pole: " and both angles, unrounded before
// the text. Every failure leaves the bare caption.
void ShowLensField(QLabel* label, const QLineEdit* side1, const QLineEdit* side2, const QLineEdit* focal)
{
    label->setText(kBareField);
    optics::GuardedAll([&] {
        const double s1 = dialogs::FieldValue(side1);
        const double s2 = dialogs::FieldValue(side2);
        const double f = dialogs::FieldValue(focal);
        const QString w = dialogs::AngleText(optics::LensFieldOfView(s1, f));
        const QString h = dialogs::AngleText(optics::LensFieldOfView(s2, f));
        label->setText(QStringLiteral("Zorné pole: ") + w + dialogs::OpticsText(optics::kAngleJoin) + h);
    });
}

} // namespace

TForm10::TForm10(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Zorná pole různých sestav"));
    dialogs::UseDialogFont(this);
    SetClientSize(369, 325);

    CreateGroups();
    SpeedButton2 = dialogs::MakeCalculatorButton(Client(), 253, 296);
    BitBtn1 = new QPushButton(QStringLiteral("&Zavřít"), Client());
    BitBtn1->setGeometry(284, 296, 75, 25);

    InstallToolWindowHabits(this, BitBtn1, &TForm10::BitBtn1Click, &TForm10::FormClose);
    ConnectHandlers();
}

void TForm10::CreateGroups()
{
    using namespace dialogs;

    GroupBox1 = MakeGroup(Client(), QStringLiteral(" Zorné pole fotoaparátu "), kGroupX, 4, kGroupW, 86);
    QWidget* g = GroupBox1;
    Label1 = MakeCaption(g, QStringLiteral("f objektivu (mm):"), lx, 0);
    ffotedit = MakeEdit(g, Label1, ex, 0, ew);
    Film = MakeList(g, listX, 0, listW, true);
    Label2 = MakeCaption(g, QStringLiteral("Rozměr použ. filmu (mm x mm):"), lx, 1);
    ff1 = MakeEdit(g, Label2, ex, 1, ew);
    Label3 = MakeCaption(g, QStringLiteral("x"), ex + ew + 3, 1);
    ff2 = MakeEdit(g, nullptr, sideX, 1, ew);
    zorpole = MakeClickResult(g, kBareField, lx, RowY(2) + 4, resultW, kShowFieldHint);
    Speed1 = MakeShowFieldButton(g, RowY(2));

    GroupBox2 = MakeGroup(Client(), QStringLiteral(" Zorné pole dalekohledu "), kGroupX, 94, kGroupW, 108);
    g = GroupBox2;
    Label4 = MakeCaption(g, QStringLiteral("F (mm):"), lx, 0);
    fdaledit = MakeEdit(g, Label4, ex, 0, ew);
    ComboBox1 = MakeList(g, listX, 0, listW, true);
    Label5 = MakeCaption(g, QStringLiteral("f okuláru (mm):"), lx, 1);
    fokedit = MakeEdit(g, Label5, ex, 1, ew);
    ComboBox2 = MakeList(g, listX, 1, listW, true);
    Label6 = MakeCaption(g, QStringLiteral("Zorný úhel okuláru (°):"), lx, 2);
    uheledit = MakeEdit(g, Label6, ex, 2, ew);
    Label7 = MakeClickResult(g, kBareField, lx, RowY(3) + 4, resultW, kShowFieldHint);
    Speed2 = MakeShowFieldButton(g, RowY(3));

    GroupBox3 = MakeGroup(Client(), QStringLiteral(" Zorné pole CCD čipu "), kGroupX, 206, kGroupW, 86);
    g = GroupBox3;
    Label12 = MakeCaption(g, QStringLiteral("f použitého objektivu (mm):"), lx, 0);
    Edit1 = MakeEdit(g, Label12, ex, 0, ew);
    CCD = MakeList(g, listX, 0, listW, true);
    Label9 = MakeCaption(g, QStringLiteral("Rozměr CCD čipu (mm x mm):"), lx, 1);
    ccd1 = MakeEdit(g, Label9, ex, 1, ew);
    Label11 = MakeCaption(g, QStringLiteral("x"), ex + ew + 3, 1);
    ccd2 = MakeEdit(g, nullptr, sideX, 1, ew);
    Label8 = MakeClickResult(g, kBareField, lx, RowY(2) + 4, resultW, kShowFieldHint);
    Speed3 = MakeShowFieldButton(g, RowY(2));
}

void TForm10::ConnectHandlers()
{
    using platform::OnChange;
    using platform::OnClick;
    using platform::OnUserChoice;

    onShow = [this] { FormShow(); };

    for (QLineEdit* edit : {ffotedit, ff1, ff2})
        OnChange(edit, this, &TForm10::ffoteditChange);
    for (QLineEdit* edit : {fdaledit, fokedit, uheledit})
        OnChange(edit, this, &TForm10::fdaleditChange);
    for (QLineEdit* edit : {Edit1, ccd1, ccd2})
        OnChange(edit, this, &TForm10::Edit1Change);

    OnUserChoice(Film, this, &TForm10::FilmChange);
    OnUserChoice(ComboBox1, this, &TForm10::ComboBox1Change);
    OnUserChoice(ComboBox2, this, &TForm10::ComboBox2Change);
    OnUserChoice(CCD, this, &TForm10::CCDChange);

    OnClick(Speed1, this, &TForm10::Speed1Click);
    OnClick(zorpole, this, &TForm10::zorpoleClick);
    OnClick(Speed2, this, &TForm10::Speed2Click);
    OnClick(Label7, this, &TForm10::Label7Click);
    OnClick(Speed3, this, &TForm10::Speed3Click);
    OnClick(Label8, this, &TForm10::Label8Click);
    OnClick(SpeedButton2, this, &TForm10::SpeedButton1Click);

    for (QLineEdit* edit : {ffotedit, ff1, ff2, fdaledit, fokedit, uheledit, Edit1, ccd1, ccd2})
        platform::OnKeyPress(edit, this, &TForm10::ffoteditKeyPress);
}

void TForm10::FormShow()
{
    ffotedit->setFocus();
    // A catalogue that cannot be read ends the show here, before any look-up.
    dialogs::FillLists("data\\Filmy.dat", {Film});
    dialogs::FillLists("data\\Dalekohledy.dat", {ComboBox1});
    dialogs::FillLists("data\\Okulary.dat", {ComboBox2});
    dialogs::FillLists("data\\CCD.dat", {CCD});
    FilmChange();
    ComboBox1Change();
    ComboBox2Change();
    CCDChange();
}

// ---- Catalogue look-ups ----

void TForm10::FilmChange()
{
    dialogs::LookUp(Film, "data\\Filmy.dat", catalogue::CatalogueKind::FilmFormats, {ff1, ff2},
                    dialogs::Entry::CharByChar);
}

// The focal length only: the aperture is not shown in this window.
void TForm10::ComboBox1Change()
{
    dialogs::LookUp(ComboBox1, "data\\Dalekohledy.dat", catalogue::CatalogueKind::Telescopes, {nullptr, fdaledit},
                    dialogs::Entry::AtOnce);
}

void TForm10::ComboBox2Change()
{
    dialogs::LookUp(ComboBox2, "data\\Okulary.dat", catalogue::CatalogueKind::Eyepieces, {fokedit, uheledit},
                    dialogs::Entry::AtOnce);
}

// The chip's sides only, written over what the edits hold (with nothing after a failure).
void TForm10::CCDChange()
{
    dialogs::LookUp(CCD, "data\\CCD.dat", catalogue::CatalogueKind::CcdChips, {ccd1, ccd2}, dialogs::Entry::AtOnce,
                    dialogs::Clearing::Keep);
}

// ---- Fields of view ----

void TForm10::ffoteditChange()
{
    ShowLensField(zorpole, ff1, ff2, ffotedit);
    optics::Guarded([&] {
        if (dialogs::AnyNegative({ff1, ff2, ffotedit}))
            zorpole->setText(kBareField);
    });
}

void TForm10::fdaleditChange()
{
    Label7->setText(kBareField);
    optics::GuardedAll([&] {
        const double fe = dialogs::FieldValue(fokedit);
        const double F = dialogs::FieldValue(fdaledit);
        const double u = dialogs::FieldValue(uheledit);
        Label7->setText(QStringLiteral("Velikost zorného pole: ") +
                        dialogs::AngleText(optics::TelescopeFieldOfView(fe, u, F)));
    });
}

// No negative guard: negative sides give negative angles.
void TForm10::Edit1Change()
{
    ShowLensField(Label8, ccd1, ccd2, Edit1);
}

// ---- The viewer ----

void TForm10::Speed1Click()
{
    OpenFieldViewer(this, ViewerTab::Film, ffotedit->text(), ff1->text(), ff2->text());
}

void TForm10::zorpoleClick()
{
    Speed1Click();
}

void TForm10::Speed2Click()
{
    OpenFieldViewer(this, ViewerTab::Telescope, fdaledit->text(), fokedit->text(), uheledit->text());
}

void TForm10::Label7Click()
{
    Speed2Click();
}

void TForm10::Speed3Click()
{
    OpenFieldViewer(this, ViewerTab::Ccd, Edit1->text(), ccd1->text(), ccd2->text());
}

void TForm10::Label8Click()
{
    Speed3Click();
}

// ---- Keys and buttons ----

bool TForm10::ffoteditKeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

void TForm10::SpeedButton1Click()
{
    LaunchCalculator();
}

void TForm10::BitBtn1Click()
{
    CloseToolWindow(this);
}

void TForm10::FormClose()
{
    ReleaseMainWindows();
}

} // namespace morvane
