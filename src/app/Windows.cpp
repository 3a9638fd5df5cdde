#include "app/Windows.h"

namespace morvane {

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
