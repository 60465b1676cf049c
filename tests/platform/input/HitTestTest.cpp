/*
 * Sends touches straight to a stage, without an event loop, and checks which objects receive them
 * and in what order. Listeners write to a log or a list, so the order of the entries is the order
 * of dispatch. A listener that returns true stops the touch from going further down. The later
 * tests cover focus, several fingers, objects that move and objects removed while a touch is being
 * dispatched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Shapes.hpp"
#include "platform/input/Stage.hpp"

namespace platform {
namespace {

struct HitTestTest : ::testing::Test {
    Stage stage{960, 640};
    std::vector<std::string> log;

    std::shared_ptr<Shape> box(const std::string& name, double x, double y, bool consume) {
        auto s = stage.root().add(Shape::rect(x, y, 100, 100));
        s->setName(name);
        // Logging just the Began phase gives one entry per tap, while `consume` is returned for
        // the other phases too. The name is captured by value because the listener outlives this
        // call.
        s->addTouchListener([this, name, consume](const TouchEvent& e) {
            if (e.phase == TouchPhase::Began) log.push_back(name);
            return consume;
        });
        return s;
    }

    // Both phases share one point and are 50 ms apart, which the stage counts as a tap as well as
    // a touch.
    void tapAt(double x, double y, int id = 1) {
        stage.touch(TouchPhase::Began, id, x, y, 0);
        stage.touch(TouchPhase::Ended, id, x, y, 50);
    }
};

TEST_F(HitTestTest, TopMostFirstAndStopsWhenConsumed) {
    box("bottom", 0, 0, true);
    box("middle", 50, 50, false);
    box("top", 60, 60, true);
    // All three boxes contain (70, 70), and the top one consumes the touch. The point (55, 55)
    // lies outside "top", which starts at 60, so "middle" gets it first and passes it on to
    // "bottom".
    tapAt(70, 70);
    EXPECT_EQ(log, (std::vector<std::string>{"top"}));
    log.clear();
    tapAt(55, 55);
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "bottom"}));
}

TEST_F(HitTestTest, HiddenAndTransparentObjectsAreSkippedUnlessHitTestable) {
    box("bottom", 0, 0, true);
    auto hidden = box("hidden", 0, 0, true);
    auto clear = box("clear", 0, 0, true);
    auto faint = box("faint", 0, 0, true);
    hidden->setVisible(false);
    clear->setAlpha(0);
    faint->setAlpha(0.01);
    // The first tap hits "faint", since an alpha of 0.01 is still above zero. With "faint" hidden
    // the second falls through to "bottom". The third hits "clear", which is now hit-testable in
    // spite of its zero alpha.
    tapAt(10, 10);
    faint->setVisible(false);
    tapAt(10, 10);
    clear->setHitTestable(true);
    tapAt(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"faint", "bottom", "clear"}));
}

TEST_F(HitTestTest, GroupsReceiveAfterTheirChildrenAndRespectMasks) {
    auto group = stage.root().add(Group::create());
    group->setName("group");
    group->setPosition(200, 0);
    auto child = group->add(Shape::rect(0, 0, 100, 100));
    // The group is hit through its child, which covers x from 200 to 300 on the stage and has no
    // listener of its own. A tap at 150 meets no child, so the group gets nothing. Under the 20 by
    // 20 mask, the tap at local (50, 50) is cut off, leaving a single log entry.
    group->addTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) log.push_back("group");
        return true;
    });
    tapAt(250, 50);
    tapAt(150, 50);  // outside every child
    group->setMask({.size = {20, 20}});
    tapAt(250, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"group"}));
}

TEST_F(HitTestTest, ListenerRemovingItsOwnObjectDuringDispatch) {
    box("bottom", 0, 0, false);
    auto top = stage.root().add(Shape::rect(0, 0, 100, 100));
    // The listener drops the last handle the test holds while it is still running, so the dispatch
    // must keep the object alive until the call returns. The Ended phase must not come back here
    // either, because `top` is null by then.
    top->addTouchListener([&](const TouchEvent&) {
        top->removeSelf();
        top.reset();
        return false;
    });
    tapAt(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"bottom"}));
    EXPECT_EQ(stage.root().numChildren(), 1u);
}

TEST_F(HitTestTest, FocusTapsAndMultitouch) {
    auto a = box("a", 0, 0, true);
    std::vector<TouchPhase> phases;
    auto b = stage.root().add(Shape::rect(500, 0, 100, 100));
    b->addTouchListener([&](const TouchEvent& e) {
        phases.push_back(e.phase);
        // Focus is bound to this touch id, so the later phases of finger 1 come to `b` even though
        // they happen over `a`.
        if (e.phase == TouchPhase::Began) stage.setFocus(b, e.id);
        return true;
    });
    int taps = 0;
    b->addTapListener([&](const TapEvent&) { return ++taps > 0; });

    stage.touch(TouchPhase::Began, 1, 550, 50, 0);
    stage.touch(TouchPhase::Moved, 1, 10, 10, 10);  // over `a`, but focused on `b`
    stage.touch(TouchPhase::Began, 2, 10, 10, 20);  // second finger ignored without multi-touch
    stage.touch(TouchPhase::Ended, 1, 10, 10, 30);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(taps, 0);  // it moved too far to be a tap

    tapAt(550, 50);
    EXPECT_EQ(taps, 1);

    stage.setMultitouch(true);
    // Focus holds per finger: finger 3 is taken by `b`, while finger 4 is still dispatched by
    // position and reaches `a`.
    stage.touch(TouchPhase::Began, 3, 550, 50, 100);
    stage.touch(TouchPhase::Began, 4, 10, 10, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

// A group that claims less room than its children take, as a strip whose caption runs past it does.
class NarrowGroup : public Group {
  public:
    static std::shared_ptr<NarrowGroup> create() { return std::shared_ptr<NarrowGroup>(new NarrowGroup()); }
    // The caption starts at x 200, far outside these bounds, so a hit test that skipped a group by
    // its own bounds would miss it.
    Rect localBounds() const override { return {0, 0, 10, 10}; }
};

TEST_F(HitTestTest, ChildrenAreHitWhereverTheyAreEvenPastTheirGroupsOwnBoundsOrAfterAMove) {
    auto strip = stage.root().add(NarrowGroup::create());
    auto caption = strip->add(Shape::rect(200, 0, 50, 20));
    auto inner = stage.root().add(Group::create());
    auto holder = inner->add(Group::create());
    auto mover = holder->add(Shape::rect(0, 0, 20, 20));
    const auto topAt = [&](double x, double y) {
        const auto hits = stage.hitTest({x, y});
        return hits.empty() ? nullptr : hits.front();
    };
    EXPECT_EQ(topAt(210, 10), caption);
    EXPECT_EQ(topAt(10, 10), mover);
    // The hit tests above ran before this move, so nothing they worked out about the extent of the
    // two enclosing groups may still be in use afterwards.
    mover->setPosition(400, 300);
    EXPECT_EQ(topAt(10, 10), nullptr);
    EXPECT_EQ(topAt(410, 310), mover);
}

TEST_F(HitTestTest, ATapReachesWhatTheTouchEndReachedAndSkipsWhatItsEndRemoved) {
    std::vector<std::string> taps;
    auto under = stage.root().add(Shape::rect(0, 0, 100, 100));
    under->addTapListener([&](const TapEvent&) {
        taps.push_back("under");
        return true;
    });
    auto over = stage.root().add(Shape::rect(0, 0, 100, 100));
    over->addTapListener([&](const TapEvent&) {
        taps.push_back("over");
        return true;
    });
    // The end of the touch is dispatched before the tap. Returning false lets it reach "under" as
    // well, and by the time the tap goes out "over" has left the stage, so its tap listener cannot
    // swallow the tap.
    over->addTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) over->removeSelf();
        return false;
    });
    tapAt(50, 50);
    EXPECT_EQ(taps, (std::vector<std::string>{"under"}));
}

}  // namespace
}  // namespace platform
