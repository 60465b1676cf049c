// The tutorial pointer: the finger on a point of the screen, the edge arrow towards a point beyond the left
// or right edge, stepping through the points, mirroring, and the map-following mode.

#include "ui/control/Arrow.hpp"
#include "ui/hud/HudFixture.hpp"

namespace {

using ui::control::Arrow;
using Point = platform::Point;

struct ArrowTest : hudtest::HudFixture {
    Arrow& arrow() { return main.hud().arrow(); }
    // Looks up the current group on each call. `create()` replaces the group, so a reference kept
    // across it would refer to the old one.
    platform::Group& group() { return *arrow().group(); }
    Point where() { return {group().x(), group().y()}; }
    // The tutorial's order for one step.
    void point(double x, double y, double invx = 1, double invy = 1) {
        // Starts a new pointer without points, so the single `push` and `next` below lead to
        // exactly this target.
        arrow().create();
        arrow().reverse(invx, invy);
        arrow().push(x, y);
        arrow().next();
    }
};

TEST_F(ArrowTest, APointIsShownByTheFingerOrTheEdgeArrow) {
    // The screen is 960 by 640 with its centre at (480, 320). A target beyond the side edges puts
    // the arrow at the middle of an edge, not at the target's height. The larger distance from the
    // centre picks that edge: (-100, 2000) is 580 to the left but 1680 down, so the arrow stands
    // at the bottom, (480, 640).
    const struct {
        const char* what;
        Point target;
        double invx, invy;
        Point at;
        double rotation;
        bool edge;
        double xScale;
    } cases[] = {
        {"on the screen", {300, 200}, 1, 1, {300, 200}, 0, false, 1},
        {"beyond the right edge", {1000, 300}, 1, 1, {960, 320}, 180, true, 1},
        {"beyond the left edge", {-50, 400}, 1, 1, {0, 320}, 0, true, 1},
        {"beyond the left edge, steeper than the diagonal", {-100, 2000}, 1, 1, {480, 640}, 90, true, 1},
        {"beyond the right edge, steeply up", {1100, -1000}, 1, 1, {480, 0}, -90, true, 1},
        {"level with the centre", {1200, 320}, 1, 1, {960, 320}, 180, true, 1},
        {"mirrored both ways", {300, 200}, -1, -1, {300, 200}, 100, false, -1},
        {"mirrored upside down", {300, 200}, 1, -1, {300, 200}, -100, false, 1},
        {"the edge arrow keeps no mirror turn", {1000, 300}, -1, -1, {960, 320}, 180, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        point(c.target.x, c.target.y, c.invx, c.invy);
        EXPECT_TRUE(group().isVisible());
        EXPECT_EQ(hudtest::xy(where()), hudtest::xy(c.at));
        EXPECT_EQ(group().rotation(), c.rotation);
        EXPECT_EQ(group().xScale(), c.xScale);
        ASSERT_NE(arrow().finger(), nullptr) << "the shipped sheet has the finger";
        EXPECT_EQ(arrow().finger()->isVisible(), !c.edge);
        EXPECT_EQ(arrow().edgeArrow()->isVisible(), c.edge);
        EXPECT_EQ(arrow().bobbing(), c.edge);
        // The target is kept as given even when the group stands at an edge; map following
        // computes from it.
        EXPECT_EQ(hudtest::xy(arrow().originalpos()), hudtest::xy(c.target));
    }
}

TEST_F(ArrowTest, TheEdgeArrowBobsAndStopsInItsPlace) {
    point(1000, 300);
    const double rest = arrow().edgeArrow()->x();
    // One bob takes a second: 50 to the left after 500 ms and back in place after 1000 ms.
    loop.advance(500);
    EXPECT_NEAR(arrow().edgeArrow()->x(), rest - 50, 1);
    loop.advance(500);
    EXPECT_NEAR(arrow().edgeArrow()->x(), rest, 1);
    // A quarter of the way the arrow is away from its place, so the exact comparison below holds
    // only if stopping puts it back.
    loop.advance(250);
    arrow().push(300, 300);
    arrow().next();
    EXPECT_FALSE(arrow().bobbing());
    EXPECT_EQ(arrow().edgeArrow()->x(), rest);
}

TEST_F(ArrowTest, ANewPointerReplacesTheOldOneAndStartsHidden) {
    point(300, 200);
    // Keeps the old group alive, since `group()` returns the new one after `create()`.
    const std::shared_ptr<platform::DisplayObject> first = group().shared_from_this();
    arrow().create();
    EXPECT_TRUE(first->isRemoved());
    std::size_t pointers = 0;
    for (const auto& child : loop.stage().root().children()) pointers += child->name() == "arrow";
    EXPECT_EQ(pointers, 1u);
    EXPECT_FALSE(group().isVisible());
    EXPECT_EQ(group().x(), Arrow::kHiddenX);
    EXPECT_EQ(arrow().pointer(), 0);
}

TEST_F(ArrowTest, NextAndPrevStayWithinThePoints) {
    arrow().create();
    arrow().push(100, 100);
    arrow().push(200, 200);
    // Points count from 1. Going back before any `next()` ends at point 1; of the two steps that
    // follow, the first reaches point 2 and the second has nowhere to go.
    arrow().prev();
    EXPECT_EQ(arrow().pointer(), 1);
    arrow().next();
    arrow().next();
    EXPECT_EQ(hudtest::xy(where()), hudtest::xy(Point{200, 200}));
    // Moves the group off its point, so that a step which does nothing can be told from one that
    // places it there again.
    arrow().pos(5, 5);
    arrow().next();  // past the last point: no move
    EXPECT_EQ(arrow().pointer(), 2);
    EXPECT_EQ(hudtest::xy(where()), hudtest::xy(Point{5, 5}));
    arrow().prev();
    EXPECT_EQ(hudtest::xy(where()), hudtest::xy(Point{100, 100}));
    arrow().pos(5, 5);
    arrow().prev();  // at the first point: nothing
    EXPECT_EQ(hudtest::xy(where()), hudtest::xy(Point{5, 5}));
}

TEST_F(ArrowTest, ATapRunsTheCallbackWhichSurvivesDelete) {
    int taps = 0;
    // Set before any pointer exists; each group created later still runs it.
    arrow().setFunction([&] { ++taps; });
    point(300, 200);
    group().dispatchTap({});
    arrow().remove();
    point(300, 200);
    group().dispatchTap({});
    EXPECT_EQ(taps, 2);
}

TEST_F(ArrowTest, MapReportsMoveThePointerOnlyWhileFollowingAMap) {
    auto wrapper = platform::Group::create();
    auto map = platform::Group::create();
    wrapper->insert(map);
    loop.stage().root().insert(wrapper);
    wrapper->setPosition(-100, -50);
    wrapper->setScale(2, 2);
    map->setPosition(10, 0);

    point(300, 200);
    arrow().moveCallback();
    arrow().flickCallback({.timeMs = 200, .x = 100.0});
    loop.advance(300);
    EXPECT_EQ(hudtest::xy(where()), hudtest::xy(Point{300, 200})) << "no base";

    // `correct()` only sets the map to follow. Reports have no effect until `active(true)`.
    arrow().correct(map);
    arrow().moveCallback();
    EXPECT_EQ(hudtest::xy(where()), hudtest::xy(Point{300, 200})) << "following is off";

    arrow().active(true);
    arrow().moveCallback();
    // Visible part: left = 100 / 2 - 10 = 40, top = 25; the point is (300 - 40) * 2, (200 - 25) * 2.
    EXPECT_EQ(hudtest::xy(where()), hudtest::xy(Point{520, 350}));
    EXPECT_TRUE(arrow().finger()->isVisible());

    // At scale 2 the visible part is 480 wide and spans x from 40 to 520, so 1000 lies outside it.
    arrow().originalpos(1000,
                        200);  // right of the visible part: the ray from the centre meets the right edge
    arrow().moveCallback();
    EXPECT_TRUE(arrow().edgeArrow()->isVisible());
    EXPECT_EQ(group().x(), 960);
    // On the screen the target is at (1920, 350). The line from the centre rises by 30 over 1440,
    // so at x = 960 it is 20 less than 350, which gives 330. Unlike `next()`, following does not
    // snap to the middle of the edge.
    const double sx = (1000 - 40) * 2.0, sy = (200 - 25) * 2.0;
    EXPECT_NEAR(group().y(), (sy - 320) / (sx - 480) * (960 - sx) + sy, 1e-9);
}

TEST_F(ArrowTest, AFlickGlidesByTheScaledDistanceThenFollowsTheMap) {
    auto wrapper = platform::Group::create();
    auto map = platform::Group::create();
    wrapper->insert(map);
    loop.stage().root().insert(wrapper);
    wrapper->setScale(2, 2);
    point(300, 200);
    arrow().correct(map);
    arrow().active(true);
    // The flick's x is the map's target position. A map move of 50 at scale 2 shifts the pointer
    // by 100, from 300 towards 400, within 200 ms.
    arrow().flickCallback({.timeMs = 200, .x = 50.0});
    loop.advance(100);
    EXPECT_GT(group().x(), 300);
    EXPECT_LT(group().x(), 400);
    // Nothing else moves the map here, so the test does it. The left edge is then at -50, and the
    // pointer ends at x = 700 instead of the glide's 400.
    map->setX(50);  // the map reached the flick's target
    loop.advance(200);
    // The glide ends at (50 - 0) * 2 + 300; the completion places it from the map's real position.
    EXPECT_EQ(hudtest::xy(where()), hudtest::xy(Point{(300 - (-50)) * 2.0, 400}));
}

}  // namespace
