// The basic-mode window's exposure group (camera lens, telescope, afocal setup) and its image-size
// group (the object's image on the negative, by the same three setups).
#include "app/BasicModeGroups.h"
#include "app/BasicModeWindow.h"

#include "common/FieldText.h"
#include "optics/Optics.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <algorithm>

namespace morvane {

using basicmode::LookUp;
using basicmode::ResetFields;
using common::AnyNegative;
using common::ShowBareExposure;

namespace {

void ShowWidgets(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

// The routine of a tab and the fields its negative guard reads.
struct TabRoutine {
    void (TForm1::*compute)();
    std::initializer_list<const QLineEdit*> guarded;
};

// Runs the routine of the chosen tab, then its guard: a negative field runs clear(), a field
// that does not parse ends the check silently.
template <class Clear>
void RunTabRoutine(TForm1* form, const QTabBar* tabs, std::initializer_list<TabRoutine> routines, Clear clear)
{
    const int last = static_cast<int>(routines.size()) - 1;
    const TabRoutine& routine = routines.begin()[std::clamp(tabs->currentIndex(), 0, last)];
    (form->*routine.compute)();
    optics::GuardedPassingNoMathError([&] {
        if (AnyNegative(routine.guarded))
            clear();
    });
}

// An image size with its unit; a zero size leaves the bare caption.
void ShowImageSize(QLabel* label, double size)
{
    label->setText(QStringLiteral("Rozměr: ") + common::NumberText(size) + QStringLiteral(" mm"));
    if (label->text() == QStringLiteral("Rozměr: 0 mm"))
        label->setText(QStringLiteral("Rozměr:"));
}

} // namespace

// ---- Setup lines of the telescope and afocal tabs ----

QString TForm1::FocalLengthSetupText() const
{
    return QStringLiteral("F = ") + FdalEdit->text() + QStringLiteral(" mm");
}

QString TForm1::SetupText(const QLineEdit* eyepiece) const
{
    QString text = QStringLiteral("D = ") + DdalEdit->text() + QStringLiteral(" mm, F = ") + FdalEdit->text() +
                   QStringLiteral(" mm");
    if (eyepiece)
        text += QStringLiteral(", f(okuláru) = ") + eyepiece->text() + QStringLiteral(" mm");
    return text;
}

// ---- Exposure ----

void TForm1::JasnostiChange()
{
    LookUp(Jasnosti, catalogue::CatalogueKind::ObjectBrightness, {JasEdit}, catalogue::Entry::CharByChar);
}

void TForm1::TabControl1Change()
{
    const int tab = TabControl1->currentIndex();
    ShowWidgets({clona, ClonaEdit}, tab == 0);
    ShowWidgets({Info}, tab != 0);
    ShowWidgets({Fok2, FokEdit2, Ffot, FfotEdit, Svet}, tab == 2);
    if (tab == 1)
        Info->setText(SetupText(nullptr));
    else if (tab == 2)
        Info->setText(SetupText(FokEdit));
    ShowBareExposure(Exp, Dopor);
    JasEditChange();
}

void TForm1::JasEditChange()
{
    RunTabRoutine(this, TabControl1,
                  {{&TForm1::ExposureCameraLens, {JasEdit, ASAEdit, ClonaEdit}},
                   {&TForm1::ExposureTelescope, {JasEdit, ASAEdit}},
                   {&TForm1::ExposureAfocal, {JasEdit, ASAEdit, FokEdit2, FfotEdit}}},
                  [this] {
                      if (TabControl1->currentIndex() == 2)
                          Svet->setText(QStringLiteral("Světelnost:"));
                      ShowBareExposure(Exp, Dopor);
                  });
}

// The three routines catch a field that does not parse, a zero division and an invalid
// operation; an overflow goes on to the error box.
void TForm1::ExposureCameraLens()
{
    ShowBareExposure(Exp, Dopor);
    optics::GuardedPassingOverflow([&] {
        const double N = common::FieldValue(ClonaEdit);
        const double J = common::FieldValue(JasEdit);
        const double asa = common::FieldValue(ASAEdit);
        common::ShowExposure(Exp, Dopor, optics::ExposureTime(N, asa, J), optics::ExposureFlavour::Basic);
    });
}

void TForm1::ExposureTelescope()
{
    ShowBareExposure(Exp, Dopor);
    optics::GuardedPassingOverflow([&] {
        const double D = common::FieldValue(DdalEdit);
        const double F = common::FieldValue(FdalEdit);
        const double J = common::FieldValue(JasEdit);
        const double asa = common::FieldValue(ASAEdit);
        common::ShowExposure(Exp, Dopor, optics::ExposureTime(optics::FocalRatioValue(F, D), asa, J),
                             optics::ExposureFlavour::Basic);
    });
}

void TForm1::ExposureAfocal()
{
    ShowBareExposure(Exp, Dopor);
    Svet->setText(QStringLiteral("Světelnost:"));
    optics::GuardedPassingOverflow([&] {
        const double D = common::FieldValue(DdalEdit);
        const double F = common::FieldValue(FdalEdit);
        const double J = common::FieldValue(JasEdit);
        const double asa = common::FieldValue(ASAEdit);
        const double fc = common::FieldValue(FfotEdit);
        const double fe = common::FieldValue(FokEdit2);
        common::ShowExposure(Exp, Dopor, optics::ExposureTime(optics::AfocalFocalRatioValue(F, D, fe, fc), asa, J),
                             optics::ExposureFlavour::Basic);
        Svet->setText(QStringLiteral("Světelnost: ") + common::NumberText(optics::AfocalFocalRatio(F, D, fe, fc)));
    });
}

void TForm1::BitBtn3Click()
{
    ResetFields({JasEdit, ASAEdit, ClonaEdit, FokEdit2, FfotEdit});
}

// ---- Image size ----

void TForm1::ObjektChange()
{
    LookUp(Objekt, catalogue::CatalogueKind::ObjectSizes, {RozmerEdit}, catalogue::Entry::CharByChar);
}

void TForm1::TabControl2Change()
{
    const int tab = TabControl2->currentIndex();
    ShowWidgets({Label12, FfotEdit3}, tab != 1);
    ShowWidgets({info2}, tab != 0);
    ShowWidgets({Label29, ffokedit3}, tab == 2);
    if (tab == 1)
        info2->setText(FocalLengthSetupText());
    else if (tab == 2)
        info2->setText(SetupText(FokEdit2));
    Rozmer->setText(QStringLiteral("Rozměr:"));
    RozmerEditChange();
}

void TForm1::RozmerEditChange()
{
    RunTabRoutine(this, TabControl2,
                  {{&TForm1::ImageSizeCameraLens, {RozmerEdit, FfotEdit3}},
                   {&TForm1::ImageSizeTelescope, {RozmerEdit, FdalEdit}},
                   {&TForm1::ImageSizeAfocal, {RozmerEdit, FfotEdit3, ffokedit3, DdalEdit, FdalEdit}}},
                  [this] { Rozmer->setText(QStringLiteral("Rozměr:")); });
}

// The routines do not clear the result first: a failure of any kind keeps the text it had.
void TForm1::ImageSizeCameraLens()
{
    optics::GuardedPassingNoMathError([&] {
        const double f = common::FieldValue(FfotEdit3);
        const double a = common::FieldValue(RozmerEdit);
        ShowImageSize(Rozmer, optics::ImageSizeOnNegative(a, f, 3));
    });
}

void TForm1::ImageSizeTelescope()
{
    optics::GuardedPassingNoMathError([&] {
        const double F = common::FieldValue(FdalEdit);
        const double a = common::FieldValue(RozmerEdit);
        ShowImageSize(Rozmer, optics::ImageSizeOnNegative(a, F, 3));
    });
}

void TForm1::ImageSizeAfocal()
{
    optics::GuardedPassingNoMathError([&] {
        const double F = common::FieldValue(FdalEdit);
        const double a = common::FieldValue(RozmerEdit);
        const double fc = common::FieldValue(FfotEdit3);
        const double fe = common::FieldValue(ffokedit3);
        ShowImageSize(Rozmer, optics::ImageSizeOnNegative(a, F, fc, fe, 3));
    });
}

void TForm1::BitBtn4Click()
{
    ResetFields({RozmerEdit, FfotEdit3, ffokedit3});
}

} // namespace morvane
