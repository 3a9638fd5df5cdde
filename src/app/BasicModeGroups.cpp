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

namespace {

// A result line: its caption, what follows it while nothing is computed, and the unit after a
// computed value.
struct ResultLine {
    const char* caption;
    const char* zero;
    const char* unit;
};

// In the order of TelescopeLine.
// clang-format off
constexpr ResultLine kTelescopeResults[kTelescopeLines] = {
    {"Světelnost:", "0", ""},
    {"Zvětšení:", "0x", "x"},
    {"Maximální rozlišovací schopnost:", "0", "''"},
    {"Velikost zorného pole:", "0°", ""},
    {"Velikost výstupní pupily:", "0 mm", " mm"},
    {"Maximální použitelné zvětšení:", "0x", "x"},
    {"Minimální použitelné zvětšení:", "0x", "x"},
    {"Teoretická mezní magnituda:", "0", " m"},
    {"Praktická mezní magnituda:", "0", " m"},
    {"Teor. mezní detail viděný na Měsíci:", "0 m", " km"},
};
// clang-format on

const ResultLine& Line(TelescopeLine line)
{
    return kTelescopeResults[static_cast<int>(line)];
}

} // namespace

QString Caption(TelescopeLine line)
{
    return QString::fromUtf8(Line(line).caption);
}

QString ZeroText(TelescopeLine line)
{
    return Caption(line) + u' ' + QString::fromUtf8(Line(line).zero);
}

QString ResultText(TelescopeLine line, const QString& value)
{
    return Caption(line) + u' ' + value + QString::fromUtf8(Line(line).unit);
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
