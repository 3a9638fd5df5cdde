// The viewer's scale forms: arcseconds of a field, the angle the picture area shows at a zoom,
// the pixels of a frame and its centring, with the ties that halves-to-even decides.
#include "optics/Formulas.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace optics;

TEST(ViewerFormulas, ViewSpans)
{
    const struct {
        std::int32_t w;
        double zoom;
        std::int32_t across, down;
    } cases[] = {
        {7200, 1.0, 7200, 5669},   // 5669,29
        {7200, 1.333, 9598, 7557}, // 9597,6 and 7557,16
        {7200, 10.0, 72000, 56693},
        {635, 1.0, 635, 500},
        {127, 2.5, 318, 250}, // 317,5 goes to 318; 250 exactly
        {0, 4.0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        EXPECT_EQ(ViewSpanAcross(c.w, c.zoom), c.across);
        EXPECT_EQ(ViewSpanDown(c.w, c.zoom, 635, 500), c.down);
    }
    EXPECT_THROW(ViewSpanAcross(300000000, 10.0), InvalidOpError); // beyond 32 bits
}

TEST(ViewerFormulas, FieldArcseconds)
{
    EXPECT_EQ(FieldArcseconds(0.6), 2160);
    EXPECT_EQ(FieldArcseconds(2.0625), 7425);
    EXPECT_EQ(FieldArcseconds(1.375), 4950);
    EXPECT_EQ(FieldArcseconds(1.0 / 7200), 0); // 0,5 goes to 0
    EXPECT_EQ(FieldArcseconds(-0.5), -1800);
    EXPECT_THROW(FieldArcseconds(1e6), InvalidOpError);
}

TEST(ViewerFormulas, FramePixelsAndCentring)
{
    EXPECT_EQ(FramePixels(2160, 635, 7200), 190); // 190,5
    EXPECT_EQ(FramePixels(2160, 500, 5669), 191);
    EXPECT_EQ(FramePixels(7425, 635, 7200), 655);
    EXPECT_EQ(FramePixels(4950, 500, 5669), 437);
    EXPECT_EQ(FramePixels(2147483647, 635, 1), 1363652115845ll); // the product does not wrap
    EXPECT_THROW(FramePixels(10, 635, 0), ZeroDivideError);

    EXPECT_EQ(CentredStart(325, 655), -3);  // 327,5 goes to 328
    EXPECT_EQ(CentredStart(353, 437), 135); // 218,5 goes to 218
    EXPECT_EQ(CentredStart(353, 191), 257); // 95,5 goes to 96
    EXPECT_EQ(CentredStart(325, 0), 325);
}

} // namespace
