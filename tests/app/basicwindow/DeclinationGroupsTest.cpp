// The star-trail and point-exposure groups: declinations with the pole and the range message,
// and k3 read from config.ini on every run.
#include "BasicWindowFixture.h"

#include <vector>

namespace basicwindowtest {
namespace {

// Both groups show this same plain message for a declination beyond ±90°.
const QString kRangeMessage = QStringLiteral("Deklinace musí být mezi -90° a 90°!");

class DeclinationGroupsTest : public GroupsTest {};

// d, m and s go into D1, D2 and D3; f and t are the focal length in mm and the time in seconds;
// draha is the expected label.
struct TrailCase {
    const char* name;
    const char* d;
    const char* m;
    const char* s;
    const char* f;
    const char* t;
    const char* draha;
    bool rangeMessage;
};

TEST_F(DeclinationGroupsTest, StarTrail)
{
    // The lengths match focal length × 15″ per second × time × cos δ: 600 s is 9000″, or 0,04363
    // rad, which gives 43,63 mm at 1000 mm; cos 9,5° = 0,9863 then gives 43,03.
    const std::vector<TrailCase> cases = {
        {"equator, 50 mm, 60 s", "0", "0", "0", "50", "60", "Délka dráhy: 0,22 mm", false},
        {"equator, 1000 mm, 600 s", "0", "0", "0", "1000", "600", "Délka dráhy: 43,63 mm", false},
        {"-10 deg 30 min is -9.5", "-10", "30", "0", "1000", "600", "Délka dráhy: 43,03 mm", false},
        {"-10 deg", "-10", "0", "0", "1000", "600", "Délka dráhy: 42,97 mm", false},
        {"north pole", "90", "0", "0", "1000", "600", "Délka dráhy: 0 mm", false},
        {"89 deg 60 min is the pole", "89", "60", "0", "1000", "600", "Délka dráhy: 0 mm", false},
        {"south pole", "-90", "0", "0", "1000", "600", "Délka dráhy: 0 mm", false},
        {"91 deg is out of range", "91", "0", "0", "1000", "600", "Délka dráhy:", true},
        {"90 deg 0 min 1 s is out of range", "90", "0", "1", "1000", "600", "Délka dráhy:", true},
        {"negative focal length", "0", "0", "0", "-50", "60", "Délka dráhy: -0,22 mm", false},
        {"lone minus sign", "-", "0", "0", "50", "60", "Délka dráhy:", false},
        {"empty time", "0", "0", "0", "50", "", "Délka dráhy:", false},
    };
    for (const TrailCase& c : cases) {
        // SCOPED_TRACE tags each failure with the case name.
        SCOPED_TRACE(c.name);
        // A neutral start, so that each case's last change is the one that counts.
        Set({{w->D1, "0"}, {w->D2, "0"}, {w->D3, "0"}, {w->FfotEdit2, ""}});
        // Messages from the neutral start are dropped, so only this case's own changes count.
        messages.Clear();
        Set({{w->D1, c.d}, {w->D2, c.m}, {w->D3, c.s}, {w->CasEdit, c.t}, {w->FfotEdit2, c.f}});
        EXPECT_EQ(Text(w->Draha), QString::fromUtf8(c.draha));
        // An out-of-range case must bring the message exactly once, and the other cases none.
        if (c.rangeMessage)
            EXPECT_EQ(PlainMessages(), std::vector<QString>{kRangeMessage});
        else
            EXPECT_TRUE(messages.shown.empty());
    }
}

// An out-of-range declination shows its message on every change that computes.
TEST_F(DeclinationGroupsTest, RangeMessageOnEveryRun)
{
    // Each of the three changes runs the range check, so the message comes three times.
    Set({{w->D1, "95"}, {w->FfotEdit2, "50"}, {w->CasEdit, "60"}});
    EXPECT_EQ(PlainMessages(), (std::vector<QString>{kRangeMessage, kRangeMessage, kRangeMessage}));
    EXPECT_EQ(Text(w->Draha), QStringLiteral("Délka dráhy:"));
}

// d, m and s go into D4, D5 and D6; F is the value for the field F, and label is the expected
// result.
struct PointCase {
    const char* name;
    const char* d;
    const char* m;
    const char* s;
    const char* F;
    const char* label;
    bool rangeMessage;
};

TEST_F(DeclinationGroupsTest, PointExposure)
{
    // k3 is 600 for every point case below.
    folder.Write("config.ini", ConfigWithK3(QStringLiteral("600")));
    // The times match k3 / F / cos δ: 600 / 50 = 12 s; at -60,15° the 120 s become 241 s, which is
    // 4 min 1 sec; with F = 0,07 it is 8571 s, which is 2 hod 22 min 51 sec.
    const std::vector<PointCase> cases = {
        {"k3 600 at 50 mm on the equator", "0", "0", "0", "50", "Expoziční čas: 0 hod 0 min 12 sec", false},
        {"60 deg doubles it", "60", "0", "0", "50", "Expoziční čas: 0 hod 0 min 24 sec", false},
        {"negative minutes add to negative degrees", "-60", "-9", "0", "5", "Expoziční čas: 0 hod 4 min 1 sec", false},
        {"positive minutes with negative degrees", "-60", "9", "0", "5", "Expoziční čas: 0 hod 3 min 59 sec", false},
        {"F = 0", "0", "0", "0", "0", "Expoziční čas:", false},
        {"negative F", "0", "0", "0", "-50", "Expoziční čas:", false},
        {"south pole", "-90", "0", "0", "50", "Expoziční čas: NEKONEČNĚ DLOUHÁ EXPOZICE", false},
        {"north pole from minutes", "89", "60", "0", "50", "Expoziční čas: NEKONEČNĚ DLOUHÁ EXPOZICE", false},
        {"-90 with -1 minute is out of range", "-90", "-1", "0", "50", "Expoziční čas:", true},
        {"long exposure in hours", "0", "0", "0", "0,07", "Expoziční čas: 2 hod 22 min 51 sec", false},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The neutral start, as in the star-trail cases.
        Set({{w->D4, "0"}, {w->D5, "0"}, {w->D6, "0"}, {w->F, ""}});
        messages.Clear();
        Set({{w->D4, c.d}, {w->D5, c.m}, {w->D6, c.s}, {w->F, c.F}});
        EXPECT_EQ(Text(w->Label31), QString::fromUtf8(c.label));
        if (c.rangeMessage)
            EXPECT_EQ(PlainMessages(), std::vector<QString>{kRangeMessage});
        else
            EXPECT_TRUE(messages.shown.empty());
    }
}

// "k3=" is read anew on every run: a changed file counts from the next change on.
TEST_F(DeclinationGroupsTest, PointExposureReadsK3OnEveryRun)
{
    folder.Write("config.ini", ConfigWithK3(QStringLiteral("600")));
    Set({{w->F, "50"}});
    EXPECT_EQ(Text(w->Label31), QStringLiteral("Expoziční čas: 0 hod 0 min 12 sec"));
    folder.Write("config.ini", ConfigWithK3(QStringLiteral("1200")));
    EXPECT_EQ(Text(w->Label31), QStringLiteral("Expoziční čas: 0 hod 0 min 12 sec"));
    // With k3 at 1200, 1200 / 25 = 48 s.
    Set({{w->F, "25"}});
    EXPECT_EQ(Text(w->Label31), QStringLiteral("Expoziční čas: 0 hod 0 min 48 sec"));
    // Another change of the same value reads the file again.
    folder.Write("config.ini", ConfigWithK3(QStringLiteral("600")));
    // With the file written back, 600 / 25 = 24 s.
    Set({{w->F, "25,0"}});
    EXPECT_EQ(Text(w->Label31), QStringLiteral("Expoziční čas: 0 hod 0 min 24 sec"));
}

// Without a readable k3 every run shows the settings message and computes with 0.
TEST_F(DeclinationGroupsTest, PointExposureWithoutK3)
{
    // Three ways to lose k3: no config.ini, a k3 that is no number, and no [KONSTANTY] section.
    for (const QString& config :
         {QString(), ConfigWithK3(QStringLiteral("abc")), QStringLiteral("[CONFIG]\r\nRezim:1\r\n;")}) {
        SCOPED_TRACE(config.toStdString());
        if (config.isEmpty())
            folder.Remove("config.ini");
        else
            folder.Write("config.ini", config);
        // The field is emptied first, so that setting "50" is a change and runs.
        Set({{w->F, ""}});
        messages.Clear();
        Set({{w->F, "50"}});
        EXPECT_EQ(PlainMessages(), std::vector<QString>{kConfigError});
        // k3 is taken as 0, so 0 / 50 gives 0 sec.
        EXPECT_EQ(Text(w->Label31), QStringLiteral("Expoziční čas: 0 hod 0 min 0 sec"));
        // With k3 = 0 and F = 0 nothing computes, after the message.
        messages.Clear();
        Set({{w->F, "0"}});
        // The settings message still comes even though F is 0, so k3 is read before F stops the
        // run.
        EXPECT_EQ(PlainMessages(), std::vector<QString>{kConfigError});
        // The label stays bare, as it does for any F of 0.
        EXPECT_EQ(Text(w->Label31), QStringLiteral("Expoziční čas:"));
    }
}

} // namespace
} // namespace basicwindowtest
