#include "catalogue/editor/CatalogueEditor.h"

#include "catalogue/Catalogue.h"
#include "common/FieldText.h"
#include "kit/Controls.h"
#include "kit/ToolWindows.h"
#include "optics/Optics.h"
#include "platform/Files.h"
#include "platform/Icons.h"
#include "platform/KeyFilter.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace morvane {

Lazy<TForm3> Form3;

namespace {

using catalogue::CatalogueKind;

const QString kNewRecordCaption = QStringLiteral("Nový záznam");
const QString kCancelCaption = QStringLiteral("Zrušit");
constexpr std::string_view kNewRecordPicture = "pics\\novy.bmp";
constexpr std::string_view kCancelPicture = "pics\\zpet.bmp";
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kSilver(0xC0, 0xC0, 0xC0);

const QString kDuplicateName = QStringLiteral("Zadaný název se již v databázi vyskytuje.");
const QString kEmptyField = QStringLiteral("Vyplňte prosím všechna pole!");
const QString kBadName = QStringLiteral("Název nesmí obsahovat znaky # a $ ani konec řádku.");
const QString kNameNotStorable = QStringLiteral("Název obsahuje znaky, které nelze uložit do databázového souboru!");
const QString kNotANumber = QStringLiteral("Zadané hodnoty musí být čísla (větší než 0)!");
const QString kNotPositive = QStringLiteral("Zadané hodnoty musí být čísla větší než 0!");

// Client area 491 x 273: the tabs across the top, the list on the left, labels and fields on
// the right, the buttons in one row at the bottom.
constexpr int kClientWidth = 491;
constexpr int kClientHeight = 273;
constexpr int kMargin = 8;
constexpr int kListWidth = 170;
constexpr int kRowStep = 26;
constexpr int kFieldHeight = 21;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kGlyphSize = 16;

// A picture of two glyphs side by side, the normal one on the left and the disabled one on the
// right; the colour of the bottom-left pixel is transparent. A picture that cannot be loaded
// leaves the button without a glyph.
QIcon GlyphPair(std::string_view file)
{
    QImage picture;
    try {
        picture = platform::LoadPicture(file);
    } catch (const platform::PictureError&) {
        return {};
    } catch (const platform::InOutError&) {
        return {};
    }
    if (picture.isNull() || picture.width() < 2 || picture.height() < 1)
        return {};
    const int half = picture.width() / 2;
    auto glyph = [&](int left) {
        QPixmap pixmap = QPixmap::fromImage(picture.copy(left, 0, half, picture.height()));
        const QColor transparent = picture.pixelColor(0, picture.height() - 1);
        pixmap.setMask(pixmap.createMaskFromColor(transparent, Qt::MaskInColor));
        return pixmap;
    };
    QIcon icon;
    icon.addPixmap(glyph(0), QIcon::Normal);
    icon.addPixmap(glyph(half), QIcon::Disabled);
    return icon;
}

void SetGlyph(QPushButton* button, const QString& caption, const QIcon& glyph)
{
    button->setIcon(glyph);
    button->setText(caption);
}

// The glyph of "Nový záznam" read ahead of the editor's building, until it is built.
std::optional<QIcon>& NewRecordGlyphReadAhead()
{
    static std::optional<QIcon> glyph;
    return glyph;
}

void SetListColour(QWidget* list, const QColor& colour)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, colour);
    list->setPalette(palette);
}

// A value of a record: a number as ParseNumber reads it, with at least one digit.
double ParseValue(const QString& text)
{
    const bool hasDigit =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!hasDigit)
        throw optics::ConversionError(text.toStdString());
    return optics::ParseNumber(common::U16(text));
}

// The question in the confirmation box with OK and Cancel: whether OK was the answer.
bool Confirmed(const QString& question)
{
    return platform::MessageDlg(question, platform::MsgKind::Confirmation, platform::mbOK | platform::mbCancel) ==
           platform::ModalResult::OK;
}

bool BreaksRecord(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return !catalogue::IsNameCharacter(c.unicode()); });
}

} // namespace

TForm3::TForm3(QWidget* parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Úprava dat v databázi"));
    // Laid out for an 8-point text, as the calculator's other windows.
    UseWindowFont(this);
    SetClientSize(kClientWidth, kClientHeight);

    // Created in keyboard order.
    QStringList tabs;
    for (CatalogueKind kind : catalogue::kCatalogueKinds)
        tabs << catalogue::TabCaption(kind);
    // Flat buttons that share the row, so that all six fit in the window's width.
    TabControl1 = MakeFlatTabs(Client(), tabs, {"3px 4px", "margin: 2px 1px 2px 0px", FlatTabs::Framed, true});

    Menu = new platform::ListBox(Client());
    Menu->SetSorted(true);
    Menu->setSelectionMode(QAbstractItemView::SingleSelection);

    const auto makeField = [this](QLabel*& label, QLineEdit*& edit) {
        label = new QLabel(Client());
        edit = new QLineEdit(Client());
        label->setBuddy(edit);
    };
    makeField(l1, e1);
    l1->setText(catalogue::NameLabel());
    makeField(l2, e2);
    makeField(l3, e3);
    makeField(l4, e4);
    makeField(l5, e5);

    const QIcon saveGlyph = platform::StandardIcon(QStyle::SP_DialogSaveButton);
    const QIcon deleteGlyph = platform::StandardIcon(QStyle::SP_TrashIcon);
    BitBtn4 = new QPushButton(deleteGlyph, QStringLiteral("Smazat záznam"), Client());
    BitBtn2 = new QPushButton(Client());
    const std::optional<QIcon> readAhead = std::exchange(NewRecordGlyphReadAhead(), std::nullopt);
    SetGlyph(BitBtn2, kNewRecordCaption, readAhead ? *readAhead : GlyphPair(kNewRecordPicture));
    BitBtn1 = new QPushButton(saveGlyph, QStringLiteral("Uložit"), Client());
    BitBtn3 = new QPushButton(QStringLiteral("Zavřít"), Client());
    for (QPushButton* button : {BitBtn4, BitBtn2, BitBtn1, BitBtn3}) {
        button->setAutoDefault(false);
        button->setIconSize(QSize(kGlyphSize, kGlyphSize));
    }
    SetListColour(Menu, kWhite);

    LayOut();
    ConnectHandlers();
    InstallToolWindowHabits(this, BitBtn3, &TForm3::BitBtn3Click, &TForm3::FormClose);
}

void TForm3::LayOut()
{
    const int tabHeight = TabControl1->sizeHint().height();
    TabControl1->setGeometry(0, 0, kClientWidth, tabHeight);

    const int top = tabHeight + kMargin;
    const int buttonTop = kClientHeight - kMargin - kButtonHeight;
    Menu->setGeometry(kMargin, top, kListWidth, buttonTop - kMargin - top);

    // The labels' column is as wide as the longest label of any tab.
    const int labelX = kMargin + kListWidth + 10;
    int labelWidth = l1->sizeHint().width();
    for (CatalogueKind kind : catalogue::kCatalogueKinds)
        for (int field = 0; field < catalogue::FieldCount(kind); ++field)
            labelWidth =
                std::max(labelWidth, l1->fontMetrics().horizontalAdvance(catalogue::FieldLabel(kind, field)) + 4);
    const int editX = labelX + labelWidth + 6;
    const int editWidth = kClientWidth - kMargin - editX;
    const std::array<std::pair<QLabel*, QLineEdit*>, 5> rows{{{l1, e1}, {l2, e2}, {l3, e3}, {l4, e4}, {l5, e5}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = top + static_cast<int>(i) * kRowStep;
        rows[i].first->setGeometry(labelX, y, labelWidth, kFieldHeight);
        rows[i].second->setGeometry(editX, y, editWidth, kFieldHeight);
    }
    // A name runs to some thirty-five characters: its field takes the row beside its short label.
    const int nameLabelWidth = l1->sizeHint().width();
    const int nameX = labelX + nameLabelWidth + 6;
    l1->setGeometry(labelX, top, nameLabelWidth, kFieldHeight);
    e1->setGeometry(nameX, top, kClientWidth - kMargin - nameX, kFieldHeight);

    // Four buttons of one width across the row, wider where a caption needs it.
    const std::array<QPushButton*, 4> buttons{BitBtn4, BitBtn2, BitBtn1, BitBtn3};
    int buttonWidth = (kClientWidth - 2 * kMargin - 3 * kButtonGap) / 4;
    for (QPushButton* button : buttons)
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    // "Zrušit" stands in place of "Nový záznam" in new-record mode.
    buttonWidth = std::max(buttonWidth, BitBtn2->fontMetrics().horizontalAdvance(kCancelCaption) + kGlyphSize + 24);
    int x = kClientWidth - kMargin - 4 * buttonWidth - 3 * kButtonGap;
    for (QPushButton* button : buttons) {
        button->setGeometry(x, buttonTop, buttonWidth, kButtonHeight);
        x += buttonWidth + kButtonGap;
    }

    setTabOrder(TabControl1, Menu);
    setTabOrder(Menu, e1);
    setTabOrder(e1, e2);
    setTabOrder(e2, e3);
    setTabOrder(e3, e4);
    setTabOrder(e4, e5);
    setTabOrder(e5, BitBtn4);
    setTabOrder(BitBtn4, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
    setTabOrder(BitBtn1, BitBtn3);
}

void TForm3::ConnectHandlers()
{
    onShow = [this] { FormShow(); };
    platform::Connect(TabControl1, &QTabBar::currentChanged, this, &TForm3::FormShow);
    platform::Connect(Menu, &QListWidget::currentRowChanged, this, &TForm3::MenuClick);
    platform::OnClick(BitBtn4, this, &TForm3::BitBtn4Click);
    platform::OnClick(BitBtn2, this, &TForm3::BitBtn2Click);
    platform::OnClick(BitBtn1, this, &TForm3::BitBtn1Click);
    platform::OnKeyPress(e1, this, &TForm3::e1KeyPress);
    for (QLineEdit* edit : {e2, e3, e4, e5})
        platform::OnKeyPress(edit, this, &TForm3::e2KeyPress);
}

CatalogueKind TForm3::Kind() const
{
    const int tab = std::clamp(TabControl1->currentIndex(), 0, static_cast<int>(catalogue::kCatalogueKinds.size()) - 1);
    return catalogue::kCatalogueKinds[static_cast<std::size_t>(tab)];
}

bool TForm3::InNewRecordMode() const
{
    return !Menu->isEnabled();
}

bool TForm3::HasSelection() const
{
    return Menu->currentRow() >= 0 && Menu->currentItem();
}

QString TForm3::SelectedName() const
{
    return HasSelection() ? Menu->Entry(Menu->currentRow()) : QString();
}

void TForm3::ShowName(const QString& name)
{
    shownName_ = name;
    e1->setText(platform::ShownEntryText(name));
}

QString TForm3::EnteredName() const
{
    const QString text = e1->text();
    return text == platform::ShownEntryText(shownName_) ? shownName_ : text;
}

std::vector<QLineEdit*> TForm3::VisibleValueFields() const
{
    const std::array<QLineEdit*, catalogue::kMaxFields> fields{e2, e3, e4, e5};
    return {fields.begin(), fields.begin() + catalogue::FieldCount(Kind())};
}

// ---- Showing ----

void TForm3::FormShow()
{
    // A show or a change of the tab always starts in the edit mode, so that the list, the
    // labels and the fields belong to the tab's catalogue.
    if (InNewRecordMode())
        LeaveNewRecordMode();
    Menu->setFocus();

    const CatalogueKind kind = Kind();
    const std::array<QLabel*, catalogue::kMaxFields> labels{l2, l3, l4, l5};
    const std::array<QLineEdit*, catalogue::kMaxFields> fields{e2, e3, e4, e5};
    const int count = catalogue::FieldCount(kind);
    for (int i = 0; i < static_cast<int>(catalogue::kMaxFields); ++i) {
        const bool shown = i < count;
        if (shown)
            labels[i]->setText(catalogue::FieldLabel(kind, i));
        labels[i]->setVisible(shown);
        fields[i]->setVisible(shown);
    }

    // A file that cannot be read ends the show here with the platform's error box.
    const QStringList names = catalogue::ReadCatalogueNames(kind);
    {
        const QSignalBlocker quiet(Menu);
        Menu->SetItems(names);
        if (Menu->count() > 0)
            Menu->setCurrentRow(0);
    }
    ShowSelectedRecord();
}

void TForm3::MenuClick()
{
    ShowSelectedRecord();
}

void TForm3::ShowSelectedRecord()
{
    const std::vector<QLineEdit*> fields = VisibleValueFields();
    if (!HasSelection()) {
        // An empty catalogue: nothing to show.
        ShowName(QString());
        for (QLineEdit* field : fields)
            field->clear();
        return;
    }
    const CatalogueKind kind = Kind();
    const QString name = SelectedName();
    const catalogue::CatalogueLookup record = catalogue::ReadCatalogueRecord(kind, name);
    ShowName(name);
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(record.found() && static_cast<qsizetype>(i) < record.values.size() ? record.values[i]
                                                                                              : QString());
    if (record.status == catalogue::LookupStatus::Unreadable)
        platform::ShowMessage(catalogue::CatalogueErrorMessage(kind));
}

// ---- New-record mode ----

void TForm3::LeaveNewRecordMode()
{
    Menu->setEnabled(true);
    SetGlyph(BitBtn2, kNewRecordCaption, GlyphPair(kNewRecordPicture));
    SetListColour(Menu, kWhite);
    BitBtn4->setEnabled(true);
}

void TForm3::BitBtn2Click()
{
    if (!InNewRecordMode()) {
        e1->setFocus();
        Menu->setEnabled(false);
        SetListColour(Menu, kSilver);
        SetGlyph(BitBtn2, kCancelCaption, GlyphPair(kCancelPicture));
        BitBtn4->setEnabled(false);
    } else {
        LeaveNewRecordMode();
    }
    for (QLineEdit* field : {e2, e3, e4, e5, e1})
        field->clear();
    shownName_.clear();
}

// ---- Saving and deleting ----

bool TForm3::ValidateRecordFields()
{
    const QString name = EnteredName();
    // A new record, or an edited one given another record's name, would share its name: every
    // reader takes the first record of a name, so the other one could never be read.
    const bool renamed = !InNewRecordMode() && HasSelection() && name != SelectedName();
    if (InNewRecordMode() || renamed) {
        for (int i = 0; i < Menu->count(); ++i) {
            if (Menu->Entry(i) == name) {
                platform::ShowMessage(kDuplicateName);
                return false;
            }
        }
    }

    const std::vector<QLineEdit*> values = VisibleValueFields();
    if (name.isEmpty() || std::any_of(values.begin(), values.end(), [](QLineEdit* e) { return e->text().isEmpty(); })) {
        platform::ShowMessage(kEmptyField);
        return false;
    }

    // Typed "#" and "$" never reach the field, but pasted text does; either would split the record.
    if (BreaksRecord(name)) {
        platform::ShowMessage(kBadName);
        return false;
    }
    // The catalogues hold Windows-1250 text: any other character would be stored as "?".
    if (!platform::FitsCp1250(name)) {
        platform::ShowMessage(kNameNotStorable);
        return false;
    }

    // Other failures (a value beyond the number range) go on to the platform's error box.
    std::vector<double> numbers;
    try {
        for (QLineEdit* field : values)
            numbers.push_back(ParseValue(field->text()));
    } catch (const optics::ConversionError&) {
        platform::ShowMessage(kNotANumber);
        return false;
    } catch (const optics::InvalidOpError&) {
        platform::ShowMessage(kNotANumber);
        return false;
    }
    if (std::any_of(numbers.begin(), numbers.end(), [](double v) { return !(v > 0); })) {
        platform::ShowMessage(kNotPositive);
        return false;
    }
    return true;
}

void TForm3::RewriteCatalogue(const std::function<std::string(std::string_view bytes)>& change)
{
    const std::string_view file = catalogue::CatalogueFileName(Kind());
    const std::optional<std::string> bytes = platform::ReadFileBytes(file);
    if (!bytes || !platform::WriteFileBytes(file, change(*bytes)))
        platform::ShowMessage(catalogue::CatalogueErrorMessage(Kind()));
}

void TForm3::BitBtn1Click()
{
    if (!ValidateRecordFields())
        return;
    // A cancelled save keeps the mode and the fields.
    if (!Confirmed(QStringLiteral("Uložit záznam?")))
        return;
    const CatalogueKind kind = Kind();
    QStringList texts;
    for (QLineEdit* field : VisibleValueFields())
        texts.append(field->text());
    const std::string record = catalogue::CatalogueRecordText(kind, EnteredName(), texts);
    if (!InNewRecordMode()) {
        // The edited record is cut out and the new one added at the end, in one write.
        const std::string selected = platform::ToCp1250(SelectedName());
        const bool replace = HasSelection();
        RewriteCatalogue([&](std::string_view bytes) {
            return catalogue::WithRecordAdded(
                replace ? catalogue::WithoutRecord(bytes, selected, kind) : std::string(bytes), record);
        });
    } else {
        RewriteCatalogue([&](std::string_view bytes) { return catalogue::WithRecordAdded(bytes, record); });
    }
    // Saved, the window is in the edit mode again; the refresh shows the first entry, and a list
    // that cannot be refilled shows the error box.
    LeaveNewRecordMode();
    platform::GuardedPassingNothing([this] { FormShow(); });
}

void TForm3::BitBtn4Click()
{
    if (!HasSelection())
        return; // an empty catalogue has nothing to delete
    if (!Confirmed(QStringLiteral("Smazat záznam?")))
        return;
    const CatalogueKind kind = Kind();
    const std::string selected = platform::ToCp1250(SelectedName());
    RewriteCatalogue([&](std::string_view bytes) { return catalogue::WithoutRecord(bytes, selected, kind); });
    platform::GuardedPassingNothing([this] { FormShow(); });
    for (QLineEdit* field : {e1, e2, e3, e4, e5})
        field->clear();
    shownName_.clear();
}

// ---- Closing ----

void TForm3::BitBtn3Click()
{
    LeaveNewRecordMode();
    Close();
    ReleaseMainWindows();
    // A catalogue that cannot be read ends here with the platform's error box.
    if (reloadCatalogueLists)
        reloadCatalogueLists();
}

void TForm3::FormClose()
{
    ReleaseMainWindows();
}

void ReadNewRecordGlyph()
{
    // A glyph still unused goes with the application, before Qt's image handling ends.
    static const bool forgotten = (qAddPostRoutine([] { NewRecordGlyphReadAhead().reset(); }), true);
    (void)forgotten;
    NewRecordGlyphReadAhead() = GlyphPair(kNewRecordPicture);
}

void OpenCatalogueEditor(CatalogueKind kind)
{
    {
        const QSignalBlocker quiet(Form3->TabControl1);
        Form3->TabControl1->setCurrentIndex(static_cast<int>(kind));
    }
    Form3->Show();
    DisableMainWindows();
}

// ---- Key handlers ----

bool TForm3::e1KeyPress(char32_t key)
{
    return !catalogue::IsSeparator(key);
}

bool TForm3::e2KeyPress(char32_t key)
{
    return optics::NumericKeyFilter(key);
}

} // namespace morvane
