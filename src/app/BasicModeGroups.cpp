// What the basic-mode window's result groups share, and the key handlers of their fields.
#include "app/BasicModeGroups.h"

#include "app/BasicModeWindow.h"
#include "catalogue/Catalogue.h"
#include "optics/Optics.h"

#include <QLineEdit>

namespace morvane {

namespace basicmode {

void ResetFields(std::initializer_list<QLineEdit*> fields)
{
    for (QLineEdit* field : fields)
        field->setText(QStringLiteral("0"));
}

} // namespace basicmode

bool TForm1::DdalEditKeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

bool TForm1::D1KeyPress(char32_t key)
{
    return optics::SignedKeyFilter(key);
}

bool TForm1::D2KeyPress(char32_t key)
{
    return optics::DigitsKeyFilter(key);
}

} // namespace morvane
