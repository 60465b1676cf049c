/*
 * Plays sprites of the shipped sheets on stepped time and checks when their end event comes, then
 * checks where sprites lie when drawn. Each test opens a factory through the fixture, makes a
 * sprite from it and moves time only with step(), so the expected times are exact to the
 * millisecond. The placement test does not play at all: it draws each sprite once and reads the
 * recorded destination rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/sheets/SheetFixture.hpp"
#include "platform/sprite/SpriteFactory.hpp"

namespace sheets {
namespace {

using SheetPlaybackTest = test::SheetFixture;

struct DurationCase {
    const char* sheet;
    const char* animation;
    double durationMs;
};

TEST_F(SheetPlaybackTest, OnePlayRunsForItsDurationAndEndsOnce) {
    // The unit animations last 1000/60 ms a frame: 22 frames take 1100/3 ms, 23 take 1150/3 and 15
    // take 250.
    const DurationCase cases[] = {
        {"m1", "1_atk_5", 1100.0 / 3}, {"m1", "1_atkd_3", 250},      {"m101", "101_atk_3", 1150.0 / 3},
        {"m12", "12_atkd_3", 250},     {"effect", "dmg_eff2", 1125}, {"effect", "skl_eff4", 525},
        {"lvup", "level_up0", 800},    {"dnup", "done0", 800},       {"quest_done", "quest_done", 1200},
        {"finger", "finger", 900},     {"dnlvup", "done", 800},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(c.animation);
        auto factory = open(c.sheet);
        ASSERT_TRUE(factory);
        auto sprite = factory->newSprite();
        int ends = 0;
        sprite->addSpriteListener([&](const platform::SpriteEvent& e) {
            EXPECT_EQ(e.phase, "end");
            EXPECT_EQ(e.target.lock(), sprite);
            ++ends;
        });
        sprite->play(c.animation);
        // The end comes on the first whole millisecond that is not before the duration: 1100/3 is
        // about 366.67, so nothing may end by 366 and the event is due at 367.
        const auto lastMsBeforeEnd = static_cast<int64_t>(std::ceil(c.durationMs)) - 1;
        step(lastMsBeforeEnd);
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(sprite->currentFrame(), sprite->numFrames());  // the last frame shows until the end
        step(1);
        EXPECT_EQ(ends, 1);
        // Longer than every duration in the table, so an animation that looped would end a second
        // time here.
        step(2000);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(sprite->isPlaying());
    }
}

TEST_F(SheetPlaybackTest, PlayingAgainFromTheEndRunsTheAnimationOnceMore) {
    auto factory = open("quest_done");
    ASSERT_TRUE(factory);
    auto sparkle = factory->newSprite("quest_done");
    int ends = 0;
    sparkle->addSpriteListener([&](const platform::SpriteEvent&) {
        ++ends;
        // Restarting from inside the end event must leave the sprite playing from frame 1, which
        // puts the second end 1200 ms after the first.
        sparkle->play();
    });
    sparkle->play();
    step(1200);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(sparkle->isPlaying());
    EXPECT_EQ(sparkle->currentFrame(), 1);
    step(1200);
    EXPECT_EQ(ends, 2);
}

TEST_F(SheetPlaybackTest, TheSourceFrameOfAHalfPixelReferenceLiesOnWholePixels) {
    auto factory = open("quest_done");
    ASSERT_TRUE(factory);
    const platform::Rect bounds = factory->newSprite("quest_done")->localBounds();
    // The bounds are 181 high and centred on y 88.5, so the two halves cancel: 88.5 - 90.5 = -2
    // and 88.5 + 90.5 = 179.
    EXPECT_EQ(bounds.x, 0);
    EXPECT_EQ(bounds.y, -2);
    EXPECT_EQ(bounds.right(), 162);
    EXPECT_EQ(bounds.bottom(), 179);
}

struct PlacementCase {
    int unitType;
    double restX, restY;  // the stage-5 rest pose's top left from the sprite's origin
};

// A unit stands still between its actions: both animations of a stage show the rest pose on the same
// pixels, facing either way.
TEST_F(SheetPlaybackTest, BothAnimationsOfAStageDrawTheRestPoseOnTheSamePixels) {
    const PlacementCase cases[] = {{1, 126, 151},   {11, 126, 152},  {12, 129, 152},
                                   {101, 110, 145}, {102, 126, 122}, {111, 120, 144},
                                   {112, 106, 138}, {113, 122, 146}, {121, 123, 141}};
    const platform::Point origin{400, 300};
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.unitType);
        auto factory = library.openUnit(c.unitType);
        ASSERT_TRUE(factory);
        const std::string type = std::to_string(c.unitType);
        const platform::Rect rest = factory->setInfo().at(type + "_atk_5").unscaledSpriteRect;
        for (double xScale : {1.0, -1.0})
            for (const char* kind : {"_atk_5", "_atkd_5"}) {
                SCOPED_TRACE(std::string(kind) + (xScale < 0 ? " mirrored" : ""));
                auto sprite = factory->newSprite(type + kind);
                sprite->setPosition(origin.x, origin.y);
                sprite->setScale(xScale, 1);
                const auto records = draw(sprite);
                ASSERT_EQ(records.size(), 1u);
                const platform::Rect& dest = records[0].dest;
                // Mirroring about the origin turns the pose's left edge into its right edge, so
                // the width comes off as well. Unit 1, whose pose is 124 wide, has its left at 526
                // unmirrored and at 400 - 126 - 124 = 150 mirrored.
                const double left = xScale > 0 ? origin.x + c.restX : origin.x - c.restX - rest.width;
                EXPECT_DOUBLE_EQ(dest.x, left);
                EXPECT_DOUBLE_EQ(dest.y, origin.y + c.restY);
                EXPECT_DOUBLE_EQ(dest.width, rest.width);
                EXPECT_DOUBLE_EQ(dest.height, rest.height);
                // The destination keeps a positive width when mirrored, so the flip itself is read
                // from the sign of the transform's horizontal scale.
                EXPECT_EQ(records[0].transform.a < 0, xScale < 0);
                EXPECT_FALSE(records[0].missing);
            }
    }
}

}  // namespace
}  // namespace sheets
