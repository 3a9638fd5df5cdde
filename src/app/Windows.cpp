#include "app/Windows.h"

#include "app/ModeSwitch.h"
#include "kit/ToolWindows.h"
#include "settings/SettingsFile.h"

namespace morvane {

namespace {

void WireHooks()
{
    RegisterMainWindows(Form1, Form4);

    // The editor's "Zavřít": the basic-mode window's six lists anew, and their look-ups.
    Form3->reloadCatalogueLists = [] {
        Form1->FillCatalogueLists({&TForm1::DalekohledChange, &TForm1::OkularChange, &TForm1::FilmChange,
                                   &TForm1::JasnostiChange, &TForm1::ObjektChange, &TForm1::CCDChange});
    };

    Form15->basicModeShown = [] { return Form1 && Form1->isVisible(); };
    Form15->switchMode = [](settings::PrimaryMode mode) {
        if (mode == settings::PrimaryMode::Basic)
            SwitchToBasicMode();
        else
            SwitchToExtendedMode();
    };
    Form15->recomputeBasicWindow = [] { Form1->RecomputeWithNewConstants(); };

    // The launcher's buttons open the ten dialogs.
    Form4->dialogs = {.telescope = Form6,
                      .ccd = Form7,
                      .exposure = Form8,
                      .focalRatios = Form9,
                      .fields = Form10,
                      .guiding = Form11,
                      .doubleStar = Form5,
                      .imageSizes = Form13,
                      .brightness = Form14,
                      .graphs = Form12};

    // The windows that open the viewer; its close frees them.
    Form6->showField = Form7->showField = Form10->showField = OpenFieldViewer;
    Form16->Openers = {Form1, Form6, Form7, Form10};
}

} // namespace

void CreateWindows()
{
    Form1 = new TForm1;
    Form1->SetMainForm(true);
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Form7 = new TForm7;
    Form8 = new TForm8;
    Form9 = new TForm9;
    Form10 = new TForm10;
    Form11 = new TForm11;
    Form12 = new TForm12;
    Form13 = new TForm13;
    Form14 = new TForm14;
    Form15 = new TForm15;
    Form16 = new TForm16;
    WireHooks();
}

namespace {
template <class T>
void Free(T*& form)
{
    delete form;
    form = nullptr;
}
} // namespace

void DestroyWindows()
{
    Free(Form16);
    Free(Form15);
    Free(Form14);
    Free(Form13);
    Free(Form12);
    Free(Form11);
    Free(Form10);
    Free(Form9);
    Free(Form8);
    Free(Form7);
    Free(Form6);
    Free(Form5);
    Free(Form4);
    Free(Form3);
    Free(Form2);
    Free(Form1);
}

} // namespace morvane
