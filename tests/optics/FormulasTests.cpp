// The formulas with the examples of the windows that use them, the failures they
// raise, and the cases where the evaluation form decides a tie.
#include "optics/Formulas.h"
#include "optics/Numbers.h"
#include "optics/Texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace optics;

// One named computation with the text it must format to. compute is called only inside
// ExpectTexts.
struct Example {
    const char* name;
    std::function<double()> compute;
    const char* text; // FormatNumber of the result
};

// Results are compared as FormatNumber text with decimal commas, so rounding to the shown places
// is part of each check. SCOPED_TRACE tags any failure with the example's name.
void ExpectTexts(const std::vector<Example>& examples)
{
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(FormatNumber(e.compute()), e.text);
    }
}

// Worked values: 1000 / 100 = 10, 1000 / 25 = 40, exit pupil 25 · 100 / 1000 = 2,5, field 50 · 25
// / 1000 = 1,25°, max useful 100 · 2 = 200. In the last case 5 / 2000 = 0,0025 at three places is
// a tie that goes to the even 0,002.
TEST(Formulas, BasicModeTelescopeGroup)
{
    // D 100, F 1000, f 25, u 50, k1 2, k2 2,7
    ExpectTexts({
        {"focal ratio", [] { return FocalRatio(1000, 100, 3); }, "10"},
        {"magnification", [] { return Magnification(1000, 25); }, "40"},
        {"theoretical magnitude", [] { return LimitingMagnitude(100, 2.7); }, "12,7"},
        {"practical magnitude", [] { return PracticalLimitingMagnitude(LimitingMagnitude(100, 2.7)); }, "10,9"},
        {"Dawes", [] { return DawesLimit(100); }, "1,158"},
        {"max useful", [] { return MaxUsefulMagnification(100, 2); }, "200"},
        {"min useful", [] { return MinUsefulMagnification(100); }, "17"},
        {"lunar detail", [] { return LunarDetail(100); }, "3,1"},
        {"exit pupil", [] { return ExitPupil(25, 100, 1000); }, "2,5"},
        {"field", [] { return TelescopeFieldOfView(25, 50, 1000); }, "1,25"},
        {"max useful, k1 2,5", [] { return MaxUsefulMagnification(100, 2.5); }, "250"},
        {"F 5, D 2000: 2.5 goes to 2", [] { return FocalRatio(5, 2000, 3); }, "0,002"},
    });
    EXPECT_EQ(FormatAngleDms(TelescopeFieldOfView(25, 50, 1000)), "1° 15' 0''");
    // Magnification(1000, 4) is 250, above the limit 100 · 2. Only a larger value counts, as the
    // next line shows with 200.
    EXPECT_TRUE(ExceedsMaxUsefulMagnification(100, 2, Magnification(1000, 4)));  // 250 > 200
    EXPECT_FALSE(ExceedsMaxUsefulMagnification(100, 2, Magnification(1000, 5))); // 200 = 200
    // A k1 of 0 makes the limit 0, so even magnification 1 exceeds it.
    EXPECT_TRUE(ExceedsMaxUsefulMagnification(100, 0, 1));                       // k1 unreadable: 0
}

TEST(Formulas, FailuresOfTheTelescopeGroup)
{
    // A nonzero value over zero raises ZeroDivideError. Zero over zero raises InvalidOpError.
    EXPECT_THROW(FocalRatio(1000, 0, 3), ZeroDivideError);
    EXPECT_THROW(FocalRatio(0, 0, 3), InvalidOpError);
    EXPECT_THROW(Magnification(1000, 0), ZeroDivideError);
    EXPECT_THROW(LimitingMagnitude(-100, 2.7), InvalidOpError);
    EXPECT_THROW(LimitingMagnitude(0, 2.7), InvalidOpError);
    EXPECT_THROW(DawesLimit(0), ZeroDivideError);
    EXPECT_THROW(ExitPupil(25, 100, 0), ZeroDivideError);
    // D sits in the numerator: 25 · 0 / 1000.
    EXPECT_EQ(ExitPupil(25, 0, 1000), 0.0);           // D = 0 still gives the pupil 0
    EXPECT_THROW(DawesLimit(1e-300), InvalidOpError); // cannot be rounded to an integer
}

TEST(Formulas, BasicModeExposureAndImageSize)
{
    // Afocal ratio 1000 · 50 / (100 · 25) = 20. The image size scales with the focal length: 50
    // gives 0,436 and 1000 gives 8,73. The afocal form's 1000 · 50 / 25 acts as 2000 and gives
    // twice 8,73.
    ExpectTexts({
        {"afocal focal ratio", [] { return AfocalFocalRatio(1000, 100, 25, 50); }, "20"},
        {"image size, lens", [] { return ImageSizeOnNegative(30, 50, 3); }, "0,436"},
        {"image size, dialog", [] { return ImageSizeOnNegative(30, 1000, 2); }, "8,73"},
        {"image size, afocal dialog", [] { return ImageSizeOnNegative(30, 1000, 50, 25, 2); }, "17,45"},
        {"image size rounds to 0", [] { return ImageSizeOnNegative(0.1, 10, 2); }, "0"},
        {"negative size", [] { return ImageSizeOnNegative(-30, 1000, 2); }, "-8,73"},
    });
    // A zero eyepiece focal length divides by zero in both afocal forms.
    EXPECT_THROW(AfocalFocalRatio(1000, 100, 0, 50), ZeroDivideError);
    EXPECT_THROW(ImageSizeOnNegative(30, 1000, 50, 0, 2), ZeroDivideError);
    EXPECT_THROW(ExposureTime(2.0, 0, 1), ZeroDivideError);
    // 0 over 0 raises InvalidOpError, while 0 over 100 gives 0.
    EXPECT_THROW(ExposureTime(0.0, 0, 1), InvalidOpError);
    EXPECT_EQ(ExposureTime(0.0, 100, 1), 0.0);
    // The telescope tab: the same exposure as the f-number F / D.
    EXPECT_EQ(ExposureTime(FocalRatioValue(800, 100), 100, 0.01), ExposureTime(8.0, 100, 0.01));
}

TEST(Formulas, FieldCcdGuidingTrailPointExposure)
{
    // The angle is shown as degrees, minutes and seconds. A zero frame size gives a zero angle
    // rather than a failure.
    EXPECT_EQ(FormatAngleDms(LensFieldOfView(36, 50)), "39° 35' 52''");
    EXPECT_EQ(FormatAngleDms(LensFieldOfView(24, 50)), "26° 59' 29''");
    EXPECT_EQ(FormatAngleDms(LensFieldOfView(0, 50)), "0° 0' 0''");
    EXPECT_THROW(LensFieldOfView(36, 0), ZeroDivideError);
    EXPECT_THROW(LensFieldOfView(0, 0), InvalidOpError);

    // The x and y pairs, 9 / 1000 and 6 / 667, are nearly the same ratio and round to the same
    // 3,71. The tolerance falls in inverse proportion to the third argument: 50 gives 3,5, 2000
    // (40 times more) gives 0,0875, and 175 gives exactly 1.
    ExpectTexts({
        {"arcsec per pixel x", [] { return ArcsecPerPixel(9, 1000, 500); }, "3,71"},
        {"arcsec per pixel y", [] { return ArcsecPerPixel(6, 667, 500); }, "3,71"},
        {"tolerance 3,5", [] { return GuidingTolerance(0.2, 1000, 50); }, "3,5"},
        {"tolerance 0,0875", [] { return GuidingTolerance(0.2, 1000, 2000); }, "0,0875"},
        {"tolerance exactly 1", [] { return GuidingTolerance(0.2, 1000, 175); }, "1"},
    });
    EXPECT_THROW(ArcsecPerPixel(9, 1000, 0), ZeroDivideError);
    EXPECT_THROW(ArcsecPerPixel(9, 0, 500), ZeroDivideError);
    EXPECT_THROW(GuidingTolerance(0, 1000, 50), ZeroDivideError);
    EXPECT_THROW(GuidingTolerance(0.2, 0, 0), InvalidOpError);
    EXPECT_THROW(GuidingTolerance(0.2, 1e300, 1e-300), InvalidOpError); // rounding fails before any overflow

    // A declination of 0 gives the equator's cosine. The trail length is linear in its first
    // argument, so 0 gives 0 and −50 gives −0,22.
    const Ext equator = ReadDeclination(0.0, 0.0, 0.0).cosine;
    EXPECT_EQ(FormatNumber(StarTrailLength(50, 60, equator)), "0,22");
    EXPECT_EQ(FormatNumber(StarTrailLength(50, 600, ReadDeclination(45.0, 0.0, 0.0).cosine)), "1,54");
    EXPECT_EQ(FormatNumber(StarTrailLength(0, 60, equator)), "0");
    EXPECT_EQ(FormatNumber(StarTrailLength(-50, 60, equator)), "-0,22");

    // The point exposure follows k / f: 600 / 50 gives 12 s, and 1000 / 50 gives 20 s further on.
    EXPECT_EQ(FormatExposureTextFixed(MaxPointExposure(600, 50, equator)), "Expoziční čas: 0 hod 0 min 12 sec");
    EXPECT_EQ(FormatExposureTextFixed(MaxPointExposure(0, 50, equator)), "Expoziční čas: 0 hod 0 min 0 sec");
    EXPECT_THROW(MaxPointExposure(600, 0, equator), ZeroDivideError);
}

TEST(Formulas, TelescopeDialog)
{
    // D 150, F 750, f 25, u 50, average optics, no obstruction, eye 7,5, naked eye 6,5, 590 nm
    const double k = OpticsQualityFactor(1);
    // Pupil 25 · 150 / 750 = 5. Magnification 750 / 25 = 30, and 150 / 5 gives the same 30. Light
    // gain (150 / 7,5)² = 400. A quality of −1 makes the factor 0, so the max useful value is 0.
    ExpectTexts({
        {"focal ratio", [] { return FocalRatio(750, 150, 1); }, "5"},
        {"Dawes", [] { return DawesLimit(150); }, "0,772"},
        {"exit pupil", [] { return ExitPupil(25, 150, 750, 4); }, "5"},
        {"max useful", [k] { return MaxUsefulMagnification(150, k); }, "238"},
        {"min useful", [] { return MinUsefulMagnification(150); }, "25"},
        {"lunar detail", [] { return LunarDetail(150); }, "2,1"},
        {"magnification", [] { return Magnification(750, 25); }, "30"},
        {"magnification from the pupil", [] { return Magnification(150, ExitPupil(25, 150, 750, 4)); }, "30"},
        {"theoretical magnitude", [] { return LimitingMagnitude(6.5, 7.5, 150, 0); }, "13,01"},
        {"practical magnitude", [] { return PracticalLimitingMagnitude(LimitingMagnitude(6.5, 7.5, 150, 0)); },
         "11,21"},
        {"theoretical, 30 %", [] { return LimitingMagnitude(6.5, 7.5, 150, 30); }, "12,9"},
        {"practical, 30 %", [] { return PracticalLimitingMagnitude(LimitingMagnitude(6.5, 7.5, 150, 30)); }, "11,1"},
        {"Airy angle", [] { return AiryDiskAngle(150, 590); }, "1,82"},
        {"Airy diameter", [] { return AiryDiskDiameter(5, 590); }, "0,0072"},
        {"depth, theoretical", [] { return DepthOfFocus(5, 590, DepthOfFocusKind::Theoretical); }, "0,072"},
        {"depth, practical", [] { return DepthOfFocus(5, 590, DepthOfFocusKind::Practical); }, "0,216"},
        {"light gain", [] { return LightGain(150, 7.5); }, "400"},
        {"good optics", [] { return MaxUsefulMagnification(150, OpticsQualityFactor(0)); }, "375"},
        {"poor optics", [] { return MaxUsefulMagnification(150, OpticsQualityFactor(2)); }, "180"},
        {"no quality chosen", [] { return MaxUsefulMagnification(150, OpticsQualityFactor(-1)); }, "0"},
    });
    // 50 · 25 / 750 = 1,667°, shown as 1° 40'.
    EXPECT_EQ(FormatAngleDms(TelescopeFieldOfView(25, 50, 750)), "1° 40' 0''");
    EXPECT_THROW(LimitingMagnitude(6.5, 7.5, 150, 100), InvalidOpError); // no clear area left
    EXPECT_THROW(LimitingMagnitude(6.5, 7.5, 150, 120), InvalidOpError);
    // An eye pupil of 0 fails as an invalid operation, not as a division by zero.
    EXPECT_THROW(LimitingMagnitude(6.5, 0, 150, 0), InvalidOpError);
    EXPECT_THROW(AiryDiskAngle(0, 590), ZeroDivideError);
    EXPECT_THROW(LightGain(150, 0), ZeroDivideError);
}

TEST(Formulas, CcdDialog)
{
    // 6,4 x 4,8 mm, 640 x 480 px, f 1000 mm, 550 nm
    ExpectTexts({
        {"pixel x", [] { return CcdPixelSize(6.4, 640); }, "0,01"},
        {"pixel y", [] { return CcdPixelSize(4.8, 480); }, "0,01"},
        {"arcsec x", [] { return CcdArcsecPerPixel(6.4, 640, 1000); }, "2,06"},
        {"arcsec y", [] { return CcdArcsecPerPixel(4.8, 480, 1000); }, "2,06"},
        {"optimal ratio", [] { return CcdOptimalFocalRatio(6.4, 4.8, 640, 480, 550); }, "36,4"},
    });
    EXPECT_EQ(FormatAngleDms(LensFieldOfView(6.4, 1000)), "0° 22' 0''");
    EXPECT_EQ(FormatAngleDms(LensFieldOfView(4.8, 1000)), "0° 16' 30''");
    // A zero wavelength, focal length or pixel count each raises ZeroDivideError.
    EXPECT_THROW(CcdOptimalFocalRatio(6.4, 4.8, 640, 480, 0), ZeroDivideError);
    EXPECT_THROW(CcdArcsecPerPixel(6.4, 640, 0), ZeroDivideError);
    EXPECT_THROW(CcdPixelSize(6.4, 0), ZeroDivideError);
}

TEST(Formulas, ExposureDialog)
{
    // The chain runs uncorrected time, then the filter factor, then reciprocity. Each step feeds
    // the next.
    const auto hours = [](double N, double asa, double j, double ff, double r) {
        return ApplyReciprocity(ApplyFilterFactor(UncorrectedExposureSeconds(N, asa, j), ff), r);
    };
    struct Case {
        double N, asa, j, ff, r;
        const char* time;
        const char* recommendation;
    };
    // Filter factor 2 doubles 0,02 to 0,04 and moves the advice from 1/60 to 1/30. Reciprocity 0,8
    // stretches it to 0,0250622. A long time switches to hours, minutes and seconds with a
    // trailing space and the B advice. N 0 gives 0 sec and no advice.
    const Case cases[] = {
        {8, 100, 32, 1.0, 1.0, "Expoziční čas: 0,02 sec", "Doporučená expozice: 1/60 sec"},
        {8, 100, 32, 2.0, 1.0, "Expoziční čas: 0,04 sec", "Doporučená expozice: 1/30 sec"},
        {8, 100, 32, 1.0, 0.8, "Expoziční čas: 0,0250622 sec", "Doporučená expozice: 1/30 sec"},
        {2, 100, 0.01, 1.0, 1.0, "Expoziční čas: 0 hod 0 min 4 sec ", "Doporučená expozice: B (popř. T)"},
        {0, 100, 32, 1.0, 1.0, "Expoziční čas: 0 sec", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const ExposureText text = FormatExposureText(hours(c.N, c.asa, c.j, c.ff, c.r), ExposureFlavour::Dialog);
        EXPECT_EQ(text.time, c.time);
        if (c.recommendation) {
            EXPECT_EQ(text.recommendation, std::string(c.recommendation));
        } else {
            EXPECT_FALSE(text.recommendation.has_value());
        }
    }
    // The telescope group with D 100, F 800 equals the lens at f/8.
    EXPECT_EQ(UncorrectedExposureSeconds(FocalRatioValue(800, 100), 100, 32), UncorrectedExposureSeconds(8.0, 100, 32));
    // A negative D gives the exposure of its absolute value.
    EXPECT_EQ(UncorrectedExposureSeconds(FocalRatioValue(800, -100), 100, 32),
              UncorrectedExposureSeconds(8.0, 100, 32));
    // Here the sign of a negative D is kept, unlike the exposure above.
    EXPECT_EQ(FormatNumber(AfocalFocalRatio(1000, -100, 25, 50)), "-20");

    EXPECT_THROW(UncorrectedExposureSeconds(8.0, 100, 0), ZeroDivideError);
    EXPECT_THROW(ApplyReciprocity(0.02, 0), ZeroDivideError);
    EXPECT_THROW(ApplyReciprocity(1e6, 0.001), OverflowError); // an extreme reciprocity exponent
    EXPECT_THROW(ApplyReciprocity(-3, 0.7), InvalidOpError);   // negative base, fractional power
    // The product overflows before the division can bring it back into range.
    EXPECT_THROW(UncorrectedExposureSeconds(1e200, 1e-200, 1), OverflowError);

    // Point exposure with k 1000 and f 50 at the equator; a negative k is not guarded.
    const Ext equator = ReadDeclination(0.0, 0.0, 0.0).cosine;
    // k 1000 over f 50 gives 20 s. The dialog flavour prints it as hours, minutes and seconds with
    // the B advice.
    const ExposureText point = FormatExposureText(MaxPointExposure(1000, 50, equator), ExposureFlavour::Dialog);
    EXPECT_EQ(point.time, "Expoziční čas: 0 hod 0 min 20 sec ");
    EXPECT_EQ(point.recommendation, std::string("Doporučená expozice: B (popř. T)"));
    const ExposureText negative = FormatExposureText(MaxPointExposure(-1000, 50, equator), ExposureFlavour::Dialog);
    // A negative time takes the plain seconds form with no advice.
    EXPECT_EQ(negative.time, "Expoziční čas: -20 sec");
    EXPECT_FALSE(negative.recommendation.has_value());
}

TEST(Formulas, FocalRatiosAndFieldsDialogs)
{
    // 1000 / 80 = 12,5, and the afocal ratio doubles it with fc 50 over fe 25 to give 25. fe 12,5
    // gives 50. From magnification, 40 · 50 / 80 = 25. A zero F or fc gives 0 instead of failing.
    ExpectTexts({
        {"telescope", [] { return FocalRatio(1000, 80, 2); }, "12,5"},
        {"afocal", [] { return AfocalFocalRatio(1000, 80, 25, 50, 2); }, "25"},
        {"afocal, fe 12,5", [] { return AfocalFocalRatio(1000, 80, 12.5, 50, 2); }, "50"},
        {"from magnification", [] { return AfocalFocalRatioFromMagnification(40, 80, 50, 2); }, "25"},
        {"F = 0", [] { return FocalRatio(0, 80, 2); }, "0"},
        {"fc = 0", [] { return AfocalFocalRatio(1000, 80, 25, 0, 2); }, "0"},
        {"viewer lens field", [] { return ViewerLensFieldOfView(36, 50); }, "39,59775"},
    });
    // 25 · 52 / 1000 = 1,3°, that is 1° 18'.
    EXPECT_EQ(FormatAngleDms(TelescopeFieldOfView(25, 52, 1000)), "1° 18' 0''");
    EXPECT_THROW(AfocalFocalRatioFromMagnification(40, 0, 50, 2), ZeroDivideError);
}

TEST(Formulas, GuidingDialog)
{
    // Index 4 is the 12 mm eyepiece. 1000 / 12 = 83,3 gives 83; 150 / 12 = 12,5 and 30 / 4 = 7,5
    // are ties that go to the even 12 and 8. The error 5,5 at 500 scales to 500 / 135 · 5,5 =
    // 20,37. Doubling the drift from 0,035 to 0,07 doubles 1,75 to 3,5.
    ExpectTexts({
        {"1000 mm, 12 mm", [] { return GuideScopeMinMagnification(1000, GuideScopeEyepiece(4)); }, "83"},
        {"150 mm, 12 mm: 12,5 to even", [] { return GuideScopeMinMagnification(150, GuideScopeEyepiece(4)); }, "12"},
        {"30 mm, 4 mm: 7,5 to even", [] { return GuideScopeMinMagnification(30, GuideScopeEyepiece(0)); }, "8"},
        {"error 500 / 3", [] { return MaxGuidingError(500, 3); }, "5,5"},
        {"error 135 / 3", [] { return MaxGuidingError(135, 3); }, "20,37"},
        {"tolerance 1,75", [] { return GuidingTolerance(0.2, 500, 50, 0.035); }, "1,75"},
        {"tolerance exactly 1", [] { return GuidingTolerance(0.2, 400, 70, 0.035); }, "1"},
        {"tolerance 0", [] { return GuidingTolerance(0.2, 0, 50, 0.035); }, "0"},
        {"drift 0,07", [] { return GuidingTolerance(0.2, 500, 50, 0.07); }, "3,5"},
    });
    const double eyepieces[] = {4, 6, 8, 10, 12, 15, 20};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(GuideScopeEyepiece(i), eyepieces[i]);
    // Indexes outside 0..6, including −1, give 0, which then divides by zero in the magnification.
    EXPECT_EQ(GuideScopeEyepiece(7), 0.0);
    EXPECT_THROW(GuideScopeMinMagnification(1000, GuideScopeEyepiece(-1)), ZeroDivideError);
    EXPECT_THROW(MaxGuidingError(0, 3), ZeroDivideError);
    EXPECT_THROW(GuidingTolerance(0.2, 500, 0, 0.035), ZeroDivideError);
    EXPECT_THROW(GuidingTolerance(0.2, 0, 0, 0.035), InvalidOpError);
}

TEST(Formulas, DoubleStarAndBrightnessDialogs)
{
    // Each 2,5 magnitudes is a factor of 10: 12 gives 0,1 and 5 gives 10^1,8 = 63,096 against 9,5.
    // Magnitude 20 rounds to 0 at three places.
    ExpectTexts({
        {"2'', 1 m", [] { return MinMagnificationDoubleStar(2, 1); }, "208"},
        {"0,5'', 0 m", [] { return MinMagnificationDoubleStar(0.5, 0); }, "640"},
        {"3'', 2,5 m", [] { return MinMagnificationDoubleStar(3, 2.5); }, "187"},
        {"9,5", [] { return RelativeBrightness(9.5); }, "1"},
        {"12", [] { return RelativeBrightness(12); }, "0,1"},
        {"5", [] { return RelativeBrightness(5); }, "63,096"},
        {"0", [] { return RelativeBrightness(0); }, "6309,573"},
        {"-1", [] { return RelativeBrightness(-1); }, "15848,932"},
        {"20", [] { return RelativeBrightness(20); }, "0"},
    });
    EXPECT_THROW(MinMagnificationDoubleStar(0, 0), ZeroDivideError);
    EXPECT_NO_THROW(RelativeBrightness(-30));
    EXPECT_THROW(RelativeBrightness(-31), InvalidOpError);   // the thousandfold value leaves the int64 range
    EXPECT_THROW(RelativeBrightness(-20000), OverflowError); // beyond even the extended range
}

// Cases where the written evaluation form, not the exact quotient, decides the result.
TEST(Formulas, EvaluationFormDecidesTheTie)
{
    // 1000·63 / 2000 is exactly 31.5 and goes to the even 32; (63 / 2000)·1000 would give 31.
    EXPECT_EQ(FormatNumber(FocalRatio(63, 2000, 3)), "0,032");
    // 1000·81 / 80 is exactly 1012.5 and goes to 1012.
    EXPECT_EQ(FormatNumber(FocalRatio(81, 80, 3)), "1,012");
    // The basic-mode afocal form scales after the division: 13770 / 13600 · 1000 lies
    // just above 1012.5 in extended precision, while the dialog's F·1000·fc / (D·fe) is the exact tie.
    EXPECT_EQ(FormatNumber(AfocalFocalRatio(102, 340, 40, 135)), "1,013");
    // With the decimals argument the dialog's form is used, which meets the exact tie 1012,5 and
    // goes to the even 1,012.
    EXPECT_EQ(FormatNumber(AfocalFocalRatio(102, 340, 40, 135, 3)), "1,012");
    // 100·0.1·10 / 200 lies above 0.5 in extended precision (0.1 is stored a hair above);
    // evaluated in doubles it would be exactly 0.5 and round to 0.
    EXPECT_EQ(FormatNumber(ExitPupil(0.1, 10, 200)), "0,01");
    // 10000·0.035·400 / (70·0.2) lies a hair below 10000 and still rounds to it.
    EXPECT_EQ(GuidingTolerance(0.2, 400, 70, 0.035), 1.0);
}

} // namespace
