#include "catalogue/CatalogueEditor.h"

namespace morvane {

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Úprava dat v databázi"));
}

} // namespace morvane
