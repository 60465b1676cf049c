/*
 * Draws a stage with visible, faint, hidden and untouchable shapes and checks which of them get an
 * outline. The fixture's loop draws into a recording renderer, and outlines() picks the unfilled
 * shapes out of those records. The same stage is drawn before and after the outlines object is
 * created, so the difference comes from that object alone.
 */
#include "platform/input/HitAreaOutlines.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/render/RecordingRenderer.hpp"

namespace platform {
namespace {

struct HitAreaOutlinesTest : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock, 960, 640};
    RecordingRenderer renderer;
    std::shared_ptr<Group> layer = Group::create();

    HitAreaOutlinesTest() { loop.setRenderer(&renderer); }

    // Without `tappable` the shape has no listener, which makes it an area that takes no touch.
    std::shared_ptr<Shape> button(Rect box, bool tappable = true) {
        auto shape = loop.stage().root().add(Shape::rect(box.x, box.y, box.width, box.height));
        if (tappable) shape->addTapListener([](const TapEvent&) { return true; });
        return shape;
    }
    // The boxes outlined in a new frame, as {x, y, width, height}.
    std::vector<std::vector<double>> outlines() {
        loop.draw();
        std::vector<std::vector<double>> found;
        // The buttons are drawn filled, so an unfilled shape in the records can be told apart as
        // an outline.
        for (const DrawRecord& r : renderer.records())
            if (r.kind == DrawRecord::Kind::Shape && !r.filled)
                found.push_back({r.dest.x, r.dest.y, r.dest.width, r.dest.height});
        return found;
    }
};

TEST_F(HitAreaOutlinesTest, OutlinesOnlyTheTouchableAreasThatShowNothing) {
    button({0, 0, 50, 50});                    // shows itself
    button({100, 0, 50, 50})->setAlpha(0.01);  // a nearly transparent close area
    auto hidden = button({200, 0, 50, 50});    // hidden, yet hit
    hidden->setVisible(false);
    hidden->setHitTestable(true);
    button({300, 0, 50, 50}, false)->setAlpha(0);  // invisible but takes no touch
    auto dim = loop.stage().root().add(Group::create());
    // The low alpha sits on the group while its child keeps its own full alpha. The child is
    // expected among the outlines, so alpha has to be combined down the tree.
    dim->setAlpha(0.02);
    dim->add(Shape::rect(400, 10, 30, 30))->addTouchListener([](const TouchEvent&) { return true; });
    loop.stage().root().add(layer);
    EXPECT_TRUE(outlines().empty()) << "nothing without the setting";

    const auto aid = HitAreaOutlines::create(loop.stage().root(), *layer, loop.frameListeners());
    const std::vector<std::vector<double>> expected{{100, 0, 50, 50}, {200, 0, 50, 50}, {400, 10, 30, 30}};
    EXPECT_EQ(outlines(), expected);

    // Kept on top of its layer, whatever comes later.
    layer->add(Group::create());
    // The object was given the loop's frame listeners, so a frame has to run before it can move
    // back above the group just added.
    loop.advance(16);
    EXPECT_EQ(layer->children().back(), aid);
}

}  // namespace
}  // namespace platform
