#pragma once
// The widget builders of the calculator's windows: groups, labels, edits, lists, results and
// glyph buttons at fixed positions, as the windows' forms place them.
#include "platform/Widgets.h"

#include <QString>
#include <QStyle>

class QColor;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace morvane {

// Edits and lists are 20 pixels high, labels 15; a caption stands 3 pixels below the top of its edit.
inline constexpr int kEditHeight = 20;
inline constexpr int kLabelHeight = 15;
inline constexpr int kLabelDrop = 3;

// The tool tip of every control that shows a field of view in the viewer.
inline const QString kShowFieldHint = QStringLiteral("Ukaž zorné pole");

// The 8-point text the windows' captions were drawn for.
void UseWindowFont(QWidget* window);
// The same text set narrower, for windows whose client area holds long captions.
void UseNarrowWindowFont(QWidget* window);
void SetBold(QWidget* widget);
// The red text of a result.
void SetRed(QWidget* widget);

QGroupBox* MakeGroup(QWidget* parent, const QString& caption, int x, int y, int w, int h);
// A group with a green, bold caption. The controls created in the group afterwards take the
// application's font, not the window's: see ColourGroupCaptions.
QGroupBox* MakeGreenGroup(QWidget* parent, const QString& caption, int x, int y, int w, int h);
// Gives the window's groups their green, bold captions, once every control stands.
void ColourGroupCaptions(QWidget* window);

// A label that sizes itself to its text (w < 0) or takes the given width.
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w = -1);
// An input field with its caption label as buddy, and a tool tip when given.
QLineEdit* MakeEdit(QWidget* parent, QLabel* caption, const QString& text, int x, int y, int w,
                    const QString& hint = QString());
// A drop-down list that takes no typing, sorted unless asked otherwise.
platform::ComboBox* MakeList(QWidget* parent, QLabel* caption, int x, int y, int w, const QString& hint = QString(),
                             bool sorted = true);
// A result label of the given width.
QLabel* MakeResult(QWidget* parent, const QString& text, int x, int y, int w);
// The same in red.
QLabel* MakeRedResult(QWidget* parent, const QString& text, int x, int y, int w);
// A result label that reacts to a click, with a tool tip.
platform::ClickLabel* MakeClickResult(QWidget* parent, const QString& text, int x, int y, int w,
                                      const QString& hint = kShowFieldHint);
// The same in red.
platform::ClickLabel* MakeRedClickResult(QWidget* parent, const QString& text, int x, int y, int w,
                                         const QString& hint = kShowFieldHint);

// A square button with a standard glyph and a tool tip.
QToolButton* MakeGlyphButton(QWidget* parent, QStyle::StandardPixmap glyph, const QString& hint, int x, int y,
                             int size = 17);
// The flat button beside a field-of-view result that shows the field.
QToolButton* MakeShowFieldButton(QWidget* parent, int x, int y, int size = 17);
// The small reset button of a group ("Vynulovat pole").
QToolButton* MakeResetButton(QWidget* parent, int x, int y);

} // namespace morvane
