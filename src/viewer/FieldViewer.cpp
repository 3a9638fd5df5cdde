#include "viewer/FieldViewer.h"

namespace morvane {

TForm16* Form16 = nullptr;

TForm16::TForm16(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Ukaž zorné pole"));
}

} // namespace morvane
