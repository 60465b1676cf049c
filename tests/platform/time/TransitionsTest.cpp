/*
 * Drives Transitions from a ManualClock in 10 ms steps and checks the properties of one rectangle
 * against values worked out by hand. Time passes only in run, which advances the clock before it
 * updates the transitions, so completion times are exact to the step. The easing functions are
 * checked on their own at the end.
 */
#include "platform/time/Transitions.hpp"

#include <gtest/gtest.h>

#include "platform/display/Shapes.hpp"
#include "platform/time/Clock.hpp"

namespace platform {
namespace {

struct TransitionsTest : ::testing::Test {
    ManualClock clock;
    Transitions transitions{clock};
    std::shared_ptr<Shape> box = Shape::rect(0, 0, 10, 10);

    void run(int64_t ms) {
        for (int64_t t = 0; t < ms; t += 10) {
            clock.advance(10);
            transitions.update();
        }
    }
};

TEST_F(TransitionsTest, TwoTransitionsOnOneObjectEndAtTheirOwnTimes) {
    int64_t alphaDone = -1, xDone = -1;
    transitions.to(box, {.timeMs = 200, .alpha = 0.0, .onComplete = [&] { alphaDone = clock.nowMs(); }});
    transitions.to(box, {.timeMs = 500, .x = 100.0, .onComplete = [&] { xDone = clock.nowMs(); }});
    // At 100 ms alpha is 1 - 100/200 = 0.5 and x is 100 * 100/500 = 20: the second transition on
    // the object does not replace the first.
    run(100);
    EXPECT_NEAR(box->alpha(), 0.5, 1e-9);
    EXPECT_NEAR(box->x(), 20, 1e-9);
    run(500);
    EXPECT_EQ(alphaDone, 200);
    EXPECT_EQ(xDone, 500);
    EXPECT_DOUBLE_EQ(box->alpha(), 0);
    EXPECT_DOUBLE_EQ(box->x(), 100);
}

TEST_F(TransitionsTest, CancelledTransitionNeverCompletes) {
    bool completed = false;
    auto handle = transitions.to(box, {.timeMs = 100, .y = 50.0, .onComplete = [&] { completed = true; }});
    run(50);
    handle.cancel();
    run(200);
    EXPECT_FALSE(completed);
    EXPECT_NEAR(box->y(), 25, 1e-9);
}

TEST_F(TransitionsTest, DelayPauseAndEmptyParameters) {
    int64_t delayDone = -1;
    transitions.delay(300, [&] { delayDone = clock.nowMs(); });
    auto handle = transitions.to(box, {.timeMs = 100, .delayMs = 100, .xScale = 2.0});
    run(100);
    EXPECT_DOUBLE_EQ(box->xScale(), 1);  // starts after its delay
    run(50);
    // At 150 ms the scaling is half done. The pause holds it until 250 ms, and the 50 ms left fit
    // into the last run. The separate 300 ms delay keeps counting meanwhile.
    handle.pause();
    const double paused = box->xScale();
    run(100);
    EXPECT_DOUBLE_EQ(box->xScale(), paused);
    handle.resume();
    run(100);
    EXPECT_DOUBLE_EQ(box->xScale(), 2);
    EXPECT_EQ(delayDone, 300);
}

TEST_F(TransitionsTest, EasingAndFromAndRemovedObjects) {
    box->setAlpha(1);
    // The start value is applied at once and the current alpha, 1, becomes the goal; outQuad gives
    // 1 - 0.5 * 0.5 = 0.75 half way.
    transitions.from(box, {.timeMs = 100, .easing = easing::outQuad, .alpha = 0.0});
    EXPECT_DOUBLE_EQ(box->alpha(), 0);
    run(50);
    EXPECT_NEAR(box->alpha(), 0.75, 1e-9);
    run(50);
    EXPECT_DOUBLE_EQ(box->alpha(), 1);

    bool completed = false;
    transitions.to(box, {.timeMs = 100, .x = 10.0, .onComplete = [&] { completed = true; }});
    // The test still holds the box, so the transition is dropped because of the removal, not
    // because the object died.
    box->removeSelf();
    run(200);
    EXPECT_FALSE(completed);
    EXPECT_EQ(transitions.activeCount(), 0u);
}

TEST(Easing, EndpointsAndShape) {
    for (auto fn : {easing::linear, easing::inQuad, easing::outQuad, easing::inOutQuad, easing::inExpo,
                    easing::outExpo, easing::inOutExpo}) {
        EXPECT_NEAR(fn(0), 0, 1e-3);
        EXPECT_NEAR(fn(1), 1, 1e-3);
    }
    EXPECT_DOUBLE_EQ(easing::inOutExpo(0.5), 0.5);
    EXPECT_LT(easing::inOutExpo(0.25), 0.25);
}

}  // namespace
}  // namespace platform
