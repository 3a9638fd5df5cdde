// Angle and exposure texts, shutter speeds, declinations and key filters.
#include "optics/KeyFilters.h"
#include "optics/Numbers.h"
#include "optics/Texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace optics;

// Minutes are cut to whole numbers, seconds are rounded, and a rounded 60 is not carried into the
// minutes. 0.99999 is 59.9994 minutes, so 59, and the remaining 0.9994 minute is 59.964 seconds,
// which rounds to 60. Each part carries the value's sign, so -0.25 yields 0, -15, 0.
TEST(SplitSexagesimal, NoCarry)
{
    struct Case {
        double v;
        std::int64_t w, m, s;
    };
    const Case cases[] = {
        {1.5, 1, 30, 0},    {0.99999, 0, 59, 60},
        {-1.5, -1, -30, 0}, {1.0 / 60.0, 0, 0, 60}, // a hair below a whole minute
        {-0.25, 0, -15, 0}, {90.0, 90, 0, 0},
        {1.3, 1, 18, 0},    {12.0 / 3600.0, 0, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        const Sexagesimal parts = SplitSexagesimal(c.v);
        EXPECT_EQ(parts.whole, c.w);
        EXPECT_EQ(parts.minutes, c.m);
        EXPECT_EQ(parts.seconds, c.s);
    }
    // 1e19 lies beyond the range of std::int64_t, so the whole part cannot be held and the split
    // throws.
    EXPECT_THROW(SplitSexagesimal(1e19), InvalidOpError);
}

TEST(FormatAngleDms, DegreesMinutesSeconds)
{
    EXPECT_EQ(FormatAngleDms(1.5), "1° 30' 0''");
    EXPECT_EQ(FormatAngleDms(0.99999), "0° 59' 60''");
    EXPECT_EQ(FormatAngleDms(-1.5), "-1° -30' 0''");
    EXPECT_EQ(FormatAngleDms(-0.25), "0° -15' 0''");
    EXPECT_EQ(FormatAngleDms(-0.0), "0° 0' 0''");
    EXPECT_EQ(FormatAngleDms(39.5977527090499), "39° 35' 52''");
    // Two formatted angles joined by kAngleJoin must read the same as the pair joined by a space,
    // an x and a space.
    EXPECT_EQ(std::string("1° 0' 0''").append(kAngleJoin).append("2° 0' 0''"),
              FormatAngleDms(1) + " x " + FormatAngleDms(2));
}

// FormatExposureText takes hours while the tables below are in seconds, so each seconds value is
// divided by 3600 through Ext and Store before the call.
double Hours(double seconds)
{
    return Store(Ext(seconds) / 3600);
}

// The rows fit one rule for the time text. The value is split into hours, minutes and rounded
// seconds; when that seconds part exceeds 1, the split form with its trailing blank is shown,
// otherwise the plain seconds with a decimal comma. So 1.5 rounds to 2 and is split, 1.4 rounds to
// 1 and stays plain, and 3661 splits into 1, 1, 1 and stays plain.
TEST(FormatExposureText, BothFlavours)
{
    struct Case {
        double seconds;
        const char* time;
        const char* recommendation; // nullptr: none (basic: empty text, dialog: label kept)
    };
    const Case cases[] = {
        {2, "Expoziční čas: 0 hod 0 min 2 sec ", "Doporučená expozice: B (popř. T)"},
        {1, "Expoziční čas: 1 sec", "Doporučená expozice: 1 sec"},
        {0, "Expoziční čas: 0 sec", nullptr},
        {0.004, "Expoziční čas: 0,004 sec", "Doporučená expozice: 1/250 sec"},
        {0.04, "Expoziční čas: 0,04 sec", "Doporučená expozice: 1/30 sec"},
        {64, "Expoziční čas: 0 hod 1 min 4 sec ", "Doporučená expozice: B (popř. T)"},
        {60, "Expoziční čas: 0 hod 0 min 60 sec ", "Doporučená expozice: B (popř. T)"},
        {3600.4, "Expoziční čas: 3600,4 sec", "Doporučená expozice: B (popř. T)"},
        {3661, "Expoziční čas: 3661 sec", "Doporučená expozice: B (popř. T)"}, // seconds part 1
        {3662, "Expoziční čas: 1 hod 1 min 2 sec ", "Doporučená expozice: B (popř. T)"},
        {1.4, "Expoziční čas: 1,4 sec", "Doporučená expozice: 1 sec"},
        {1.5, "Expoziční čas: 0 hod 0 min 2 sec ", "Doporučená expozice: B (popř. T)"},
        {0.12345678, "Expoziční čas: 0,1234568 sec", "Doporučená expozice: 1/8 sec"},
        {-20, "Expoziční čas: -20 sec", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Both flavours must give the same time text; they differ only in how a missing
        // recommendation is reported.
        const ExposureText basic = FormatExposureText(Hours(c.seconds), ExposureFlavour::Basic);
        const ExposureText dialog = FormatExposureText(Hours(c.seconds), ExposureFlavour::Dialog);
        EXPECT_EQ(basic.time, c.time);
        EXPECT_EQ(dialog.time, c.time);
        // The basic flavour always carries a recommendation, which is empty where the row has
        // none.
        ASSERT_TRUE(basic.recommendation.has_value());
        EXPECT_EQ(*basic.recommendation, c.recommendation ? c.recommendation : "");
        if (c.recommendation) {
            EXPECT_EQ(dialog.recommendation, std::string(c.recommendation));
        } else {
            EXPECT_FALSE(dialog.recommendation.has_value());
        }
    }
}

// 1e300 hours cannot be split into whole parts, so both forms throw InvalidOpError, as
// SplitSexagesimal does for 1e19.
TEST(FormatExposureText, HugeExposureCannotBeSplit)
{
    EXPECT_THROW(FormatExposureText(1e300, ExposureFlavour::Basic), InvalidOpError);
    EXPECT_THROW(FormatExposureTextFixed(1e300), InvalidOpError);
}

// The fixed form always uses hours, minutes and seconds, even for 1 and 0 seconds; 7384 seconds is
// 2 × 3600 + 3 × 60 + 4.
TEST(FormatExposureText, FixedFormHasNoTrailingBlank)
{
    EXPECT_EQ(FormatExposureTextFixed(Hours(12)), "Expoziční čas: 0 hod 0 min 12 sec");
    EXPECT_EQ(FormatExposureTextFixed(Hours(1)), "Expoziční čas: 0 hod 0 min 1 sec");
    EXPECT_EQ(FormatExposureTextFixed(Hours(7384)), "Expoziční čas: 2 hod 3 min 4 sec");
    EXPECT_EQ(FormatExposureTextFixed(0), "Expoziční čas: 0 hod 0 min 0 sec");
}

std::string Speed(long double t)
{
    const auto text = RecommendedShutterSpeed(t);
    return text ? std::string(*text) : std::string("<none>");
}

TEST(RecommendedShutterSpeed, AtAndBesideEveryEdge)
{
    struct Edge {
        long double edge;
        const char* atOrBelow;
        const char* above;
    };
    const Edge edges[] = {
        {0.0L, "<none>", "Doporučená expozice: 1/2000 sec"},
        {0.00075L, "Doporučená expozice: 1/2000 sec", "Doporučená expozice: 1/1000 sec"},
        {0.0015L, "Doporučená expozice: 1/1000 sec", "Doporučená expozice: 1/500 sec"},
        {0.003L, "Doporučená expozice: 1/500 sec", "Doporučená expozice: 1/250 sec"},
        {0.006L, "Doporučená expozice: 1/250 sec", "Doporučená expozice: 1/125 sec"},
        {0.0123333L, "Doporučená expozice: 1/125 sec", "Doporučená expozice: 1/60 sec"},
        {0.025L, "Doporučená expozice: 1/60 sec", "Doporučená expozice: 1/30 sec"},
        {0.05L, "Doporučená expozice: 1/30 sec", "Doporučená expozice: 1/15 sec"},
        {0.09583333L, "Doporučená expozice: 1/15 sec", "Doporučená expozice: 1/8 sec"},
        {0.1875L, "Doporučená expozice: 1/8 sec", "Doporučená expozice: 1/4 sec"},
        {0.375L, "Doporučená expozice: 1/4 sec", "Doporučená expozice: 1/2 sec"},
        {0.75L, "Doporučená expozice: 1/2 sec", "Doporučená expozice: 1 sec"},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(static_cast<double>(e.edge));
        EXPECT_EQ(Speed(e.edge), e.atOrBelow);
        // Stepping toward 1.0 moves upward because every edge in the table lies below 1.
        EXPECT_EQ(Speed(std::nextafter(e.edge, 1.0L)), e.above);
        // From zero, a step toward 0 returns zero itself, so there is no value below to check.
        if (e.edge > 0) {
            EXPECT_EQ(Speed(std::nextafter(e.edge, 0.0L)), e.atOrBelow);
        }
    }
    EXPECT_EQ(Speed(std::nextafter(1.5L, 0.0L)), "Doporučená expozice: 1 sec");
    EXPECT_EQ(Speed(1.5L), "Doporučená expozice: B (popř. T)");
    EXPECT_EQ(Speed(1e10L), "Doporučená expozice: B (popř. T)");
    EXPECT_EQ(Speed(-1.0L), "<none>");
}

TEST(RecommendedShutterSpeed, ValuesFromTheWindows)
{
    EXPECT_EQ(Speed(0.004L), "Doporučená expozice: 1/250 sec");
    EXPECT_EQ(Speed(0.0123333L), "Doporučená expozice: 1/125 sec");
    // 0.01234 lies above the 1/125 edge of 0.0123333, so it falls in the 1/60 band.
    EXPECT_EQ(Speed(0.01234L), "Doporučená expozice: 1/60 sec");
    // The edges are extended constants: the double nearest 0.0123333 lies above the edge.
    EXPECT_EQ(Speed(0.0123333), "Doporučená expozice: 1/60 sec");
}

// The three fields are added as signed numbers: degrees, plus minutes over 60, plus seconds over
// 3600. A negative degree value therefore does not turn positive minutes negative, so -90, 30
// gives -89.5 and -10, -30 gives -10.5. Exactly ±90 is the pole, anything beyond it is out of
// range, and every value between is usable.
TEST(ReadDeclination, Verdicts)
{
    struct Case {
        const char* d;
        const char* m;
        const char* s;
        DeclinationVerdict verdict;
        double degrees;
    };
    using V = DeclinationVerdict;
    const Case cases[] = {
        {"90", "0", "0", V::Pole, 90},
        {"89", "60", "0", V::Pole, 90},
        {"89", "59", "60", V::Pole, 90}, // the sum is stored as 90
        {"90", "0", "1", V::OutOfRange, 90 + 1.0 / 3600},
        {"-90", "0", "0", V::Pole, -90},
        {"-90", "30", "0", V::Usable, -89.5},
        {"-10", "30", "0", V::Usable, -9.5},
        {"-10", "-30", "0", V::Usable, -10.5},
        {"-0", "30", "0", V::Usable, 0.5},
        {"91", "0", "0", V::OutOfRange, 91},
        {"-91", "0", "0", V::OutOfRange, -91},
        {"0", "0", "0", V::Usable, 0},
        {"-45", "30", "0", V::Usable, -44.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.d) + " " + c.m + " " + c.s);
        const Declination decl = ReadDeclination(std::string_view(c.d), std::string_view(c.m), std::string_view(c.s));
        EXPECT_EQ(decl.verdict, c.verdict);
        EXPECT_DOUBLE_EQ(decl.degrees, c.degrees);
    }
    // The cosine comes as a long double: exactly 1 at 0 degrees, and within 1e-18 of 0.5 at 60
    // degrees. The UTF-16 overload reads its fields the same way.
    EXPECT_EQ(ReadDeclination(0.0, 0.0, 0.0).cosine.value(), 1.0L);
    EXPECT_NEAR(static_cast<double>(ReadDeclination(60.0, 0.0, 0.0).cosine.value()), 0.5, 1e-18);
    EXPECT_EQ(
        ReadDeclination(std::u16string_view(u"-90"), std::u16string_view(u"0"), std::u16string_view(u"0")).verdict,
        V::Pole);
}

// An empty field, a letter or a lone minus sign is not a number, so the reading throws
// ConversionError instead of giving a verdict.
TEST(ReadDeclination, AnUnreadableFieldFailsTheReading)
{
    EXPECT_THROW(ReadDeclination(std::string_view(""), std::string_view("0"), std::string_view("0")), ConversionError);
    EXPECT_THROW(ReadDeclination(std::string_view("0"), std::string_view("x"), std::string_view("0")), ConversionError);
    EXPECT_THROW(ReadDeclination(std::string_view("0"), std::string_view("0"), std::string_view("-")), ConversionError);
    EXPECT_EQ(kDeclinationRangeMessage, "Deklinace musí být mezi -90° a 90°!");
}

// Only the ASCII digits and backspace (8) pass every filter. The comma passes the two numeric
// filters and the minus the two signed ones. Control keys, other punctuation, letters and digits
// of other scripts are all refused.
TEST(KeyFilters, WhatEachFilterPasses)
{
    struct Case {
        char32_t c;
        bool numeric, signedKey, digits, signedNumeric;
    };
    const Case cases[] = {
        {U'0', true, true, true, true},     {U'5', true, true, true, true},
        {U'9', true, true, true, true},     {8, true, true, true, true}, // backspace
        {U',', true, false, false, true},   {U'-', false, true, false, true},
        {U'.', false, false, false, false}, {U'+', false, false, false, false},
        {U'a', false, false, false, false}, {U'E', false, false, false, false},
        {U' ', false, false, false, false}, {3, false, false, false, false}, // Ctrl+C
        {22, false, false, false, false},                                    // Ctrl+V
        {13, false, false, false, false},                                    // Enter
        {127, false, false, false, false},  {U'é', false, false, false, false},
        {U'٣', false, false, false, false}, // a digit of another script
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.c));
        EXPECT_EQ(NumericKeyFilter(c.c), c.numeric);
        EXPECT_EQ(SignedKeyFilter(c.c), c.signedKey);
        EXPECT_EQ(DigitsKeyFilter(c.c), c.digits);
        EXPECT_EQ(SignedNumericKeyFilter(c.c), c.signedNumeric);
    }
}

} // namespace
