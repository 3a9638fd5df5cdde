#pragma once
// The guiding tolerance and its verdict bar: bold black text on a coloured ground, "Potvrzení" on
// olive until a tolerance is computed, then "Vše OK" on lime above 1 and the demand for the
// accuracy of the telescope's prime focus on red otherwise.
#include <functional>

class QLabel;
class QWidget;

namespace common {

// The verdict bar in parent: bold, on a ground of its own, with its tool tip and the blank
// verdict. The caller places it.
QLabel* MakeGuidingVerdict(QWidget* parent);
// The blank verdict, the word centred in the bar by blanks.
void ShowBlankVerdict(QLabel* verdict);
// The tolerance that compute returns on its label and its verdict on the bar. A field that does
// not parse, a division by zero or an invalid operation shows the bare caption and the blank
// verdict; an overflow goes on to the caller and leaves both as they were.
void ShowGuidingTolerance(QLabel* tolerance, QLabel* verdict, const std::function<double()>& compute);

} // namespace common
