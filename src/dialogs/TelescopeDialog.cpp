#include "dialogs/TelescopeDialog.h"

namespace morvane {

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Parametry dalekohledu"));
}

} // namespace morvane
