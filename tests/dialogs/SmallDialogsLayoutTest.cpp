// What the four windows share: every text whole inside the client area, the key filters of
// every field, and the calculator button.
#include "SmallDialogsFixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolButton>

#include <string>

namespace dialogsc {
namespace {

using morvane::Form11;
using morvane::Form13;
using morvane::Form14;
using morvane::Form5;

// Builds the name used in failure messages: a label's text cut to its first 30 characters, and the
// class name for any other widget.
std::string NameOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text().left(30).toStdString();
    return w->metaObject()->className();
}

// Maps the widget's top-left corner into client-area coordinates and keeps its size. This lets
// widgets under different parents, such as ones inside group boxes, be compared for overlap.
QRect InClient(const platform::Form& f, const QWidget* w)
{
    return QRect(w->mapTo(f.Client(), QPoint(0, 0)), w->size());
}

// Each text whole, each control inside its group and the client area, no caption under an input.
void ExpectTidy(const platform::Form& f)
{
    // findChildren searches recursively, so this list also holds widgets nested in group boxes.
    // Both passes below walk the same list.
    const QList<QWidget*> all = f.Client()->findChildren<QWidget*>();
    for (const QWidget* w : all) {
        // Widgets that are hidden, or that belong to another top-level window such as a combo box
        // popup, are left out.
        if (!w->isVisibleTo(&f) || w->window() != &f)
            continue;
        const QWidget* parent = w->parentWidget();
        // Containment is checked only for direct children of the client area or of a group box.
        // geometry() is in parent coordinates, so it is compared with parent->rect(), whose origin
        // is 0,0.
        if (parent == f.Client() || qobject_cast<const QGroupBox*>(parent))
            EXPECT_TRUE(parent->rect().contains(w->geometry())) << NameOf(w) << " leaves its group";
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            // A word-wrapping label fits when the height it needs at its current width is no more
            // than its actual height. A single-line label fits when its size hint is no wider than
            // the label.
            if (label->wordWrap())
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "cut off: " << NameOf(w);
            else
                EXPECT_LE(label->sizeHint().width(), label->width()) << "cut off: " << NameOf(w);
        }
        // An empty combo box is skipped, because its size hint says nothing about the widths of
        // its items.
        if (auto* list = qobject_cast<const QComboBox*>(w))
            if (list->count() > 0)
                EXPECT_LE(list->sizeHint().width(), list->width()) << "list cut off";
        if (auto* group = qobject_cast<const QGroupBox*>(w)) {
            // The option is filled the way the style paints the box, with the title and both
            // subcontrols. That way subControlRect returns the rectangle where the title is really
            // drawn.
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect caption =
                group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            // right() is the last pixel column, so the caption may reach the box's width. Any
            // title that extends further is clipped.
            EXPECT_LE(caption.right(), group->width()) << "caption cut off: " << group->title().toStdString();
        }
    }
    // The second pass compares each visible label that has text against every visible line edit,
    // combo box or button, all in client coordinates.
    for (const QWidget* a : all) {
        auto* label = qobject_cast<const QLabel*>(a);
        // Labels holding only whitespace draw nothing, so an input lying over them does no harm.
        if (!label || !label->isVisibleTo(&f) || label->text().trimmed().isEmpty())
            continue;
        const QRect text = InClient(f, label);
        for (const QWidget* b : all) {
            // QAbstractButton also covers check boxes and tool buttons. A label never counts as an
            // input, so it is never compared with itself.
            const bool input = qobject_cast<const QLineEdit*>(b) || qobject_cast<const QComboBox*>(b) ||
                               qobject_cast<const QAbstractButton*>(b);
            if (input && b->isVisibleTo(&f))
                EXPECT_FALSE(text.intersects(InClient(f, b))) << NameOf(label) << " lies under an input";
        }
    }
}

class LayoutTest : public DialogsTest {};

TEST_F(LayoutTest, ClientAreasAndCaptions)
{
    // Each row pairs a window with its exact client size in pixels and with its title. The title
    // is written as UTF-8.
    const struct {
        platform::Form* window;
        QSize client;
        const char* caption;
    } windows[] = {
        {Form11, {617, 257}, "Parametry pointace"},
        {Form5, {324, 101}, "Minimální zvětšení pro rozlišení dvojhvězdy"},
        {Form14, {320, 156}, "Výpočet poměrných jasností"},
        {Form13, {484, 337}, "Rozměry obrazů na negativu"},
    };
    for (const auto& w : windows) {
        // The client area is measured rather than the whole window, so the frame and title bar do
        // not enter the comparison.
        EXPECT_EQ(w.window->Client()->size(), w.client) << w.caption;
        EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(w.caption));
    }
}

TEST_F(LayoutTest, EveryTextWholeWithTheLongestResults)
{
    Open(Form13);
    // Each result label gets the longest text it can show, so the layout checks below run against
    // the widest case instead of the values computed on opening.
    const std::pair<QLabel*, const char*> results[] = {
        {Form11->Label2, "Minimální zvětšení: 1000000x"},
        {Form11->Label6, "Maximální chyba: 16500000''"},
        {Form11->Tolerance, "Tolerance: 123456,7891"},
        {Form5->Label2, "Minimální zvětšení: 1000000x"},
        {Form14->Label3, "Jasnost: 1584893192,461"},
        {Form13->rozmer, "Rozměr: -10354,86 mm"},
        {Form13->rozmer1, "Rozměr: -10354,86 mm"},
        {Form13->Draha, "Délka dráhy: -10000,01 mm"},
    };
    for (const auto& [label, text] : results)
        label->setText(QString::fromUtf8(text));
    // The warning is the widest verdict.
    Set({{Form11->PointEdit, "400"}, {Form11->FfotEdit5, "70"}});
    // The window title goes into the trace, so every failure reports which of the four windows it
    // came from.
    for (platform::Form* f : {static_cast<platform::Form*>(Form11), static_cast<platform::Form*>(Form5),
                              static_cast<platform::Form*>(Form14), static_cast<platform::Form*>(Form13)}) {
        SCOPED_TRACE(f->windowTitle().toStdString());
        ExpectTidy(*f);
    }
}

// Each enumerator names one set of accepted characters. Passing spells out that set in the same
// order as kProbe.
enum class Filter { Numeric, SignedNumeric, Signed, Digits };

// The probe holds every character some filter accepts, plus the point, plus sign, exponent
// letters, space, letters and slash, which no filter accepts. Order matters because the collected
// string is compared whole with Passing.
const QString kProbe = QStringLiteral("0123456789,-.+eE a/x");

QString Passing(Filter filter)
{
    switch (filter) {
    case Filter::Numeric: return QStringLiteral("0123456789,");
    case Filter::SignedNumeric: return QStringLiteral("0123456789,-");
    case Filter::Signed: return QStringLiteral("0123456789-");
    case Filter::Digits: return QStringLiteral("0123456789");
    }
    // Never reached for the four enumerators. It only gives the function a return on every path.
    return {};
}

TEST_F(LayoutTest, EveryFieldPassesExactlyTheCharactersOfItsFilter)
{
    // Seventeen numeric fields plus four special ones make 21 rows. The four client areas must
    // hold exactly that many line edits, or the count check fails.
    std::vector<std::pair<QLineEdit*, Filter>> fields;
    for (QLineEdit* e : {Form11->Edit1, Form11->Edit2, Form11->Edit3, Form11->CtverecEdit, Form11->PointEdit,
                         Form11->FfotEdit5, Form11->draha, Form5->Edit1, Form5->Edit2, Form13->RozmerEdit,
                         Form13->FfotEdit3, Form13->Edit2, Form13->fdaledit, Form13->ffotedit, Form13->fokedit,
                         Form13->FfotEdit2, Form13->CasEdit})
        fields.emplace_back(e, Filter::Numeric);
    fields.emplace_back(Form14->Edit1, Filter::SignedNumeric);
    fields.emplace_back(Form13->D1, Filter::Signed);
    fields.emplace_back(Form13->D2, Filter::Digits);
    fields.emplace_back(Form13->D3, Filter::Digits);

    int edits = 0;
    for (platform::Form* f : {static_cast<platform::Form*>(Form11), static_cast<platform::Form*>(Form5),
                              static_cast<platform::Form*>(Form14), static_cast<platform::Form*>(Form13)})
        edits += static_cast<int>(f->Client()->findChildren<QLineEdit*>().size());
    EXPECT_EQ(static_cast<std::size_t>(edits), fields.size()) << "a field without its filter row";

    for (const auto& [field, filter] : fields) {
        QString passed;
        // Each character is typed alone into an emptied field. It counts as passing only if the
        // field then holds exactly that character, so a rejected key and a rewritten key both
        // count as refused. For example, Digits collects "0123456789" and drops ',' and '-'.
        for (const QChar c : kProbe) {
            field->setText(QString());
            QTest::keyClicks(field, QString(c));
            if (field->text() == QString(c))
                passed += c;
        }
        EXPECT_EQ(passed, Passing(filter)) << field->window()->windowTitle().toStdString();
    }
}

// Each window's calculator button starts the program that config.ini names.
TEST_F(LayoutTest, TheCalculatorButtonsStartTheConfiguredProgram)
{
    // Each button is clicked once and its tooltip is checked. The recorded launches must therefore
    // be four identical entries, all with the configured path.
    for (QToolButton* button :
         {Form11->SpeedButton1, Form5->SpeedButton1, Form14->SpeedButton1, Form13->SpeedButton1}) {
        EXPECT_EQ(button->toolTip(), "Spustí kalkulačku");
        button->click();
    }
    EXPECT_EQ(system.execs, std::vector<std::string>(4, "/usr/bin/gnome-calculator"));
    EXPECT_TRUE(messages.shown.empty());

    // With the launch reporting that the file was not found, one more click must give exactly one
    // message, and it names the configured path.
    system.execResult = platform::kExecFileNotFound;
    Form13->SpeedButton1->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Zadaný soubor /usr/bin/gnome-calculator neexistuje! Ve složce Nastavení "
                                      "zadejte správnou cestu.");
}

} // namespace
} // namespace dialogsc
