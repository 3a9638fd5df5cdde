/*
 * Creates the five pages, links each to its neighbours in one fixed order, and registers stopping
 * the download worker as the end step. DestroyWindows frees the pages in reverse order and sets
 * each global to null.
 */
#include "update/Wizard.h"

#include <cstddef>
#include <iterator>

namespace wizard {

void CreateWindows()
{
    Form0 = new TForm0;
    Form0->SetMainForm(true);
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;

    WizardPage* const order[] = {Form0, Form1, Form2, Form3, Form4};
    for (std::size_t i = 0; i < std::size(order); ++i)
        order[i]->SetNeighbours(i > 0 ? order[i - 1] : nullptr, i + 1 < std::size(order) ? order[i + 1] : nullptr);
    OnProgramEnd([] {
        // The check covers an end that comes after DestroyWindows has freed Form4 and set it to
        // null.
        if (Form4)
            Form4->StopWorker();
    });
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
