#include "kit/Controls.h"

#include "platform/Icons.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace morvane {

namespace {
const QString kGreenCaption = QStringLiteral("QGroupBox { color: #008000; font-weight: bold; }");
} // namespace

void UseWindowFont(QWidget* window)
{
    QFont font = window->font();
    font.setPointSize(8);
    window->setFont(font);
}

void UseNarrowWindowFont(QWidget* window)
{
    UseWindowFont(window);
    QFont font = window->font();
    font.setStretch(QFont::SemiCondensed);
    window->setFont(font);
}

void SetBold(QWidget* widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void SetRed(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    widget->setPalette(palette);
}

QGroupBox* MakeGroup(QWidget* parent, const QString& caption, int x, int y, int w, int h)
{
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(x, y, w, h);
    return group;
}

QGroupBox* MakeGreenGroup(QWidget* parent, const QString& caption, int x, int y, int w, int h)
{
    auto* group = new QGroupBox(caption, parent);
    // The caption alone: the group's labels and fields keep their own colour and weight.
    group->setStyleSheet(kGreenCaption);
    group->setGeometry(x, y, w, h);
    return group;
}

void ColourGroupCaptions(QWidget* window)
{
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
        group->setStyleSheet(kGreenCaption);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* label = new QLabel(text, parent);
    if (w < 0) {
        label->adjustSize();
        label->move(x, y);
    } else {
        label->setGeometry(x, y, w, kLabelHeight);
    }
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, QLabel* caption, const QString& text, int x, int y, int w, const QString& hint)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(x, y, w, kEditHeight);
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    if (caption)
        caption->setBuddy(edit);
    return edit;
}

platform::ComboBox* MakeList(QWidget* parent, QLabel* caption, int x, int y, int w, const QString& hint, bool sorted)
{
    auto* list = new platform::ComboBox(parent);
    list->SetSorted(sorted);
    list->setEditable(false);
    list->setGeometry(x, y, w, kEditHeight);
    if (!hint.isEmpty())
        list->setToolTip(hint);
    if (caption)
        caption->setBuddy(list);
    return list;
}

QLabel* MakeResult(QWidget* parent, const QString& text, int x, int y, int w)
{
    return MakeLabel(parent, text, x, y, w);
}

QLabel* MakeRedResult(QWidget* parent, const QString& text, int x, int y, int w)
{
    QLabel* label = MakeResult(parent, text, x, y, w);
    SetRed(label);
    return label;
}

platform::ClickLabel* MakeClickResult(QWidget* parent, const QString& text, int x, int y, int w, const QString& hint)
{
    auto* label = new platform::ClickLabel(parent);
    label->setText(text);
    label->setGeometry(x, y, w, kLabelHeight);
    label->setToolTip(hint);
    return label;
}

platform::ClickLabel* MakeRedClickResult(QWidget* parent, const QString& text, int x, int y, int w, const QString& hint)
{
    platform::ClickLabel* label = MakeClickResult(parent, text, x, y, w, hint);
    SetRed(label);
    return label;
}

QToolButton* MakeGlyphButton(QWidget* parent, QStyle::StandardPixmap glyph, const QString& hint, int x, int y, int size)
{
    auto* button = new QToolButton(parent);
    button->setIcon(platform::StandardIcon(glyph));
    button->setIconSize(QSize(13, 13));
    button->setGeometry(x, y, size, size);
    button->setToolTip(hint);
    return button;
}

QToolButton* MakeShowFieldButton(QWidget* parent, int x, int y, int size)
{
    QToolButton* button = MakeGlyphButton(parent, QStyle::SP_FileDialogContentsView, kShowFieldHint, x, y, size);
    button->setAutoRaise(true);
    return button;
}

QToolButton* MakeResetButton(QWidget* parent, int x, int y)
{
    return MakeGlyphButton(parent, QStyle::SP_DialogResetButton, QStringLiteral("Vynulovat pole"), x, y);
}

} // namespace morvane
