/*
 * Checks which pixels the scanline fills cover. Outlines go through fillConvex or fillRing, which
 * append spans to a vector, and pixelsOf turns those into a set whose size and members are
 * compared with counts worked out by hand.
 */
#include "platform/render/Scanlines.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace platform {
namespace {

// Reaches from -1000 to 2000 on both axes, well past the shapes used with it, so it cuts nothing
// off.
const Rect kNoClip{-1000, -1000, 3000, 3000};

// Expands spans into single pixels and fails the test if two spans cover the same one, so the
// set's size is also the number of pixels painted. Pairs sort by x, then y.
std::set<std::pair<int, int>> pixelsOf(const std::vector<PixelSpan>& spans) {
    std::set<std::pair<int, int>> pixels;
    for (const PixelSpan& s : spans)
        for (int x = s.x; x < s.x + s.width; ++x)
            EXPECT_TRUE(pixels.insert({x, s.y}).second) << "twice: " << x;
    return pixels;
}

std::vector<Point> square(double x, double y, double size) {
    return roundedOutline({x, y, size, size}, 0, 1);
}

TEST(ScanlinesTest, FillsThePixelsWhoseCentresAreInside) {
    struct Case {
        const char* name;
        std::vector<Point> polygon;
        std::size_t pixels;
    };
    // Centres lie at half coordinates. From 10.6 to 20.4 they run from 11.5 to 19.5, giving 9 * 9
    // = 81, while 10.6 to 11.4 holds none. At 10.5 to 20.5 centres fall on both edges, yet only
    // one side counts, keeping 100. The triangle's rows shrink 9, 8, ... 1, as centres on the
    // slanted edge are left out.
    for (const Case& c : {
             Case{"whole pixels", square(10, 20, 10), 100},
             Case{"half a pixel off", square(10.5, 20.5, 10), 100},
             Case{"just short of the centres", square(10.6, 20.6, 9.8), 81},
             Case{"thinner than a pixel between centres", square(10.6, 20, 0.8), 0},
             Case{"triangle", {{0, 0}, {10, 0}, {0, 10}}, 45},
         }) {
        SCOPED_TRACE(c.name);
        std::vector<PixelSpan> spans;
        fillConvex(c.polygon, kNoClip, spans);
        EXPECT_EQ(pixelsOf(spans).size(), c.pixels);
    }
}

TEST(ScanlinesTest, RoundedCornersLeaveTheCornerPixelsOut) {
    std::vector<PixelSpan> spans;
    // A radius of half the side makes the square a circle, hence the area of about 1257 pixels
    // expected below.
    fillConvex(roundedOutline({0, 0, 40, 40}, 20, segmentsForRadius(20)), kNoClip, spans);
    const auto pixels = pixelsOf(spans);
    EXPECT_FALSE(pixels.count({0, 0}));
    EXPECT_FALSE(pixels.count({39, 39}));
    EXPECT_TRUE(pixels.count({20, 0}));
    EXPECT_TRUE(pixels.count({0, 20}));
    EXPECT_NEAR(static_cast<double>(pixels.size()), M_PI * 400, 40);
}

TEST(ScanlinesTest, ARingLeavesItsHoleEmptyWithoutGaps) {
    std::vector<PixelSpan> spans;
    fillRing(square(0, 0, 20), square(2, 2, 16), kNoClip, spans);
    const auto pixels = pixelsOf(spans);
    // The 20 by 20 square less its 16 by 16 hole leaves 144 pixels in a wall 2 thick.
    EXPECT_EQ(pixels.size(), 20u * 20 - 16 * 16);
    EXPECT_FALSE(pixels.count({10, 10}));
    EXPECT_TRUE(pixels.count({0, 10}));
    EXPECT_TRUE(pixels.count({19, 10}));
    EXPECT_TRUE(pixels.count({10, 1}));
}

TEST(ScanlinesTest, StaysInsideTheClip) {
    std::vector<PixelSpan> spans;
    fillConvex(square(-500, -500, 10000), {10, 20, 30, 40}, spans);
    const auto pixels = pixelsOf(spans);
    EXPECT_EQ(pixels.size(), 30u * 40);
    // The first pair in the set has the lowest x and, within it, the lowest y: the clip's top left
    // corner.
    EXPECT_EQ(pixels.begin()->first, 10);
    EXPECT_EQ(pixels.begin()->second, 20);
}

TEST(ScanlinesTest, SegmentQuadsExtendPastTheirEnds) {
    std::vector<PixelSpan> spans;
    fillConvex(segmentQuad({10, 10}, {30, 10}, 4), kNoClip, spans);
    // Half the width is added at each end: 20 + 2 + 2 = 24 long and 4 high. A segment of no length
    // gives no quad.
    EXPECT_EQ(pixelsOf(spans).size(), 24u * 4);
    EXPECT_TRUE(segmentQuad({5, 5}, {5, 5}, 3).empty());
}

}  // namespace
}  // namespace platform
