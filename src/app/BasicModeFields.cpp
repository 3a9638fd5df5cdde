// The basic-mode window's camera-lens field-of-view, CCD, guiding-tolerance, star-trail and
// point-exposure groups.
#include "app/BasicModeGroups.h"
#include "app/BasicModeWindow.h"

#include "common/FieldText.h"
#include "common/GuidingVerdict.h"
#include "optics/Optics.h"
#include "platform/Messages.h"
#include "platform/Widgets.h"
#include "settings/SettingsFile.h"
#include "viewer/FieldViewer.h"

#include <QLabel>
#include <QLineEdit>

namespace morvane {

using basicmode::LookUp;
using basicmode::ResetFields;
using common::AnyNegative;
using common::OpticsText;

// ---- Camera-lens field of view ----

namespace {

// "Zorné pole: " and the two sides' angles, the second appended to what the label then holds.
void ShowTwoSidedField(QLabel* label, double sideX, double sideY, double f)
{
    label->setText(QStringLiteral("Zorné pole: ") + common::AngleText(optics::LensFieldOfView(sideX, f)) +
                   OpticsText(optics::kAngleJoin));
    label->setText(label->text() + common::AngleText(optics::LensFieldOfView(sideY, f)));
}

} // namespace

void TForm1::FilmChange()
{
    LookUp(Film, catalogue::CatalogueKind::FilmFormats, {FF1, FF2}, catalogue::Entry::CharByChar);
}

void TForm1::FF1Change()
{
    optics::GuardedPassingNoMathError([&] {
        ZorPole->setText(QStringLiteral("Zorné pole:"));
        const double s1 = common::FieldValue(FF1);
        const double s2 = common::FieldValue(FF2);
        const double f = common::FieldValue(FfotEdit4);
        ShowTwoSidedField(ZorPole, s1, s2, f);
    });
    optics::GuardedPassingNoMathError([&] {
        if (AnyNegative({FF1, FF2, FfotEdit4}))
            ZorPole->setText(QStringLiteral("Zorné pole:"));
    });
}

// The camera lens over a film frame in the viewer: its film tab.
void TForm1::ZorPoleClick()
{
    OpenFieldViewer(this, ViewerTab::Film, FfotEdit4->text(), FF1->text(), FF2->text());
}

void TForm1::SpeedButton2Click()
{
    ZorPoleClick();
}

void TForm1::BitBtn6Click()
{
    ResetFields({FF1, FF2, FfotEdit4});
}

// ---- CCD ----

void TForm1::CCDChange()
{
    LookUp(CCD, catalogue::CatalogueKind::CcdChips, {CCD1, CCD2, CCD3, CCD4}, catalogue::Entry::AtOnce);
}

// Negative values give negative results; an overflow goes on to the error box and leaves the labels.
void TForm1::CCD1Change()
{
    const bool computed = optics::GuardedPassingOverflow([&] {
        const double sx = common::FieldValue(CCD1);
        const double sy = common::FieldValue(CCD2);
        const double nx = common::FieldValue(CCD3);
        const double ny = common::FieldValue(CCD4);
        const double f = common::FieldValue(FobjEdit);
        const double px = optics::ArcsecPerPixel(sx, nx, f);
        const double py = optics::ArcsecPerPixel(sy, ny, f);
        UhlZvetseni->setText(QStringLiteral("Úhlové zvětšení na pixel: ") + common::NumberText(px) +
                             QStringLiteral("'' x ") + common::NumberText(py) + QStringLiteral("''"));
        ShowTwoSidedField(ZorPole2, sx, sy, f);
    });
    if (!computed) {
        UhlZvetseni->setText(QStringLiteral("Úhlové zvětšení na pixel:"));
        ZorPole2->setText(QStringLiteral("Zorné pole:"));
    }
}

// The lens over the CCD chip in the viewer: its CCD tab.
void TForm1::ZorPole2Click()
{
    OpenFieldViewer(this, ViewerTab::Ccd, FobjEdit->text(), CCD1->text(), CCD2->text());
}

void TForm1::SpeedButton3Click()
{
    ZorPole2Click();
}

void TForm1::BitBtn5Click()
{
    ResetFields({CCD1, CCD2, CCD3, CCD4, FobjEdit});
}

// ---- Guiding tolerance ----

void TForm1::CtverecEditChange()
{
    common::ShowGuidingTolerance(Tolerance, Potvrzeni, [&] {
        const double q = common::FieldValue(CtverecEdit);
        const double Fg = common::FieldValue(PointEdit);
        const double Ff = common::FieldValue(FfotEdit5);
        return optics::GuidingTolerance(q, Fg, Ff);
    });
}

void TForm1::BitBtn8Click()
{
    ResetFields({CtverecEdit, PointEdit, FfotEdit5});
}

// ---- Star trail ----

void TForm1::D1Change()
{
    common::ShowStarTrail(Draha, D1, D2, D3, FfotEdit2, CasEdit);
}

void TForm1::BitBtn7Click()
{
    ResetFields({D1, D2, D3, FfotEdit2, CasEdit});
}

// ---- Point exposure ----

// k3 is read from config.ini on every run, so a changed constant counts from the next change on.
void TForm1::D4Change()
{
    const settings::SettingsRead<double> constant = settings::ReadPointExposureConstant();
    if (!constant.ok())
        platform::ShowMessage(settings::SettingsErrorMessage());
    const double k3 = constant.value_or(0);

    Label31->setText(OpticsText(optics::kExposureCaption));
    optics::GuardedPassingNoMathError([&] {
        const double d = common::FieldValue(D4);
        const double m = common::FieldValue(D5);
        const double s = common::FieldValue(D6);
        const double focal = common::FieldValue(F);
        const optics::Declination declination = optics::ReadDeclination(d, m, s);
        if (!common::UsableDeclination(declination, Label31, OpticsText(optics::kEndlessExposureText)))
            return;
        Label31->setText(QString::fromStdString(
            optics::FormatExposureTextFixed(optics::MaxPointExposure(k3, focal, declination.cosine))));
        if (focal < 0)
            Label31->setText(OpticsText(optics::kExposureCaption));
    });
}

void TForm1::BitBtn2Click()
{
    ResetFields({D4, D5, D6, F});
}

} // namespace morvane
