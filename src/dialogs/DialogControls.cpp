#include "dialogs/DialogControls.h"

#include "optics/Optics.h"
#include "platform/Application.h"
#include "platform/Icons.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QStyle>

#include <array>

namespace morvane {

// ---- Field and list glue of the setup dialogs ----

namespace dialogs {

void UseDialogFont(QWidget* window)
{
    QFont font = window->font();
    font.setPointSize(8);
    window->setFont(font);
}

QGroupBox* MakeGroup(QWidget* parent, const QString& caption, int x, int y, int w, int h)
{
    auto* group = new QGroupBox(caption, parent);
    // The caption alone: the group's labels and fields keep their own colour and weight.
    group->setStyleSheet(QStringLiteral("QGroupBox { color: #008000; font-weight: bold; }"));
    group->setGeometry(x, y, w, h);
    return group;
}

QLabel* MakeCaption(QWidget* parent, const QString& text, int x, int row)
{
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    label->move(x, RowY(row) + kLabelDrop);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, QLabel* caption, int x, int row, int w, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(x, RowY(row), w, kRowHeight);
    if (caption)
        caption->setBuddy(edit);
    return edit;
}

platform::ComboBox* MakeList(QWidget* parent, int x, int row, int w, bool sorted)
{
    auto* list = new platform::ComboBox(parent);
    list->SetSorted(sorted);
    list->setEditable(false);
    list->setGeometry(x, RowY(row), w, kRowHeight);
    return list;
}

platform::ComboBox* MakePresetList(QWidget* parent, int x, int row, int w, std::span<const char* const> items)
{
    platform::ComboBox* list = MakeList(parent, x, row, w, false);
    QStringList entries;
    for (const char* item : items)
        entries.append(QString::fromUtf8(item));
    list->SetItems(entries);
    list->SetItemIndex(0);
    list->FitDropDownToEntries();
    return list;
}

namespace {
void SetRed(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(palette);
}
} // namespace

QLabel* MakeResult(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, kLabelHeight);
    SetRed(label);
    return label;
}

platform::ClickLabel* MakeClickResult(QWidget* parent, const QString& text, int x, int y, int w, const QString& hint)
{
    auto* label = new platform::ClickLabel(parent);
    label->setText(text);
    label->setGeometry(x, y, w, kLabelHeight);
    label->setToolTip(hint);
    SetRed(label);
    return label;
}

QToolButton* MakeCalculatorButton(QWidget* parent, int x, int y)
{
    auto* button = new QToolButton(parent);
    button->setIcon(platform::ThemeIcon(QStringLiteral("accessories-calculator"), QStyle::SP_ComputerIcon));
    button->setIconSize(QSize(18, 18));
    button->setGeometry(x, y, 25, 25);
    button->setToolTip(QStringLiteral("Spustí kalkulačku"));
    return button;
}

double FieldValue(const QLineEdit* edit)
{
    const QString text = edit->text();
    return optics::ParseNumber(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

QString NumberText(double value)
{
    return QString::fromStdString(optics::FormatNumber(value));
}

QString AngleText(double degrees)
{
    return QString::fromStdString(optics::FormatAngleDms(degrees));
}

QString OpticsText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool AnyNegative(std::initializer_list<const QLineEdit*> fields)
{
    bool negative = false;
    for (const QLineEdit* field : fields)
        negative = FieldValue(field) < 0 || negative;
    return negative;
}

void AppendCharByChar(QLineEdit* edit, const QString& value)
{
    for (const QChar c : value)
        edit->setText(edit->text() + c);
}

void FillLists(std::string_view file, std::initializer_list<platform::ComboBox*> lists)
{
    platform::SetListEntries(lists, catalogue::ReadCatalogueNames(file));
    for (platform::ComboBox* list : lists) {
        list->SetItemIndex(0);
        list->FitDropDownToEntries();
    }
}

void LookUp(const QComboBox* list, std::string_view file, catalogue::CatalogueKind kind,
            std::initializer_list<QLineEdit*> edits, Entry entry, Clearing clearing)
{
    if (clearing == Clearing::EmptyFirst)
        for (QLineEdit* edit : edits)
            if (edit)
                edit->setText(QString());
    const catalogue::CatalogueLookup record = catalogue::ReadCatalogueRecord(file, list->currentText(), kind);
    if (!record.found())
        platform::ShowMessage(catalogue::LookupErrorMessage(kind));
    qsizetype field = 0;
    for (QLineEdit* edit : edits) {
        const QString value = field < record.values.size() ? record.values[field] : QString();
        ++field;
        if (!edit)
            continue;
        if (entry == Entry::CharByChar)
            AppendCharByChar(edit, value);
        else
            edit->setText(value);
    }
}

} // namespace dialogs

// ---- Narrow text and notes ----

namespace dialogs {

QGroupBox* MakeGroupBox(QWidget* parent, const QString& caption, int x, int y, int w, int h)
{
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(x, y, w, h);
    return group;
}

void ColourGroupCaptions(QWidget* window)
{
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
        group->setStyleSheet(QStringLiteral("QGroupBox { color: #008000; font-weight: bold; }"));
}

void UseNarrowDialogFont(QWidget* window)
{
    UseDialogFont(window);
    QFont font = window->font();
    font.setStretch(QFont::SemiCondensed);
    window->setFont(font);
}

QLabel* MakeNote(QWidget* parent, std::initializer_list<const char*> lines, int x, int y, int w, int h)
{
    QStringList texts;
    for (const char* line : lines)
        texts << QString::fromUtf8(line);
    auto* note = new QLabel(texts.join(u'\n'), parent);
    // Narrower still, so that each of the fixed lines stands whole.
    QFont font = note->font();
    font.setStretch(80);
    note->setFont(font);
    note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    note->setWordWrap(true);
    note->setGeometry(x, y, w, h);
    return note;
}

QLabel* MakeWrappedCaption(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(x, y, w, h);
    return label;
}

} // namespace dialogs

} // namespace morvane
