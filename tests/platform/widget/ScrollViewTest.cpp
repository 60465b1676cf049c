/*
 * Sends touches to a ScrollView through an event loop on a manual clock and checks where the
 * content lies, which phases the listener hears and what is drawn. Inside the content offsets are
 * zero or negative, since scrolling down moves it up. A touch is followed by a frame, so momentum
 * may already have moved the content when the call returns; tests hold the finger still before
 * lifting it, or wait with settle, to get a fixed resting place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Shapes.hpp"
#include "platform/widget/ScrollView.hpp"
#include "platform/widget/WidgetFixture.hpp"

namespace platform {
namespace {

// A vertical list: a 200 x 300 viewport at (100, 50) over content 1000 high, horizontal scrolling off.
struct ScrollViewTest : test::WidgetFixture {
    std::vector<std::string> phases;
    // Built by a default initializer, which works because loop belongs to the base class and
    // exists by then. A content of 1000 in a viewport of 300 lets the offset run from 0 to -700.
    std::shared_ptr<ScrollView> view = makeView(0.935);

    std::shared_ptr<ScrollView> makeView(double friction, double contentHeight = 1000) {
        ScrollViewOptions options;
        options.width = 200;
        options.height = 300;
        options.scrollHeight = contentHeight;
        options.horizontalScrollDisabled = true;
        options.friction = friction;
        options.listener = [this](const ScrollEvent& e) { phases.push_back(e.phase); };
        auto made = loop.stage().root().add(ScrollView::create(loop, options));
        made->setPosition(100, 50);
        return made;
    }

    double offset() const { return view->contentPosition().y; }

    // Frames until the content rests, at most 5 s; the offset it rests at.
    double settle() {
        loop.runUntil([this] { return !view->isMoving(); }, 5000);
        EXPECT_FALSE(view->isMoving());
        return offset();
    }
};

TEST_F(ScrollViewTest, ADragMovesTheContentAlongItsOpenAxisOnly) {
    touch(TouchPhase::Began, 150, 300);
    touch(TouchPhase::Moved, 170, 280);
    touch(TouchPhase::Moved, 180, 250);
    // 250 - 300 = -50: the offset is the finger's whole travel since the press, with nothing taken
    // off for the tap slop.
    EXPECT_EQ(offset(), -50);
    EXPECT_EQ(view->contentPosition().x, 0);
    EXPECT_TRUE(view->isDragging());
    touch(TouchPhase::Moved, 180, 20);  // the view keeps the touch outside its viewport
    EXPECT_EQ(offset(), -280);
    loop.advance(200);  // held still before it is lifted: no momentum
    touch(TouchPhase::Ended, 180, 20);
    EXPECT_EQ(settle(), -280);
    EXPECT_EQ(phases, (std::vector<std::string>{"press", "began", "moved", "moved", "moved", "ended"}));
}

TEST_F(ScrollViewTest, PulledBeyondItsStartItFollowsHalfWayAndBouncesBack) {
    touch(TouchPhase::Began, 150, 100);
    touch(TouchPhase::Moved, 150, 200);
    // The finger went 100 beyond the start and the content followed by half of that.
    EXPECT_EQ(offset(), 50);
    loop.advance(200);
    touch(TouchPhase::Ended, 150, 200);
    EXPECT_TRUE(view->isMoving());
    EXPECT_EQ(settle(), 0);
}

TEST_F(ScrollViewTest, AFlickGoesOnWithMomentumAndStopsInsideTheContent) {
    drag({150, 300}, {150, 180}, 3);  // 40 px a frame upwards
    const double released = offset();
    EXPECT_LT(released, -120);  // already past the finger's last place, a frame after release
    loop.advance(16);
    EXPECT_LT(offset(), released);
    const double rest = settle();
    EXPECT_LT(rest, released - 100);
    EXPECT_GE(rest, -700);
    loop.advance(500);
    EXPECT_EQ(offset(), rest);
}

TEST_F(ScrollViewTest, LowerFrictionStopsAFlickSooner) {
    drag({150, 300}, {150, 180}, 3);
    const double smooth = settle();
    // The old view goes first, as the new one takes the same place and the next drag must reach
    // that one.
    view->removeSelf();
    view = makeView(0.35);
    drag({150, 300}, {150, 180}, 3);
    const double rough = settle();
    // Offsets are negative, so the greater one means less travel.
    EXPECT_GT(rough, smooth);
    EXPECT_LT(rough, -120);
}

TEST_F(ScrollViewTest, AFlickPastTheEndComesBackToTheEnd) {
    view->removeSelf();
    view = makeView(0.972, 400);  // can scroll by 100 only
    // The drag alone covers 120, already past the limit of 100, so the content has to come back.
    drag({150, 300}, {150, 180}, 3);
    EXPECT_EQ(settle(), -100);
}

TEST_F(ScrollViewTest, ATouchThatDoesNotMoveReachesTheContentAsATap) {
    int rowTaps = 0, backgroundTaps = 0;
    auto background = loop.stage().root().add(Shape::rect(0, 0, 960, 640));
    // Covers the whole stage from under the view, so it counts the taps that the view lets
    // through.
    background->toBack();
    background->addTapListener([&](const TapEvent&) { return ++backgroundTaps, true; });
    // At offset 0 the row spans 450 to 500 on the stage, while the viewport ends at 350.
    auto row = view->content().add(Shape::rect(0, 400, 200, 50));
    row->addTapListener([&](const TapEvent&) { return ++rowTaps, true; });

    touch(TouchPhase::Began, 150, 470);  // the row lies below the viewport, masked: what is below gets it
    touch(TouchPhase::Ended, 150, 470);
    EXPECT_EQ(rowTaps, 0);
    EXPECT_EQ(backgroundTaps, 1);
    touch(TouchPhase::Began, 150, 100);  // the viewport where the content has nothing takes the tap
    touch(TouchPhase::Ended, 150, 100);
    EXPECT_EQ(backgroundTaps, 1);

    // Brings the top of the row to 50 + 400 - 200 = 250 on the stage, so a press at 270 hits it.
    view->scrollToPosition(std::nullopt, -200);
    touch(TouchPhase::Began, 150, 270);
    touch(TouchPhase::Moved, 155, 273);  // within the tap slop
    touch(TouchPhase::Ended, 155, 273);
    EXPECT_EQ(rowTaps, 1);
    EXPECT_EQ(offset(), -200);

    // Drops the phases of the earlier touches, so that front() belongs to this drag.
    phases.clear();
    drag({150, 270}, {150, 240}, 2);
    EXPECT_EQ(rowTaps, 1);  // a drag is no tap
    EXPECT_EQ(phases.front(), "press");
    EXPECT_EQ(phases[1], "began");
    EXPECT_EQ(phases.back(), "ended");
}

TEST_F(ScrollViewTest, AContentObjectThatTakesTouchesHandsADragOver) {
    auto button = view->content().add(Shape::rect(0, 0, 200, 100));
    ScrollView* raw = view.get();
    // Returning true keeps the touch with the button, so the view can scroll only once takeFocus
    // hands it over. A shared pointer captured here would make the view's own content hold the
    // view.
    button->addTouchListener([raw](const TouchEvent& e) {
        if (e.phase == TouchPhase::Moved) raw->takeFocus(e);
        return true;
    });
    touch(TouchPhase::Began, 150, 100);
    touch(TouchPhase::Moved, 150, 80);
    EXPECT_TRUE(view->isDragging());
    touch(TouchPhase::Moved, 150, 40);
    // 40 - 100 = -60, counted from the press on the button and not from the move at 80 that handed
    // the touch over.
    EXPECT_EQ(offset(), -60);
    loop.advance(200);
    touch(TouchPhase::Ended, 150, 40);
    EXPECT_EQ(settle(), -60);
}

TEST_F(ScrollViewTest, ScrollsToAPositionAtOnceOrOverTime) {
    int arrivals = 0;
    // With a time of 0 the jump and its callback are both done before the call returns.
    view->scrollToPosition(std::nullopt, -200, 0, [&] { ++arrivals; });
    EXPECT_EQ(offset(), -200);
    EXPECT_EQ(arrivals, 1);
    view->scrollToPosition(40, -5000);  // kept inside the content, and on its open axis
    EXPECT_EQ(view->contentPosition().x, 0);
    EXPECT_EQ(offset(), -700);

    view->scrollToTop(400);
    loop.advance(200);
    EXPECT_GT(offset(), -700);
    EXPECT_LT(offset(), 0);
    EXPECT_EQ(settle(), 0);

    view->scrollToPosition(std::nullopt, -300, 400, [&] { ++arrivals; });
    loop.advance(400);
    EXPECT_EQ(offset(), -300);
    EXPECT_EQ(arrivals, 2);

    view->scrollToBottom(400, [&] { ++arrivals; });
    loop.advance(100);
    touch(TouchPhase::Began, 150, 200);  // a touch stops the scroll where it is
    touch(TouchPhase::Ended, 150, 200);
    const double stopped = offset();
    loop.advance(500);
    EXPECT_EQ(offset(), stopped);
    EXPECT_GT(stopped, -700);
    // Still 2: a scroll that a touch interrupts does not report an arrival.
    EXPECT_EQ(arrivals, 2);
}

TEST_F(ScrollViewTest, WithoutAContentSizeTheContentMeasuresItself) {
    auto options = ScrollViewOptions{.width = 200, .height = 300};
    view->removeSelf();
    view = loop.stage().root().add(ScrollView::create(loop, options));
    for (int i = 0; i < 6; ++i) view->content().add(Shape::rect(0, 100.0 * i, 200, 100));
    // Six rows of 100 make 600, although they were added after the view was created. The bottom is
    // then at 300 - 600 = -300.
    EXPECT_EQ(view->scrollSize().height, 600);
    view->scrollToBottom();
    EXPECT_EQ(offset(), -300);
    view->setScrollSize(std::nullopt, 450);  // a smaller content pulls the offset back inside
    EXPECT_EQ(offset(), -150);
}

TEST_F(ScrollViewTest, TheViewportClipsTheContent) {
    view->content().add(Shape::rect(0, 0, 200, 1000));
    view->scrollToPosition(std::nullopt, -100);
    const auto& records = drawn();
    // Asserted, since the records are indexed below. The clip has to come before the rectangle it
    // cuts.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, DrawRecord::Kind::Clip);
    EXPECT_EQ(records[0].dest.x, 100);
    EXPECT_EQ(records[0].dest.y, 50);
    EXPECT_EQ(records[0].dest.width, 200);
    EXPECT_EQ(records[0].dest.height, 300);
    ASSERT_TRUE(records[1].clip.has_value());
    // 50 - 100 = -50: the rectangle is drawn from above the viewport, and the clip does the
    // cutting.
    EXPECT_EQ(records[1].dest.y, -50);
}

}  // namespace
}  // namespace platform
