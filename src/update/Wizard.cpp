#include "update/Wizard.h"

#include "platform/Application.h"

namespace wizard {

void CreateWindows()
{
    Form0 = new TForm0;
    Form0->SetMainForm(true);
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
}

namespace {

template <class T>
void Free(T*& form)
{
    delete form;
    form = nullptr;
}

std::function<void()> programEnd;

} // namespace

void DestroyWindows()
{
    Free(Form4);
    Free(Form3);
    Free(Form2);
    Free(Form1);
    Free(Form0);
}

void EndProgram()
{
    if (Form4)
        Form4->StopWorker();
    if (programEnd)
        programEnd();
    else
        platform::TerminateApplication();
}

void SetProgramEnd(std::function<void()> end)
{
    programEnd = std::move(end);
}

} // namespace wizard
