#include "app/AboutBox.h"

namespace morvane {

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : platform::Form(parent)
{
    SetBorderlessOnTop();
}

} // namespace morvane
