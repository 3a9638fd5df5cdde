#include "dialogs/FocalRatioDialog.h"

namespace morvane {

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Světelnosti různých sestav"));
}

} // namespace morvane
