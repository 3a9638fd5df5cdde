#include "update/Wizard.h"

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
} // namespace

void DestroyWindows()
{
    Free(Form4);
    Free(Form3);
    Free(Form2);
    Free(Form1);
    Free(Form0);
}

} // namespace wizard
