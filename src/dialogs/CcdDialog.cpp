#include "dialogs/CcdDialog.h"

namespace morvane {

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Parametry CCD kamery"));
}

} // namespace morvane
