/*
 * Builds the controls that the calculator's dialogs lay out on their row grid, plus the calculator
 * button that each dialog carries. Each row builder converts its row number to a y coordinate
 * through RowY and then delegates to a kit builder (MakeLabel, MakeEdit or MakeList). Every widget
 * is created with the given parent and returned to the caller.
 */
#include "dialogs/DialogControls.h"

#include "platform/Handler.h"
#include "platform/Icons.h"
#include "settings/CalculatorLauncher.h"

#include <QLabel>
#include <QStringList>
#include <QToolButton>

namespace morvane {

QToolButton* MakeCalculatorButton(QWidget* parent, int x, int y)
{
    auto* button = new QToolButton(parent);
    button->setIcon(platform::ThemeIcon(QStringLiteral("accessories-calculator"), QStyle::SP_ComputerIcon));
    button->setIconSize(QSize(18, 18));
    button->setGeometry(x, y, 25, 25);
    button->setToolTip(QStringLiteral("Spustí kalkulačku"));
    platform::Connect(button, &QToolButton::clicked, button, LaunchCalculator);
    return button;
}

namespace dialogs {

QLabel* MakeRowCaption(QWidget* parent, const QString& text, int x, int row)
{
    // The caption is placed kLabelDrop below the top of its row, so a caption in row 2 lands at
    // RowY(2) = 18 + 2 × 22 = 62 plus that drop.
    return MakeLabel(parent, text, x, RowY(row) + kLabelDrop);
}

QLineEdit* MakeRowEdit(QWidget* parent, QLabel* caption, int x, int row, int w, const QString& text)
{
    return MakeEdit(parent, caption, text, x, RowY(row), w);
}

platform::ComboBox* MakeRowList(QWidget* parent, int x, int row, int w, bool sorted)
{
    // A null caption and an empty text go to MakeList, so the list stands alone in the row without
    // a buddy label.
    return MakeList(parent, nullptr, x, RowY(row), w, QString(), sorted);
}

platform::ComboBox* MakeRowPresetList(QWidget* parent, int x, int row, int w, std::span<const char* const> items)
{
    // The list is built unsorted so that its entries keep the order of items; the first entry is
    // selected before the drop-down is sized to the entries.
    platform::ComboBox* list = MakeRowList(parent, x, row, w, false);
    QStringList entries;
    for (const char* item : items)
        entries.append(QString::fromUtf8(item));
    list->SetItems(entries);
    list->SetItemIndex(0);
    list->FitDropDownToEntries();
    return list;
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
