// The reset buttons of the eight groups: their fields become "0" in order, and every change
// recomputes its group.
#include "BasicWindowFixture.h"

#include <QToolButton>

#include <vector>

namespace basicwindowtest {
namespace {

// Adds a recorder to the group fixture. Each textChanged of a watched field appends one entry to
// each of the two vectors, so they stay the same length and index i of results belongs to the i-th
// change.
class ResetsTest : public GroupsTest {
protected:
    // Records every change of the fields, with the result label as the change left it.
    void Watch(const std::vector<QLineEdit*>& fields, const QLabel* result)
    {
        // The field itself is the context object of each connection, so the disconnect at the end
        // of each case, with the field as receiver and a null slot, removes exactly these lambdas.
        for (QLineEdit* field : fields)
            QObject::connect(field, &QLineEdit::textChanged, field, [this, field, result] {
                changes.push_back(field);
                // Qt calls slots in the order they were connected, so this reads the label after
                // any handler connected before Watch has run for this change.
                results.push_back(result->text());
            });
    }
    std::vector<QLineEdit*> changes;
    std::vector<QString> results;
};

// One group: its reset button, its fields in the order the reset must change them, the label it
// recomputes, and the text that label must show once every field reads "0".
struct ResetCase {
    const char* name;
    QToolButton* button;
    std::vector<QLineEdit*> fields;
    const QLabel* result;
    QString resultAfter;
};

TEST_F(ResetsTest, EveryGroupResetsItsFieldsInOrder)
{
    const std::vector<ResetCase> cases = {
        {"telescope",
         w->BitBtn9,
         {w->DdalEdit, w->FdalEdit, w->FokEdit, w->UhelEdit},
         w->Svetelnost,
         QStringLiteral("Světelnost: 0")},
        {"exposure",
         w->BitBtn3,
         {w->JasEdit, w->ASAEdit, w->ClonaEdit, w->FokEdit2, w->FfotEdit},
         w->Exp,
         QStringLiteral("Expoziční čas:")},
        {"image size", w->BitBtn4, {w->RozmerEdit, w->FfotEdit3, w->ffokedit3}, w->Rozmer, QStringLiteral("Rozměr:")},
        {"camera field", w->BitBtn6, {w->FF1, w->FF2, w->FfotEdit4}, w->ZorPole, QStringLiteral("Zorné pole:")},
        {"CCD",
         w->BitBtn5,
         {w->CCD1, w->CCD2, w->CCD3, w->CCD4, w->FobjEdit},
         w->UhlZvetseni,
         QStringLiteral("Úhlové zvětšení na pixel:")},
        {"star trail",
         w->BitBtn7,
         {w->D1, w->D2, w->D3, w->FfotEdit2, w->CasEdit},
         w->Draha,
         QStringLiteral("Délka dráhy: 0 mm")},
        {"guiding",
         w->BitBtn8,
         {w->CtverecEdit, w->PointEdit, w->FfotEdit5},
         w->Tolerance,
         QStringLiteral("Tolerance:")},
        {"point exposure", w->BitBtn2, {w->D4, w->D5, w->D6, w->F}, w->Label31, QStringLiteral("Expoziční čas:")},
    };
    // All cases run one after another on the same window. SCOPED_TRACE adds the group's name to
    // any failure inside the loop.
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting every field to "1" first makes the reset a real change for each field. A field
        // that already read "0" would emit nothing, as EachChangeRecomputes shows.
        for (QLineEdit* field : c.fields)
            field->setText(QStringLiteral("1"));
        // The vectors still hold the previous group's records, and the "1"s above were set before
        // Watch, so clearing here leaves only this reset's changes.
        changes.clear();
        results.clear();
        Watch(c.fields, c.result);
        EXPECT_EQ(c.button->toolTip(), QStringLiteral("Vynulovat pole"));
        c.button->click();
        // Comparing to the whole field list checks both that each field changed exactly once and
        // the order of the changes.
        EXPECT_EQ(changes, c.fields);
        for (QLineEdit* field : c.fields)
            EXPECT_EQ(field->text(), QStringLiteral("0"));
        EXPECT_EQ(Text(c.result), c.resultAfter);
        // Disconnect so that later groups, whose handlers may write into other fields, record only
        // their own fields.
        for (QLineEdit* field : c.fields)
            QObject::disconnect(field, &QLineEdit::textChanged, field, nullptr);
    }
}

// A field that already reads "0" runs nothing; the others recompute one by one.
TEST_F(ResetsTest, EachChangeRecomputes)
{
    // After FF1 becomes 0, only 24 with 50 remains. The expected 26° 59' 29'' equals
    // 2·atan(24/100) ≈ 26.9915°. After FF2 both dimensions are zero, and after the focal length
    // the label keeps only its caption.
    Set({{w->FF1, "36"}, {w->FF2, "24"}, {w->FfotEdit4, "50"}});
    Watch({w->FF1, w->FF2, w->FfotEdit4}, w->ZorPole);
    w->BitBtn6->click();
    EXPECT_EQ(results, (std::vector<QString>{QStringLiteral("Zorné pole: 0° 0' 0'' x 26° 59' 29''"),
                                             QStringLiteral("Zorné pole: 0° 0' 0'' x 0° 0' 0''"),
                                             QStringLiteral("Zorné pole:")}));

    // FobjEdit already reads "0", so the reset sets the same text. No textChanged follows, and
    // only the four CCD fields appear in changes.
    Set({{w->CCD1, "9"}, {w->CCD2, "6"}, {w->CCD3, "1000"}, {w->CCD4, "667"}, {w->FobjEdit, "0"}});
    changes.clear();
    Watch({w->CCD1, w->CCD2, w->CCD3, w->CCD4, w->FobjEdit}, w->UhlZvetseni);
    w->BitBtn5->click();
    EXPECT_EQ(changes, (std::vector<QLineEdit*>{w->CCD1, w->CCD2, w->CCD3, w->CCD4}));
}

// The guiding reset leaves the reticle square at "0", not at its start value, and the olive verdict.
TEST_F(ResetsTest, GuidingResetLeavesTheOliveVerdict)
{
    // These two values give the green verdict, which the ASSERT makes a precondition. The reset
    // must then turn it olive, not leave it green.
    Set({{w->PointEdit, "1000"}, {w->FfotEdit5, "50"}});
    ASSERT_EQ(w->Potvrzeni->palette().color(QPalette::Window), QColor(0, 255, 0));
    w->BitBtn8->click();
    EXPECT_EQ(w->CtverecEdit->text(), QStringLiteral("0"));
    // The verdict text is the word padded with 28 spaces on each side.
    EXPECT_EQ(Text(w->Potvrzeni), QString(28, u' ') + QStringLiteral("Potvrzení") + QString(28, u' '));
    EXPECT_EQ(w->Potvrzeni->palette().color(QPalette::Window), QColor(128, 128, 0));
    EXPECT_EQ(Text(w->Tolerance), QStringLiteral("Tolerance:"));
}

} // namespace
} // namespace basicwindowtest
