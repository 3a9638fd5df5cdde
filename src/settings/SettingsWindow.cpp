#include "settings/SettingsWindow.h"

namespace morvane {

TForm15* Form15 = nullptr;

TForm15::TForm15(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Nastavení ..."));
}

} // namespace morvane
