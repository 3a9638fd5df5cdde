#pragma once
// The catalogue editor window: lists the records of one catalogue, shows the chosen one in edit
// fields, saves a changed or a new record and deletes records. It is the only writer of the six
// catalogue files; every write replaces the whole file at once, so a failed write leaves the old
// file as it was.
#include "catalogue/CatalogueFormat.h"
#include "kit/LazyWindow.h"
#include "platform/Form.h"
#include "platform/Widgets.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace morvane {

class TForm3 : public platform::Form {
public:
    explicit TForm3(QWidget* parent = nullptr);

    // The six catalogues; the tab index is the catalogue kind's number.
    QTabBar* TabControl1;
    platform::ListBox* Menu; // the record names, sorted
    QLabel* l1;              // "Název:"
    QLineEdit* e1;           // the record's name
    QLabel* l2;
    QLineEdit* e2; // first value
    QLabel* l3;
    QLineEdit* e3; // second value (tabs 0, 1, 4, 5)
    QLabel* l4;
    QLineEdit* e4; // third value (tab 5)
    QLabel* l5;
    QLineEdit* e5;        // fourth value (tab 5)
    QPushButton* BitBtn4; // "Smazat záznam"
    QPushButton* BitBtn2; // "Nový záznam", "Zrušit" in new-record mode
    QPushButton* BitBtn1; // "Uložit"
    QPushButton* BitBtn3; // "Zavřít", the close button

    // The catalogue of the current tab.
    catalogue::CatalogueKind Kind() const;
    // New-record mode: the list is disabled and "Uložit" adds a record.
    bool InNewRecordMode() const;

    void FormShow();     // showing, and every change of the tab
    void MenuClick();    // a new selection in the list
    void BitBtn2Click(); // "Nový záznam" / "Zrušit"
    void BitBtn1Click(); // "Uložit"
    void BitBtn4Click(); // "Smazat záznam"
    void BitBtn3Click(); // "Zavřít"
    void FormClose();
    bool ValidateRecordFields();
    void ShowSelectedRecord();

    bool e1KeyPress(char32_t key); // drops "#" and "$"
    bool e2KeyPress(char32_t key); // backspace, "," and the digits

    // Reloads the lists that show the catalogues, after "Zavřít" has closed the editor.
    std::function<void()> reloadCatalogueLists;

private:
    void LayOut();
    void ConnectHandlers();
    // The edit mode: list enabled and white, "Nový záznam" with its picture, delete enabled.
    void LeaveNewRecordMode();
    // The value fields of the current tab that are shown, in stored order.
    std::vector<QLineEdit*> VisibleValueFields() const;
    QString SelectedName() const;
    bool HasSelection() const;
    // e1 shows a name as the list does, shortened when it is long; while it shows just that
    // text, it stands for the whole name.
    void ShowName(const QString& name);
    QString EnteredName() const;
    QString shownName_;
    // Writes the tab's file anew with change applied to its bytes; a file that cannot be read or
    // written shows the catalogue message and keeps the file as it was.
    void RewriteCatalogue(const std::function<std::string(std::string_view bytes)>& change);
};

// Built when first needed.
extern Lazy<TForm3> Form3;

// Reads the glyph of "Nový záznam" as the editor's creation reads it, at the moment the editor
// would be created; the editor built afterwards takes that glyph instead of reading it again.
void ReadNewRecordGlyph();

// Selects the editor's tab of the catalogue without running its change handler, shows the
// editor, then disables the main windows.
void OpenCatalogueEditor(catalogue::CatalogueKind kind);

} // namespace morvane
