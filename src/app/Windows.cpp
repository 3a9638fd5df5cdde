#include "app/Windows.h"

#include "app/ModeSwitch.h"
#include "kit/ToolWindows.h"
#include "platform/Application.h"
#include "settings/SettingsFile.h"

namespace morvane {

// The hidden windows are built when first needed, with their hooks; what their creation shows or
// reads happens here, in the order of creation.
void CreateWindows()
{
    // Its creation runs the update check.
    Form1 = new TForm1;
    Form1->SetMainForm(true);
    Form2.Allow();
    // Its creation reads the glyph of its button "Nový záznam": read here, the window built later.
    ReadNewRecordGlyph();
    // The editor's "Zavřít": the basic-mode window's six lists anew, and their look-ups.
    Form3.Allow([](TForm3& editor) {
        editor.reloadCatalogueLists = [] {
            Form1->FillCatalogueLists({&TForm1::DalekohledChange, &TForm1::OkularChange, &TForm1::FilmChange,
                                       &TForm1::JasnostiChange, &TForm1::ObjektChange, &TForm1::CCDChange});
        };
    });
    // The launcher's buttons open the ten dialogs.
    Form4.Allow([](TForm4& launcher) {
        launcher.dialogs = {.telescope = &Form6,
                            .ccd = &Form7,
                            .exposure = &Form8,
                            .focalRatios = &Form9,
                            .fields = &Form10,
                            .guiding = &Form11,
                            .doubleStar = &Form5,
                            .imageSizes = &Form13,
                            .brightness = &Form14,
                            .graphs = &Form12};
    });
    RegisterMainWindows(Form1, &Form4);
    Form5.Allow();
    // The creation of the telescope and the exposure dialogs sets the time every tool tip of the
    // program stays visible.
    platform::SetHintHidePause(kHintHidePause);
    const auto opensViewer = [](auto& dialog) { dialog.showField = OpenFieldViewer; };
    Form6.Allow(opensViewer);
    Form7.Allow(opensViewer);
    Form8.Allow();
    Form9.Allow();
    Form10.Allow(opensViewer);
    Form11.Allow();
    Form12.Allow();
    Form13.Allow();
    Form14.Allow();
    Form15.Allow([](TForm15& settingsWindow) {
        settingsWindow.basicModeShown = [] { return Form1 && Form1->isVisible(); };
        settingsWindow.switchMode = [](settings::PrimaryMode mode) {
            if (mode == settings::PrimaryMode::Basic)
                SwitchToBasicMode();
            else
                SwitchToExtendedMode();
        };
        settingsWindow.recomputeBasicWindow = [] { Form1->RecomputeWithNewConstants(); };
    });
    // Its creation reads the picture list and loads the picture shown first: read here, the
    // viewer built later. The windows that open it: those that exist are enabled again when it
    // closes.
    ReadViewerStart();
    Form16.Allow([](TForm16& viewer) {
        viewer.Openers = {
            [] { return static_cast<platform::Form*>(Form1); },
            [] { return static_cast<platform::Form*>(Form6.IfBuilt()); },
            [] { return static_cast<platform::Form*>(Form7.IfBuilt()); },
            [] { return static_cast<platform::Form*>(Form10.IfBuilt()); },
        };
    });
}

void DestroyWindows()
{
    for (LazyForm* form : std::initializer_list<LazyForm*>{&Form16, &Form15, &Form14, &Form13, &Form12, &Form11,
                                                           &Form10, &Form9, &Form8, &Form7, &Form6, &Form5, &Form4})
        form->Free();
    Form3.Free();
    Form2.Free();
    delete Form1;
    Form1 = nullptr;
}

} // namespace morvane
