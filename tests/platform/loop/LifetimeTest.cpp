/*
 * Exercises scopes of life that can begin, end and begin again, and the watches that tell whether
 * a life has ended. Two tests drive the scopes directly; the last puts a watch on a shape and taps
 * it before and after the end. A watch belongs to the life that was running when it was taken, so
 * the order of begin, watch and end decides the results.
 */
#include "platform/loop/Lifetime.hpp"

#include <gtest/gtest.h>

#include "platform/display/Shapes.hpp"
#include "platform/input/Stage.hpp"
#include "platform/input/TouchEvent.hpp"

namespace {

using platform::LifeScopes;
using platform::Lifetime;
using platform::LifeWatch;

TEST(Lifetime, AWatchSeesTheEndOfItsOwnLifeAndOfEveryLifeAroundItButNotALaterOne) {
    Lifetime screen, overlay;
    screen.begin();
    overlay.begin(screen.watch());
    const LifeWatch first = screen.watch(), inner = overlay.watch();
    EXPECT_FALSE(inner.ended());

    overlay.end();
    EXPECT_TRUE(inner.ended());
    EXPECT_FALSE(first.ended());
    EXPECT_FALSE(inner.innermostAlive().ended()) << "what runs after the overlay acts for the screen";
    EXPECT_TRUE(inner.innermostAlive().bound());

    // The screen's first life is still running, so this second overlay life is nested in the one
    // that the next line ends; overlay.end() is not called for it.
    overlay.begin(screen.watch());
    screen.end();
    EXPECT_TRUE(overlay.watch().ended()) << "a life inside one that ended has ended";
    EXPECT_FALSE(overlay.watch().innermostAlive().bound()) << "nothing is left: it acts for nobody's screen";
    screen.begin();
    EXPECT_TRUE(first.ended()) << "a new showing is a new life";
    EXPECT_FALSE(LifeWatch().ended()) << "a watch of no life never ends";
}

TEST(Lifetime, WorkHeldForTheEndRunsOnceAtTheEndAndNotAtADestruction) {
    int ran = 0;
    {
        Lifetime screen;
        screen.begin();
        EXPECT_TRUE(screen.watch().atEnd([&] { ++ran; }));
        screen.end();
        screen.end();
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(screen.watch().atEnd([&] { ++ran; })) << "an ended life keeps nothing";
        // Starts a second life so that work is still held when the block closes; ran staying at 1
        // shows that the destructor drops it.
        screen.begin();
        screen.watch().atEnd([&] { ++ran; });
    }
    EXPECT_EQ(ran, 1) << "a destructor may run after what the work touches";
}

TEST(Lifetime, ATapOnAScreenThatHasGoneIsConsumedUnheardAndALiveOneRunsUnderItsLife) {
    platform::Stage stage{960, 640};
    auto below = platform::Shape::rect(0, 0, 100, 100);
    auto button = platform::Shape::rect(0, 0, 100, 100);
    stage.root().insert(below);
    // Same rectangle as below but inserted later, so it lies on top at (50, 50).
    stage.root().insert(button);
    Lifetime screen;
    screen.begin();
    button->setLife(screen.watch());
    int belowTaps = 0, buttonTaps = 0;
    bool underScreen = false;
    below->addTapListener([&](const platform::TapEvent&) { return ++belowTaps, true; });
    button->addTapListener([&](const platform::TapEvent&) {
        ++buttonTaps;
        // Both checks are needed, because a watch of no life also reports that it has not ended.
        underScreen = !stage.lifetimes().current().ended() && stage.lifetimes().current().bound();
        return true;
    });
    const auto tap = [&](int64_t ms) {
        stage.touch(platform::TouchPhase::Began, 1, 50, 50, ms);
        stage.touch(platform::TouchPhase::Ended, 1, 50, 50, ms);
    };
    tap(0);
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_TRUE(underScreen);
    screen.end();
    tap(1000);
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_EQ(belowTaps, 0) << "the tap does not fall through to what lies below";
}

}  // namespace
