/*
 * Checks single widgets from the outside: taps go in at screen coordinates, time is moved by hand,
 * and results are read back as bounds, texts or recorded draw calls. Widgets that are tapped or
 * drawn are added to the stage root first, while the plain rows and columns are read from their
 * children's own positions. Most of the expected numbers follow from the sizes passed to create(),
 * so a change of a size there has to be carried into the expectations. The vector arithmetic at
 * the end needs no fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/Shapes.hpp"
#include "ui/control/CheckBox.hpp"
#include "ui/control/ControlFixture.hpp"
#include "ui/control/HGroup.hpp"
#include "ui/control/MyAniEffect.hpp"
#include "ui/control/MyGage.hpp"
#include "ui/control/PagingButton.hpp"
#include "ui/control/SlotFrame.hpp"
#include "ui/control/VGroup.hpp"
#include "ui/control/Vector.hpp"

namespace {

using namespace ui::control;
using uitest::box;

struct WidgetsTest : uitest::ControlFixture {
    std::shared_ptr<platform::Image> block(double w, double h) {
        return images.newImage("block.png", 0, 0, w, h);
    }
};

TEST_F(WidgetsTest, CheckBoxReportsItsTapAndPassesItOnOnlyWhenAsked) {
    int below = 0, taps = 0;
    auto under = loop.stage().root().add(platform::Shape::rect(0, 0, 960, 640));
    // This shape was added first, so it lies under both check boxes and counts only the taps they
    // let through. The expression is true from the first call on.
    under->addTapListener([&](const platform::TapEvent&) { return ++below > 0; });
    auto swallowing =
        loop.stage().root().add(CheckBox::create(*context, "Music", 20, std::nullopt, [&] { ++taps; }));
    // The final true lets the tap continue to what lies below; the check box above leaves that
    // argument at its default and keeps the tap.
    auto passing = loop.stage().root().add(CheckBox::create(
        *context, std::nullopt, 20, std::nullopt, [&] { ++taps; }, true));
    passing->setPosition(300, 0);
    ASSERT_NE(swallowing->label(), nullptr);
    EXPECT_DOUBLE_EQ(onScreen(*swallowing->label()).x, 36);
    // The group's origin is the box's centre: the label starts clear of the box, on the box's middle line.
    const platform::Rect box = swallowing->btn().contentBounds(),
                         label = swallowing->label()->contentBounds();
    EXPECT_GT(label.x, box.right());
    EXPECT_NEAR(label.y + label.height / 2, box.y + box.height / 2, 1);
    EXPECT_EQ(passing->label(), nullptr);

    tap(20, 20);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(below, 0);
    EXPECT_FALSE(swallowing->getActivity());  // the screen ticks it
    // The same spot as before on the second box, which is shifted by 300. One tap now raises both
    // counters.
    tap(320, 20);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(below, 1);
    swallowing->setActivity(true);
    EXPECT_TRUE(swallowing->getActivity());
    EXPECT_TRUE(swallowing->btn().downImage().isVisible());
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(WidgetsTest, PagerStripState) {
    std::vector<std::string> taps;
    auto pager = loop.stage().root().add(PagingButton::create(
        *context, 1, [&](const platform::TapEvent&) { taps.push_back("first"); },
        [&](const platform::TapEvent&) { taps.push_back("left"); },
        [&](const platform::TapEvent&) { taps.push_back("right"); },
        {.first = 100, .left = 200, .right = 400}));
    // On page 1 only left_button is disabled; first_button stays enabled even there.
    EXPECT_FALSE(pager->first_button->getDisabled());
    EXPECT_TRUE(pager->left_button->getDisabled());
    EXPECT_FALSE(pager->right_button->getDisabled());
    EXPECT_EQ(pager->labelPageNo->text(), "1");
    EXPECT_DOUBLE_EQ(onScreen(*pager->labelPageNo).x, 311);
    EXPECT_DOUBLE_EQ(onScreen(*pager->labelPageNo).y, 3);
    EXPECT_EQ(box(onScreen(pager->right_button->upImage())), box({400, 0, 40, 48}));

    // The arguments are the page and the last page: at 3 of 3 the way to the right is closed, and
    // at 2 of 3 it opens again.
    pager->pageNumberRefresh(3, 3);
    EXPECT_FALSE(pager->left_button->getDisabled());
    EXPECT_TRUE(pager->right_button->getDisabled());
    EXPECT_EQ(pager->labelPageNo->text(), "3");
    pager->pageNumberRefresh(2, 3);
    EXPECT_FALSE(pager->right_button->getDisabled());

    // Page 2 of 3, set above, leaves all three buttons enabled. Each tap lands 10 to the right of
    // the x given for its button.
    tap(110, 20);
    tap(210, 20);
    tap(410, 20);
    tap(550, 60);  // the plate swallows the rest of the strip
    EXPECT_EQ(taps, (std::vector<std::string>{"first", "left", "right"}));
}

TEST_F(WidgetsTest, RowsAndColumnsStackWithTheirGaps) {
    auto column = VGroup::create(5);
    auto a = block(30, 40), b = block(30, 60);
    column->add(a);
    column->add(b);
    EXPECT_DOUBLE_EQ(a->y(), 0);
    EXPECT_DOUBLE_EQ(b->y(), 45);
    // The gap is also counted after the last child: 40 + 5 + 60 + 5 = 110.
    EXPECT_DOUBLE_EQ(column->height(), 110);

    auto row = HGroup::create(loop.transitions());
    row->add(block(100, 10));
    row->add(block(50, 10));
    // No gap was given to the row, so its default of 5 applies: 100 + 5.
    EXPECT_DOUBLE_EQ(row->list()[1]->x(), 105);
    EXPECT_EQ(row->getMaxn(), 2u);
}

TEST_F(WidgetsTest, RowFoldsToItsRightEndWithTheStaggerAndUnfoldsBack) {
    auto row = loop.stage().root().add(HGroup::create(loop.transitions(), 0));
    // Without a gap the blocks stand at 0, 100 and 200, so the right end they fold to is 200.
    for (int i = 0; i < 3; ++i) row->add(block(100, 50));
    const auto& objects = row->list();
    row->fold(true);
    loop.advance(80);
    EXPECT_DOUBLE_EQ(objects[2]->x(), 200);  // its target already
    const double secondAt80 = objects[1]->x();
    EXPECT_GT(secondAt80, 0);
    EXPECT_LT(secondAt80, 200);
    // Brings the time to 199 ms, one short of the first block's arrival.
    loop.advance(119);
    EXPECT_LT(objects[0]->x(), 200);  // the first one moves until 200 ms
    EXPECT_GT(objects[0]->x(), 190);
    loop.advance(200);
    for (const auto& object : objects) EXPECT_DOUBLE_EQ(object->x(), 200);
    row->fold(true);  // folding a folded row keeps the places to go back to
    loop.advance(300);

    // Had the repeated fold stored the places it found, all of them 200, nothing would move here.
    // Instead the blocks return to 0, 100 and 200.
    row->fold(false);
    loop.advance(39);
    EXPECT_DOUBLE_EQ(objects[1]->x(), 200);  // not started before 40 ms
    loop.advance(200);
    EXPECT_DOUBLE_EQ(objects[0]->x(), 0);
    loop.advance(100);
    EXPECT_DOUBLE_EQ(objects[1]->x(), 100);
    EXPECT_DOUBLE_EQ(objects[2]->x(), 200);
}

TEST_F(WidgetsTest, GaugeWidthsAndLabel) {
    // The width is value / maximum * full width, so 50 gives 50 / 100 * 110 = 55. A value of 0 is
    // drawn as 0.01 would be, which gives 0.011 and keeps the bar from having no width. 150 is not
    // cut off at the full width. The label drops the fraction that the width keeps: 33.9 shows as
    // 33.
    const struct {
        double value;
        double width;
        const char* label;
    } cases[] = {{50, 55, "50"}, {0, 0.011, "0"}, {150, 165, "150"}, {33.9, 37.29, "33"}};
    auto gauge = loop.stage().root().add(MyGage::create(
        *context, {.value = 10, .maxValue = 100, .maxWidth = 110, .maxHeight = 20, .color = "yellow"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        gauge->update(c.value);
        EXPECT_NEAR(gauge->gage().width(), c.width, 1e-9);
        EXPECT_DOUBLE_EQ(onScreen(gauge->gage()).x, 0);
        ASSERT_NE(gauge->label(), nullptr);
        EXPECT_EQ(gauge->label()->text(), c.label);
        const auto label = onScreen(*gauge->label());
        // The label ends 5 before the full width of 110, and its middle lies 1 below the bar's
        // middle of 20 / 2 = 10.
        EXPECT_DOUBLE_EQ(label.right(), 105);
        EXPECT_DOUBLE_EQ(label.y + label.height / 2, 11);
    }
    // The second argument replaces the maximum: 10 / 20 * 110 = 55.
    gauge->update(10, 20);
    EXPECT_DOUBLE_EQ(gauge->gage().width(), 55);
    gauge->update(10, 0);  // no maximum: the smallest bar
    EXPECT_DOUBLE_EQ(gauge->gage().width(), 0.01);

    // The colour is not always the end of the file name: "greenheight" leads to the green picture,
    // while "violet" leads to its own.
    EXPECT_EQ(MyGage::barImage("greenheight"), "res/image/ui/ingame/ingame_gage_green.png");
    EXPECT_EQ(MyGage::barImage("violet"), "res/image/ui/ingame/ingame_gage_violet.png");
    auto silent = MyGage::create(*context, {.value = 1, .maxValue = 2, .maxWidth = 10, .bLabel = false});
    EXPECT_EQ(silent->label(), nullptr);
}

TEST_F(WidgetsTest, AnimatedImageLoopsUntilCancelledOrGoesAfterOneRun) {
    int ends = 0;
    // Declared ahead of its value because onComplete captures it by reference and uses it when a
    // round ends, long after the assignment.
    std::shared_ptr<MyAniEffect> mark;
    mark = loop.stage().root().add(MyAniEffect::create(*context, "mark.png", 100, 100, 80, 80,
                                                       {.timeMs = 4000,
                                                        .rotation = 360.0,
                                                        .onComplete =
                                                            [&] {
                                                                ++ends;
                                                                // Each round thus starts from the same angle again.
                                                                mark->setRotation(0);
                                                            }},
                                                       true));
    // The position is the upper left corner and the pivot the middle of the 80 by 80 image: 100 +
    // 80 / 2 = 140.
    const platform::Point centre = mark->localTransform().apply(mark->pivot());
    EXPECT_DOUBLE_EQ(centre.x, 140);
    EXPECT_DOUBLE_EQ(centre.y, 140);
    mark->action();
    loop.advance(2000);
    EXPECT_DOUBLE_EQ(mark->rotation(), 180);
    // A square turned by 180 degrees about its centre covers the same area, so its corner stays at
    // 100, 100. Turned about that corner it would begin at 20, 20.
    const platform::Rect turned = onScreen(mark->img());  // turning about its centre
    EXPECT_NEAR(turned.x, 100, 1e-9);
    EXPECT_NEAR(turned.y, 100, 1e-9);
    loop.advance(2000);
    EXPECT_EQ(ends, 1);
    loop.advance(4000);
    EXPECT_EQ(ends, 2);
    // Cancelling ends the loop without running onComplete: two more rounds' worth of time adds no
    // end, and the object stays on the stage.
    mark->action(false);
    loop.advance(8000);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(mark->isRemoved());

    auto once = loop.stage().root().add(
        MyAniEffect::create(*context, "once.png", 0, 0, 10, 10, {.timeMs = 100, .xScale = 2.0}, false));
    once->action();
    loop.advance(100);
    EXPECT_TRUE(once->isRemoved());
}

TEST_F(WidgetsTest, SlotFramesMirrorTheirCorners) {
    loop.stage().root().insert(SlotBg::create(*context, 940, 403));
    draw();
    auto corners = renderer.findImages("res/image/ui/popup/frame_list_bg_left_up.png");
    ASSERT_EQ(corners.size(), 4u);
    // The third corner drawn is the lower right one: 940 - 10 and 403 - 10.
    EXPECT_EQ(box(corners[2]->dest), box({930, 393, 10, 10}));
    auto sides = renderer.findImages("res/image/ui/popup/frame_list_bg_side.png");
    ASSERT_EQ(sides.size(), 2u);
    // The side fills the height between two corners, 403 - 2 * 10 = 383. The negative a checked
    // next shows that this left side is the picture mirrored horizontally.
    EXPECT_EQ(box(sides[1]->dest), box({0, 10, 10, 383}));
    EXPECT_LT(sides[1]->transform.a, 0);
    ASSERT_GE(renderer.records().size(), 1u);
    EXPECT_EQ(box(renderer.records()[0].dest), box({10, 10, 920, 383}));
    EXPECT_EQ(renderer.records()[0].fill, platform::Color::rgb255(166, 117, 48));

    loop.stage().root().removeAll();
    loop.stage().root().insert(SlotSelect::create(*context, 200, 100));
    draw();
    auto edges = renderer.findImages(SlotSelect::kSideImage);
    ASSERT_EQ(edges.size(), 2u);
    // The right edge starts at 200 - 4 = 196 and leaves 36 free at both ends: 100 - 2 * 36 = 28.
    EXPECT_EQ(box(edges[1]->dest), box({196, 36, 4, 28}));
}

TEST(VectorTest, ArithmeticLengthAndAngle) {
    const Vector v = Vector::create(3, 4);
    EXPECT_DOUBLE_EQ(v.length(), 5);
    EXPECT_DOUBLE_EQ(v.unit().x, 0.6);
    EXPECT_DOUBLE_EQ(v.unit().y, 0.8);
    EXPECT_EQ(v + Vector(1, 1), Vector(4, 5));
    EXPECT_EQ(v - Vector(1, 1), Vector(2, 3));
    EXPECT_EQ(v * 2, Vector(6, 8));
    EXPECT_EQ(v / 2, Vector(1.5, 2));
    EXPECT_DOUBLE_EQ(Vector::dot({1, 2}, {3, 4}), 11);
    EXPECT_DOUBLE_EQ(Vector::angle({1, 0}, {0, 1}), std::numbers::pi / 2);
    // An angle computed from a cosine is very sensitive near 0: a rounding error of 1e-16 there
    // becomes about 1e-8, hence the tolerance.
    EXPECT_NEAR(Vector::angle({2, 2}, {1, 1}), 0, 1e-7);
    // A zero vector has no direction; unit() returns it unchanged instead of dividing by its
    // length, and its angle to another vector counts as 0.
    EXPECT_EQ(Vector{}.unit(), Vector{});
    EXPECT_DOUBLE_EQ(Vector::angle({}, {1, 0}), 0);
}

}  // namespace
