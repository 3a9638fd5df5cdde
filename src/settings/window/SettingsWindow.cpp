#include "settings/window/SettingsWindow.h"

#include "common/FieldText.h"
#include "kit/Controls.h"
#include "kit/Links.h"
#include "kit/ToolWindows.h"
#include "optics/Errors.h"
#include "optics/KeyFilters.h"
#include "optics/Numbers.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Icons.h"
#include "platform/KeyFilter.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "platform/Widgets.h"
#include "settings/CalculatorLauncher.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <span>

namespace morvane {

Lazy<TForm15> Form15;

namespace {

// A preset of a constant: the list's item and the text it puts into the constant's field.
struct Preset {
    const char* item;
    const char* value;
};

// k1, the largest useful magnification per millimetre of aperture.
constexpr Preset kMagnificationPresets[] = {
    {"Kvalitní optika", "2,5"},
    {"Průměrná optika", "1,5873"},
    {"Podprůměrná optika", "1,2"},
};
// k3, the constant of the longest point-like exposure.
constexpr Preset kPointExposurePresets[] = {
    {"Expert", "200"},
    {"Vysoká přesnost", "600"},
    {"Střední přesnost", "1000"},
    {"Nízká přesnost", "1397"},
};
// The last item of both lists: a text that no preset has.
const QString kOwnValue = QStringLiteral("Vlastní hodnota");

// The built-in constants of "Původní nastavení".
const QString kDefaultMagnificationFactor = QStringLiteral("1,5873");
const QString kDefaultLimitingMagnitude = QStringLiteral("2,7");
const QString kDefaultPointExposure = QStringLiteral("1000");

// Layout: an 8-point text; rows of 28 pixels; a caption stands 3 pixels below the top of its field.
constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kRow = 28;
constexpr int kFieldHeight = 21;
constexpr int kButtonHeight = 25;

void FillPresets(platform::ComboBox* list, std::span<const Preset> presets)
{
    for (const Preset& preset : presets)
        list->AddItem(QString::fromUtf8(preset.item));
    list->AddItem(kOwnValue);
}

// The preset whose value is exactly the text, else the last item ("Vlastní hodnota").
void SelectPreset(platform::ComboBox* list, std::span<const Preset> presets, const QString& text)
{
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [&](const Preset& preset) { return text == QString::fromUtf8(preset.value); });
    list->SetItemIndex(static_cast<int>(found - presets.begin()));
}

// The user's choice of a preset: its value into the field, or for "Vlastní hodnota" the focus.
void ApplyPreset(platform::ComboBox* list, std::span<const Preset> presets, QLineEdit* edit)
{
    const int index = list->currentIndex();
    if (index >= 0 && index < static_cast<int>(presets.size()))
        edit->setText(QString::fromUtf8(presets[static_cast<std::size_t>(index)].value));
    else if (index == static_cast<int>(presets.size()))
        edit->setFocus();
}

// This window's fields are a pixel higher than the kit's.
QLineEdit* MakeField(QWidget* parent, QLabel* caption, const QString& text, int x, int y, int w)
{
    QLineEdit* edit = MakeEdit(parent, caption, text, x, y, w);
    edit->resize(w, kFieldHeight);
    return edit;
}

// A button as wide as its caption needs, at least minWidth.
QPushButton* MakeButton(QWidget* parent, const QString& caption, int x, int y, int minWidth)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(x, y, std::max(minWidth, button->sizeHint().width()), kButtonHeight);
    return button;
}

int Right(const QWidget* w)
{
    return w->x() + w->width();
}

int Bottom(const QWidget* w)
{
    return w->y() + w->height();
}

int WidestOf(std::initializer_list<const QWidget*> widgets)
{
    int widest = 0;
    for (const QWidget* w : widgets)
        widest = std::max(widest, w->sizeHint().width());
    return widest;
}

void ShowWarning(const QString& text, QWidget* focus)
{
    platform::MessageDlg(text, platform::MsgKind::Warning, platform::mbOK);
    focus->setFocus();
}

// The filters of "Procházet...": a program of this desktop is a file that may be executed, whatever
// its name, so both filters take every name and the list of the first keeps only the folders and
// the executable files. Each filter is shown without its pattern list: "Programy" and
// "Všechny soubory (*)".
const QString kProgramsFilter = QStringLiteral("Programy (*)");
const QString kAllFilesFilter = QStringLiteral("Všechny soubory (*) (*)");
const QString kProgramsCaption = QStringLiteral("Programy");

// The folder list of the file dialog, with only the folders and the programs while the
// programs are asked for.
class ProgramsOnly final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetProgramsOnly(bool programsOnly)
    {
        if (programsOnly == programsOnly_)
            return;
        programsOnly_ = programsOnly;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!programsOnly_ || !files)
            return true;
        const QModelIndex index = files->index(row, 0, parent);
        if (files->isDir(index))
            return true;
        const QFileInfo file = files->fileInfo(index);
        return file.isFile() && file.isExecutable();
    }

private:
    bool programsOnly_ = true;
};

// Whether config.ini, a Windows-1250 file, keeps the text as it is.
bool StorableInSettings(const QString& text)
{
    return platform::FitsCp1250(text);
}

} // namespace

TForm15::TForm15(QWidget* parent) : platform::Form(parent), OpenDialog1([this] { MakeOpenDialog1(); })
{
    setWindowTitle(QStringLiteral("Nastavení ..."));
    // Laid out for an 8-point text, as the main windows are.
    UseWindowFont(this);

    CreateModeControls();
    CreateCalculatorControls();
    CreateConstantsGroup();
    CreateButtons();
    SetClientSize(Right(GroupBox1) + kMargin, Bottom(BitBtn1) + kMargin);

    InstallToolWindowHabits(this, BitBtn2, &TForm15::BitBtn2Click, &TForm15::FormClose);
    ConnectHandlers();
    SetTabOrder();
}

// The dialog of "Procházet...", made when it is first used.
void TForm15::MakeOpenDialog1()
{
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setOption(QFileDialog::HideNameFilterDetails);
    OpenDialog1->setNameFilters({kProgramsFilter, kAllFilesFilter});
    // No permission filter: the dialog's model would hide every entry that has a permission
    // left out of it (readable, writable), which is all of them. The programs are kept by the list.
    OpenDialog1->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    auto* programs = new ProgramsOnly(OpenDialog1);
    OpenDialog1->setProxyModel(programs);
    QObject::connect(OpenDialog1, &QFileDialog::filterSelected, programs,
                     [programs](const QString& shown) { programs->SetProgramsOnly(shown == kProgramsCaption); });
    OpenDialog1->setSizeGripEnabled(true);
}

void TForm15::CreateModeControls()
{
    Label2 = MakeBoldLabel(Client(), QStringLiteral("Primární režim:"), kMargin, kMargin + kLabelDrop);
    ComboBox1 = new platform::ComboBox(Client());
    ComboBox1->AddItem(QStringLiteral("Základní"));
    ComboBox1->AddItem(QStringLiteral("Rozšířený"));
    ComboBox1->SetItemIndex(-1);
    ComboBox1->setGeometry(Right(Label2) + kGap, kMargin, std::max(120, ComboBox1->sizeHint().width()), kFieldHeight);
    Label2->setBuddy(ComboBox1);

    CheckBox1 = new QCheckBox(QStringLiteral("Pamatovat si naposledy používaný režim pro příští spuštění"), Client());
    CheckBox1->adjustSize();
    CheckBox1->move(kMargin, kMargin + kRow);
}

void TForm15::CreateCalculatorControls()
{
    const int top = kMargin + 2 * kRow + 4;
    Label1 = MakeBoldLabel(Client(), QStringLiteral("Umístění kalkulačky:"), kMargin, top);
    const int row = Bottom(Label1) + 3;
    Edit1 = MakeField(Client(), Label1, QStringLiteral("C:\\"), kMargin, row + 2, 260);
    Button1 = MakeButton(Client(), QStringLiteral("Procházet..."), Right(Edit1) + kGap, row, 80);
    Button3 = MakeButton(Client(), QStringLiteral("Zjisti"), Right(Button1) + kGap, row, 80);

    CheckBox2 = new QCheckBox(QStringLiteral("Při spuštění kontrolovat aktualizace"), Client());
    CheckBox2->adjustSize();
    CheckBox2->move(kMargin, row + kRow + 4);
}

void TForm15::CreateConstantsGroup()
{
    GroupBox1 = new QGroupBox(QStringLiteral(" Nastavení konstant pro základní režim "), Client());
    // The caption in green bold; the controls inside keep the window's text.
    QFont bold = font();
    bold.setBold(true);
    GroupBox1->setFont(bold);
    QPalette green = GroupBox1->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    GroupBox1->setPalette(green);
    QFont normal = font();
    normal.setBold(false);
    QPalette plain = palette();
    plain.setColor(QPalette::WindowText, plain.color(QPalette::WindowText));
    const auto inside = [&](auto* control) {
        control->setFont(normal);
        control->setPalette(plain);
        return control;
    };

    const int top = GroupBox1->fontMetrics().height() + 6;
    Label4 = inside(new platform::ClickLabel(GroupBox1));
    Label4->setText(QStringLiteral("Význam jednotlivých kostant viz manuál: Popis - Nastavení ..."));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setAutoFillBackground(true);
    QPalette link = Label4->palette();
    link.setColor(QPalette::Window, Qt::white);
    link.setColor(QPalette::WindowText, Qt::red);
    Label4->setPalette(link);

    Label3 = inside(new QLabel(QStringLiteral("Maximální použ. zvětšení dalekohledu:"), GroupBox1));
    Label6 = inside(new QLabel(QStringLiteral("Teoretická mezní magnituda:"), GroupBox1));
    Label5 = inside(new QLabel(QStringLiteral("Maximální expozice pro bodové zobrazení:"), GroupBox1));
    const int editX = kMargin + WidestOf({Label3, Label6, Label5}) + kGap;
    const int firstRow = top + Label4->sizeHint().height() + 12;
    const auto placeRow = [&](QLabel* caption, int row) {
        const int y = firstRow + row * kRow;
        caption->adjustSize();
        caption->move(kMargin, y + kLabelDrop);
        return inside(MakeField(GroupBox1, caption, QStringLiteral("0"), editX, y, 70));
    };
    Edit2 = placeRow(Label3, 0);
    Edit3 = placeRow(Label6, 1);
    Edit4 = placeRow(Label5, 2);

    ComboBox2 = inside(new platform::ComboBox(GroupBox1));
    FillPresets(ComboBox2, kMagnificationPresets);
    ComboBox3 = inside(new platform::ComboBox(GroupBox1));
    FillPresets(ComboBox3, kPointExposurePresets);
    const int listWidth = std::max(ComboBox2->sizeHint().width(), ComboBox3->sizeHint().width());
    ComboBox2->setGeometry(Right(Edit2) + kGap, Edit2->y(), listWidth, kFieldHeight);
    ComboBox3->setGeometry(Right(Edit4) + kGap, Edit4->y(), listWidth, kFieldHeight);
    SelectPreset(ComboBox2, kMagnificationPresets, Edit2->text());
    SelectPreset(ComboBox3, kPointExposurePresets, Edit4->text());

    Button2 = inside(new QPushButton(QStringLiteral("Původní nastavení"), GroupBox1));
    Button2->setGeometry(kMargin, Bottom(Edit4) + 10, std::max(120, Button2->sizeHint().width()), kButtonHeight);

    // As wide as the widest row, and at least as the rows above the group.
    const int width = std::max({Right(ComboBox2) + kMargin, Label4->sizeHint().width() + 2 * kMargin,
                                Right(Button3) - kMargin, Right(CheckBox1) - kMargin});
    Label4->setGeometry(kMargin, top, width - 2 * kMargin, Label4->sizeHint().height() + 4);
    GroupBox1->setGeometry(kMargin, Bottom(CheckBox2) + 10, width, Bottom(Button2) + kMargin);
}

void TForm15::CreateButtons()
{
    const int y = Bottom(GroupBox1) + 10;
    BitBtn2 = MakeButton(Client(), QStringLiteral("Storno"), 0, y, 80);
    BitBtn2->move(Right(GroupBox1) - BitBtn2->width(), y);
    BitBtn1 = MakeButton(Client(), QStringLiteral("Uložit"), 0, y, 80);
    BitBtn1->setIcon(platform::StandardIcon(QStyle::SP_DialogSaveButton));
    BitBtn1->resize(std::max(BitBtn1->width(), BitBtn1->sizeHint().width()), kButtonHeight);
    BitBtn1->move(BitBtn2->x() - kGap - BitBtn1->width(), y);
}

// The keyboard follows the rows as they stand, each preset list after its field.
void TForm15::SetTabOrder()
{
    QWidget* const order[] = {ComboBox1, CheckBox1, Edit1, Button1,   Button3, CheckBox2, Edit2,
                              ComboBox2, Edit3,     Edit4, ComboBox3, Button2, BitBtn1,   BitBtn2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm15::ConnectHandlers()
{
    using platform::OnChange;
    using platform::OnClick;
    using platform::OnUserChoice;
    onShow = [this] { FormShow(); };
    OnChange(Edit2, this, &TForm15::Edit2Change);
    OnChange(Edit4, this, &TForm15::Edit4Change);
    OnUserChoice(ComboBox2, this, &TForm15::ComboBox2Change);
    OnUserChoice(ComboBox3, this, &TForm15::ComboBox3Change);
    for (QLineEdit* edit : {Edit2, Edit3, Edit4})
        platform::OnKeyPress(edit, this, &TForm15::Edit2KeyPress);
    OnClick(Button2, this, &TForm15::Button2Click);
    platform::Connect(CheckBox1, &QCheckBox::toggled, this, &TForm15::CheckBox1Click);
    OnClick(Button1, this, &TForm15::Button1Click);
    OnClick(Button3, this, &TForm15::Button3Click);
    OnClick(Label4, this, &TForm15::Label4Click);
    OnClick(BitBtn1, this, &TForm15::BitBtn1Click);
}

// Only the first read reports its failure itself; a later one ends the show with the
// platform's error box (value() raises it), and the controls not yet filled keep their texts.
void TForm15::FormShow()
{
    const settings::SettingsRead<bool> basic = settings::ReadPrimaryModeBasic();
    if (basic.ok())
        ComboBox1->SetItemIndex(basic.value() ? 0 : 1);
    else
        platform::ShowMessage(settings::SettingsErrorMessage());

    CheckBox1->setChecked(settings::ReadRememberLastModeTicked().value());
    Edit1->setText(settings::ReadCalculatorPath().value());
    Edit2->setText(settings::ReadConstantText(settings::Constant::MagnificationFactor).value());
    Edit3->setText(settings::ReadConstantText(settings::Constant::LimitingMagnitudeConstant).value());
    Edit4->setText(settings::ReadConstantText(settings::Constant::PointExposureConstant).value());
    CheckBox2->setChecked(settings::ReadCheckUpdatesTicked().value());
}

void TForm15::FormClose()
{
    ReleaseMainWindows();
}

void TForm15::Edit2Change()
{
    SelectPreset(ComboBox2, kMagnificationPresets, Edit2->text());
}

void TForm15::Edit4Change()
{
    SelectPreset(ComboBox3, kPointExposurePresets, Edit4->text());
}

void TForm15::ComboBox2Change()
{
    ApplyPreset(ComboBox2, kMagnificationPresets, Edit2);
}

void TForm15::ComboBox3Change()
{
    ApplyPreset(ComboBox3, kPointExposurePresets, Edit4);
}

bool TForm15::Edit2KeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

void TForm15::Button2Click()
{
    Edit2->setText(kDefaultMagnificationFactor);
    Edit3->setText(kDefaultLimitingMagnitude);
    Edit4->setText(kDefaultPointExposure);
}

void TForm15::CheckBox1Click()
{
    const bool remember = CheckBox1->isChecked();
    ComboBox1->setEnabled(!remember);
    Label2->setEnabled(!remember);
}

// The dialog starts in the folder of the program named in the field, when there is one;
// the current folder stays as it was whatever the dialog does.
void TForm15::Button1Click()
{
    const QString current = platform::CurrentFolder();
    if (const std::optional<QString> folder = platform::FolderOfFile(Edit1->text()))
        OpenDialog1->setDirectory(*folder);
    const bool chosen = OpenDialog1->exec() == QDialog::Accepted && !OpenDialog1->selectedFiles().isEmpty();
    platform::SetCurrentFolder(current);
    if (chosen)
        Edit1->setText(QDir::toNativeSeparators(OpenDialog1->selectedFiles().constFirst()));
}

void TForm15::Button3Click()
{
    const std::optional<QString> found = FindSystemCalculator();
    if (!found) {
        platform::ShowMessage(QStringLiteral("Umístění kalkulačky se nepodařilo zjistit."));
        return;
    }
    Edit1->setText(*found);
    platform::ShowMessage(QStringLiteral("Cesta byla úspěšně nalezena a nastavena: ") + Edit1->text());
}

void TForm15::Label4Click()
{
    // The description page, spelt this window's way; the case-insensitive file matching finds it.
    ManualPage("html\\popis.html", platform::ShowMode::Maximized);
}

void TForm15::BitBtn1Click()
{
    QLineEdit* const constants[] = {Edit2, Edit3, Edit4};
    for (QLineEdit* edit : constants)
        if (edit->text().startsWith(QChar(optics::kDecimalSeparator)))
            edit->setText(QStringLiteral("0") + edit->text());
    for (QLineEdit* edit : constants) {
        double value = 0;
        try {
            value = optics::ParseNumber(common::U16(edit->text()));
        } catch (const optics::MathError&) {
            ShowWarning(QStringLiteral("Špatně zadaná hodnota konstanty!"), edit);
            return;
        }
        if (value == 0) {
            ShowWarning(QStringLiteral("Hodnota konstanty musí být nenulová!"), edit);
            return;
        }
    }
    // A name the calculator button would not find is no path: the same look-up as the start.
    if (platform::FindProgram(Edit1->text().toStdString()).empty()) {
        ShowWarning(QStringLiteral("Zadaná cesta je neplatná!"), Edit1);
        return;
    }
    // config.ini holds Windows-1250 text: a path with other characters would be stored maimed.
    if (!StorableInSettings(Edit1->text())) {
        ShowWarning(QStringLiteral("Cesta obsahuje znaky, které nelze uložit do souboru config.ini!"), Edit1);
        return;
    }
    if (platform::MessageDlg(QStringLiteral("Uložit nastavení?"), platform::MsgKind::Confirmation,
                             platform::mbOK | platform::mbCancel) != platform::ModalResult::OK)
        return;

    const settings::SettingsRead<QString> oldModeLine = settings::ReadModeLine();
    if (!oldModeLine.ok())
        platform::ShowMessage(settings::SettingsErrorMessage());

    // Without the old mode line to keep, or without a mode chosen, the file keeps the mode
    // in use, which is what a remembered mode would have written.
    const bool chooseMode = ComboBox1->isEnabled();
    const int chosen = ComboBox1->currentIndex();
    settings::SettingsFile file;
    if (chooseMode && chosen >= 0)
        file.modeLine =
            settings::ModeLine(chosen == 0 ? settings::PrimaryMode::Basic : settings::PrimaryMode::Extended);
    else
        file.modeLine = oldModeLine.value_or(settings::ModeLine(
            basicModeShown && basicModeShown() ? settings::PrimaryMode::Basic : settings::PrimaryMode::Extended));
    file.rememberLastMode = !chooseMode;
    file.calculatorPath = Edit1->text();
    file.magnificationFactor = Edit2->text();
    file.limitingMagnitudeConstant = Edit3->text();
    file.pointExposureConstant = Edit4->text();
    file.checkUpdatesAtStart = CheckBox2->isChecked();
    settings::WriteSettingsFile(file);

    ReleaseMainWindows();
    if (chooseMode && chosen >= 0 && switchMode)
        switchMode(chosen == 0 ? settings::PrimaryMode::Basic : settings::PrimaryMode::Extended);

    if (oldModeLine.ok() && oldModeLine.value() == settings::ModeLine(settings::PrimaryMode::Basic) &&
        recomputeBasicWindow)
        recomputeBasicWindow();
    Close();
}

void TForm15::BitBtn2Click()
{
    CloseToolWindow(this);
}

} // namespace morvane
