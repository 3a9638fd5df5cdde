#include "dialogs/ImageSizeDialog.h"

namespace morvane {

TForm13* Form13 = nullptr;

TForm13::TForm13(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Rozměry obrazů na negativu"));
}

} // namespace morvane
