#include "dialogs/FieldOfViewDialog.h"

namespace morvane {

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Zorná pole různých sestav"));
}

} // namespace morvane
