// Number texts: reading field texts, the general format, rounding and cutting.
#include "optics/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace optics;

// One row of the accepted-forms table: the field text and the double ParseNumber must give for it,
// compared with exact equality.
struct Parsed {
    const char* text;
    double value;
};

TEST(ParseNumber, AcceptsTheFieldForms)
{
    // The comma is the only decimal separator. Digits may be missing on either side of it, so ","
    // and ",e5" both read as zero. Spaces around the text are trimmed. An exponent that underflows
    // gives zero rather than failing, unlike one that overflows.
    const Parsed cases[] = {
        {" 12,5 ", 12.5},
        {"12,5", 12.5},
        {",", 0.0},
        {"1,", 1.0},
        {",5", 0.5},
        {"2E3", 2000.0},
        {"2e3", 2000.0},
        {"1e+2", 100.0},
        {"1,5E-3", 0.0015},
        {"+3", 3.0},
        {"-3", -3.0},
        {"-,5", -0.5},
        {"007", 7.0},
        {"0,1", 0.1},
        {",e5", 0.0},
        {"+,E-7", 0.0},
        {"   42", 42.0},
        {"42   ", 42.0},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1,7976931348623157E308", 1.7976931348623157e308},
        {"4,9406564584124654E-324", 4.9406564584124654e-324},
        {"1e-400", 0.0}, // underflow is no failure
        {"1e-99999999999999", 0.0},
    };
    // SCOPED_TRACE names the text, so a failing row can be told apart from the others in the
    // table.
    for (const Parsed& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseNumber(c.text), c.value);
    }
}

// signbit is needed here because -0.0 == 0.0, so EXPECT_EQ could not tell whether the sign was
// kept when every digit is zero.
TEST(ParseNumber, KeepsTheSignOfZero)
{
    EXPECT_TRUE(std::signbit(ParseNumber("-0")));
    EXPECT_TRUE(std::signbit(ParseNumber(" -, ")));
    EXPECT_FALSE(std::signbit(ParseNumber("0")));
}

// Each of these throws ConversionError: a point separator, grouping spaces, repeated separators,
// an exponent without digits, hex, inf and nan, trailing units, tabs and newlines, a non-breaking
// space, a non-ASCII digit and a sign split from its digits. "1e5000" lands here rather than in
// OverflowError because it lies beyond the extended range.
TEST(ParseNumber, RejectsEverythingElse)
{
    // clang-format off
    const char* cases[] = {
        "", " ", "   ", "-", "+", "1.5", "1 000", "1,2,3", "12,5,", "1E", "1e+", "e5", "E", "--1", "+-1",
        "1-", "0x10", "inf", "nan", "1,5 mm", "\t1", "1\n", "1e5000", "1,5e1,5", "1e2e3", ",,", "-,e",
        "\xc2\xa0" "1", "1e-", "- 1", "١",
    };
    // clang-format on
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseNumber(text), ConversionError);
    }
}

// FAIL() after the call makes the test fail when nothing is thrown at all. The message quotes the
// rejected text between apostrophes.
TEST(ParseNumber, ConversionMessageNamesTheText)
{
    try {
        ParseNumber("abc");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'abc' není platná hodnota s pohyblivou řádovou čárkou");
    }
}

// A text that fits the extended type but not a double throws OverflowError once it is stored as a
// double. 1e4933 is a conversion failure instead.
TEST(ParseNumber, ValueBeyondDoubleOverflowsWhenStored)
{
    EXPECT_THROW(ParseNumber("1e400"), OverflowError);
    EXPECT_THROW(ParseNumber("2e308"), OverflowError);
    EXPECT_THROW(ParseNumber("-1E309"), OverflowError);
    EXPECT_THROW(ParseNumber("1e4933"), ConversionError); // beyond the extended range
}

// The UTF-16 overload trims and reads text in the same way. Its error message keeps the non-ASCII
// character of the input intact.
TEST(ParseNumber, Utf16Text)
{
    EXPECT_EQ(ParseNumber(std::u16string_view(u" 12,5 ")), 12.5);
    try {
        ParseNumber(std::u16string_view(u"1,5€"));
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'1,5€' není platná hodnota s pohyblivou řádovou čárkou");
    }
}

// Under the Czech desktop's locale, whose C library numbers take a comma as well (the setup
// script generates it), the texts are the same as under any other.
TEST(ParseNumber, IgnoresTheProcessLocale)
{
    // The locale name is copied to a string because the pointer setlocale returns may be
    // overwritten by the next call. If the ASSERT fails, setlocale has changed nothing, so
    // skipping the restore does no harm.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "cs_CZ.UTF-8"), nullptr) << "the locale cs_CZ.UTF-8 is missing (scripts/setup.sh)";
    // This confirms the locale really uses a comma. The checks that follow expect the same results
    // as under any locale, including no thousands grouping in FormatNumber.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ParseNumber("12,5"), 12.5);
    EXPECT_THROW(ParseNumber("12.5"), ConversionError);
    EXPECT_EQ(FormatNumber(12.5), "12,5");
    EXPECT_EQ(FormatNumber(1234567.25), "1234567,25"); // no grouping of thousands
    std::setlocale(LC_ALL, previous.c_str());
}

// Only whole decimals from -2147483648 to 2147483647 are accepted, with an optional sign and
// surrounding spaces. Commas, exponents and out-of-range values all throw ConversionError, never
// OverflowError.
TEST(ParseInteger, WholeNumbersInThe32BitRange)
{
    EXPECT_EQ(ParseInteger("1000"), 1000);
    EXPECT_EQ(ParseInteger(" -5 "), -5);
    EXPECT_EQ(ParseInteger("+7"), 7);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    // -2147483647 - 1 is the way to write the minimum, because the literal 2147483648 does not fit
    // in an int.
    EXPECT_EQ(ParseInteger("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ParseInteger(std::u16string_view(u"150")), 150);
    const char* rejected[] = {"150,5", "", " ", "-", "2147483648", "-2147483649", "1e3", "abc", "99999999999999999999"};
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseInteger(text), ConversionError);
    }
    try {
        ParseInteger("150,5");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'150,5' není platná celočíselná hodnota");
    }
}

struct Formatted {
    double value;
    const char* text;
};

// The general format gives at most 15 significant digits, a comma separator and no trailing zeros.
// Magnitudes from 1E-4 up to below 1E15 print in fixed form; all others use "E" with no plus sign
// or leading zeros. Negative zero prints as "0". For example, 999999999999999,9 rounds at 15
// digits to 1000000000000000 and so prints as 1E15.
TEST(FormatNumber, GeneralFormat)
{
    // clang-format off
    const Formatted cases[] = {
        {2.5, "2,5"},
        {-2.5, "-2,5"},
        {0.0, "0"},
        {-0.0, "0"},
        {100.0, "100"},
        {0.0001, "0,0001"},
        {0.00099999, "0,00099999"},
        {0.00005, "5E-5"},
        {0.000015, "1,5E-5"},
        {9.99999999999999e-5, "9,99999999999999E-5"},
        {0.000099999999999999995, "0,0001"},          // the rounding carries into the fixed form
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E15"},
        {1e15, "1E15"},
        {1e16, "1E16"},
        {-1.5e300, "-1,5E300"},
        {1e-320, "1E-320"},
        {std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {1234567.125, "1234567,125"},
        {1.158, "1,158"},
        {-0.0875, "-0,0875"},
    };
    // clang-format on
    for (const Formatted& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber(c.value), c.text);
    }
}

// Binary values that are exact 16-digit decimals ending in 5: the 15th digit goes up.
TEST(FormatNumber, ExactTieInTheSixteenthDigitRoundsAwayFromZero)
{
    // Half to even would keep the 15th digit 2 of ...015625 and print ...62. Printing ...63 shows
    // that exact ties go away from zero, for negative values too.
    EXPECT_EQ(FormatNumber(0x1p-22), "2,38418579101563E-7"); // 2,384185791015625E-7
    EXPECT_EQ(FormatNumber(-0x1p-22), "-2,38418579101563E-7");
    EXPECT_EQ(FormatNumber(1000000000000005.0), "1,00000000000001E15");
    EXPECT_EQ(FormatNumber(123456789012344.5), "123456789012345");
    EXPECT_EQ(FormatNumber(999999999999999.5), "1E15");
    // Not exact ties: the nearest 15 digits.
    EXPECT_EQ(FormatNumber(0.1234567890123455), "0,123456789012345"); // stored below the tie
}

// Infinity and NaN throw OverflowError and InvalidOpError respectively, so no caller ever gets
// them as text.
TEST(FormatNumber, NeverPrintsInfinityOrNaN)
{
    EXPECT_THROW(FormatNumber(std::numeric_limits<double>::infinity()), OverflowError);
    EXPECT_THROW(FormatNumber(std::numeric_limits<double>::quiet_NaN()), InvalidOpError);
}

// Each text is already in the general format with at most 15 digits, so parsing it and formatting
// the result gives the same text back.
TEST(FormatNumber, TextOfAParsedNumberReadsBack)
{
    const char* texts[] = {"12,5",
                           "0,0001",
                           "5E-5",
                           "1,5E-5",
                           "1E15",
                           "123456789012345",
                           "-0,333333333333333",
                           "9,87654321098765E-300",
                           "1,79769313486231E308"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FormatNumber(ParseNumber(text)), text);
    }
}

// Round and Trunc take a long double and return an int64, checked with exact equality.
struct Rounded {
    long double x;
    std::int64_t whole;
};

// The 15-digit text of the largest double lies above it: read back, it overflows.
TEST(FormatNumber, TextOfTheLargestDoubleOverflowsWhenRead)
{
    // The largest double is 1,7976931348623157E308. Its 15-digit text rounds up to ...232E308,
    // which is above that maximum. This is why the round-trip list uses ...231.
    const std::string text = FormatNumber(std::numeric_limits<double>::max());
    EXPECT_EQ(text, "1,79769313486232E308");
    EXPECT_THROW(ParseNumber(text), OverflowError);
}

// Round settles only exact halves toward the even neighbour. The nextafter rows show that values
// just below or just above 2,5 go to the nearer whole number.
TEST(Round, HalvesToEven)
{
    // clang-format off
    const Rounded cases[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0}, {1.5L, 2}, {-0.5L, 0},
        {std::nextafter(2.5L, 0.0L), 2}, {std::nextafter(2.5L, 3.0L), 3}, {-1.2L, -1}, {-1.7L, -2},
        {9223372036854775807.0L, 9223372036854775807LL},
        {-9223372036854775808.0L, std::numeric_limits<std::int64_t>::min()},
        {4611686018427387903.5L, 4611686018427387904LL},
    };
    // clang-format on
    for (const Rounded& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        EXPECT_EQ(Round(c.x), c.whole);
    }
}

// Results outside the int64 range throw InvalidOpError. That includes 9223372036854775807,5, whose
// even neighbour 2^63 is out of range, as well as infinity and NaN.
TEST(Round, OutsideTheInt64RangeIsInvalid)
{
    EXPECT_THROW(Round(9223372036854775808.0L), InvalidOpError);
    EXPECT_THROW(Round(9223372036854775807.5L), InvalidOpError); // goes to the even 2^63
    EXPECT_THROW(Round(-9223372036854775809.0L), InvalidOpError);
    EXPECT_THROW(Round(std::numeric_limits<long double>::infinity()), InvalidOpError);
    EXPECT_THROW(Round(std::numeric_limits<long double>::quiet_NaN()), InvalidOpError);
}

// Trunc drops the fraction toward zero, so -0,5 gives 0. It has the same int64 limits as Round.
TEST(Trunc, TowardZero)
{
    EXPECT_EQ(Trunc(2.9L), 2);
    EXPECT_EQ(Trunc(-2.9L), -2);
    EXPECT_EQ(Trunc(-0.5L), 0);
    EXPECT_EQ(Trunc(9223372036854775807.0L), 9223372036854775807LL);
    EXPECT_THROW(Trunc(9223372036854775808.0L), InvalidOpError);
    EXPECT_THROW(Trunc(-1e19L), InvalidOpError);
}

// The value is scaled by 10^d, rounded half to even and divided back. The result therefore follows
// the stored double rather than the decimal written in the source. 1e300·100 exceeds int64, so
// Round throws.
TEST(RoundToDecimals, ScaledValueRoundedAndDivided)
{
    EXPECT_EQ(RoundToDecimals(2.5, 0), 2.0);
    EXPECT_EQ(RoundToDecimals(0.125, 2), 0.12); // 12.5 exactly: to even
    EXPECT_EQ(RoundToDecimals(0.375, 2), 0.38);
    EXPECT_EQ(RoundToDecimals(0.135, 2), 0.14); // the double lies above 0.135
    EXPECT_EQ(RoundToDecimals(1.005, 2), 1.0);  // the double lies below 1.005
    EXPECT_EQ(RoundToDecimals(-2.345, 1), -2.3);
    EXPECT_THROW(RoundToDecimals(1e300, 2), InvalidOpError);
}

// Every Ext step is checked as it happens. x/0 throws ZeroDivideError, and 0/0, the log of a value
// that is not positive and the root of a negative each throw InvalidOpError. Store throws only
// when the final value exceeds double, while underflow goes to zero. A negative base is allowed
// with a whole exponent but not with a fractional one.
TEST(Extended, FailuresAtTheStep)
{
    EXPECT_THROW(Ext(1.0) / 0.0, ZeroDivideError);
    EXPECT_THROW(Ext(-1.0) / 0.0, ZeroDivideError);
    EXPECT_THROW(Ext(0.0) / 0.0, InvalidOpError);
    EXPECT_THROW(Log10(0.0), InvalidOpError);
    EXPECT_THROW(Log10(-1.0), InvalidOpError);
    EXPECT_THROW(Sqrt(-1e-300), InvalidOpError);
    EXPECT_EQ(Sqrt(0.0).value(), 0.0L);
    EXPECT_THROW(Ext(1e4000L) * Ext(1e4000L), OverflowError);
    EXPECT_THROW(Store(Ext(1e300) * 1e300), OverflowError); // fine in extended, too large for a double
    EXPECT_EQ(Store(Ext(1e300) * 1e300 / 1e300), 1e300);
    EXPECT_EQ(Store(Ext(1e-300) * 1e-300), 0.0); // underflow is no failure
    EXPECT_THROW(Power(0.0, -1.0), ZeroDivideError);
    EXPECT_THROW(Power(-8.0, 1.0L / 3), InvalidOpError);
    EXPECT_EQ(Power(-2.0, 3.0).value(), -8.0L);
    EXPECT_EQ(Power(0.0, 0.0).value(), 1.0L);
    EXPECT_THROW(Power(10.0, 5000.0), OverflowError);
}

// Default-constructed errors carry fixed messages, which are compared here byte for byte.
TEST(Extended, CzechMessages)
{
    EXPECT_STREQ(ZeroDivideError().what(), "Dělení nulou");
    EXPECT_STREQ(InvalidOpError().what(), "Neplatná operace s pohyblivou řádovou čárkou");
    EXPECT_STREQ(OverflowError().what(), "Přetečení v operaci s pohyblivou řádovou čárkou");
}

// GuardedPassingOverflow returns true when the callable finishes. It returns false on conversion,
// zero-divide or invalid-op errors, but lets OverflowError through. GuardedPassingNoMathError
// returns false on overflow as well.
TEST(Guarded, SwallowsTheCommonKindsButNotOverflow)
{
    EXPECT_TRUE(GuardedPassingOverflow([] {}));
    EXPECT_FALSE(GuardedPassingOverflow([] { ParseNumber("x"); }));
    EXPECT_FALSE(GuardedPassingOverflow([] { (void)(Ext(1.0) / 0.0); }));
    EXPECT_FALSE(GuardedPassingOverflow([] { (void)(Ext(0.0) / 0.0); }));
    EXPECT_THROW(GuardedPassingOverflow([] { ParseNumber("1e400"); }), OverflowError);
    EXPECT_FALSE(GuardedPassingNoMathError([] { ParseNumber("1e400"); }));
}

} // namespace
