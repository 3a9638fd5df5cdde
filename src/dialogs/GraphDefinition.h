#pragma once
// data/grafy.dat, the texts of the graphs window's three graphs: one graph a line, its index
// digit, a separator and twelve fields each ended by "#", in Windows-1250.
#include <QString>

#include <optional>
#include <string_view>

namespace morvane {

// One line of data/grafy.dat: the graph's twelve texts, as they stand in the file.
struct GraphDefinition {
    QString xQuantity;      // 1: "X: " + it on the first range button
    QString yQuantity;      // 2: "Y: " + it on the second
    QString rangeStart;     // 3
    QString rangeEnd;       // 4
    QString xCaption;       // 5
    QString yCaption;       // 6
    QString xDecimals;      // 7: an integer
    QString yDecimals;      // 8: an integer
    QString rangeAxis;      // 9: "1" the range is on X, anything else on Y
    QString parameterFlag;  // 10: "0" no parameter
    QString parameterName;  // 11
    QString parameterValue; // 12
};

inline constexpr std::string_view kGraphDefinitionFile = "data\\grafy.dat";

// The definition of graph index (0 … 9) in the file's bytes: the first line that starts with
// the index's digit; nullopt when an empty line comes before it, when no line does, or when
// the line ends before its twelfth field. Each field runs from its first character (even a
// "#") to the next "#".
std::optional<GraphDefinition> ParseGraphDefinition(std::string_view bytes, int index);

// The definition of graph index as data/grafy.dat holds it now; nullopt also when the file
// cannot be read.
std::optional<GraphDefinition> ReadGraphDefinition(int index);

} // namespace morvane
