#include "dialogs/GuidingDialog.h"

namespace morvane {

TForm11* Form11 = nullptr;

TForm11::TForm11(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Parametry pointace"));
}

} // namespace morvane
