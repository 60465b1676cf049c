/*
 * Checks where sprites are drawn, which sheet frame they show, and which frame ranges and
 * sequences are accepted. The drawing tests register a module with the cache, open a factory, make
 * a sprite and read the draw records it produces, so they compare rectangles rather than pixels.
 * The last two tests build sheets directly, without the cache: one from an image too small for its
 * frames, the other to try the limits of sets and sequences.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/log/LogCapture.hpp"
#include "platform/render/RenderTestSupport.hpp"
#include "platform/sprite/SpriteFixture.hpp"

namespace platform {
namespace {

// A sparkle with a half-pixel reference point and an odd source height: its 162 x 181 source frame spans
// (0, -2) to (162, 179) from the sprite's origin.
const test::TestAnimation kSparkle{.name = "quest_done",
                                   .frameCount = 48,
                                   .frameRate = 40,
                                   .xReference = -81,
                                   .yReference = -88.5,
                                   .source = {162, 181},
                                   .drawing = {54, 99, 90, 91}};

using SpriteDrawTest = test::SpriteFixture;

struct PlacementCase {
    const char* name;
    bool trimmed;
    Point position;
    double xScale, yScale;
    Rect expected;  // the drawing's rectangle on the screen
};

// The fixture is already a test class, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second test base.
class SpritePlacementTest : public test::SpriteFixture,
                            public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpritePlacementTest, DrawsTheFrameAtItsPlaceInTheSourceFrameAboutTheOrigin) {
    const PlacementCase c = GetParam();
    // A copy, because kSparkle is constant and shared while the trimmed flag differs from case to
    // case.
    test::TestAnimation sparkle = kSparkle;
    sparkle.trimmed = c.trimmed;
    cache.registerModule("quest_done",
                         std::make_shared<test::TestSheetModule>(
                             "quest_done.png", std::vector<test::TestAnimation>{sparkle}, 1000));
    auto factory = cache.open("quest_done");
    auto sprite = factory->newSprite("quest_done");
    sprite->setPosition(c.position.x, c.position.y);
    sprite->setScale(c.xScale, c.yScale);

    const auto records = draw(sprite);
    ASSERT_EQ(records.size(), 1u);
    const DrawRecord& r = records[0];
    EXPECT_EQ(r.path, "quest_done.png");
    // The record is marked missing yet still holds its source and target rectangles, so placement
    // can be checked without an image.
    EXPECT_TRUE(r.missing);
    EXPECT_EQ(r.source.x, 0);
    EXPECT_EQ(r.source.width, 90);
    EXPECT_EQ(r.source.height, 91);
    EXPECT_DOUBLE_EQ(r.dest.x, c.expected.x);
    EXPECT_DOUBLE_EQ(r.dest.y, c.expected.y);
    EXPECT_DOUBLE_EQ(r.dest.width, c.expected.width);
    EXPECT_DOUBLE_EQ(r.dest.height, c.expected.height);
    EXPECT_EQ(r.transform.a < 0, c.xScale < 0);  // mirrored, not merely moved
}

// The trimmed drawing starts at 0 + 54 and -2 + 99, which gives (54, 97); untrimmed it starts at
// the source frame's corner. Mirroring turns the span 54 to 144 into -144 to -54, so with the
// sprite at x 200 the left edge is 200 - 144 = 56. Scaling by 1.5 gives 200 + 81 = 281 and 100 +
// 145.5 = 245.5. With both, the left edge is 200 - 216 = -16.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePlacementTest,
    ::testing::Values(
        PlacementCase{"TrimmedAtOrigin", true, {0, 0}, 1, 1, {54, 97, 90, 91}},
        PlacementCase{"UntrimmedFromSourceCorner", false, {0, 0}, 1, 1, {0, -2, 90, 91}},
        PlacementCase{"Moved", true, {200, 100}, 1, 1, {254, 197, 90, 91}},
        PlacementCase{"MirroredAboutOrigin", true, {200, 100}, -1, 1, {56, 197, 90, 91}},
        PlacementCase{"ScaledAboutOrigin", true, {200, 100}, 1.5, 1.5, {281, 245.5, 135, 136.5}},
        PlacementCase{"MirroredAndScaled", true, {200, 100}, -1.5, 1.5, {-16, 245.5, 135, 136.5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteDrawTest, BoundsAreTheSourceFrameOfTheShownFrame) {
    cache.registerModule("quest_done",
                         std::make_shared<test::TestSheetModule>(
                             "quest_done.png", std::vector<test::TestAnimation>{kSparkle}, 1000));
    auto factory = cache.open("quest_done");
    // With no animation chosen there is no frame to show, so the sprite draws nothing and has no
    // width.
    auto empty = factory->newSprite();
    EXPECT_TRUE(draw(empty).empty());
    EXPECT_EQ(empty->width(), 0);

    auto sprite = factory->newSprite("quest_done");
    // The bounds cover the whole 162 x 181 source frame, not the 90 x 91 drawing inside it. The
    // top is -2 because the origin lies 90.5 - 88.5 = 2 pixels below the frame's upper edge.
    const Rect bounds = sprite->localBounds();
    EXPECT_EQ(bounds.x, 0);
    EXPECT_EQ(bounds.y, -2);
    EXPECT_EQ(bounds.width, 162);
    EXPECT_EQ(bounds.height, 181);
}

TEST_F(SpriteDrawTest, ShowsTheSheetFrameOfTheCurrentFrame) {
    auto factory = cache.open("m1");
    auto sprite = factory->newSprite();
    sprite->play("1_atkd_5");  // sheet frames 23 to 37
    // 15 frames in 250 ms last 50/3 ms each, so 50 ms is exactly three frames and falls on the
    // very start of the fourth.
    step(50);                  // frame 4: sheet frame 26, drawn at x 250
    const auto records = draw(sprite);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].source.x, 250);
}

TEST(SpriteSheetImage, ASheetImageSmallerThanItsFramesIsReported) {
    test::TempDir dir("sprite-sheet-image");
    test::writeTwoColourPng(dir.path() / "small.png", 64, 32, {255, 0, 0}, {0, 0, 255});
    ImageLibrary images{{dir.path(), dir.path(), dir.path()}};
    LogCapture capture;
    // The image is 64 pixels wide. The first frame ends at 32 and fits, but the second runs from
    // 32 to 72, so it is the one the warning names.
    std::vector<SpriteFrame> frames{{"a-1", {}, {0, 0, 32, 32}, {32, 32}, false},
                                    {"a-2", {}, {32, 0, 40, 32}, {32, 32}, false}};
    auto sheet = SpriteSheet::create(images, "small.png", frames);
    // A sheet image that is too small is only warned about; the sheet keeps it until it is
    // disposed of.
    ASSERT_NE(sheet->image(), nullptr);
    EXPECT_TRUE(capture.contains("sheet image small.png is smaller than its frames", LogLevel::Warn));
    EXPECT_TRUE(capture.contains("\"firstFrame\":\"a-2\""));
    sheet->dispose();
    EXPECT_EQ(sheet->image(), nullptr);
    EXPECT_TRUE(sheet->isDisposed());
}

TEST(SpriteSetRange, SetsAndSequencesMustLieInsideWhatTheyCover) {
    ImageLibrary images{{"/nonexistent/sprite-tests", "", ""}};
    // Only the number of frames matters to the range checks, so ten default frames will do and the
    // image need not exist.
    auto sheet = SpriteSheet::create(images, "ten.png", std::vector<SpriteFrame>(10));
    struct Range {
        int start, count;
        bool ok;
    };
    // Starts count from 1, and the last frame, start + count - 1, may be at most 10. A range of 6
    // from 5 ends at 10 and is accepted, one of 7 ends at 11 and is refused, and so is an empty
    // one.
    for (const Range r : {Range{1, 10, true}, Range{10, 1, true}, Range{0, 5, false}, Range{5, 7, false},
                          Range{5, 6, true}, Range{1, 0, false}})
        EXPECT_EQ(SpriteSet::create(sheet, r.start, r.count) != nullptr, r.ok) << r.start << "+" << r.count;
    EXPECT_EQ(SpriteSet::create(nullptr, 1, 1), nullptr);

    auto set = SpriteSet::create(sheet, 3, 5);
    EXPECT_EQ(set->frames().size(), 5u);
    EXPECT_EQ(&set->frames()[0], &sheet->frames()[2]);  // the sheet's records, not copies
    struct Sequence {
        SpriteSequence sequence;
        bool ok;
    };
    // Sequence starts count within the set of five, not within the sheet: "tail" ends at 4 + 2 - 1
    // = 5, "long" at 6. The duration must be above zero, however small. NaN needs its own case
    // because every ordered comparison with it is false, so a test for "zero or less" alone would
    // let it in. A loop count of 0 is allowed, a negative one is not.
    for (const Sequence& s : {Sequence{{"all", 1, 5, 100, 1}, true}, Sequence{{"tail", 4, 2, 0.5, 0}, true},
                              Sequence{{"long", 2, 5, 100, 1}, false},
                              Sequence{{"none", 1, 0, 100, 1}, false}, Sequence{{"still", 1, 5, 0, 1}, false},
                              Sequence{{"nan", 1, 5, std::numeric_limits<double>::quiet_NaN(), 1}, false},
                              Sequence{{"back", 1, 5, 100, -1}, false}})
        EXPECT_EQ(set->addSequence(s.sequence), s.ok) << s.sequence.name;
    EXPECT_NE(set->sequence("tail"), nullptr);
    // A refused sequence leaves nothing behind under its name.
    EXPECT_EQ(set->sequence("long"), nullptr);
}

}  // namespace
}  // namespace platform
