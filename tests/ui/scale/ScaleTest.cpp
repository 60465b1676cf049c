/*
 * Sends simulated touches to a decorated map and checks the zoom group around it and the map's
 * offset inside that group. The group's position is the pivot and its scale the zoom factor, so a
 * map point is drawn at pivot + factor * (offset + point). One finger changes the offset, two
 * fingers change the pivot, factor and offset together, and both are limited so that the map keeps
 * covering the screen. The end of a touch after a drag step reports flick targets through a
 * callback. Most cases build a map, send a gesture in the order began, moved, ended, and compare
 * numbers worked out from that formula.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cls/utils/Scale.hpp"
#include "libs/enum/DeviceInfo.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/input/MousePinch.hpp"
#include "platform/loop/EventLoop.hpp"

namespace {

using cls::utils::Scale;
using platform::Point;
using platform::TouchPhase;

constexpr Point kTown{1840, 900};
constexpr Point kRegion{1504, 1296};

// The stage is 960 x 640, which makes (480, 320) its centre; many of the pivots below start there.
struct ScaleTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    std::shared_ptr<platform::Group> map;
    std::shared_ptr<Scale> scale;

    // A map of the given extent decorated and placed in a zoom group at `pivot` with `factor`.
    void build(Scale::Map kind, Point extent, Point pivot, double factor, Point offset,
               const std::string& model = "iPhone5,2") {
        // A test may build several maps in a loop, so the previous one is taken off the stage
        // first and cannot receive the next one's touches.
        loop.stage().root().removeAll();
        map = platform::Group::create();
        map->insert(platform::Shape::rect(0, 0, extent.x, extent.y));
        loop.stage().setMultitouch(true);
        scale = Scale::decorate(map, kind, loop.stage(), loop.transitions(), model);
        // The zoom group exists only after decorate has made it the map's parent, so its position
        // and scale are set after that call.
        zoom().setPosition(pivot.x, pivot.y);
        zoom().setScale(factor, factor);
        map->setPosition(offset.x, offset.y);
    }
    platform::Group& zoom() { return *map->parent(); }
    void touch(TouchPhase phase, int id, double x, double y) {
        loop.stage().touch(phase, id, x, y, clock.nowMs());
    }
    // The offset is in the zoom group's own units, before scaling. With the pivot at 480, a factor
    // of 0.76 and an offset of -900, the map's left edge is drawn at 480 - 684 = -204.
    Point offset() const { return {map->x(), map->y()}; }
    Point screenOf(Point mapPoint) const { return map->stageTransform().apply(mapPoint); }
    // Two fingers down at the given points, then finger 2 moves to `to`.
    void pinch(Point one, Point two, Point to) {
        touch(TouchPhase::Began, 1, one.x, one.y);
        touch(TouchPhase::Began, 2, two.x, two.y);
        touch(TouchPhase::Moved, 2, to.x, to.y);
    }
    // The map covers the screen along each axis where it is large enough, else its near edge is on the
    // screen's.
    void expectCoversScreen() {
        const platform::Rect r = map->contentBounds();
        expectCovers(r.x, r.width, loop.stage().contentWidth());
        expectCovers(r.y, r.height, loop.stage().contentHeight());
    }
    // An axis may fall short of the screen even at the smallest factor: the town map is 900 * 0.71
    // = 639 high on a 640 screen. Its near edge must then lie at 0. Otherwise neither edge may
    // leave a gap, within a tolerance for floating-point error.
    static void expectCovers(double from, double extent, double screen) {
        if (extent < screen) {
            EXPECT_NEAR(from, 0, 1e-9);
            return;
        }
        EXPECT_LE(from, 1e-9);
        EXPECT_GE(from + extent, screen - 1e-9);
    }
};

TEST_F(ScaleTest, DecoratedMapSitsInANewZoomGroupInItsOldPlaceAndConsumesTouches) {
    auto view = loop.stage().root().add(platform::Group::create());
    auto below = view->add(platform::Shape::rect(0, 0, 960, 640));
    int belowTouches = 0;
    // Returning true consumes the touch; the counter shows whether one got through the map to the
    // shape below.
    below->addTouchListener([&](const platform::TouchEvent&) {
        ++belowTouches;
        return true;
    });
    map = view->add(platform::Group::create());
    map->insert(platform::Shape::rect(0, 0, 1840, 900));
    // A sibling after the map shows that the zoom group takes the map's place in the drawing
    // order, index 1, and is not appended at the end.
    view->add(platform::Group::create());

    scale = Scale::decorate(map, Scale::Map::Town, loop.stage(), loop.transitions(), "iPhone5,2");
    ASSERT_EQ(view->numChildren(), 3u);
    ASSERT_EQ(map->parent(), view->child(1).get());
    EXPECT_EQ(zoom().x(), 0);
    EXPECT_EQ(zoom().xScale(), 1);

    touch(TouchPhase::Began, 1, 100, 100);
    touch(TouchPhase::Ended, 1, 100, 100);
    EXPECT_EQ(belowTouches, 0);

    // The controller lives as long as its map.
    const std::weak_ptr<Scale> controller = scale;
    // Dropping the test's own pointer must not end the controller, since something tied to the map
    // still holds it.
    scale.reset();
    EXPECT_FALSE(controller.expired());
    // Leaving the display tree drops the parent's hold on the map, and the reset drops the last
    // one here. The controller has to go with it, which also shows that the two do not keep each
    // other alive.
    map->removeSelf();
    map.reset();
    EXPECT_TRUE(controller.expired());
}

// The start factor may lie below the minimum, as 0.638 does for the region map: the limit is
// applied by the first pinch step and not when the map is built.
struct LimitCase {
    const char* name;
    Scale::Map kind;
    const char* model;
    double startFactor;
    double min;
};

struct ScaleLimitTest : ScaleTest, ::testing::WithParamInterface<LimitCase> {};

TEST_P(ScaleLimitTest, PinchStaysWithinTheMapsLimits) {
    const LimitCase& c = GetParam();
    // The size is changed before the map is decorated, so the controller starts out with the
    // iPad's screen.
    if (libs::enum_::DeviceInfo::isIPad(c.model)) loop.stage().setContentSize(1331.2, 998.4);
    build(c.kind, c.kind == Scale::Map::Town ? kTown : kRegion, {0, 0}, c.startFactor, {0, 0}, c.model);
    EXPECT_EQ(scale->min(), c.min);
    EXPECT_EQ(scale->max(), 1.9);

    // The distance shrinks from 20 to 0.1, a ratio of 0.005, far below any minimum. The factor
    // must then equal the limit exactly, as it is set to it and not multiplied towards it.
    pinch({400, 300}, {420, 300}, {400.1, 300});  // fingers nearly together
    EXPECT_EQ(zoom().xScale(), c.min);
    expectCoversScreen();
    // 500 apart against 20 at the start is a ratio of 25, well past the maximum from any of the
    // start factors.
    touch(TouchPhase::Moved, 2, 900, 300);  // far apart
    EXPECT_EQ(zoom().xScale(), 1.9);
    EXPECT_DOUBLE_EQ(zoom().yScale(), 1.9);
    expectCoversScreen();
}

INSTANTIATE_TEST_SUITE_P(MapsAndDevices, ScaleLimitTest,
                         ::testing::Values(LimitCase{"Town", Scale::Map::Town, "iPhone5,2", 0.76, 0.71},
                                           LimitCase{"TownOnIPad", Scale::Map::Town, "iPad3,4", 1.3, 1.3},
                                           LimitCase{"Region", Scale::Map::Region, "Nexus 5", 0.638, 0.639},
                                           LimitCase{"RegionOnIPad", Scale::Map::Region, "iPad2,1", 1,
                                                     0.885}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScaleTest, RegionMapStartingBelowItsLimitGetsTheLimitOnItsFirstStepEitherWay) {
    // Apart by 200.2 / 200 = 1.001 gives only 0.6386, still under the limit, so even a pinch that
    // opens ends at 0.639. A ratio of exactly 1 must be limited as well and not skipped as no
    // change.
    for (const double toX : {300.2, 300.0, 299.0}) {  // slightly apart, unchanged, slightly together
        build(Scale::Map::Region, kRegion, {0, 0}, 0.638, {0, 0});
        pinch({100, 300}, {300, 300}, {toX, 300});
        EXPECT_EQ(zoom().xScale(), 0.639) << toX;
    }
}

TEST_F(ScaleTest, FirstMoveOnlyAnchorsThenTheFingersMovementIsAddedUnscaled) {
    build(Scale::Map::Town, kTown, {480, 320}, 0.76, {-900, -450});
    int moves = 0;
    scale->setMoveCallback([&] { ++moves; });
    touch(TouchPhase::Began, 1, 500, 300);
    // The first move only stores the finger's place as the anchor, so the 20 pixels since
    // touch-down are lost on purpose. The move callback runs all the same.
    touch(TouchPhase::Moved, 1, 520, 310);
    EXPECT_EQ(offset().x, -900);
    EXPECT_EQ(offset().y, -450);
    EXPECT_EQ(moves, 1);
    const Point before = screenOf({0, 0});
    // The step is counted from the anchor at (520, 310): (10, 8) is added to (-900, -450).
    touch(TouchPhase::Moved, 1, 530, 318);
    EXPECT_DOUBLE_EQ(offset().x, -890);
    EXPECT_DOUBLE_EQ(offset().y, -442);
    EXPECT_NEAR(screenOf({0, 0}).x - before.x, 0.76 * 10, 1e-9);  // the map moves s times the finger
    EXPECT_EQ(moves, 2);

    // A new touch starts without an anchor again.
    touch(TouchPhase::Ended, 1, 530, 318);
    touch(TouchPhase::Began, 1, 100, 100);
    touch(TouchPhase::Moved, 1, 200, 200);
    EXPECT_DOUBLE_EQ(offset().x, -890);
}

TEST_F(ScaleTest, DragClampsToTheBoundsAtTheCurrentFactor) {
    build(Scale::Map::Town, kTown, {480, 320}, 0.76, {-900, -450});
    touch(TouchPhase::Began, 1, 500, 300);
    // A move to the same point sets the anchor, so that the next move counts as a step.
    touch(TouchPhase::Moved, 1, 500, 300);
    // The step of (400, 300) would bring the offset to (-500, -150). The upper ends are -480 /
    // 0.76 = -631.6 and -320 / 0.76 = -421.1, where 480 - 0.76 * 631.6 = 0 puts the left edge on
    // the screen's.
    touch(TouchPhase::Moved, 1, 900, 600);  // far right and down: left and top edges on the screen's
    EXPECT_DOUBLE_EQ(offset().x, -480 / 0.76);
    EXPECT_DOUBLE_EQ(offset().y, -320 / 0.76);
    EXPECT_NEAR(map->contentBounds().x, 0, 1e-9);
    EXPECT_NEAR(map->contentBounds().y, 0, 1e-9);
    // At the other end the lower x bound is 480 / 0.76 - 1840 = -1208.4, which puts the right edge
    // at 960.
    touch(TouchPhase::Moved, 1, 1, 1);  // far left and up: right and bottom edges on the screen's
    EXPECT_NEAR(map->contentBounds().right(), 960, 1e-9);
    EXPECT_NEAR(map->contentBounds().bottom(), 640, 1e-9);
}

TEST_F(ScaleTest, MapSmallerThanTheScreenKeepsItsTopLeftCornerOnTheScreens) {
    // For a map this small the usual range would be upside down, from 960 - 500 = 460 to 0, so the
    // near edge is fixed at 0 instead. The starting offsets lie on either side of 0 to show that
    // both are brought there.
    build(Scale::Map::Town, {500, 300}, {0, 0}, 1, {-20, 30});
    touch(TouchPhase::Began, 1, 100, 100);
    touch(TouchPhase::Moved, 1, 100, 100);
    touch(TouchPhase::Moved, 1, 90, 95);
    EXPECT_EQ(offset().x, 0);
    EXPECT_EQ(offset().y, 0);
}

struct FlickTest : ScaleTest {
    std::vector<Scale::FlickParams> flicks;
    void SetUp() override {
        build(Scale::Map::Town, kTown, {0, 0}, 1, {-400, -100});  // bounds x [-880, 0], y [-260, 0]
        scale->setFlickCallback([this](const Scale::FlickParams& p) { flicks.push_back(p); });
    }
    // Performs one anchoring move and one real step but leaves the finger down, so that each test
    // chooses how the touch ends.
    void drag(Point from, Point to) {
        touch(TouchPhase::Began, 1, from.x, from.y);
        touch(TouchPhase::Moved, 1, from.x, from.y);
        touch(TouchPhase::Moved, 1, to.x, to.y);
    }
};

TEST_F(FlickTest, TouchEndAfterADragReportsTargetsTenStepsFurtherXThenY) {
    drag({500, 300}, {512, 305});
    ASSERT_DOUBLE_EQ(offset().x, -388);
    touch(TouchPhase::Ended, 1, 512, 305);
    // Each axis is reported in a call of its own with the other axis unset, so a receiver can
    // animate them separately. The step was (12, 5), which gives 120 and 50 for ten steps.
    ASSERT_EQ(flicks.size(), 2u);
    EXPECT_EQ(flicks[0].time, 200);
    EXPECT_DOUBLE_EQ(*flicks[0].x, -388 + 120);
    EXPECT_FALSE(flicks[0].y);
    EXPECT_DOUBLE_EQ(*flicks[1].y, -95 + 50);
    EXPECT_FALSE(flicks[1].x);
    EXPECT_DOUBLE_EQ(offset().x, -388);  // the controller does not move to the target

    // Only the axis that moved in the last step flicks; targets are clamped to that step's bounds.
    flicks.clear();
    map->setPosition(-50, -10);
    // The offset goes from -50 to -38, and ten more steps would reach 82, so the target is held at
    // 0. A cancelled touch flicks just as an ended one does.
    drag({500, 300}, {512, 300});
    touch(TouchPhase::Cancelled, 1, 512, 300);
    ASSERT_EQ(flicks.size(), 1u);
    EXPECT_EQ(*flicks[0].x, 0);
}

TEST_F(FlickTest, NoFlickWithoutADragStep) {
    touch(TouchPhase::Began, 1, 500, 300);
    touch(TouchPhase::Ended, 1, 500, 300);
    touch(TouchPhase::Began, 1, 500, 300);
    touch(TouchPhase::Moved, 1, 520, 300);  // anchors only
    touch(TouchPhase::Ended, 1, 520, 300);
    // A gesture with a real step comes before the last tap, so that a step left over from it would
    // show up as a flick.
    drag({500, 300}, {512, 305});
    touch(TouchPhase::Ended, 1, 512, 305);
    flicks.clear();
    touch(TouchPhase::Began, 1, 500, 300);  // the step is forgotten at every touch end
    touch(TouchPhase::Ended, 1, 500, 300);
    EXPECT_TRUE(flicks.empty());
}

TEST_F(ScaleTest, PinchPivotAddsHalfTheDistanceToBothCoordinatesAndMovesTheOffsetBackUnscaled) {
    struct Case {
        double factor;
        Point shiftOnScreen;
    };
    // Fingers at (730, 400) and (830, 400): the pivot is (780, 450), 300 right of and 130 below the zoom
    // group.
    for (const Case& c : {Case{1, {0, 0}}, Case{0.76, {72, 31.2}}}) {
        // At factor 1 moving the pivot and taking the offset back cancel out. At 0.76 the offset's
        // part is scaled and the pivot's is not, so the map shifts by 0.24 * 300 = 72 and 0.24 *
        // 130 = 31.2 on the screen.
        build(Scale::Map::Town, kTown, {480, 320}, c.factor, {-900, -450});
        const Point before = screenOf({0, 0});
        touch(TouchPhase::Began, 1, 730, 400);
        // 80 across and 60 down is a distance of 100, so 50 is added to both of the first finger's
        // coordinates.
        touch(TouchPhase::Began, 2, 810, 460);
        EXPECT_TRUE(scale->isPinching());
        EXPECT_EQ(zoom().x(), 780);
        EXPECT_EQ(zoom().y(), 450);
        EXPECT_EQ(offset().x, -1200);
        EXPECT_EQ(offset().y, -580);
        EXPECT_NEAR(screenOf({0, 0}).x - before.x, c.shiftOnScreen.x, 1e-9);
        EXPECT_NEAR(screenOf({0, 0}).y - before.y, c.shiftOnScreen.y, 1e-9);
    }
}

TEST_F(ScaleTest, SecondFingerOnTheSamePointStartsNoPinch) {
    build(Scale::Map::Town, kTown, {480, 320}, 0.76, {-900, -450});
    touch(TouchPhase::Began, 1, 700, 400);
    // The distance would be 0, and a later ratio against it would divide by zero, so no pinch
    // starts and the pivot stays.
    touch(TouchPhase::Began, 2, 700, 400);
    EXPECT_FALSE(scale->isPinching());
    EXPECT_EQ(zoom().x(), 480);
    touch(TouchPhase::Began, 3, 800, 400);  // a later finger can start it
    EXPECT_TRUE(scale->isPinching());
}

TEST_F(ScaleTest, PointUnderThePivotKeepsItsScreenPositionWhileTheFactorChanges) {
    build(Scale::Map::Town, kTown, {480, 320}, 0.76, {-900, -450});
    std::vector<std::string> calls;
    scale->setScaleCallback([&](platform::Group& m) { calls.push_back(&m == map.get() ? "scale" : "?"); });
    scale->setMoveCallback([&] { calls.push_back("move"); });
    touch(TouchPhase::Began, 1, 730, 400);
    touch(TouchPhase::Began, 2, 830, 400);
    const Point pivot{780, 450};
    // Taken only after the second finger is down, because starting the pinch itself shifts the map
    // when the factor is not 1.
    const Point underPivot = map->stageToLocal(pivot);
    touch(TouchPhase::Moved, 2, 850, 400);  // 120 apart: ratio 1.2
    EXPECT_DOUBLE_EQ(zoom().xScale(), 0.76 * 1.2);
    EXPECT_NEAR(screenOf(underPivot).x, pivot.x, 1e-9);
    EXPECT_NEAR(screenOf(underPivot).y, pivot.y, 1e-9);
    touch(TouchPhase::Moved, 1, 690, 400);  // ratio against the distance at the start: 160 / 100
    EXPECT_DOUBLE_EQ(zoom().xScale(), 0.76 * 1.6);
    EXPECT_NEAR(screenOf(underPivot).x, pivot.x, 1e-9);
    // The scale callback is given the map and runs before the move callback at each pinch step.
    EXPECT_EQ(calls, (std::vector<std::string>{"scale", "move", "scale", "move"}));

    // Zooming out far, the bounds move the map so it still covers the screen.
    touch(TouchPhase::Moved, 1, 849, 400);
    EXPECT_EQ(zoom().xScale(), 0.71);
    expectCoversScreen();
}

TEST_F(ScaleTest, LiftingOneFingerOfAPinchContinuesAsADragAfterOneAnchorSample) {
    build(Scale::Map::Town, kTown, {480, 320}, 0.76, {-900, -450});
    pinch({730, 400}, {830, 400}, {850, 400});
    const double factor = zoom().xScale();
    // The finger that stays down carries the gesture on: the controller keeps its focus and counts
    // one touch.
    touch(TouchPhase::Ended, 2, 850, 400);
    EXPECT_FALSE(scale->isPinching());
    EXPECT_TRUE(scale->isFocus());
    EXPECT_EQ(scale->numPreviousTouches(), 1);
    const Point start = offset();
    // Without this anchoring sample the remaining finger's jump from 730 to 700 would move the map
    // at once.
    touch(TouchPhase::Moved, 1, 700, 410);
    EXPECT_EQ(offset().x, start.x);
    touch(TouchPhase::Moved, 1, 690, 405);
    EXPECT_DOUBLE_EQ(offset().x, start.x - 10);
    EXPECT_DOUBLE_EQ(offset().y, start.y - 5);
    EXPECT_EQ(zoom().xScale(), factor);
    touch(TouchPhase::Ended, 1, 690, 405);
    EXPECT_FALSE(scale->isFocus());
    EXPECT_EQ(scale->numPreviousTouches(), 0);
}

TEST_F(ScaleTest, PinchEndAfterADragInTheSameGestureFlicksWithThatDragsStep) {
    build(Scale::Map::Town, kTown, {0, 0}, 1, {-400, -100});
    std::vector<Scale::FlickParams> flicks;
    scale->setFlickCallback([&](const Scale::FlickParams& p) { flicks.push_back(p); });
    touch(TouchPhase::Began, 1, 500, 300);
    touch(TouchPhase::Moved, 1, 500, 300);
    touch(TouchPhase::Moved, 1, 512, 300);  // step (12, 0), bounds [-880, 0]
    // The pivot is worked out from finger 1's touch-down at 500, not from 512: 500 + 200 / 2 =
    // 600.
    touch(TouchPhase::Began, 2, 700, 300);
    touch(TouchPhase::Moved, 2, 750, 300);
    touch(TouchPhase::Ended, 2, 750, 300);
    ASSERT_EQ(flicks.size(), 1u);
    EXPECT_DOUBLE_EQ(offset().x, -988);  // moved back by the pivot's shift of 600
    // The drag's step is kept through the pinch: -988 + 10 * 12 = -868, which is within the bounds
    // stored with that step. Its y part was 0, so there is only one flick.
    EXPECT_DOUBLE_EQ(*flicks[0].x, -868);
}

TEST_F(ScaleTest, TouchesThatBeganElsewhereAreIgnored) {
    build(Scale::Map::Town, kTown, {0, 0}, 1, {-400, -100});
    platform::TouchEvent foreign{TouchPhase::Moved, 7, 500, 300, 0, 0, 0, {}};
    // Finger 7 never began on the map. Two moves are needed for the check, since a first one would
    // only set an anchor even if it were accepted.
    scale->touch(foreign);
    foreign.x = 520;
    EXPECT_TRUE(scale->touch(foreign));
    foreign.phase = TouchPhase::Ended;
    scale->touch(foreign);
    EXPECT_EQ(offset().x, -400);
    EXPECT_FALSE(scale->isFocus());
}

TEST_F(ScaleTest, ProgrammaticScaleAnimatesToTheLimitedFactorAndShiftsThePivot) {
    build(Scale::Map::Town, kTown, {480, 320}, 1, {-900, -450});
    // Without a factor only the pivot moves, by (10, 20), and the offset goes back by the same
    // amount.
    scale->scale(std::nullopt, 10, 20);
    EXPECT_EQ(zoom().x(), 490);
    EXPECT_EQ(offset().y, -470);
    // 3 is above the maximum and is limited to 1.9. The factor is still on its way after 250 ms
    // and has arrived by 550 ms.
    scale->scale(3);
    loop.advance(250);
    EXPECT_GT(zoom().xScale(), 1);
    EXPECT_LT(zoom().xScale(), 1.9);
    loop.advance(300);
    EXPECT_DOUBLE_EQ(zoom().xScale(), 1.9);
    EXPECT_DOUBLE_EQ(zoom().yScale(), 1.9);
}

TEST_F(ScaleTest, TheMouseWheelAndACtrlDragZoomAboutThePointer) {
    build(Scale::Map::Town, kTown, {480, 320}, 1, {-900, -450});
    platform::MousePinch mouse(loop);
    const Point pointer{300, 200};
    const Point underPointer = map->stageTransform().inverse().apply(pointer);

    // Each wheel step multiplies the factor by 1.1. Advancing by 0 lets the loop handle the
    // touches without any time passing.
    mouse.wheel(pointer, 2);
    loop.advance(0);
    EXPECT_NEAR(zoom().xScale(), 1.1 * 1.1, 1e-9);
    EXPECT_FALSE(scale->isPinching()) << "a wheel step lifts both fingers";
    EXPECT_NEAR(screenOf(underPointer).x, pointer.x, 1e-6);
    EXPECT_NEAR(screenOf(underPointer).y, pointer.y, 1e-6);
    mouse.wheel(pointer, -1);
    loop.advance(0);
    EXPECT_NEAR(zoom().xScale(), 1.1, 1e-9);

    mouse.beginDrag(pointer);
    // 50 pixels up multiply the factor by 1.5, starting from the 1.1 the wheel left.
    mouse.dragTo({pointer.x, pointer.y - 50});  // up: apart
    loop.advance(0);
    EXPECT_NEAR(zoom().xScale(), 1.1 * 1.5, 1e-9);
    mouse.dragTo({pointer.x, pointer.y + 500});  // far down: together, down to the map's limit
    mouse.endDrag();
    loop.advance(0);
    EXPECT_EQ(zoom().xScale(), scale->min());
    EXPECT_FALSE(scale->isPinching());
}

}  // namespace
