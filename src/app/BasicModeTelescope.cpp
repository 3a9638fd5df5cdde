// The basic-mode window's telescope-and-eyepiece group: focal ratio, magnification, resolving
// power, useful magnifications, limiting magnitudes, lunar detail, exit pupil and true field.
#include "app/BasicModeGroups.h"
#include "app/BasicModeWindow.h"

#include "common/FieldText.h"
#include "optics/Optics.h"
#include "platform/Messages.h"
#include "platform/Widgets.h"
#include "settings/SettingsFile.h"
#include "viewer/FieldViewer.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

namespace morvane {

using basicmode::LookUp;
using basicmode::ResultText;
using basicmode::TelescopeLine;
using common::NumberText;

namespace {

// The result labels in the order of their lines.
QLabel* Label(const TForm1& w, TelescopeLine line)
{
    QLabel* const labels[basicmode::kTelescopeLines] = {w.Svetelnost, w.Zvetseni, w.Max,  w.ZP,   w.VP,
                                                        w.Maxroz,     w.Minroz,   w.Tmag, w.Pmag, w.Mesic};
    return labels[static_cast<int>(line)];
}

void Show(const TForm1& w, TelescopeLine line, const QString& value)
{
    Label(w, line)->setText(ResultText(line, value));
}

void ShowZeroTexts(const TForm1& w)
{
    for (int line = 0; line < basicmode::kTelescopeLines; ++line)
        Label(w, TelescopeLine(line))->setText(basicmode::ZeroText(TelescopeLine(line)));
}

// The constants are read anew on every run; one that was not read counts as 0.
settings::TelescopeConstants ReadConstants()
{
    const settings::TelescopeConstants constants = settings::ReadTelescopeConstants();
    if (!constants.ok)
        platform::ShowMessage(settings::SettingsErrorMessage());
    return constants;
}

// The aperture D, the focal length F and the eyepiece's f as far as the blocks have read them;
// a field not reached counts as 0.
struct FieldsRead {
    double D = 0, F = 0, f = 0;
};

// The focal ratio, the magnification with its warning and the limiting magnitudes.
void ShowMagnification(const TForm1& w, const settings::TelescopeConstants& constants, FieldsRead& read)
{
    read.D = common::FieldValue(w.DdalEdit);
    read.F = common::FieldValue(w.FdalEdit);
    Show(w, TelescopeLine::FocalRatio, NumberText(optics::FocalRatio(read.F, read.D, 3)));
    read.f = common::FieldValue(w.FokEdit);
    const double M = optics::Magnification(read.F, read.f);
    Show(w, TelescopeLine::Magnification, NumberText(M));
    const double mt = optics::LimitingMagnitude(read.D, constants.limitingMagnitudeConstant);
    Show(w, TelescopeLine::PracticalMagnitude, NumberText(optics::PracticalLimitingMagnitude(mt)));
    Show(w, TelescopeLine::TheoreticalMagnitude, NumberText(mt));
    if (optics::ExceedsMaxUsefulMagnification(read.D, constants.magnificationFactor, M))
        w.Zvetseni->setText(w.Zvetseni->text() + QStringLiteral(" - větší než max. použitelné zv.!"));
}

// What the aperture alone gives: the resolving power, the useful magnifications, the lunar detail.
void ShowApertureLimits(const TForm1& w, const settings::TelescopeConstants& constants, double D)
{
    Show(w, TelescopeLine::ResolvingPower, NumberText(optics::DawesLimit(D)));
    Show(w, TelescopeLine::LargestUsefulMagnification,
         NumberText(optics::MaxUsefulMagnification(D, constants.magnificationFactor)));
    Show(w, TelescopeLine::SmallestUsefulMagnification, NumberText(optics::MinUsefulMagnification(D)));
    Show(w, TelescopeLine::LunarDetail, NumberText(optics::LunarDetail(D)));
}

// The exit pupil from what was read before, then the true field from the eyepiece and the focal
// length read anew.
void ShowEyepieceField(const TForm1& w, const FieldsRead& read)
{
    Show(w, TelescopeLine::ExitPupil, NumberText(optics::ExitPupil(read.f, read.D, read.F)));
    const double f = common::FieldValue(w.FokEdit);
    const double F = common::FieldValue(w.FdalEdit);
    const double u = common::FieldValue(w.UhelEdit);
    Show(w, TelescopeLine::TrueField, common::AngleText(optics::TelescopeFieldOfView(f, u, F)));
}

} // namespace

void TForm1::DalekohledChange()
{
    LookUp(Dalekohled, catalogue::CatalogueKind::Telescopes, {DdalEdit, FdalEdit}, catalogue::Entry::AtOnce);
}

void TForm1::OkularChange()
{
    LookUp(Okular, catalogue::CatalogueKind::Eyepieces, {FokEdit, UhelEdit}, catalogue::Entry::AtOnce);
}

void TForm1::DdalEditChange()
{
    const settings::TelescopeConstants constants = ReadConstants();
    ShowZeroTexts(*this);
    // Each block stops at its first failure; what it wrote before stays.
    FieldsRead read;
    optics::GuardedPassingNoMathError([&] { ShowMagnification(*this, constants, read); });
    optics::GuardedPassingNoMathError([&] { ShowApertureLimits(*this, constants, read.D); });
    optics::GuardedPassingNoMathError([&] { ShowEyepieceField(*this, read); });
    PassEyepieceOn();
    RozmerEditChange();
    JasEditChange();
    // A negative value anywhere leaves only the zero texts; a field that does not parse ends the check.
    optics::GuardedPassingNoMathError([&] {
        if (common::AnyNegative({DdalEdit, FdalEdit, FokEdit, UhelEdit}))
            ShowZeroTexts(*this);
    });
}

// The eyepiece goes on to the afocal tabs of the exposure and image-size groups, and the setup
// lines of their chosen tabs follow.
void TForm1::PassEyepieceOn()
{
    FokEdit2->setText(FokEdit->text());
    ffokedit3->setText(FokEdit->text());

    if (TabControl1->currentIndex() == 1)
        Info->setText(SetupText(nullptr));
    else if (TabControl1->currentIndex() == 2)
        Info->setText(SetupText(FokEdit2));
    if (TabControl2->currentIndex() == 1)
        info2->setText(FocalLengthSetupText());
    else if (TabControl2->currentIndex() == 2)
        info2->setText(SetupText(FokEdit2));
}

void TForm1::BitBtn9Click()
{
    basicmode::ResetFields({DdalEdit, FdalEdit, FokEdit, UhelEdit});
}

// The telescope's field of view in the viewer: F, f and u on its telescope tab.
void TForm1::ZPClick()
{
    OpenFieldViewer(this, ViewerTab::Telescope, FdalEdit->text(), FokEdit->text(), UhelEdit->text());
}

void TForm1::SpeedButton1Click()
{
    ZPClick();
}

} // namespace morvane
