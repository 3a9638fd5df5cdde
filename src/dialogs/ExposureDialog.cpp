#include "dialogs/ExposureDialog.h"

namespace morvane {

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Expoziční časy"));
}

} // namespace morvane
