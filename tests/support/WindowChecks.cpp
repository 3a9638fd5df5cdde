/*
 * Checks a form's client area for layout faults and checks line edits against their key filters,
 * all as non-fatal gtest failures. ExpectTidy gathers the widgets that would show with the form
 * and belong to its own window. On each of them it runs the label, group caption and tab bar
 * checks, then a pairwise overlap check of groups and a check, in client coordinates, that no
 * caption lies under an input. ExpectWholeEntries and ExpectWholeButtons compare size hints with
 * real widths. The key part types each probe character into an emptied field with QTest and
 * compares what stays with the filter's set, and ExpectEveryFieldListed makes sure the table
 * handed to ExpectKeyFilters covers every typed field.
 */
#include "support/WindowChecks.h"

#include "platform/Form.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace testsupport {
namespace {

// Names a widget in failure messages: a label by up to 40 characters of its text, a button by its
// text when it has one, else the object name, else the class name.
std::string NameOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return "label \"" + label->text().left(40).toStdString() + "\"";
    if (auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty())
        return "button \"" + button->text().toStdString() + "\"";
    if (!w->objectName().isEmpty())
        return w->objectName().toStdString();
    return w->metaObject()->className();
}

// Where a widget lies in the window's client area.
QRect InClient(const platform::Form& f, const QWidget* w)
{
    // mapTo needs the client area to be an ancestor of w, which holds for every widget ExpectTidy
    // gathers from the client's children.
    return QRect(w->mapTo(f.Client(), QPoint(0, 0)), w->size());
}

bool IsInput(const QWidget* w)
{
    // QAbstractButton takes in push, check, radio and tool buttons alike, so a caption over any
    // button counts as under an input.
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractButton*>(w);
}

// A control the window lays out itself: a child of the client area or of one of its groups.
bool IsPlaced(const platform::Form& f, const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    // A group at any depth counts, so controls of nested groups are checked against their own
    // group.
    return parent && (parent == f.Client() || qobject_cast<const QGroupBox*>(parent));
}

void ExpectWholeLabel(const QLabel* label)
{
    const std::string name = NameOf(label);
    // A wrapped label's width follows from its wrapping, so only its height at the present width
    // must fit.
    if (label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "cut off: " << name;
        return;
    }
    const QString text = label->text();
    // With leading or trailing blanks in plain text, only the trimmed words must fit between both
    // margins: for " Ok " in a 30 px label with no margin, an advance of 14 for "Ok" passes even
    // if the hint with blanks is wider.
    if (label->textFormat() != Qt::RichText && text.trimmed() != text) {
        // Blanks that widen a label's ground may run out of it; its words may not.
        const int room = label->contentsRect().width() - 2 * label->margin();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(text.trimmed()), room) << "cut off: " << name;
    } else {
        EXPECT_LE(label->sizeHint().width(), label->width()) << "cut off: " << name;
    }
    // One pixel of slack in height.
    EXPECT_LE(label->sizeHint().height(), label->height() + 1) << "cut off below: " << name;
    EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << name << " leaves its parent";
    if (qobject_cast<const QGroupBox*>(label->parentWidget())) {
        // right() is x + width - 1, so this keeps the group's last pixel column, its frame, free
        // of the label.
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width() - 2) << name << " runs into the frame";
    }
    // A caption beside the field it names ends before it.
    const QWidget* field = label->buddy();
    // Applies only to a visible buddy with the same parent, to the right, whose vertical span
    // overlaps the label's (the same line).
    if (field && field->isVisibleTo(label->window()) && field->parentWidget() == label->parentWidget() &&
        field->x() > label->x() && field->geometry().top() <= label->geometry().bottom() &&
        label->geometry().top() <= field->geometry().bottom()) {
        // The size hint is used, not the width, so a label stretched up to the field still passes
        // while its text ends at least one pixel before it.
        EXPECT_LT(label->x() + label->sizeHint().width(), field->x()) << name << " runs into its field";
    }
}

void ExpectWholeCaption(const QGroupBox* group)
{
    const std::string title = group->title().toStdString();
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // The style's rectangle for the caption text; only its right end is checked against the
    // group's width.
    const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    EXPECT_LE(caption.right(), group->width()) << "caption cut off: " << title;
}

} // namespace

void ExpectTidy(const platform::Form& f, const std::string& state)
{
    // Every failure below carries the window title and, when given, the state.
    SCOPED_TRACE(state.empty() ? f.windowTitle().toStdString() : f.windowTitle().toStdString() + ", " + state);
    const QList<QWidget*> all = f.Client()->findChildren<QWidget*>();
    std::vector<const QWidget*> shown;
    // isVisibleTo counts widgets that would show with the form even while it is hidden; the window
    // test drops children that are windows of their own.
    for (const QWidget* w : all)
        if (w->isVisibleTo(&f) && w->window() == &f)
            shown.push_back(w);

    for (const QWidget* w : shown) {
        if (IsPlaced(f, w)) {
            // Only placed controls, since the children of a composite control are its own parts.
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << NameOf(w) << " leaves its group";
        }
        if (auto* label = qobject_cast<const QLabel*>(w))
            ExpectWholeLabel(label);
        if (auto* group = qobject_cast<const QGroupBox*>(w))
            ExpectWholeCaption(group);
        if (auto* tabs = qobject_cast<const QTabBar*>(w)) {
            EXPECT_LE(tabs->sizeHint().width(), tabs->width()) << "tabs cut off";
            for (int i = 0; i < tabs->count(); ++i)
                EXPECT_LE(tabs->tabRect(i).right(), tabs->width()) << "tab cut off: " << tabs->tabText(i).toStdString();
        }
    }
    // No two groups of one parent overlap.
    for (const QWidget* a : shown)
        for (const QWidget* b : shown)
            if (a != b && qobject_cast<const QGroupBox*>(a) && qobject_cast<const QGroupBox*>(b) &&
                a->parentWidget() == b->parentWidget()) {
                // Each ordered pair is visited, so one overlap fails twice, once each way.
                EXPECT_FALSE(a->geometry().intersects(b->geometry())) << NameOf(a) << " overlaps " << NameOf(b);
            }
    // No caption lies under an input: neither its text nor, when it fills its background, the
    // whole label.
    for (const QWidget* a : shown) {
        auto* label = qobject_cast<const QLabel*>(a);
        // Blank labels are skipped, so a label used as a spacer may lie under an input.
        if (!label || label->text().trimmed().isEmpty())
            continue;
        const QRect whole = InClient(f, label);
        // Without a filled background only the text's rectangle counts: the hint bounded by the
        // label, placed by its alignment. A 200×20 label with AlignRight|AlignVCenter and a 60×16
        // hint gives x 140 to 199 and y 2 to 17 of the label.
        const QRect text = label->autoFillBackground()
                               ? whole
                               : QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                     label->sizeHint().boundedTo(label->size()), whole);
        for (const QWidget* b : shown)
            if (IsInput(b)) {
                // Inputs anywhere in the client area count, not only siblings, since both
                // rectangles are in client coordinates.
                EXPECT_FALSE(text.intersects(InClient(f, b))) << NameOf(label) << " lies under " << NameOf(b);
            }
    }
}

void ExpectWholeEntries(const platform::Form& f)
{
    SCOPED_TRACE(f.windowTitle().toStdString());
    for (const QComboBox* list : f.Client()->findChildren<QComboBox*>())
        if (list->isVisibleTo(&f) && list->count() > 0) {
            // Empty lists are skipped.
            EXPECT_LE(list->sizeHint().width(), list->width()) << "list cut off: " << NameOf(list);
        }
}

void ExpectWholeButtons(const platform::Form& f)
{
    SCOPED_TRACE(f.windowTitle().toStdString());
    for (const QAbstractButton* button : f.Client()->findChildren<QAbstractButton*>()) {
        // Icon-only buttons are skipped.
        if (button->isVisibleTo(&f) && IsPlaced(f, button) && !button->text().isEmpty()) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << "cut off: " << NameOf(button);
        }
    }
}

QString PassingKeys(KeyFilter filter)
{
    // Each string keeps the order of kProbeKeys, since TypedKeys collects in that order and the
    // two are compared as whole strings.
    switch (filter) {
    case KeyFilter::Numeric:
        return QStringLiteral("0123456789,");
    case KeyFilter::SignedNumeric:
        return QStringLiteral("0123456789,-");
    case KeyFilter::Signed:
        return QStringLiteral("0123456789-");
    case KeyFilter::Digits:
        return QStringLiteral("0123456789");
    case KeyFilter::None:
        return kProbeKeys;
    }
    // Reached only for a value outside the enumerators, giving an empty string.
    return {};
}

QString TypedKeys(QLineEdit* field)
{
    QString passed;
    for (const QChar c : kProbeKeys) {
        // Each character is tried in an empty field and kept only when the text becomes exactly
        // that character, so a filter that changes or adds anything counts as refusing it.
        field->setText(QString());
        QTest::keyClicks(field, QString(c));
        if (field->text() == QString(c))
            passed += c;
    }
    return passed;
}

void ExpectKeyFilters(const FilteredFields& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& [field, filter] = fields[i];
        const std::string where =
            "row " + std::to_string(i) + " of the table, in " + field->window()->windowTitle().toStdString();
        EXPECT_EQ(TypedKeys(field), PassingKeys(filter)) << where;
        // Typed at the end of a text, a dropped character leaves it alone and backspace takes the
        // last one.
        field->setText(QStringLiteral("1"));
        // Puts the cursor at the end without a selection, so the keys follow "1". None: "1a3",
        // then backspace gives "1a"; a digit filter drops "a", gives "13", then "1".
        field->end(false);
        QTest::keyClicks(field, QStringLiteral("a3"));
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), filter == KeyFilter::None ? QStringLiteral("1a") : QStringLiteral("1")) << where;
    }
}

QList<QLineEdit*> TypedFields(const QWidget& window)
{
    QList<QLineEdit*> fields;
    // findChildren searches at every depth; the edit inside a list or spin box has that control as
    // its parent and is left out.
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (!qobject_cast<const QComboBox*>(edit->parentWidget()) &&
            !qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()))
            fields << edit;
    return fields;
}

void ExpectEveryFieldListed(const QWidget& window, const FilteredFields& fields)
{
    for (const QLineEdit* edit : TypedFields(window)) {
        bool listed = false;
        for (const auto& row : fields)
            listed = listed || row.first == edit;
        // A field without an object name shows no name here.
        EXPECT_TRUE(listed) << "a field without its filter row: " << edit->objectName().toStdString();
    }
}

} // namespace testsupport
