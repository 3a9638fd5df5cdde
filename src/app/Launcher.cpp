#include "app/Launcher.h"

namespace morvane {

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Morvane 1.4 (rozšířený režim)"));
}

} // namespace morvane
