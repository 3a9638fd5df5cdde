// The image sizes on the negative window: its lists and look-ups, the two image sizes and the
// star trail.
#include "DialogsFixture.h"
#include "support/Widgets.h"

#include <QObject>

#include <list>

namespace dialogstest {
namespace {

using morvane::Form13;

// The plain message the star-trail tests expect when degrees, minutes and seconds together fall
// outside -90° to 90°. Both bounds themselves pass, as the 90° and -90° cases show.
const QString kRangeMessage = QStringLiteral("Deklinace musí být mezi -90° a 90°!");

// Adds to the object-size fixture a way to watch every text an edit receives, so tests can see how
// a look-up writes its value.
class ImageSizeTest : public ObjectSizesTest {
protected:
    // Every text an edit takes, from now on.
    std::vector<QString>* Record(QLineEdit* edit)
    {
        // Each watched edit gets its own vector in recorded_, which lives as long as the test, so
        // the returned pointer and the lambda's capture stay valid.
        recorded_.emplace_back();
        std::vector<QString>* texts = &recorded_.back();
        // The edit is the connection's context, so the connection goes away with the window. A
        // setText with an unchanged text emits nothing and leaves no entry.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [texts](const QString& t) { texts->push_back(t); });
        return texts;
    }

private:
    // A std::list, not a vector: adding a vector for another edit never moves the earlier ones, so
    // pointers already handed out stay good.
    std::list<std::vector<QString>> recorded_;
};

TEST_F(ImageSizeTest, ShowingFillsTheListsAndRunsTheLookUps)
{
    Open(Form13);
    // Both object lists are filled from Rozmery.dat and sorted, so the file order Saturn, Měsíc,
    // jupiter comes out with jupiter first.
    EXPECT_EQ(Entries(Form13->Objekt), QStringList({"jupiter", "Měsíc", "Saturn"}));
    EXPECT_EQ(Entries(Form13->ComboBox1), QStringList({"jupiter", "Měsíc", "Saturn"}));
    // The telescopes keep the order of their file.
    EXPECT_EQ(Entries(Form13->Dalekohled), QStringList({"Refraktor 80/400", "Newton 200/1000"}));
    // The first entries are chosen and their look-ups run: jupiter's r=0,8 fills both size edits
    // and the refractor's F=400 fills the focal length.
    EXPECT_EQ(Form13->Objekt->currentIndex(), 0);
    EXPECT_EQ(Form13->Dalekohled->currentIndex(), 0);
    EXPECT_EQ(Form13->RozmerEdit->text(), "0,8");
    EXPECT_EQ(Form13->Edit2->text(), "0,8");
    EXPECT_EQ(Form13->fdaledit->text(), "400");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ImageSizeTest, ObjectSizesGoInOneCharacterAtATimeAndTheFocalLengthAtOnce)
{
    // The edits are watched before the show, so the show's own writes are recorded from the start.
    std::vector<QString>* size = Record(Form13->RozmerEdit);
    std::vector<QString>* afocal = Record(Form13->Edit2);
    std::vector<QString>* focal = Record(Form13->fdaledit);
    Set({{Form13->FfotEdit3, "1000"}});
    Open(Form13);
    // A size look-up first empties its edit and then types the value one character at a time, so
    // every prefix fires a change. The focal length goes in with one write after the emptying.
    EXPECT_EQ(*size, std::vector<QString>({"", "0", "0,", "0,8"}));
    EXPECT_EQ(*afocal, std::vector<QString>({"", "0", "0,", "0,8"}));
    EXPECT_EQ(*focal, std::vector<QString>({"", "400"}));
    // 0,8 with the focal length 1000 set before the show gives 0,23 mm, the same ratio as 30 at
    // 1000 giving 8,73 mm below.
    EXPECT_EQ(Form13->rozmer->text(), "Rozměr: 0,23 mm");

    // Cleared so only the Měsíc look-up's writes are compared.
    size->clear();
    Choose(Form13->Objekt, QStringLiteral("Měsíc"));
    EXPECT_EQ(*size, std::vector<QString>({"", "3", "31"}));
    // FfotEdit3 still holds 1000, so Měsíc's 31 gives 9,02 mm.
    EXPECT_EQ(Form13->rozmer->text(), "Rozměr: 9,02 mm");
    focal->clear();
    Choose(Form13->Dalekohled, QStringLiteral("Newton 200/1000"));
    EXPECT_EQ(*focal, std::vector<QString>({"", "1000"}));
}

TEST_F(ImageSizeTest, EveryShowingReadsTheCataloguesAgain)
{
    Open(Form13);
    // Choices made before closing are not kept across a showing.
    Choose(Form13->Dalekohled, QStringLiteral("Newton 200/1000"));
    Choose(Form13->Objekt, QStringLiteral("Saturn"));
    CloseWithButton(Form13->BitBtn1);
    // Venuše is put first in the file; sorting still places it last, and the reopened window picks
    // jupiter again with its looked-up values.
    folder.Write("data/Rozmery.dat", QStringLiteral("#name=Venuše$r=1$") + kSizes);
    Open(Form13);
    EXPECT_EQ(Entries(Form13->Objekt), QStringList({"jupiter", "Měsíc", "Saturn", "Venuše"}));
    EXPECT_EQ(Form13->Objekt->currentText(), "jupiter");
    EXPECT_EQ(Form13->RozmerEdit->text(), "0,8");
    EXPECT_EQ(Form13->fdaledit->text(), "400");
}

TEST_F(ImageSizeTest, PrimeFocusSize)
{
    struct Case {
        const char* size;
        const char* focal;
        const char* result;
    };
    const Case cases[] = {
        {"30", "1000", "Rozměr: 8,73 mm"},    {"0", "1000", "Rozměr:"}, {"0,1", "10", "Rozměr:"}, // rounds to 0
        {"-30", "1000", "Rozměr: -8,73 mm"}, // pasted: no sign test
        {"178", "2000", "Rozměr: 103,55 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " / " + c.focal);
        // RozmerEdit is first set to 1 so that the final write of c.size is always a real change.
        // That write runs the handler with the case's focal length already in place.
        Set({{Form13->RozmerEdit, "1"}, {Form13->FfotEdit3, c.focal}, {Form13->RozmerEdit, c.size}});
        EXPECT_EQ(Form13->rozmer->text(), QString::fromUtf8(c.result));
    }
}

TEST_F(ImageSizeTest, AfocalSize)
{
    // 30 with these four values gives 17,45 mm, about twice the 8,73 mm that 30 gives at 1000 in
    // prime focus; 50 over 25 is also 2.
    Set({{Form13->Edit2, "30"}, {Form13->fdaledit, "1000"}, {Form13->ffotedit, "50"}, {Form13->fokedit, "25"}});
    EXPECT_EQ(Form13->rozmer1->text(), "Rozměr: 17,45 mm");
    // A zero size shows the bare caption, as it does in prime focus.
    Set({{Form13->Edit2, "0"}});
    EXPECT_EQ(Form13->rozmer1->text(), "Rozměr:");
}

// The image-size labels are not reset: a failure keeps the last result.
TEST_F(ImageSizeTest, FailuresKeepTheLastSize)
{
    Set({{Form13->RozmerEdit, "30"}, {Form13->FfotEdit3, "1000"}});
    // An empty focal length cannot be read. The failed read neither clears the label nor shows a
    // message.
    Set({{Form13->FfotEdit3, ""}});
    EXPECT_EQ(Form13->rozmer->text(), "Rozměr: 8,73 mm");
    Set({{Form13->FfotEdit3, "1e400"}}); // an overflow, swallowed too
    EXPECT_EQ(Form13->rozmer->text(), "Rozměr: 8,73 mm");

    Set({{Form13->Edit2, "30"}, {Form13->fdaledit, "1000"}, {Form13->ffotedit, "50"}, {Form13->fokedit, "25"}});
    // A zero eyepiece focal length is another failure, and rozmer1 keeps its earlier value.
    Set({{Form13->fokedit, "0"}});
    EXPECT_EQ(Form13->rozmer1->text(), "Rozměr: 17,45 mm");
    // None of these failures, the overflow included, shows a message of either form.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ImageSizeTest, UntilAFirstResultTheSizesShowTheirBareCaptions)
{
    // On a fresh window an unreadable size and a zero eyepiece focal length give no result, so
    // both labels still hold their captions alone.
    Set({{Form13->RozmerEdit, "x"}, {Form13->fokedit, "0"}});
    EXPECT_EQ(Form13->rozmer->text(), "Rozměr:");
    EXPECT_EQ(Form13->rozmer1->text(), "Rozměr:");
}

TEST_F(ImageSizeTest, StarTrail)
{
    struct Case {
        const char* degrees;
        const char* minutes;
        const char* seconds;
        const char* focal;
        const char* time;
        const char* result;
        bool message;
    };
    // Bounds are inclusive: 90°, 89°60' and -90° give 0 mm with no message, while 90°0'1'' and
    // -91° give the message and the bare caption. An empty time or a lone minus gives the bare
    // caption silently, and zero or negative focal lengths still compute.
    const Case cases[] = {
        {"0", "0", "0", "50", "60", "Délka dráhy: 0,22 mm", false},
        {"45", "0", "0", "50", "600", "Délka dráhy: 1,54 mm", false},
        {"90", "0", "0", "50", "600", "Délka dráhy: 0 mm", false}, // the pole
        {"89", "60", "0", "50", "600", "Délka dráhy: 0 mm", false},
        {"-90", "0", "0", "50", "600", "Délka dráhy: 0 mm", false},
        {"90", "0", "1", "50", "600", "Délka dráhy:", true},
        {"-91", "0", "0", "50", "600", "Délka dráhy:", true},
        {"45", "0", "0", "0", "600", "Délka dráhy: 0 mm", false},            // no zero-to-caption rule
        {"-10", "30", "0", "1000", "3600", "Délka dráhy: 258,21 mm", false}, // −9,5°, not −10,5°
        {"45", "0", "0", "50", "", "Délka dráhy:", false},
        {"-", "0", "0", "50", "600", "Délka dráhy:", false},
        {"0", "0", "0", "-50", "60", "Délka dráhy: -0,22 mm", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.degrees) + "° " + c.minutes + "' " + c.seconds + "'' f " + c.focal + " t " + c.time);
        // D1 is set to 1 while the other four fields take the case's values, then to c.degrees
        // last. The final write is therefore always a real change, and it computes with every
        // field in place.
        Set({{Form13->D1, "1"},
             {Form13->D2, c.minutes},
             {Form13->D3, c.seconds},
             {Form13->FfotEdit2, c.focal},
             {Form13->CasEdit, c.time}});
        // Messages from the setup writes are dropped; only those of the final change are compared.
        messages.Clear();
        Set({{Form13->D1, c.degrees}});
        EXPECT_EQ(Form13->Draha->text(), QString::fromUtf8(c.result));
        EXPECT_EQ(PlainMessages(), c.message ? std::vector<QString>{kRangeMessage} : std::vector<QString>{});
    }
}

// The range message comes again with every change while all five fields read.
TEST_F(ImageSizeTest, TheRangeMessageComesWithEveryChange)
{
    // 95° is out of range from the start; the messages from these writes are cleared next.
    Set({{Form13->FfotEdit2, "50"}, {Form13->CasEdit, "600"}, {Form13->D1, "95"}});
    messages.Clear();
    // The first two changes each repeat the message. Emptying the time leaves a field unread, so
    // the third change gives none, and the label shows its bare caption.
    Set({{Form13->CasEdit, "60"}, {Form13->FfotEdit2, "35"}, {Form13->CasEdit, ""}});
    EXPECT_EQ(PlainMessages(), std::vector<QString>({kRangeMessage, kRangeMessage}));
    EXPECT_EQ(Form13->Draha->text(), "Délka dráhy:");
}

TEST_F(ImageSizeTest, ShowingDoesNotRecomputeTheStarTrail)
{
    Set({{Form13->FfotEdit2, "50"}, {Form13->CasEdit, "60"}});
    EXPECT_EQ(Form13->Draha->text(), "Délka dráhy: 0,22 mm");
    Open(Form13);
    CloseWithButton(Form13->BitBtn1);
    // The label is set by hand to its bare caption; a show that recomputed would bring 0,22 mm
    // back.
    Form13->Draha->setText(QStringLiteral("Délka dráhy:"));
    Open(Form13);
    EXPECT_EQ(Form13->Draha->text(), "Délka dráhy:");
    EXPECT_EQ(Form13->FfotEdit2->text(), "50");
}

TEST_F(ImageSizeTest, ALookUpThatFindsNoRecordShowsItsMessageAndLeavesTheEditEmpty)
{
    Set({{Form13->FfotEdit3, "1000"}});
    Open(Form13);
    Choose(Form13->Objekt, QStringLiteral("Měsíc"));
    EXPECT_EQ(Form13->rozmer->text(), "Rozměr: 9,02 mm");
    // Rozmery.dat now lacks Měsíc, but the list keeps it until the next show, so choosing it makes
    // the look-up miss its record.
    folder.Write("data/Rozmery.dat", QStringLiteral("#name=Saturn$r=0,3$"));
    Choose(Form13->Objekt, QStringLiteral("Měsíc"));
    EXPECT_EQ(PlainMessages(), std::vector<QString>({"Chyba při zpracování databázového souboru data\\rozmery.dat"}));
    // The look-up empties its edit; the empty size cannot be read, so rozmer keeps 9,02 mm.
    EXPECT_EQ(Form13->RozmerEdit->text(), "");
    EXPECT_EQ(Form13->rozmer->text(), "Rozměr: 9,02 mm");

    messages.Clear();
    // A missing telescope file during a look-up gives the same plain message, not the error box
    // that a show gives.
    folder.Remove("data/Dalekohledy.dat");
    Choose(Form13->Dalekohled, QStringLiteral("Newton 200/1000"));
    EXPECT_EQ(PlainMessages(),
              std::vector<QString>({"Chyba při zpracování databázového souboru data\\dalekohledy.dat"}));
    EXPECT_EQ(Form13->fdaledit->text(), "");
}

TEST_F(ImageSizeTest, AnEmptyCatalogueGivesAnEmptyListAndTheLookUpsMessage)
{
    folder.Write("data/Rozmery.dat", QString());
    Open(Form13);
    EXPECT_EQ(Form13->Objekt->count(), 0);
    // One message for each of the two look-ups the show runs on this catalogue, one per size edit,
    // while the telescope look-up still yields 400.
    EXPECT_EQ(PlainMessages(), std::vector<QString>({"Chyba při zpracování databázového souboru data\\rozmery.dat",
                                                     "Chyba při zpracování databázového souboru data\\rozmery.dat"}));
    EXPECT_EQ(Form13->RozmerEdit->text(), "");
    EXPECT_EQ(Form13->Edit2->text(), "");
    EXPECT_EQ(Form13->fdaledit->text(), "400");
}

// A catalogue that cannot be read ends the show with the error box: the lists after it are not
// refilled and no look-up runs.
TEST_F(ImageSizeTest, AnUnreadableCatalogueEndsTheShowBeforeTheLookUps)
{
    folder.Remove("data/Dalekohledy.dat");
    Open(Form13);
    EXPECT_TRUE(Form13->isVisible());
    // The show stops at the missing telescope file with one error box and no plain look-up
    // message.
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_TRUE(PlainMessages().empty());
    // The two size lists read before the telescope file are filled, but the telescope list stays
    // empty. No look-up has written the edits, which hold 0.
    EXPECT_EQ(Form13->Objekt->count(), 3);
    EXPECT_EQ(Form13->ComboBox1->count(), 3);
    EXPECT_EQ(Form13->Dalekohled->count(), 0);
    EXPECT_EQ(Form13->RozmerEdit->text(), "0");
    EXPECT_EQ(Form13->fdaledit->text(), "0");

    // The next showing fills what it can read; the lists it cannot read keep their entries.
    CloseWithButton(Form13->BitBtn1);
    folder.Write("data/Dalekohledy.dat", kSizeTelescopes);
    Open(Form13);
    CloseWithButton(Form13->BitBtn1);
    folder.Remove("data/Rozmery.dat");
    messages.Clear();
    Open(Form13);
    // With the size file gone the show stops at the first list, and one error box is counted from
    // the cleared recorder. Both lists keep the entries of the previous show.
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(Form13->Objekt->count(), 3);
    EXPECT_EQ(Form13->Dalekohled->count(), 2);
}

TEST_F(ImageSizeTest, CaptionsNameTheirInputs)
{
    const std::pair<QLabel*, QWidget*> pairs[] = {
        {Form13->Label9, Form13->RozmerEdit}, {Form13->Label12, Form13->FfotEdit3}, {Form13->Label7, Form13->Edit2},
        {Form13->Label13, Form13->fdaledit},  {Form13->Label8, Form13->ffotedit},   {Form13->Label11, Form13->fokedit},
        {Form13->Label1, Form13->D1},         {Form13->Label6, Form13->FfotEdit2},  {Form13->Label5, Form13->CasEdit},
    };
    for (const auto& [label, input] : pairs)
        EXPECT_EQ(label->buddy(), input) << label->text().toStdString();
    // D1 takes one character more than D2 and D3, room for a text such as -90.
    EXPECT_EQ(Form13->D1->maxLength(), 3);
    EXPECT_EQ(Form13->D2->maxLength(), 2);
    EXPECT_EQ(Form13->D3->maxLength(), 2);
}

} // namespace
} // namespace dialogstest
