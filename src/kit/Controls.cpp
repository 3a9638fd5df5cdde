/*
 * Builds the calculator windows' controls at fixed positions and gives group boxes green, bold
 * captions. Captions work through one shared event filter: it takes over each watched group's
 * paint event and redraws the frame and caption itself, using a bold copy of the group's font and
 * a green window-text colour. The label, result and memo builders are layered. MakeLabel sets
 * position and size, the bold and red variants change font or palette afterwards, and the memos
 * all start from MakeBareMemo. The filter is installed by MakeGreenGroup as a group is made, or by
 * ColourGroupCaptions once every control stands.
 */
#include "kit/Controls.h"

#include "platform/Icons.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegion>
#include <QStringList>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

namespace morvane {

namespace {

// The one colour of every caption the filter paints, set as the window-text colour of a copied
// palette.
const QColor kCaptionGreen(0x00, 0x80, 0x00);

// Reaches the group's own description of itself for the style.
struct GroupOption : QGroupBox {
    // initStyleOption is protected in QGroupBox. Naming it through this derived struct makes the
    // member pointer legal, and the pointer is then called on any group, not only on a
    // GroupOption.
    static QStyleOptionGroupBox Of(const QGroupBox* group)
    {
        QStyleOptionGroupBox option;
        (group->*&GroupOption::initStyleOption)(&option);
        return option;
    }
};

// Paints a group with a green, bold caption over its frame, as a group styled "color: #008000;
// font-weight: bold" is painted: the caption in the style's label place widened to the caption
// and a blank, centred there, the frame left out behind it. The group keeps its font and colours,
// so its controls keep theirs, and it takes no style sheet, which every control in it would
// have to answer to.
class GreenCaptionPainter final : public QObject {
public:
    // Swallows every paint event by returning true, so the group's own painting never runs. Other
    // events pass on untouched. The cast relies on the filter being installed only on groups, as
    // PaintGreenCaption does.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        Paint(static_cast<QGroupBox*>(watched));
        return true;
    }

private:
    static void Paint(QGroupBox* group)
    {
        QFont bold = group->font();
        bold.setBold(true);
        QStyleOptionGroupBox option = GroupOption::Of(group);
        // The style measures the label place with these bold metrics, so the caption rectangle
        // fits the bold text rather than the group's normal font.
        option.fontMetrics = QFontMetrics(bold);
        const QStyle* style = group->style();

        QStylePainter painter(group);
        painter.setFont(bold);
        QRect caption;
        if (!option.text.isEmpty()) {
            caption = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            // The blank widens the cleared strip by one space, so the frame stops a little short
            // of the text. expandedTo keeps the larger of each dimension, so the style's own
            // rectangle never shrinks.
            const QSize blanked(option.fontMetrics.size(Qt::TextShowMnemonic, option.text + u' ').width(),
                                option.fontMetrics.height());
            caption.setSize(caption.size().expandedTo(blanked));
        }

        QStyleOptionFrame frame;
        // Copies the shared QStyleOption part (rect, state, palette, direction) from the group
        // option, then the frame-specific fields one by one.
        frame.QStyleOption::operator=(option);
        frame.features = option.features;
        frame.lineWidth = option.lineWidth;
        frame.midLineWidth = option.midLineWidth;
        frame.rect = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
        painter.save();
        // The frame is clipped away under the caption so its line does not run through the text.
        // With no caption, the empty rectangle subtracts nothing and the whole frame is drawn.
        painter.setClipRegion(QRegion(option.rect) - caption);
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, group);
        painter.restore();

        if (option.text.isEmpty())
            return;
        int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
        // The mnemonic is underlined only when the style asks for it; otherwise it is hidden but
        // still stripped from the text.
        if (!style->styleHint(QStyle::SH_UnderlineShortcut, &option, group))
            alignment |= Qt::TextHideMnemonic;
        QPalette palette = option.palette;
        palette.setColor(QPalette::WindowText, kCaptionGreen);
        // Passing the enabled state lets the style grey the caption of a disabled group.
        style->drawItemText(&painter, caption, alignment, palette, option.state & QStyle::State_Enabled, option.text,
                            QPalette::WindowText);
    }
};

void PaintGreenCaption(QGroupBox* group)
{
    // A single static filter serves every group, since it keeps no per-group state and lives as
    // long as the program.
    static GreenCaptionPainter painter;
    group->installEventFilter(&painter);
    // Marked as styled: the controls created in it afterwards take the application's font and
    // colours rather than the window's, as under the caption's style sheet.
    group->setAttribute(Qt::WA_StyleSheet);
    // Repaints at once, so a group that is already shown takes the new caption.
    group->update();
}

// Fixed lines of the code, one below the other.
QString JoinedLines(std::initializer_list<const char*> lines)
{
    // Each line is decoded as UTF-8 and joined with newlines, with no newline after the last. An
    // empty list gives an empty string.
    QStringList texts;
    for (const char* line : lines)
        texts << QString::fromUtf8(line);
    return texts.join(u'\n');
}

// A read-only memo without a border or scroll bars, wrapped at its width when asked.
QPlainTextEdit* MakeBareMemo(QWidget* parent, bool wrap)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    return memo;
}

} // namespace

void UseWindowFont(QWidget* window)
{
    QFont font = window->font();
    // Only the size changes; the family and other attributes of the window's font stay.
    font.setPointSize(8);
    window->setFont(font);
}

void UseNarrowWindowFont(QWidget* window)
{
    // The window is set to 8 points first, so the narrowed font keeps that size.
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
    PaintGreenCaption(group);
    group->setGeometry(x, y, w, h);
    return group;
}

void ColourGroupCaptions(QWidget* window)
{
    // Covers every group among the window's descendants, nested ones included, and only those that
    // exist at the time of the call.
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
        PaintGreenCaption(group);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* label = new QLabel(text, parent);
    // A negative width sizes the label to its text in both directions. Any other width fixes it at
    // kLabelHeight.
    if (w < 0) {
        label->adjustSize();
        label->move(x, y);
    } else {
        label->setGeometry(x, y, w, kLabelHeight);
    }
    return label;
}

QLabel* MakeBoldLabel(QWidget* parent, const QString& text, int x, int y, int w)
{
    QLabel* label = MakeLabel(parent, text, x, y, w);
    SetBold(label);
    // Bold text is wider, so a self-sized label is measured again after bolding. A given width is
    // left as it is.
    if (w < 0)
        label->adjustSize();
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, QLabel* caption, const QString& text, int x, int y, int w, const QString& hint)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(x, y, w, kEditHeight);
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    // As buddy, the caption's mnemonic moves focus to the edit.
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

QLabel* MakeBoldRedResult(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    QLabel* label = MakeRedResult(parent, text, x, y, w);
    SetBold(label);
    // Overrides the fixed kLabelHeight that MakeLabel gave, with the height asked for.
    label->resize(w, h);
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

void MakeDeclinationRow(QWidget* parent, int captionX, int fieldsX, int y, const QString& hint,
                        const DeclinationRow& row)
{
    // Field positions are offsets from fieldsX. Only the degrees field gets the caption as buddy;
    // the other fields are passed null.
    const auto field = [&](QLabel* caption, int x, int w, int length) {
        QLineEdit* edit = MakeEdit(parent, caption, QStringLiteral("0"), fieldsX + x, y, w, hint);
        edit->setMaxLength(length);
        return edit;
    };
    // Signs drop by kLabelDrop to line up with the text in the fields. For example, degrees spans
    // 0 to 34 and its sign sits at 36, minutes spans 46 to 74 with its sign at 76, and seconds
    // spans 84 to 112 with its sign at 114.
    const auto sign = [&](const QString& text, int x) { return MakeLabel(parent, text, fieldsX + x, y + kLabelDrop); };
    // The row's members are references, so each assignment writes straight into the calling
    // window's own pointer.
    row.caption = MakeLabel(parent, QStringLiteral("Deklinace:"), captionX, y + kLabelDrop);
    row.degrees = field(row.caption, 0, 34, 3);
    row.degreeSign = sign(QStringLiteral("°"), 36);
    row.minutes = field(nullptr, 46, 28, 2);
    row.minuteSign = sign(QStringLiteral("'"), 76);
    row.seconds = field(nullptr, 84, 28, 2);
    row.secondSign = sign(QStringLiteral("''"), 114);
}

QTabBar* MakeFlatTabs(QWidget* parent, const QStringList& captions, const FlatTabs& look)
{
    const bool framed = look.chosen == FlatTabs::Framed;
    auto* tabs = new QTabBar(parent);
    // For example, padding "1px 3px", margin "margin-right: 1px" and Framed give "QTabBar::tab {
    // padding: 1px 3px; margin-right: 1px; border: 1px solid palette(mid); border-radius: 2px;
    // background: palette(button); }QTabBar::tab:selected { background: palette(base);
    // border-color: palette(dark); }". The padding and margin strings are read as Latin-1.
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { padding: ") + QLatin1String(look.padding) +
                        QStringLiteral("; ") + QLatin1String(look.margin) + u';' +
                        (framed ? QStringLiteral(" border: 1px solid palette(mid); border-radius: 2px;") : QString()) +
                        QStringLiteral(" background: palette(button); }QTabBar::tab:selected { ") +
                        (framed ? QStringLiteral("background: palette(base); border-color: palette(dark);")
                                : QStringLiteral("background: palette(highlight); color: palette(highlighted-text);")) +
                        QStringLiteral(" }"));
    tabs->setDrawBase(false);
    tabs->setExpanding(look.expanding);
    if (!look.expanding) {
        tabs->setUsesScrollButtons(false);
        tabs->setElideMode(Qt::ElideNone);
    }
    for (const QString& caption : captions)
        tabs->addTab(caption);
    tabs->setCurrentIndex(0);
    return tabs;
}

QLabel* MakeNote(QWidget* parent, std::initializer_list<const char*> lines, int x, int y, int w, int h)
{
    auto* note = new QLabel(JoinedLines(lines), parent);
    // Narrower still, so that each of the fixed lines stands whole.
    QFont font = note->font();
    // Stretch 80 sets the text at 80 percent of its normal width, narrower than the semi-condensed
    // window font.
    font.setStretch(80);
    note->setFont(font);
    note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    note->setWordWrap(true);
    note->setGeometry(x, y, w, h);
    return note;
}

QPlainTextEdit* MakeMemo(QWidget* parent, std::initializer_list<const char*> lines, bool wrap, int x, int y, int w,
                         int h)
{
    QPlainTextEdit* memo = MakeBareMemo(parent, wrap);
    // With no document margin, the text begins at the memo's own edge.
    memo->document()->setDocumentMargin(0);
    QTextOption option = memo->document()->defaultTextOption();
    // The alignment goes into the document's default text option, so every line of the memo is
    // centred.
    option.setAlignment(Qt::AlignHCenter);
    memo->document()->setDefaultTextOption(option);
    memo->setPlainText(JoinedLines(lines));
    memo->setGeometry(x, y, w, h);
    return memo;
}

QPlainTextEdit* MakeFlatMemo(QWidget* parent, std::initializer_list<const char*> lines, int x, int y, int w, int h)
{
    QPlainTextEdit* memo = MakeBareMemo(parent, false);
    memo->setFocusPolicy(Qt::NoFocus);
    // Without its own fill, the viewport shows the parent's ground, so the memo reads as plain
    // text on the window.
    memo->viewport()->setAutoFillBackground(false);
    memo->setPlainText(JoinedLines(lines));
    memo->setGeometry(x, y, w, h);
    return memo;
}

QToolButton* MakeGlyphButton(QWidget* parent, QStyle::StandardPixmap glyph, const QString& hint, int x, int y, int size)
{
    auto* button = new QToolButton(parent);
    button->setIcon(platform::StandardIcon(glyph));
    // A 13-pixel glyph leaves a small border inside the default 17-pixel button.
    button->setIconSize(QSize(13, 13));
    button->setGeometry(x, y, size, size);
    button->setToolTip(hint);
    return button;
}

QToolButton* MakeShowFieldButton(QWidget* parent, int x, int y, int size)
{
    QToolButton* button = MakeGlyphButton(parent, QStyle::SP_FileDialogContentsView, kShowFieldHint, x, y, size);
    // Auto-raise keeps the button flat until the pointer is over it.
    button->setAutoRaise(true);
    return button;
}

QToolButton* MakeResetButton(QWidget* parent, int x, int y)
{
    return MakeGlyphButton(parent, QStyle::SP_DialogResetButton, QStringLiteral("Vynulovat pole"), x, y);
}

} // namespace morvane
