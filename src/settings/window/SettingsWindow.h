#pragma once
// The settings window: shows and edits every value of config.ini and writes the file whole.
#include "kit/LazyWindow.h"
#include "platform/Form.h"
#include "platform/Widgets.h"

#include <QFileDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace settings {
enum class PrimaryMode;
}

namespace morvane {

class TForm15 : public platform::Form {
public:
    explicit TForm15(QWidget* parent = nullptr);

    QLabel* Label2;                                    // "Primární režim:"
    platform::ComboBox* ComboBox1;                     // "Základní", "Rozšířený"
    QCheckBox* CheckBox1;                              // remember the last used mode
    QLabel* Label1;                                    // "Umístění kalkulačky:"
    QLineEdit* Edit1;                                  // the calculator program
    QPushButton* Button1;                              // "Procházet..."
    QPushButton* Button3;                              // "Zjisti"
    platform::MadeOnFirstUse<QFileDialog> OpenDialog1; // choice of the calculator program, made on first use
    QCheckBox* CheckBox2;                              // update check at start
    QGroupBox* GroupBox1;                              // the constants of the basic-mode window
    platform::ClickLabel* Label4;                      // link to the manual page on the constants
    QLabel* Label3;
    QLineEdit* Edit2;              // k1
    platform::ComboBox* ComboBox2; // presets of k1
    QLabel* Label6;
    QLineEdit* Edit3; // k2
    QLabel* Label5;
    QLineEdit* Edit4;              // k3
    platform::ComboBox* ComboBox3; // presets of k3
    QPushButton* Button2;          // "Původní nastavení"
    QPushButton* BitBtn1;          // "Uložit"
    QPushButton* BitBtn2;          // "Storno", the close button

    void FormShow();
    void FormClose();
    void Edit2Change();
    void Edit4Change();
    void ComboBox2Change();
    void ComboBox3Change();
    bool Edit2KeyPress(char32_t key);
    void Button2Click();
    void CheckBox1Click();
    void Button1Click();
    void Button3Click();
    void Label4Click();
    void BitBtn1Click();
    void BitBtn2Click();

    // What a save does to the main windows, wired by whoever creates the windows:
    std::function<bool()> basicModeShown;                  // whether the basic mode is in use
    std::function<void(settings::PrimaryMode)> switchMode; // to the primary mode chosen
    std::function<void()> recomputeBasicWindow;            // with the new constants, after a save
                                                           // whose stored mode was the basic one

private:
    void CreateModeControls();
    void CreateCalculatorControls();
    void CreateConstantsGroup();
    void CreateButtons();
    void MakeOpenDialog1();
    void ConnectHandlers();
    void SetTabOrder();
};

extern Lazy<TForm15> Form15;

} // namespace morvane
