/*
 * Checks how a logical screen is fitted onto an output and which content a device model selects.
 * The letterbox tests compare scale, viewport and point mapping in both directions; the selection
 * tests cover the logical size and the image suffix, which also depends on the scale.
 */
#include "platform/render/Screen.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

// An output size with the scale and the centred viewport, in output pixels, that a 960 by 640
// logical screen should get on it.
struct LetterboxCase {
    const char* name;
    Size output;
    double scale;
    Rect viewport;
};

class LetterboxTest : public testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, MapsTheLogicalScreenCentredWithUniformScale) {
    const LetterboxCase& c = GetParam();
    const Screen screen({960, 640}, c.output);
    EXPECT_DOUBLE_EQ(screen.scale(), c.scale);
    EXPECT_NEAR(screen.viewport().x, c.viewport.x, 1e-9);
    EXPECT_NEAR(screen.viewport().y, c.viewport.y, 1e-9);
    EXPECT_NEAR(screen.viewport().width, c.viewport.width, 1e-9);
    EXPECT_NEAR(screen.viewport().height, c.viewport.height, 1e-9);

    const Point topLeft = screen.toOutput({0, 0});
    const Point bottomRight = screen.toOutput({960, 640});
    EXPECT_NEAR(topLeft.x, c.viewport.x, 1e-9);
    EXPECT_NEAR(topLeft.y, c.viewport.y, 1e-9);
    EXPECT_NEAR(bottomRight.x, c.viewport.right(), 1e-9);
    EXPECT_NEAR(bottomRight.y, c.viewport.bottom(), 1e-9);

    // The last point lies off the logical screen: mapping must not clamp, or it would not come
    // back unchanged.
    for (const Point p : {Point{0, 0}, Point{480, 320}, Point{959.5, 12.25}, Point{-40, 700}}) {
        const Point back = screen.toLogical(screen.toOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
}

// The scale is the smaller of the two ratios. For Wider, 1136 / 960 is above 640 / 640, so it is 1
// and (1136 - 960) / 2 = 88 is left on each side. For Smaller, 0.5 beats 0.75, and the 320 px high
// picture leaves 80 above and below.
INSTANTIATE_TEST_SUITE_P(
    Outputs, LetterboxTest,
    testing::Values(LetterboxCase{"Same", {960, 640}, 1, {0, 0, 960, 640}},
                    LetterboxCase{"Wider", {1136, 640}, 1, {88, 0, 960, 640}},
                    // 768 - 640 * 16 / 15 leaves 85.33 px, whose half is rounded to 43.
                    LetterboxCase{"Taller", {1024, 768}, 16.0 / 15, {0, 43, 1024, 640 * 16.0 / 15}},
                    LetterboxCase{"Double", {1920, 1280}, 2, {0, 0, 1920, 1280}},
                    LetterboxCase{"Smaller", {480, 480}, 0.5, {0, 80, 480, 320}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LetterboxTest, MousePositionsOnTheBarsFallOutsideTheLogicalScreen) {
    const Screen wide({960, 640}, {1136, 640});
    // 40 - 88 = -48 on the left bar, and 1100 - 88 = 1012 on the right one, past the logical width
    // of 960.
    EXPECT_LT(wide.toLogical({40, 300}).x, 0);
    EXPECT_GT(wide.toLogical({1100, 300}).x, 960);
    const Point first = wide.toLogical({88, 0});
    EXPECT_DOUBLE_EQ(first.x, 0);
    EXPECT_DOUBLE_EQ(first.y, 0);

    const Screen tall({960, 640}, {1024, 768});
    // Built from the rounded 43 px bar, so it checks that toLogical uses the same offset as the
    // viewport.
    const Point centre = tall.toLogical({512, 43 + 320 * 16.0 / 15});
    EXPECT_NEAR(centre.x, 480, 1e-9);
    EXPECT_NEAR(centre.y, 320, 1e-9);
    EXPECT_LT(tall.toLogical({512, 20}).y, 0);
}

TEST(SelectContentTest, TabletModelsGetTheLargerAreaAndTheHighDensityImages) {
    struct Case {
        const char* model;
        Size size;
        const char* suffix;
    };
    // The match is case-sensitive and accepts text after the name: "iPad13,4" counts as a tablet,
    // while "ipad" and an empty model get the default.
    for (const Case& c : {Case{"iPad", {1331.2, 998.4}, "@2"}, Case{"iPad13,4", {1331.2, 998.4}, "@2"},
                          Case{"iPhone10,3", {960, 640}, ""}, Case{"ipad", {960, 640}, ""},
                          Case{"SM-G960N", {960, 640}, ""}, Case{"", {960, 640}, ""}}) {
        SCOPED_TRACE(c.model);
        const ContentConfig content = selectContent(c.model);
        EXPECT_DOUBLE_EQ(content.size.width, c.size.width);
        EXPECT_DOUBLE_EQ(content.size.height, c.size.height);
        EXPECT_EQ(content.imageSuffix, c.suffix);
    }
}

TEST(SelectContentTest, HighDensityImagesStartAtAScaleOf101Percent) {
    const ContentConfig tablet = selectContent("iPad7,5");
    // The threshold itself is included: 1.01 takes the suffix, 1.009 does not. A model without a
    // suffix gets none at any scale tried here, even 3.
    EXPECT_EQ(tablet.imageSuffixAt(1.0), "");
    EXPECT_EQ(tablet.imageSuffixAt(1.009), "");
    EXPECT_EQ(tablet.imageSuffixAt(1.01), "@2");
    EXPECT_EQ(tablet.imageSuffixAt(2.0), "@2");
    EXPECT_EQ(selectContent("iPhone").imageSuffixAt(3.0), "");
}

}  // namespace
}  // namespace platform
