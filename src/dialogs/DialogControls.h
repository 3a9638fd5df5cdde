#pragma once
// The row grid of the calculator's dialogs over the window kit's builders: captions, edits and
// lists in the rows of a group, preset lists and the wrapped captions; and the dialogs'
// calculator button.
#include "kit/Controls.h"

#include <span>

class QToolButton;

namespace morvane {

// The calculator button of every dialog: a glyph and the tool tip "Spustí kalkulačku"; a click
// starts the user's calculator.
QToolButton* MakeCalculatorButton(QWidget* parent, int x, int y);

namespace dialogs {

// Rows of the dialogs' groups: edits and lists 20 pixels high, 22 from row to row, below the
// group's caption; a caption label stands 3 pixels below the top of its edit.
inline constexpr int kRowStep = 22;
inline constexpr int kFirstRow = 18;
inline constexpr int RowY(int row)
{
    return kFirstRow + row * kRowStep;
}

// A black caption sized to its text, in the row of its input.
QLabel* MakeRowCaption(QWidget* parent, const QString& text, int x, int row);
// An input field in the row, with its caption as buddy.
QLineEdit* MakeRowEdit(QWidget* parent, QLabel* caption, int x, int row, int w,
                       const QString& text = QStringLiteral("0"));
// A drop-down list in the row that takes no typing; sorted when asked.
platform::ComboBox* MakeRowList(QWidget* parent, int x, int row, int w, bool sorted);
// A list of fixed entries in the row, on its first one; its drop-down shows every entry whole.
platform::ComboBox* MakeRowPresetList(QWidget* parent, int x, int row, int w, std::span<const char* const> items);

// A caption broken into lines of the given width, standing beside its input's row.
QLabel* MakeWrappedCaption(QWidget* parent, const QString& text, int x, int y, int w, int h);

} // namespace dialogs

} // namespace morvane
