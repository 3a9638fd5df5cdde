#include "app/BasicModeWindow.h"

namespace morvane {

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Morvane 1.4 (základní režim)"));
    SetClientSize(1004, 523);
}

} // namespace morvane
