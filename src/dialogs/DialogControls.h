#pragma once
// The field and list glue that the calculator's dialogs share: the controls of their groups in
// rows, field values and texts, catalogue lists and look-ups, the narrow text and the notes.
#include "catalogue/Catalogue.h"
#include "platform/Widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QToolButton>

#include <initializer_list>
#include <span>
#include <string_view>

namespace morvane {

namespace dialogs {


// Rows of the dialogs' groups: edits and lists 20 pixels high, 22 from row to row, below the
// group's caption; a caption label stands 3 pixels below the top of its edit.
inline constexpr int kRowHeight = 20;
inline constexpr int kRowStep = 22;
inline constexpr int kFirstRow = 18;
inline constexpr int kLabelDrop = 3;
inline constexpr int kLabelHeight = 15;
inline constexpr int RowY(int row) { return kFirstRow + row * kRowStep; }

// The dialogs' 8-point text, as their captions were drawn for.
void UseDialogFont(QWidget* window);
// A group with a green, bold caption.
QGroupBox* MakeGroup(QWidget* parent, const QString& caption, int x, int y, int w, int h);
// A black caption sized to its text, in the row of its input.
QLabel* MakeCaption(QWidget* parent, const QString& text, int x, int row);
// An input field with its caption as buddy.
QLineEdit* MakeEdit(QWidget* parent, QLabel* caption, int x, int row, int w, const QString& text = QStringLiteral("0"));
// A drop-down list that takes no typing; sorted when asked. Its drop-down shows every entry whole.
platform::ComboBox* MakeList(QWidget* parent, int x, int row, int w, bool sorted);
// A list of fixed entries, on its first one.
platform::ComboBox* MakePresetList(QWidget* parent, int x, int row, int w, std::span<const char* const> items);
// A red result label of the given width.
QLabel* MakeResult(QWidget* parent, const QString& text, int x, int y, int w);
// A red result label that reacts to a click, with a hand cursor and a tool tip.
platform::ClickLabel* MakeClickResult(QWidget* parent, const QString& text, int x, int y, int w, const QString& hint);
// The calculator button: a glyph and the tool tip "Spustí kalkulačku".
QToolButton* MakeCalculatorButton(QWidget* parent, int x, int y);

// An input field's text as a number; raises optics::ConversionError.
double FieldValue(const QLineEdit* edit);
// A number in the general format.
QString NumberText(double value);
// An angle in degrees as degrees, minutes and seconds.
QString AngleText(double degrees);
// A text of the optics module as a caption.
QString OpticsText(std::string_view text);
// Whether one of the fields holds a negative number; a field that does not parse raises.
bool AnyNegative(std::initializer_list<const QLineEdit*> fields);
// Appends the characters of value to the edit's text one at a time; each is a change of the edit.
void AppendCharByChar(QLineEdit* edit, const QString& value);

// Gives every list the record names of the catalogue (read and sorted once), each then on its
// first entry.
// A catalogue that cannot be read raises platform::InOutError before any list changes.
void FillLists(std::string_view file, std::initializer_list<platform::ComboBox*> lists);

// How a look-up puts the record's values into its edits.
enum class Entry {
    AtOnce,       // each edit set once after the read; after a failure to what was read (nothing)
    CharByChar,   // each value appended one character at a time, as the read goes
};
// Whether the look-up empties its edits before it reads.
enum class Clearing { EmptyFirst, Keep };

// A catalogue look-up: reads the record named by the list's current entry from file and puts its
// field values, in stored order, into the edits (nullptr steps over a field). A file that cannot
// be read or a name that is not found shows the kind's catalogue message in a plain box.
void LookUp(const QComboBox* list, std::string_view file, catalogue::CatalogueKind kind,
            std::initializer_list<QLineEdit*> edits, Entry entry, Clearing clearing = Clearing::EmptyFirst);

// ---- Narrow text and notes ----


// A group whose caption is coloured by ColourGroupCaptions once its controls stand.
QGroupBox* MakeGroupBox(QWidget* parent, const QString& caption, int x, int y, int w, int h);
// Gives the window's groups their green, bold captions. Called when every control stands: a
// caption style set earlier keeps the controls created after it from taking the window's font.
void ColourGroupCaptions(QWidget* window);
// The dialogs' 8-point text set narrower, for windows whose client area holds long captions.
void UseNarrowDialogFont(QWidget* window);
// A borderless note of fixed lines, centred, in narrower text; wrapped where a line is still
// wider than the note.
QLabel* MakeNote(QWidget* parent, std::initializer_list<const char*> lines, int x, int y, int w, int h);
// A caption broken into lines of the given width, standing beside its input's row.
QLabel* MakeWrappedCaption(QWidget* parent, const QString& text, int x, int y, int w, int h);

} // namespace dialogs

} // namespace morvane
