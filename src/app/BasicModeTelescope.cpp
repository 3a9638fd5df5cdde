// The basic-mode window's telescope-and-eyepiece group: focal ratio, magnification, resolving
// power, useful magnifications, limiting magnitudes, lunar detail, exit pupil and true field.
#include "app/BasicModeGroups.h"
#include "app/BasicModeWindow.h"

#include "common/FieldText.h"
#include "optics/Optics.h"
#include "platform/Widgets.h"
#include "settings/SettingsFile.h"
#include "viewer/FieldViewer.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

namespace morvane {

using basicmode::LookUp;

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
    // The constants are read anew on every run; one that was not read counts as 0.
    const settings::TelescopeConstants constants = settings::ReadTelescopeConstants();
    if (!constants.ok)
        platform::ShowMessage(settings::SettingsErrorMessage());
    const double k1 = constants.magnificationFactor;
    const double k2 = constants.limitingMagnitudeConstant;

    auto zeroTexts = [this] {
        Svetelnost->setText(QStringLiteral("Světelnost: 0"));
        Zvetseni->setText(QStringLiteral("Zvětšení: 0x"));
        Max->setText(QStringLiteral("Maximální rozlišovací schopnost: 0"));
        ZP->setText(QStringLiteral("Velikost zorného pole: 0°"));
        VP->setText(QStringLiteral("Velikost výstupní pupily: 0 mm"));
        Maxroz->setText(QStringLiteral("Maximální použitelné zvětšení: 0x"));
        Minroz->setText(QStringLiteral("Minimální použitelné zvětšení: 0x"));
        Pmag->setText(QStringLiteral("Praktická mezní magnituda: 0"));
        Tmag->setText(QStringLiteral("Teoretická mezní magnituda: 0"));
        Mesic->setText(QStringLiteral("Teor. mezní detail viděný na Měsíci: 0 m"));
    };
    zeroTexts();

    // Each block stops at its first failure; what it wrote before stays.
    double D = 0, F = 0, f = 0;
    optics::GuardedPassingNoMathError([&] {
        D = common::FieldValue(DdalEdit);
        F = common::FieldValue(FdalEdit);
        Svetelnost->setText(QStringLiteral("Světelnost: ") + common::NumberText(optics::FocalRatio(F, D, 3)));
        f = common::FieldValue(FokEdit);
        const double M = optics::Magnification(F, f);
        Zvetseni->setText(QStringLiteral("Zvětšení: ") + common::NumberText(M) + QStringLiteral("x"));
        const double mt = optics::LimitingMagnitude(D, k2);
        Pmag->setText(QStringLiteral("Praktická mezní magnituda: ") +
                      common::NumberText(optics::PracticalLimitingMagnitude(mt)) + QStringLiteral(" m"));
        Tmag->setText(QStringLiteral("Teoretická mezní magnituda: ") + common::NumberText(mt) + QStringLiteral(" m"));
        if (optics::ExceedsMaxUsefulMagnification(D, k1, M))
            Zvetseni->setText(Zvetseni->text() + QStringLiteral(" - větší než max. použitelné zv.!"));
    });
    optics::GuardedPassingNoMathError([&] {
        Max->setText(QStringLiteral("Maximální rozlišovací schopnost: ") + common::NumberText(optics::DawesLimit(D)) +
                     QStringLiteral("''"));
        Maxroz->setText(QStringLiteral("Maximální použitelné zvětšení: ") +
                        common::NumberText(optics::MaxUsefulMagnification(D, k1)) + QStringLiteral("x"));
        Minroz->setText(QStringLiteral("Minimální použitelné zvětšení: ") +
                        common::NumberText(optics::MinUsefulMagnification(D)) + QStringLiteral("x"));
        Mesic->setText(QStringLiteral("Teor. mezní detail viděný na Měsíci: ") +
                       common::NumberText(optics::LunarDetail(D)) + QStringLiteral(" km"));
    });
    optics::GuardedPassingNoMathError([&] {
        VP->setText(QStringLiteral("Velikost výstupní pupily: ") + common::NumberText(optics::ExitPupil(f, D, F)) +
                    QStringLiteral(" mm"));
        f = common::FieldValue(FokEdit);
        F = common::FieldValue(FdalEdit);
        const double u = common::FieldValue(UhelEdit);
        ZP->setText(QStringLiteral("Velikost zorného pole: ") +
                    common::AngleText(optics::TelescopeFieldOfView(f, u, F)));
    });

    // The eyepiece goes on to the afocal tabs of the exposure and image-size groups.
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

    RozmerEditChange();
    JasEditChange();

    // A negative value anywhere leaves only the zero texts; a field that does not parse ends the check.
    optics::GuardedPassingNoMathError([&] {
        const double d = common::FieldValue(DdalEdit), fl = common::FieldValue(FdalEdit),
                     fe = common::FieldValue(FokEdit), u = common::FieldValue(UhelEdit);
        if (d < 0 || fl < 0 || fe < 0 || u < 0)
            zeroTexts();
    });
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
