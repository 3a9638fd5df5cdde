#pragma once
// The widget builders of the calculator's windows: groups, labels, edits, lists, results and
// glyph buttons at fixed positions, as the windows' forms place them.
#include "platform/Widgets.h"

#include <QString>
#include <QStringList>
#include <QStyle>

#include <initializer_list>

class QColor;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabBar;
class QToolButton;
class QWidget;

namespace morvane {

// Edits and lists are 20 pixels high, labels 15; a caption stands 3 pixels below the top of its edit.
inline constexpr int kEditHeight = 20;
inline constexpr int kLabelHeight = 15;
inline constexpr int kLabelDrop = 3;

// The tool tip of every control that shows a field of view in the viewer.
inline const QString kShowFieldHint = QStringLiteral("Ukaž zorné pole");
// The tool tips of the input fields: one a list can fill, one for a value of the user's, and the
// declination's degrees, minutes and seconds.
inline const QString kOwnValueHint = QStringLiteral("Zde můžete zadat vlastní hodnotu");
inline const QString kValueHint = QStringLiteral("Zadejte hodnotu");
inline const QString kDeclinationHint = QStringLiteral("Zadejte deklinaci od -90° do 90°");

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
// The same in bold.
QLabel* MakeBoldLabel(QWidget* parent, const QString& text, int x, int y, int w = -1);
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
// A result in bold red text of the given size.
QLabel* MakeBoldRedResult(QWidget* parent, const QString& text, int x, int y, int w, int h);
// A result label that reacts to a click, with a tool tip.
platform::ClickLabel* MakeClickResult(QWidget* parent, const QString& text, int x, int y, int w,
                                      const QString& hint = kShowFieldHint);
// The same in red.
platform::ClickLabel* MakeRedClickResult(QWidget* parent, const QString& text, int x, int y, int w,
                                         const QString& hint = kShowFieldHint);

// Where a window keeps the controls of its declination row.
struct DeclinationRow {
    QLabel*& caption;
    QLineEdit*& degrees;
    QLabel*& degreeSign;
    QLineEdit*& minutes;
    QLabel*& minuteSign;
    QLineEdit*& seconds;
    QLabel*& secondSign;
};
// The declination row in the row y: its caption at captionX, then from fieldsX on the degrees,
// minutes and seconds fields, each followed by its sign (°, ', ''). The fields hold "0", take 3,
// 2 and 2 characters and show hint, where given, as their tool tip; the caption is the buddy of
// the degrees.
void MakeDeclinationRow(QWidget* parent, int captionX, int fieldsX, int y, const QString& hint,
                        const DeclinationRow& row);

// The look of a row of flat tabs: the padding of a tab ("1px 3px"), its margin as a whole
// declaration ("margin-right: 1px") and how the chosen one stands out. Fitted tabs keep their own
// widths and never scroll or shorten their captions; expanding ones share the whole row.
struct FlatTabs {
    const char* padding;
    const char* margin;
    enum Chosen { Highlighted, Framed } chosen;
    bool expanding;
};
// A tab bar of flat tabs with the captions, on its first tab, drawn without the base line.
QTabBar* MakeFlatTabs(QWidget* parent, const QStringList& captions, const FlatTabs& look);

// A borderless note of fixed lines, centred, in narrower text; wrapped where a line is still
// wider than the note.
QLabel* MakeNote(QWidget* parent, std::initializer_list<const char*> lines, int x, int y, int w, int h);
// A read-only memo of fixed lines without a border or scroll bars, its lines centred; wrapped at
// its width when asked.
QPlainTextEdit* MakeMemo(QWidget* parent, std::initializer_list<const char*> lines, bool wrap, int x, int y, int w,
                         int h);
// A read-only memo of fixed lines set out by their own blanks, unwrapped, without a border or
// scroll bars; it shows the ground behind it and takes no focus.
QPlainTextEdit* MakeFlatMemo(QWidget* parent, std::initializer_list<const char*> lines, int x, int y, int w, int h);

// A square button with a standard glyph and a tool tip.
QToolButton* MakeGlyphButton(QWidget* parent, QStyle::StandardPixmap glyph, const QString& hint, int x, int y,
                             int size = 17);
// The flat button beside a field-of-view result that shows the field.
QToolButton* MakeShowFieldButton(QWidget* parent, int x, int y, int size = 17);
// The small reset button of a group ("Vynulovat pole").
QToolButton* MakeResetButton(QWidget* parent, int x, int y);

} // namespace morvane
