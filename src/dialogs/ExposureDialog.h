#pragma once
// The exposure times window: the exposure through a camera lens, at the prime focus of a
// telescope and afocally, each corrected by a filter factor and the film's reciprocity failure,
// and the longest exposure that keeps stars point-like.
//
// Below the window: the field and list glue that the setup dialogs (exposure times, focal ratios,
// fields of view) share.
#include "catalogue/Catalogue.h"
#include "platform/Form.h"
#include "platform/Widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QToolButton>

#include <initializer_list>
#include <span>
#include <string_view>

namespace morvane {

class TForm8 : public platform::Form {
public:
    explicit TForm8(QWidget* parent = nullptr);

    // ---- Camera lens ------------------------------------------------------------------------
    QGroupBox* groupbox1;
    QLabel* Label1;                 // "Poměrná jasnost objektu:"
    QLineEdit* jasedit;             // relative brightness J
    platform::ComboBox* ComboBox1;  // objects of data\Jasnosti.dat
    QLabel* Label2;                 // "Citlivost filmu (ASA):"
    QLineEdit* asaedit;
    QLabel* Label3;                 // "Clonové číslo:"
    QLineEdit* clonaedit;           // f-number N
    QLabel* Label4;                 // "Faktor filtru:"
    QLineEdit* ff1;
    platform::ComboBox* ComboBox8;  // filter presets
    QLabel* Label5;                 // "Reciproční chyba filmu:"
    QLineEdit* r1;
    platform::ComboBox* ComboBox9;  // reciprocity presets
    QLabel* exp;
    QLabel* dopor;

    // ---- Telescope --------------------------------------------------------------------------
    QGroupBox* GroupBox2;
    QLabel* Label6;                 // "D (mm):"
    QLineEdit* ddaledit2;
    platform::ComboBox* ComboBox2;  // telescopes
    QLabel* Label7;                 // "F (mm):"
    QLineEdit* fdaledit2;
    QLabel* Label8;
    QLineEdit* jasedit2;
    platform::ComboBox* ComboBox3;  // objects
    QLabel* Label9;
    QLineEdit* asaedit2;
    QLabel* Label18;
    QLineEdit* ff2;
    platform::ComboBox* ComboBox12; // filter presets
    QLabel* Label19;
    QLineEdit* r2;
    platform::ComboBox* ComboBox13; // reciprocity presets
    QLabel* exp2;
    QLabel* dopor2;

    // ---- Afocal setup -----------------------------------------------------------------------
    QGroupBox* GroupBox3;
    QLabel* Label12;
    QLineEdit* ddaledit3;
    platform::ComboBox* ComboBox4;  // telescopes
    QLabel* Label13;
    QLineEdit* fdaledit3;
    QLabel* Label14;                // "f - okuláru (mm):"
    QLineEdit* fokedit3;
    platform::ComboBox* ComboBox5;  // eyepieces
    QLabel* Label15;                // "f -  fotoaparátu (mm):"
    QLineEdit* ffotedit3;
    QLabel* Label16;
    QLineEdit* jasedit3;
    platform::ComboBox* ComboBox6;  // objects
    QLabel* Label17;
    QLineEdit* asaedit3;
    QLabel* Label10;
    QLineEdit* ff3;
    platform::ComboBox* ComboBox10; // filter presets
    QLabel* Label11;
    QLineEdit* r3;
    platform::ComboBox* ComboBox11; // reciprocity presets
    QLabel* svet;                   // focal ratio of the setup
    QLabel* exp3;
    QLabel* dopor3;

    // ---- Longest point-like exposure --------------------------------------------------------
    QGroupBox* GroupBox4;
    QLabel* Label21;                // "Deklinace:"
    QLineEdit* d4;                  // degrees
    QLabel* Label24;
    QLineEdit* d5;                  // minutes
    QLabel* Label25;
    QLineEdit* d6;                  // seconds
    QLabel* Label26;
    QLabel* Label22;                // "Ohnisková vzdál. objektivu (mm):"
    QLineEdit* f;
    QLabel* Label27;                // "Hodnota konstanty:"
    QLineEdit* konst;
    platform::ComboBox* ComboBox7;  // k presets
    QLabel* exp4;
    QLabel* dopor4;

    // ---- Outside the groups -----------------------------------------------------------------
    platform::ClickLabel* Memo3;    // the manual link
    QLabel* Memo1;                  // note on faint objects
    QLabel* Memo2;                  // note on reciprocity failure
    QToolButton* SpeedButton1;      // the calculator
    QPushButton* BitBtn1;           // "&Zavřít", the close button

    void FormCreate();
    void FormShow();
    void jaseditChange();
    void ddaledit2Change();
    void ddaledit3Change();
    void d4Change();
    void ComboBox1Change();
    void ComboBox3Change();
    void ComboBox6Change();
    void ComboBox2Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void ComboBox8Change();
    void ComboBox12Change();
    void ComboBox10Change();
    void ComboBox9Change();
    void ComboBox13Change();
    void ComboBox11Change();
    void ComboBox7Change();
    void Memo3Click();
    bool jaseditKeyPress(char32_t key);
    bool d4KeyPress(char32_t key);
    void SpeedButton1Click();
    void BitBtn1Click();
    void FormClose();

private:
    void CreateCameraLensGroup();
    void CreateTelescopeGroup();
    void CreateAfocalGroup();
    void CreatePointExposureGroup();
    void CreateNotes();
    void ConnectHandlers();
};

extern TForm8* Form8;

// ==== Field and list glue of the setup dialogs ===================================================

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

// Gives every list the record names of the catalogue (read once), each then on its first entry.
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

} // namespace dialogs

} // namespace morvane
