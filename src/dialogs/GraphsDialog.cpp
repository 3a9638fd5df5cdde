#include "dialogs/GraphsDialog.h"

namespace morvane {

TForm12* Form12 = nullptr;

TForm12::TForm12(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Grafy"));
}

} // namespace morvane
