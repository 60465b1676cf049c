/*
 * Plays sprite animations on a hand-driven clock and checks, to the millisecond, which frame shows
 * and when the end event arrives. A constructor listener counts end events in a shared counter,
 * while each test starts playback and advances time in 1 ms steps. The attack animation lasts 22 /
 * 30 * 500 = 366.67 ms, so a run from frame 1 ends on step 367, the first whole millisecond past
 * that.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.hpp"
#include "platform/sprite/SpriteFixture.hpp"

namespace platform {
namespace {

struct SpritePlaybackTest : test::SpriteFixture {
    std::shared_ptr<SpriteFactory> factory = cache.open("m1");
    std::shared_ptr<Sprite> sprite = factory->newSprite();
    int ends = 0;

    SpritePlaybackTest() {
        // The listener captures the fixture, not the shared pointer: a sprite holding a listener
        // that owns the sprite would never be freed.
        sprite->addSpriteListener([this](const SpriteEvent& e) {
            EXPECT_EQ(e.name, "sprite");
            EXPECT_EQ(e.phase, "end");
            EXPECT_EQ(e.target.lock(), sprite);
            ++ends;
        });
    }
};

TEST_F(SpritePlaybackTest, TwentyTwoFramesShowFiftyThirdsMillisecondsEachAndEndOnce) {
    sprite->play("1_atk_5");
    // Each frame lasts 50/3 ms, so integer division gives the expected frame: t=16 gives 48/50+1 =
    // 1, t=17 gives 51/50+1 = 2, t=366 gives 1098/50+1 = 22. The checks come before the step, so
    // the last pass takes the clock to 367.
    for (int t = 0; t <= 366; ++t) {
        ASSERT_EQ(sprite->currentFrame(), t * 3 / 50 + 1) << "t=" << t;
        ASSERT_EQ(ends, 0) << "t=" << t;
        step(1);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sprite->currentFrame(), 22);
    EXPECT_FALSE(sprite->isPlaying());
    step(2000);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sprite->currentFrame(), 22);
    EXPECT_EQ(cache.animator()->activeCount(), 0u);
}

TEST_F(SpritePlaybackTest, PlayingAgainFromTheEndHandlerRestartsAtFrameOne) {
    Sprite* raw = sprite.get();
    sprite->addSpriteListener([raw](const SpriteEvent&) { raw->play(); });
    sprite->play("1_atk_5");
    // The new run counts from the update that ended the old one, at 367 ms, not from the exact
    // 366.67. Frame 2 therefore comes 17 ms later and the second end another full 367 ms later.
    step(367);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(sprite->isPlaying());
    EXPECT_EQ(sprite->currentFrame(), 1);
    step(16);
    EXPECT_EQ(sprite->currentFrame(), 1);
    step(1);
    EXPECT_EQ(sprite->currentFrame(), 2);
    step(349);
    EXPECT_EQ(ends, 1);
    step(1);
    EXPECT_EQ(ends, 2);
}

TEST_F(SpritePlaybackTest, PrepareShowsTheFirstFrameAndStaysThere) {
    sprite->play("1_atk_5");
    step(100);
    // Preparing another animation drops the run in progress without an end event.
    sprite->prepare("1_atkd_5");
    EXPECT_EQ(sprite->animation(), "1_atkd_5");
    step(2000);
    EXPECT_EQ(sprite->currentFrame(), 1);
    EXPECT_FALSE(sprite->isPlaying());
    EXPECT_EQ(ends, 0);
    // The hit animation's first frame is the sheet's frame 23, whose drawing lies at x 220.
    const auto records = draw(sprite);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].source.x, 220);
}

TEST_F(SpritePlaybackTest, PauseKeepsTheTimeLeft) {
    sprite->play("1_atk_5");
    step(100);
    EXPECT_EQ(sprite->currentFrame(), 7);
    sprite->pause();
    step(5000);
    EXPECT_TRUE(sprite->isPaused());
    EXPECT_EQ(sprite->currentFrame(), 7);
    EXPECT_EQ(ends, 0);
    sprite->resume();
    // 100 ms were played before the pause, so 266 more reach 366, still inside frame 22.
    step(266);
    EXPECT_EQ(sprite->currentFrame(), 22);
    EXPECT_EQ(ends, 0);
    step(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(SpritePlaybackTest, JumpingToAFrameGoesOnFromThere) {
    sprite->play("1_atk_5");
    // Frames 10 to 22 are 13 frames, or 216.67 ms, so the end comes on step 217 (16 + 1 + 199 +
    // 1).
    sprite->setFrame(10);
    EXPECT_EQ(sprite->currentFrame(), 10);
    step(16);
    EXPECT_EQ(sprite->currentFrame(), 10);
    step(1);
    EXPECT_EQ(sprite->currentFrame(), 11);
    step(199);
    EXPECT_EQ(ends, 0);
    step(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(SpritePlaybackTest, AFrameChosenBeforePlayingIsWherePlayStarts) {
    sprite->prepare("1_atk_5");
    sprite->setFrame(5);
    step(100);
    EXPECT_EQ(sprite->currentFrame(), 5);
    sprite->play();
    // Frames 5 to 22 are 18 frames of 50/3 ms, exactly 300 ms; the 100 ms before play do not
    // count.
    step(299);
    EXPECT_EQ(ends, 0);
    step(1);
    EXPECT_EQ(ends, 1);
    sprite->play();  // an ended run starts again from its first frame
    EXPECT_EQ(sprite->currentFrame(), 1);
}

TEST_F(SpritePlaybackTest, TimeScaleSpeedsPlaybackUp) {
    sprite->play("1_atk_5");
    sprite->setTimeScale(2);
    sprite->setTimeScale(0);  // ignored
    EXPECT_EQ(sprite->timeScale(), 2);
    // At double speed the run takes 183.33 ms and ends on step 184.
    step(183);
    EXPECT_EQ(sprite->currentFrame(), 22);
    EXPECT_EQ(ends, 0);
    step(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(SpritePlaybackTest, AnUnknownAnimationIsLoggedAndChangesNothing) {
    LogCapture capture;
    sprite->play("1_atk_5");
    step(100);
    sprite->play("1_atk_9");
    sprite->prepare("1_atk_9");
    EXPECT_TRUE(capture.contains("sprite has no animation 1_atk_9"));
    EXPECT_EQ(sprite->animation(), "1_atk_5");
    EXPECT_TRUE(sprite->isPlaying());
    EXPECT_EQ(sprite->currentFrame(), 7);
}

TEST_F(SpritePlaybackTest, RemovingTheSpriteInItsEndHandlerStopsFurtherHandlers) {
    auto other = factory->newSprite();
    int laterCalls = 0;
    Sprite* raw = sprite.get();
    sprite->addSpriteListener([raw](const SpriteEvent&) { raw->removeSelf(); });
    sprite->addSpriteListener([&](const SpriteEvent&) { ++laterCalls; });
    sprite->play("1_atk_5");
    step(100);
    other->play("1_atk_5");
    // The sprite reaches 367 ms while the other, started 100 ms later, is only at 267 and must
    // keep playing. The counting listener was added first, so it still runs before the removal.
    step(267);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_TRUE(sprite->isRemoved());
    sprite->play("1_atk_5");  // a removed sprite stays still
    EXPECT_FALSE(sprite->isPlaying());
    EXPECT_TRUE(other->isPlaying());
}

TEST_F(SpritePlaybackTest, AFreedSpriteLeavesTheAnimator) {
    sprite->play("1_atk_5");
    EXPECT_EQ(cache.animator()->activeCount(), 1u);
    sprite.reset();
    step(20);
    EXPECT_EQ(cache.animator()->activeCount(), 0u);
}

}  // namespace
}  // namespace platform
