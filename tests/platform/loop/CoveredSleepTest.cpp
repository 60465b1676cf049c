/*
 * Checks that the loop runs at its full frame rate for animation that can be seen, and otherwise
 * sleeps until something is due. The socket waiter moves the manual clock, so a run takes no real
 * waiting and its times are exact. The tests count frames to see whether the loop slept, and
 * compare the recorded end times to see that playback and transitions kept to their time. Most
 * place the sprite or a shape, start it and then call runFor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/render/RecordingRenderer.hpp"
#include "platform/sprite/SequenceTiming.hpp"
#include "platform/sprite/SheetCache.hpp"
#include "platform/sprite/Sprite.hpp"
#include "platform/sprite/TestSheetModule.hpp"

namespace platform {
namespace {

// The real loop on a manual clock, whose socket waiter moves the clock by what it was allowed to wait, with a
// sprite of 22 frames (367 ms a run) that plays again at each end, as the tutorial's pointer does.
struct SleepingLoop {
    ManualClock clock;
    EventLoop loop{clock, 320, 480};
    RecordingRenderer renderer;
    ImageLibrary images{{"/nonexistent/covered-sleep-tests", "", ""}};
    SheetCache cache{images, clock, loop.frameListeners()};
    std::shared_ptr<Sprite> sprite;
    std::vector<int64_t> ends;  // when each run ended
    int framesRun = 0;

    SleepingLoop() {
        cache.registerModule("m1", std::make_shared<test::TestSheetModule>(
                                       "m1.png", std::vector<test::TestAnimation>{{.name = "1_atk_5"}}));
        sprite = cache.open("m1")->newSprite();
        sprite->setPosition(100, 100);
        // The listener is stored in the sprite, so a shared pointer captured there would make the
        // sprite keep itself alive.
        Sprite* raw = sprite.get();
        // Playing again at once makes the runs follow each other without a gap, so under cover
        // they end at 367, 734 and so on.
        sprite->addSpriteListener([this, raw](const SpriteEvent&) {
            ends.push_back(clock.nowMs());
            raw->play();
        });
        loop.setRenderer(&renderer);
        // This is what makes time pass during a run. Reporting a time-out tells the loop that no
        // socket has data.
        loop.setSocketWaiter([this](int64_t maxMs) {
            clock.advance(maxMs);
            return EventLoop::SocketWait::TimedOut;
        });
        loop.frameListeners().add([this](int64_t) { ++framesRun; });
    }
    // The time is counted from the current clock, so calls can follow one another. `ends` and
    // `framesRun` carry on from the call before unless the test resets them.
    void runFor(int64_t ms) {
        loop.timers().after(ms, [this] { loop.quit(); });
        loop.run();
    }
    // An opaque shape the size of the whole screen, added last and so above what is already there.
    std::shared_ptr<Shape> cover() { return loop.stage().root().add(Shape::rect(0, 0, 320, 480)); }
};

// Takes the loop in as a base so that tests can use its members directly. The table-driven tests
// make a new SleepingLoop for each case instead, so no clock or count carries over.
struct CoveredSleepTest : ::testing::Test, SleepingLoop {};

TEST_F(CoveredSleepTest, APlayingSpriteThatCannotBeSeenKeepsNoFrameRate) {
    struct Case {
        std::string name;
        std::function<void(SleepingLoop&)> place;
        bool seen;
    };
    const std::vector<Case> cases{
        {"on view", [](SleepingLoop& t) { t.loop.stage().root().insert(t.sprite); }, true},
        {"under a window",
         [](SleepingLoop& t) {
             t.loop.stage().root().insert(t.sprite);
             t.cover();
         },
         false},
        {"under a translucent window",
         [](SleepingLoop& t) {
             t.loop.stage().root().insert(t.sprite);
             t.cover()->setAlpha(0.5);
         },
         true},
        {"hidden",
         [](SleepingLoop& t) {
             t.loop.stage().root().insert(t.sprite);
             t.sprite->setVisible(false);
         },
         false},
        {"under a hidden group",
         [](SleepingLoop& t) {
             auto group = t.loop.stage().root().add(Group::create());
             group->insert(t.sprite);
             group->setVisible(false);
         },
         false},
        {"off the screen",
         [](SleepingLoop& t) {
             t.loop.stage().root().insert(t.sprite);
             t.sprite->setX(1000);
         },
         false},
        {"in a tree off the stage", [](SleepingLoop& t) { Group::create()->insert(t.sprite); }, false},
    };
    for (const Case& c : cases) {
        SleepingLoop t;
        c.place(t);
        t.sprite->play("1_atk_5");
        t.runFor(1000);
        // Two runs end within 1000 ms, at about 367 and 734; the third would end at about 1101.
        EXPECT_EQ(t.ends.size(), 2u) << c.name << ": its time keeps running";
        if (c.seen) {
            // At 16 ms a frame, a second has room for about 62 frames, so 55 leaves some slack.
            EXPECT_GT(t.framesRun, 55) << c.name;
        } else {
            // A wake-up at each run's end, on time, and the idle wake-ups.
            EXPECT_LT(t.framesRun, 20) << c.name;
            // Exact times show that the loop woke for the end of the run itself and not at some
            // later idle wake-up.
            EXPECT_EQ(t.ends, (std::vector<int64_t>{367, 734})) << c.name;
        }
    }
}

TEST_F(CoveredSleepTest, AWindowThatClosesShowsTheSpriteAtTheFrameItReachedAndTheFrameRateComesBack) {
    loop.stage().root().insert(sprite);
    auto window = cover();
    sprite->play("1_atk_5");
    runFor(1000);
    window->removeSelf();
    // The count starts again so that it covers just the 500 ms after the window closed, about 31
    // frames at the full rate.
    framesRun = 0;
    runFor(500);
    EXPECT_GT(framesRun, 28);
    // Two runs end under the window and two more, at about 1101 and 1468, before the clock reaches
    // 1500.
    ASSERT_EQ(ends.size(), 4u);
    EXPECT_EQ(ends[1], 734);
    // The sprite runs at 60 frames a second, which is 3 frames in 50 ms, and frames count from 1.
    // At 32 ms into a run, 32 * 3 / 50 gives 1, so frame 2 is showing.
    EXPECT_EQ(sprite->currentFrame(), static_cast<int>((clock.nowMs() - ends.back()) * 3 / 50) + 1);
}

TEST_F(CoveredSleepTest, ATransitionOfWhatCannotBeSeenWakesTheLoopOnlyToEndOnTime) {
    loop.stage().root().insert(sprite);
    auto window = cover();
    int64_t ended = 0;
    // The sprite is not playing here, so the transition is the one thing that could keep the frame
    // rate up. It must still finish at exactly 500 ms with its final x in place.
    loop.transitions().to(sprite, {.timeMs = 500, .x = 200, .onComplete = [&] { ended = clock.nowMs(); }});
    runFor(1000);
    EXPECT_EQ(ended, 500);
    EXPECT_EQ(sprite->x(), 200);
    EXPECT_LT(framesRun, 20);
}

TEST_F(CoveredSleepTest, AFadeInFromTransparentAndASlideFromOffTheScreenKeepTheFrameRate) {
    const std::vector<std::pair<std::string, TransitionParams>> cases{
        {"fade in", {.timeMs = 500, .alpha = 1}},
        {"slide in", {.timeMs = 500, .x = 100}},
    };
    for (const auto& [name, params] : cases) {
        SleepingLoop t;
        auto box = t.loop.stage().root().add(Shape::rect(0, 0, 10, 10));
        // Each case starts out of sight: fully transparent, or at x -100 with a width of 10. The
        // transition itself brings the box into view, so the loop must not treat it like a covered
        // object and sleep until the end.
        if (params.alpha) box->setAlpha(0);
        if (params.x) box->setX(-100);
        t.loop.transitions().to(box, params);
        t.runFor(500);
        // 500 ms at 16 ms a frame is about 31 frames.
        EXPECT_GT(t.framesRun, 28) << name;
    }
}

}  // namespace
}  // namespace platform
