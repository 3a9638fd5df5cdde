// Any bytes as data/grafy.dat: the definition of every graph index is found where the file
// rule puts it, its twelve fields make up the line in order, and the graphs dialog's
// arithmetic on those fields (decimals, range, parameter: the tick labels, the curve and the
// read-out) fails only with the module's own errors.
#include "common/TextLines.h"
#include "dialogs/GraphsDialog.h"
#include "optics/Errors.h"
#include "optics/Graphs.h"
#include "optics/Numbers.h"
#include "platform/Files.h"
#include "support/FuzzSupport.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using fuzzsupport::Check;

// The line of the index by the file rule: the first line that starts with its digit, unless an
// empty line comes first.
std::optional<std::string_view> DefinitionLine(std::string_view bytes, int index)
{
    for (std::string_view line : common::SplitLines(bytes)) {
        if (line.empty())
            return std::nullopt;
        if (line.front() == static_cast<char>('0' + index))
            return line;
    }
    return std::nullopt;
}

int Decimals(const QString& text)
{
    try {
        return std::clamp(optics::ParseInteger(text.toStdU16String()), 0, 9);
    } catch (const optics::MathError&) {
        return 0;
    }
}

// The dialog's computations with the definition's texts, as far as they parse.
void Compute(optics::GraphKind graph, const morvane::GraphDefinition& d)
{
    const std::int64_t mX = optics::GraphMultiplier(Decimals(d.xDecimals));
    const std::int64_t mY = optics::GraphMultiplier(Decimals(d.yDecimals));
    try {
        const double a = optics::ParseNumber(d.rangeStart.toStdU16String());
        const double b = optics::ParseNumber(d.rangeEnd.toStdU16String());
        const double P =
            d.parameterFlag == QStringLiteral("0") ? 0.0 : optics::ParseNumber(d.parameterValue.toStdU16String());
        for (const std::int64_t m : {mX, mY}) {
            try {
                const double ya = optics::GraphValueRounded(graph, a, P, m);
                const double yb = optics::GraphValueRounded(graph, b, P, m);
                for (int k = 1; k <= 9; ++k)
                    (void)optics::GraphInteriorValue(ya, yb, k, m);
                (void)optics::GraphInverseRounded(graph, a, P, m);
                (void)optics::FormatNumber(ya);
            } catch (const optics::MathError&) {}
        }
        try {
            const double sx = optics::GraphStepX(morvane::TForm12::kPlotBox, a, b);
            const double ga = optics::GraphValue(graph, a, P);
            const double gb = optics::GraphValue(graph, b, P);
            const double sy = optics::GraphStepY(morvane::TForm12::kPlotBox, ga, gb);
            for (int i = 1; i <= 360; i += 51)
                (void)optics::GraphRow(morvane::TForm12::kPlotBox,
                                       optics::GraphValue(graph, optics::GraphPointX(i, sx, a), P), gb, sy);
            for (int px : {50, 140, 230, 410})
                (void)optics::GraphReadoutX(morvane::TForm12::kPlotBox, a, b, px, mX),
                    (void)optics::GraphPointerX(morvane::TForm12::kPlotBox, a, b, px);
        } catch (const optics::MathError&) {}
    } catch (const optics::MathError&) {}
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (int index = 0; index <= 9; ++index) {
        const auto definition = morvane::ParseGraphDefinition(bytes, index);
        const auto line = DefinitionLine(bytes, index);
        if (!line) {
            Check(!definition);
            continue;
        }
        if (!definition)
            continue; // a line of fewer than twelve fields
        // The fields follow one another from the third character, each ended by "#".
        const QString fields[] = {definition->xQuantity,     definition->yQuantity,     definition->rangeStart,
                                  definition->rangeEnd,      definition->xCaption,      definition->yCaption,
                                  definition->xDecimals,     definition->yDecimals,     definition->rangeAxis,
                                  definition->parameterFlag, definition->parameterName, definition->parameterValue};
        QString rebuilt = platform::FromCp1250(line->substr(0, 2));
        for (const QString& field : fields) {
            Check(!field.isEmpty());
            rebuilt += field + QStringLiteral("#");
        }
        Check(platform::FromCp1250(*line).startsWith(rebuilt));
        if (index <= 2)
            Compute(static_cast<optics::GraphKind>(index), *definition);
    }
    return 0;
}
