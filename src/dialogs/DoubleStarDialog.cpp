#include "dialogs/DoubleStarDialog.h"

namespace morvane {

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Minimální zvětšení pro rozlišení dvojhvězdy"));
}

} // namespace morvane
