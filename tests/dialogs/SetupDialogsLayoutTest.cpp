// What the three setup dialogs share: every text whole and inside its group, the key filters of
// every field. With MORVANE_DIALOGS_B_SHOTS set to a folder, each window is also saved as a picture.
#include "SetupDialogsFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QTest>

#include <cstdlib>
#include <functional>

namespace dialogsb {
namespace {

// Numeric fields take digits and the comma, Signed ones digits and the minus. Passing gives the
// exact set each lets through from kProbe.
enum class Filter { Numeric, Signed };

// The characters a typist might try in a number field.
const QString kProbe = QStringLiteral("0123456789,-.+eE a/x");

// The characters are in kProbe's order, because the test collects accepted characters in that
// order.
QString Passing(Filter filter)
{
    return filter == Filter::Numeric ? QStringLiteral("0123456789,") : QStringLiteral("0123456789-");
}

// Each member is a function, so Form8, Form9 and Form10 are read when a test calls it, after SetUp
// has made that test's windows.
struct Window {
    const char* name;
    std::function<platform::Form*()> form;
    // Every line edit of the window with its filter.
    std::function<std::vector<std::pair<QLineEdit*, Filter>>()> fields;
    // Long results the labels must show whole.
    std::function<std::vector<std::pair<QLabel*, const char*>>()> longResults;
};

std::vector<Window> Windows()
{
    using morvane::Form8;
    using morvane::Form9;
    using morvane::Form10;
    return {
        {"exposure",
         [] { return static_cast<platform::Form*>(Form8); },
         [] {
             std::vector<std::pair<QLineEdit*, Filter>> fields;
             for (QLineEdit* e : {Form8->jasedit, Form8->asaedit, Form8->clonaedit, Form8->ff1, Form8->r1,
                                  Form8->ddaledit2, Form8->fdaledit2, Form8->jasedit2, Form8->asaedit2, Form8->ff2,
                                  Form8->r2, Form8->ddaledit3, Form8->fdaledit3, Form8->fokedit3, Form8->ffotedit3,
                                  Form8->jasedit3, Form8->asaedit3, Form8->ff3, Form8->r3, Form8->f, Form8->konst})
                 fields.emplace_back(e, Filter::Numeric);
             // d4, d5 and d6 are the only fields in all three windows that take a minus sign.
             for (QLineEdit* e : {Form8->d4, Form8->d5, Form8->d6})
                 fields.emplace_back(e, Filter::Signed);
             return fields;
         },
         [] {
             // Texts longer than a usual result, written after the show to check that the labels
             // still show them whole.
             return std::vector<std::pair<QLabel*, const char*>>{
                 {Form8->exp, "Expoziční čas: 100 hod 59 min 59 sec "},
                 {Form8->dopor, "Doporučená expozice: B (popř. T)"},
                 {Form8->exp3, "Expoziční čas: 0,0000123 sec"},
                 {Form8->svet, "Světelnost: 1234,567"},
                 {Form8->exp4, "Expoziční čas: NEKONEČNĚ DLOUHÁ EXPOZICE"},
                 {Form8->dopor4, "Doporučená expozice: 1/2000 sec"},
             };
         }},
        {"focalratio",
         [] { return static_cast<platform::Form*>(Form9); },
         [] {
             std::vector<std::pair<QLineEdit*, Filter>> fields;
             for (QLineEdit* e : {Form9->ddaledit, Form9->fdaledit, Form9->ddaledit2, Form9->fdaledit2, Form9->fokedit,
                                  Form9->ffotedit, Form9->Edit3, Form9->Edit2, Form9->Edit1})
                 fields.emplace_back(e, Filter::Numeric);
             return fields;
         },
         [] {
             return std::vector<std::pair<QLabel*, const char*>>{
                 {Form9->Label3, "Světelnost: 12345,67"},
                 {Form9->Label8, "Světelnost: 12345,67"},
                 {Form9->Label12, "Světelnost: 12345,67"},
             };
         }},
        {"fieldofview",
         [] { return static_cast<platform::Form*>(Form10); },
         [] {
             std::vector<std::pair<QLineEdit*, Filter>> fields;
             for (QLineEdit* e : {Form10->ffotedit, Form10->ff1, Form10->ff2, Form10->fdaledit, Form10->fokedit,
                                  Form10->uheledit, Form10->Edit1, Form10->ccd1, Form10->ccd2})
                 fields.emplace_back(e, Filter::Numeric);
             return fields;
         },
         [] {
             return std::vector<std::pair<QLabel*, const char*>>{
                 {Form10->zorpole, "Zorné pole: 139° 35' 52'' x 126° 59' 29''"},
                 {Form10->Label7, "Velikost zorného pole: 12° 59' 59''"},
                 {Form10->Label8, "Zorné pole: -39° -35' -52'' x -26° -59' -29''"},
             };
         }},
    };
}

// CopyShipped runs before the base SetUp, so the fixture's config.ini and catalogues are written
// over any copied files with the same names.
class LayoutKeysTest : public DialogTest {
protected:
    void SetUp() override
    {
        folder.CopyShipped();
        DialogTest::SetUp();
    }
};

TEST_F(LayoutKeysTest, EveryFieldPassesExactlyTheCharactersOfItsFilter)
{
    for (const Window& window : Windows()) {
        SCOPED_TRACE(window.name);
        const auto fields = window.fields();
        // Every edit of the window has its row.
        EXPECT_EQ(static_cast<qsizetype>(fields.size()), window.form()->findChildren<QLineEdit*>().size());
        for (const auto& [field, filter] : fields) {
            QString passed;
            for (const QChar c : kProbe) {
                // Emptied before every key, so a refused character leaves the field empty and an
                // accepted one is its whole text.
                field->setText(QString());
                // keyClicks goes through the field's key filter, unlike setText, which the paste
                // test shows takes anything.
                QTest::keyClicks(field, QString(c));
                if (field->text() == QString(c))
                    passed += c;
            }
            EXPECT_EQ(passed, Passing(filter));
        }
    }
}

// The calculator button of each window starts the program of config.ini; a missing one is said.
TEST_F(LayoutKeysTest, CalculatorButtonsStartTheCalculatorOfTheSettings)
{
    QAbstractButton* buttons[] = {morvane::Form8->SpeedButton1, morvane::Form9->SpeedButton1,
                                  morvane::Form10->SpeedButton2};
    // Every exec reports a missing file, so each click must end in the missing-file message.
    system.execResult = platform::kExecFileNotFound;
    for (QAbstractButton* button : buttons) {
        SCOPED_TRACE(button->window()->windowTitle().toStdString());
        messages.Clear();
        system.execs.clear();
        EXPECT_EQ(button->toolTip(), U("Spustí kalkulačku"));
        button->click();
        EXPECT_EQ(system.execs, std::vector<std::string>{"/usr/bin/gnome-calculator"});
        // Exactly one message per click, since the recorder is cleared for each button.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, U("Zadaný soubor /usr/bin/gnome-calculator neexistuje! Ve složce Nastavení "
                                             "zadejte správnou cestu."));
    }
}

// Pasted text is not filtered.
TEST_F(LayoutKeysTest, PastedTextGoesInWhole)
{
    // A minus set directly stays, though konst's key filter refuses it.
    morvane::Form8->konst->setText(QStringLiteral("-1000"));
    EXPECT_EQ(morvane::Form8->konst->text(), QStringLiteral("-1000"));
}

// Checks a window's layout. Visible labels must fit their size hints and their parents, and
// captions must end left of their fields. Direct children must sit inside the client or their
// group box, group titles must fit, and no groups may overlap.
void ExpectTidy(const platform::Form* form)
{
    for (const QLabel* label : form->Client()->findChildren<QLabel*>()) {
        // isVisibleTo skips labels hidden inside the window, even while the window itself is
        // hidden.
        if (!label->isVisibleTo(form))
            continue;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(label->sizeHint().width(), label->width());
        // Height has one pixel of slack; width has none.
        EXPECT_LE(label->sizeHint().height(), label->height() + 1);
        const QWidget* parent = label->parentWidget();
        EXPECT_TRUE(parent->rect().contains(label->geometry()));
        // A caption ends before its field.
        const QWidget* field = label->buddy();
        // Only a buddy placed kLabelDrop above its label counts as on the same row; other buddies
        // are not checked.
        if (field && field->y() == label->y() - morvane::dialogs::kLabelDrop)
            EXPECT_LT(label->x() + label->sizeHint().width(), field->x());
    }
    for (const QWidget* w : form->Client()->findChildren<QWidget*>()) {
        const QWidget* parent = w->parentWidget();
        // Only children of the client area or of a group box are checked; deeper widgets are
        // skipped.
        if (parent == form->Client() || qobject_cast<const QGroupBox*>(parent))
            EXPECT_TRUE(parent->rect().contains(w->geometry())) << w->metaObject()->className();
    }
    for (const QGroupBox* group : form->Client()->findChildren<QGroupBox*>()) {
        SCOPED_TRACE(group->title().toStdString());
        QFont bold = group->font();
        bold.setBold(true);
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(group->title()) + 16, group->width());
        // No two groups overlap.
        for (const QGroupBox* other : form->Client()->findChildren<QGroupBox*>())
            if (other != group)
                EXPECT_FALSE(group->geometry().intersects(other->geometry()));
    }
}

TEST_F(LayoutKeysTest, EveryTextWholeAfterTheShowAndWithLongResults)
{
    for (const Window& window : Windows()) {
        SCOPED_TRACE(window.name);
        platform::Form* form = window.form();
        form->Show();
        // Checked once with the texts the show leaves, and once more after the long results are
        // written.
        ExpectTidy(form);
        for (const auto& [label, text] : window.longResults())
            label->setText(U(text));
        ExpectTidy(form);
        form->Hide();
    }
    // Showing the three windows with the fixture's files raises no message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LayoutKeysTest, Screenshots)
{
    const char* path = std::getenv("MORVANE_DIALOGS_B_SHOTS");
    // Without the variable the test is skipped, not failed.
    if (!path)
        GTEST_SKIP() << "MORVANE_DIALOGS_B_SHOTS is not set";
    for (const Window& window : Windows()) {
        platform::Form* form = window.form();
        form->Show();
        // Lets the shown window finish its pending events before grab paints it.
        QApplication::processEvents();
        // Saved under the window's name with .png, for example exposure.png, in the given folder;
        // a failed save fails the test.
        EXPECT_TRUE(form->grab().save(QDir(QString::fromLocal8Bit(path)).filePath(U(window.name) + ".png")));
        form->Hide();
    }
}

} // namespace
} // namespace dialogsb
