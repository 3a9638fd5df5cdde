#include "dialogs/BrightnessDialog.h"

namespace morvane {

TForm14* Form14 = nullptr;

TForm14::TForm14(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Výpočet poměrných jasností"));
}

} // namespace morvane
