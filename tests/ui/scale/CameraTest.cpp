/*
 * Drives a camera on a 960 x 640 stage and checks where its group ends up. The camera's position
 * is that of the group holding the world, so looking further right or down makes it more negative.
 * Viewpoints, focus following, drags and animations all set this one position, and clamping
 * bounds, once set, limit it. Parallax layers are placed from it by their factor. The clock is
 * manual, so animations progress only when a test advances the loop.
 */
#include <gtest/gtest.h>

#include "cls/utils/Camera.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/log/LogCapture.hpp"
#include "platform/loop/EventLoop.hpp"

namespace {

using cls::utils::Camera;
using cls::utils::CameraBounds;
using platform::Point;
using platform::TouchPhase;

// Members are built from top to bottom and destroyed in reverse, so the clock outlives the loop
// that is given it, and the loop outlives the camera built on its stage and transitions.
struct CameraTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    Camera camera{loop.stage(), loop.transitions()};

    void drag(TouchPhase phase, double x, double y) { camera.drag({phase, 1, x, y, 0, 0, 0, {}}); }
    void expectAt(Point p) const {
        EXPECT_DOUBLE_EQ(camera.getPosition().x, p.x);
        EXPECT_DOUBLE_EQ(camera.getPosition().y, p.y);
    }
};

TEST_F(CameraTest, ClampPositionKeepsTheCameraWithinTheBounds) {
    // Bounds 2000 x 1000 from (0, 0): x within [-(2000 - 960), 0], y within [-(1000 - 640), 0].
    const CameraBounds bounds{{0, 0, 2000, 1000}, {0, 0}};
    struct Case {
        Point in, out;
    };
    for (const Case& c : {Case{{10, 5}, {0, 0}}, Case{{-500, -200}, {-500, -200}},
                          Case{{-1100, -400}, {-1040, -360}}, Case{{-1040, -360}, {-1040, -360}}}) {
        const Point p = camera.clampPosition(c.in.x, c.in.y, bounds);
        EXPECT_EQ(p.x, c.out.x) << c.in.x;
        EXPECT_EQ(p.y, c.out.y) << c.in.y;
    }
    // The offset moves the allowed range: the lower end for x becomes -1040 + 40 = -1000.
    const Point withOffset = camera.clampPosition(-1100, 0, CameraBounds{{0, 0, 2000, 1000}, {40, 0}});
    EXPECT_EQ(withOffset.x, -1000);
    const Point unbounded = camera.clampPosition(-5000, 300, std::nullopt);
    EXPECT_EQ(unbounded.x, -5000);
    EXPECT_EQ(unbounded.y, 300);
}

TEST_F(CameraTest, ViewpointBringsThePointToTheScreenCentreAndPositionRoundsDownThenClamps) {
    camera.addObject(platform::Shape::rect(0, 0, 400, 200));
    // A viewpoint is half the screen minus the point: 480 - 100 = 380 and 320 - 50 = 270.
    EXPECT_EQ(camera.calculateViewpoint(100, 50).x, 380);
    EXPECT_EQ(camera.calculateViewpoint(100, 50).y, 270);
    EXPECT_EQ(camera.calculateViewpoint().x, 480 - 200);  // the group's own centre
    EXPECT_EQ(camera.calculateViewpoint().y, 320 - 100);

    // 480 - 100.5 = 379.5 and 320 - 50.25 = 269.75. Rounding to the nearest would give 380 and
    // 270, so these values pin the rounding down.
    camera.setPosition(100.5, 50.25);
    expectAt({379, 269});
    camera.setClampingBounds(0, 0, 2000, 1000);
    // x comes to 480 - 1600.5 = -1120.5, beyond the lower end of -1040, and y to 320 - 50 = 270,
    // above the upper end of 0, so both axes are clamped, at opposite ends.
    camera.setPosition(1600.5, 50);
    expectAt({-1040, 0});
}

TEST_F(CameraTest, UpdateFollowsTheFocusAndPlacesParallaxLayers) {
    auto far = camera.newLayer("far", 0.5);
    auto near = camera.newLayer("near", 2);
    auto hero = platform::Shape::rect(0, 0, 10, 10);
    camera.addObject("near", hero);
    EXPECT_EQ(hero->parent(), near.get());
    hero->setPosition(600, 400);
    // The offset is added to the focused object's place, so the camera looks at (620, 400).
    camera.setFocus(hero, {20, 0});
    camera.update();
    expectAt({480 - 620, 320 - 400});
    // A layer sits at the camera's position times its factor: -140 * 0.5 = -70 here, and -140 * 2
    // = -280 for the near layer.
    EXPECT_EQ(far->x(), -70);
    EXPECT_EQ(far->y(), -40);
    EXPECT_EQ(near->x(), -280);

    camera.toggleVisibility("far");
    EXPECT_FALSE(far->isVisible());
    EXPECT_TRUE(near->isVisible());
    camera.removeObject("near", hero);
    EXPECT_TRUE(hero->isRemoved());

    const platform::LogCapture logs;
    // A layer name that does not exist is reported in the log and does not throw.
    camera.addObject("middle", platform::Shape::rect(0, 0, 1, 1));
    EXPECT_TRUE(logs.contains("Camera: Layer not found - middle"));
}

TEST_F(CameraTest, DragKeepsTheTouchsOffsetAndClamps) {
    camera.move(-100, std::nullopt);
    // Touch-down stores the finger's distance from the camera, 500 - (-100) = 600 in x and 300 in
    // y. Each move subtracts it again: 450 - 600 = -150 and 320 - 300 = 20.
    drag(TouchPhase::Began, 500, 300);
    drag(TouchPhase::Moved, 450, 320);
    expectAt({-150, 20});
    drag(TouchPhase::Ended, 450, 320);

    // A move without a touch-down takes its offset there and does not jump.
    drag(TouchPhase::Moved, 10, 10);
    expectAt({-150, 20});
    // The offset taken at (10, 10) is (160, -10), so a finger at (0, 0) puts the camera at (-160,
    // 10).
    drag(TouchPhase::Moved, 0, 0);
    expectAt({-160, 10});

    camera.setClampingBounds(0, 0, 2000, 1000);
    // x follows freely to 50 - 160 = -110, while y would be 10 and is held at the upper end, 0.
    drag(TouchPhase::Moved, 50, 0);
    expectAt({-110, 0});
    drag(TouchPhase::Moved, -2000, 0);
    expectAt({-1040, 0});
}

TEST_F(CameraTest, DragAndNewAnimationsCancelARunningAnimation) {
    camera.setScale(2, 2);
    platform::TransitionParams params;
    params.timeMs = 100;
    params.x = -50;
    camera.transitionTo(params);
    // 120 ms is past the transition's 100 ms, so the animation has reached its end.
    loop.advance(120);
    expectAt({-100, 0});  // given in unscaled units
    params.x = -200;
    camera.transitionTo(params);
    // The touch comes before any time has passed, so the camera must still be at -100 after the
    // loop advances. Left running, the animation would have ended at -200 * 2 = -400.
    drag(TouchPhase::Began, 0, 0);
    loop.advance(120);
    expectAt({-100, 0});
}

TEST_F(CameraTest, ScreenPointsConvertToTheWorldPointsDrawnThere) {
    camera.setScale(2, 2);
    camera.move(100, 40);
    auto marker = platform::Shape::rect(30, 20, 1, 1);
    camera.addObject(marker);
    // The screen point comes from the marker's own transform, not from the camera's arithmetic, so
    // the conversion is checked against where the marker is really drawn.
    const Point screen = marker->stageTransform().apply({0, 0});
    const Point world = camera.convertScreenToWorldPosition(screen.x, screen.y);
    EXPECT_DOUBLE_EQ(world.x, 30);
    EXPECT_DOUBLE_EQ(world.y, 20);
    // The last argument adds half the screen's width, 480, in world units: it is not divided by
    // the scale of 2.
    const Point centred = camera.convertScreenToWorldPosition(screen.x, screen.y, true);
    EXPECT_DOUBLE_EQ(centred.x, 30 + 480);
}

TEST_F(CameraTest, CleanUpRemovesTheCameraGroupAndItsLayers) {
    // The test puts the camera's group on the stage itself, so that the empty root at the end
    // shows that cleanUp took it off.
    loop.stage().root().insert(camera.getView());
    // Holding the layer here keeps it alive, so that its removal can still be read after the
    // camera has let go of it.
    auto layer = camera.newLayer("ground", 1);
    camera.cleanUp();
    EXPECT_TRUE(camera.getView()->isRemoved());
    EXPECT_TRUE(layer->isRemoved());
    EXPECT_FALSE(camera.getLayer("ground"));
    EXPECT_EQ(loop.stage().root().numChildren(), 0u);
}

}  // namespace
