// The basic-mode window's frame: the creation and the show, the equipment lists, the timers, the
// status panels, the recomputation after a save of the settings and the buttons outside the
// groups.
#include "app/BasicModeWindow.h"

#include "app/AboutBox.h"
#include "app/ModeSwitch.h"
#include "app/UpdateCheck.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLists.h"
#include "catalogue/editor/CatalogueEditor.h"
#include "platform/Widgets.h"
#include "settings/SettingsFile.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace morvane {

TForm1* Form1 = nullptr;
std::int32_t ShowCount = 0;

namespace {

// A constants line of config.ini as the status bar shows it: "k1=2,5" reads "k1 = 2,5".
QString SpacedConstantLine(QString line)
{
    line.insert(2, u' ');
    line.insert(4, u' ');
    return line;
}

} // namespace

void TForm1::FormCreate()
{
    StartUpdateCheck();
}

void TForm1::FormShow()
{
    LowResolutionPrompt();
    Dalekohled->setFocus();
    // The focus given above enters the telescope group as the window comes up, once the show is
    // over; the window system would report it at a moment of its own, maybe while the start-mode
    // check's box is up, so the enter (with its messages) runs at the end of the show and the
    // activation then moves nothing. The first show then arms the start-mode timer, also when the
    // show ends early at a catalogue: the show's own message boxes run event loops of their own,
    // and the check must not fire inside one of them.
    const bool arm = ShowCount == 0;
    ++ShowCount;
    const auto afterShow = [&] {
        FocusMoved(Dalekohled);
        if (arm)
            Timer1->start();
    };
    try {
        if (!settings::ReadModeLine().ok())
            platform::ShowMessage(settings::SettingsErrorMessage());

        // A catalogue that cannot be read ends the show with the platform's error box.
        FillCatalogueLists({&TForm1::DalekohledChange, &TForm1::OkularChange, &TForm1::JasnostiChange,
                            &TForm1::ObjektChange, &TForm1::FilmChange, &TForm1::CCDChange});

        PametTimer();
        Panel2->setText(ScreenSizeText());
    } catch (...) {
        afterShow();
        throw;
    }
    afterShow();
}

void TForm1::FillCatalogueLists(std::initializer_list<void (TForm1::*)()> lookUps)
{
    // Each fill replaces the list's entries; a catalogue that cannot be read raises before any look-up.
    const struct {
        platform::ComboBox* list;
        catalogue::CatalogueKind kind;
    } fills[] = {
        {Dalekohled, catalogue::CatalogueKind::Telescopes},     {Okular, catalogue::CatalogueKind::Eyepieces},
        {Jasnosti, catalogue::CatalogueKind::ObjectBrightness}, {Objekt, catalogue::CatalogueKind::ObjectSizes},
        {Film, catalogue::CatalogueKind::FilmFormats},          {CCD, catalogue::CatalogueKind::CcdChips},
    };
    for (const auto& fill : fills)
        catalogue::FillLists(fill.kind, {fill.list});

    for (auto lookUp : lookUps)
        (this->*lookUp)();
}

void TForm1::Timer1Timer()
{
    Timer1->stop();
    StartModeCheck();
}

// After a failed read the panel shows the constants that were read, or its caption when none was.
void TForm1::GroupBox1Enter()
{
    QStringList parts;
    for (settings::Constant constant :
         {settings::Constant::MagnificationFactor, settings::Constant::LimitingMagnitudeConstant}) {
        const settings::SettingsRead<QString> line = settings::ReadConstantLine(constant);
        if (line.ok())
            parts << SpacedConstantLine(line.value());
        else
            platform::ShowMessage(settings::SettingsErrorMessage());
    }
    Panel1->setText(parts.isEmpty() ? kNoConstants : parts.join(QStringLiteral("; ")));
}

void TForm1::GroupBox8Enter()
{
    const settings::SettingsRead<QString> line = settings::ReadConstantLine(settings::Constant::PointExposureConstant);
    if (!line.ok()) {
        platform::ShowMessage(settings::SettingsErrorMessage());
        Panel1->setText(kNoConstants);
        return;
    }
    Panel1->setText(SpacedConstantLine(line.value()).remove(1, 1));
}

void TForm1::GroupBox1Exit()
{
    Panel1->setText(kNoConstants);
}

QWidget* TForm1::ActiveControl() const
{
    if (QWidget* focus = focusWidget())
        return focus;
    return lastFocus_;
}

void TForm1::RecomputeWithNewConstants()
{
    DdalEditChange();
    D4Change();
    QWidget* active = ActiveControl();
    const auto among = [active](std::initializer_list<QWidget*> controls) {
        return active && std::find(controls.begin(), controls.end(), active) != controls.end();
    };
    if (among({D4, D5, D6, F, BitBtn2}))
        GroupBox8Enter();
    else if (among({DdalEdit, FdalEdit, FokEdit, UhelEdit, Dalekohled, Okular, BitBtn9}))
        GroupBox1Enter();
}

// The focus within this window moved: the group left gets its exit, then the group entered its
// enter. A box of another window taking the focus for a while moves nothing.
void TForm1::FocusMoved(QWidget* now)
{
    if (!now || now->window() != this)
        return;
    QWidget* before = lastFocus_;
    lastFocus_ = now;
    auto inside = [](QWidget* group, QWidget* w) { return w && group->isAncestorOf(w); };
    const bool left1 = inside(GroupBox1, before) && !inside(GroupBox1, now);
    const bool left8 = inside(GroupBox8, before) && !inside(GroupBox8, now);
    if (left1 || left8)
        GroupBox1Exit();
    if (inside(GroupBox1, now) && !inside(GroupBox1, before))
        GroupBox1Enter();
    if (inside(GroupBox8, now) && !inside(GroupBox8, before))
        GroupBox8Enter();
}

void TForm1::BitBtn1Click()
{
    Close();
}
void TForm1::Konec1Click()
{
    Close();
}
void TForm1::Rozenvpoty1Click()
{
    SwitchToExtendedMode();
}
void TForm1::Oaplikaci1Click()
{
    ShowAboutBox();
}
void TForm1::Dalekohledy1Click()
{
    OpenCatalogueEditor(catalogue::CatalogueKind::Telescopes);
}

} // namespace morvane
