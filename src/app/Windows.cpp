#include "app/Windows.h"

#include "app/ModeSwitch.h"
#include "kit/ToolWindows.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace morvane {

namespace {

// The basic-mode window's control that had the focus last. Disabling the window while a tool
// window is open takes the focus from its controls, so the settings window's save asks this.
QPointer<QWidget> basicActiveControl;
// What the wiring listens to; it stops before the windows are torn down.
std::unique_ptr<platform::Listening> listening;

QWidget* BasicWindowActiveControl()
{
    if (QWidget* focus = Form1->focusWidget())
        return focus;
    return basicActiveControl;
}

// After a save whose stored mode was the basic one: the telescope-and-eyepiece and point-exposure
// groups recompute with the new constants, and the group holding the active control shows them.
void RecomputeBasicWindow()
{
    Form1->DdalEditChange();
    Form1->D4Change();
    QWidget* active = BasicWindowActiveControl();
    const auto among = [active](std::initializer_list<QWidget*> controls) {
        return active && std::find(controls.begin(), controls.end(), active) != controls.end();
    };
    if (among({Form1->D4, Form1->D5, Form1->D6, Form1->F, Form1->BitBtn2}))
        Form1->GroupBox8Enter();
    else if (among({Form1->DdalEdit, Form1->FdalEdit, Form1->FokEdit, Form1->UhelEdit, Form1->Dalekohled, Form1->Okular,
                    Form1->BitBtn9}))
        Form1->GroupBox1Enter();
}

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
    Form15->recomputeBasicWindow = RecomputeBasicWindow;
    listening = std::make_unique<platform::Listening>();
    listening->Listen(qApp, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
        if (now && Form1 && now->window() == Form1)
            basicActiveControl = now;
    });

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
    listening.reset();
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
