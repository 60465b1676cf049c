/*
 * Checks the geometry and ownership rules of the display tree without drawing anything. Groups own
 * their children and compute bounds from them; position, scale, rotation, reference point and mask
 * feed into those bounds, so the tests compare them with rectangles worked out by hand. The
 * remaining tests cover reparenting, removal and the weak Ref.
 */
#include <gtest/gtest.h>

#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"

namespace platform {
namespace {

void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(DisplayTree, InsertReparentsAndOrders) {
    auto a = Group::create(), b = Group::create();
    auto r1 = a->add(Shape::rect(0, 0, 1, 1));
    auto r2 = a->add(Shape::rect(0, 0, 1, 1));
    auto r3 = a->add(Shape::rect(0, 0, 1, 1));
    // From r1, r2, r3 this gives r2, r3, r1, and toBack() then gives r3, r2, r1; the last index is
    // the front.
    r1->toFront();
    EXPECT_EQ(a->child(2), r1);
    r3->toBack();
    EXPECT_EQ(a->child(0), r3);
    b->insert(r2);
    EXPECT_EQ(a->numChildren(), 2u);
    EXPECT_EQ(r2->parent(), b.get());
    a->insert(a);  // a group cannot hold itself
    b->insert(a);
    a->insert(b);  // nor its ancestor
    EXPECT_EQ(a->numChildren(), 2u);
}

TEST(DisplayTree, GroupSizeIsTheUnionOfItsChildren) {
    auto g = Group::create();
    g->add(Shape::rect(10, 10, 20, 20));
    auto second = g->add(Shape::rect(50, 0, 10, 5));
    second->setScale(2, 2);
    // The second box, scaled from its top-left corner, spans 50 to 70 by 0 to 10; with the first
    // at 10 to 30 both ways, the union runs 10 to 70 by 0 to 30.
    expectRect(g->localBounds(), 10, 0, 60, 30);
    EXPECT_DOUBLE_EQ(g->width(), 60);
    g->setPosition(100, 100);
    g->setXScale(-1);  // mirrors about the group's origin
    // Mirroring turns 10 to 70 into -70 to -10, and the offset of 100 gives 30 to 90.
    expectRect(g->contentBounds(), 30, 100, 60, 30);
}

TEST(DisplayTree, ReferencePointKeepsThePlaceAndPivots) {
    auto r = Shape::rect(100, 50, 40, 20);
    expectRect(r->contentBounds(), 100, 50, 40, 20);
    r->setReferencePoint(ReferencePoint::Center);
    EXPECT_DOUBLE_EQ(r->x(), 120);
    EXPECT_DOUBLE_EQ(r->y(), 60);
    r->setScale(2, 2);
    expectRect(r->contentBounds(), 80, 40, 80, 40);
    r->setScale(1, 1);
    r->setReferencePoint(ReferencePoint::BottomCenter);
    r->setPosition(0, 0);
    expectRect(r->contentBounds(), -20, -20, 40, 20);
    r->setReferencePointAt({0, 0});
    r->setRotation(90);
    const Rect rotated = r->contentBounds();
    EXPECT_NEAR(rotated.width, 20, 1e-9);
    EXPECT_NEAR(rotated.height, 40, 1e-9);
}

TEST(DisplayTree, RemovedObjectsIgnoreSetters) {
    auto g = Group::create();
    auto child = g->add(Shape::rect(0, 0, 10, 10));
    Ref<Shape> ref = child;
    g->removeSelf();
    EXPECT_TRUE(child->isRemoved());  // children go with their group
    // child still keeps the object alive, so the reference empties on removal and not just on
    // freeing.
    EXPECT_FALSE(ref);
    child->setX(5);
    child->setAlpha(0.5);
    child->setFillColor({1, 0, 0, 1});
    EXPECT_DOUBLE_EQ(child->x(), 0);
    EXPECT_DOUBLE_EQ(child->alpha(), 1);
    g->removeSelf();
    g->insert(Shape::rect(0, 0, 1, 1));
    EXPECT_EQ(g->numChildren(), 1u);  // the removed group keeps what it had and takes nothing new
    ref.with([](Shape& s) { s.setX(1); });
}

TEST(DisplayTree, WeakRefEmptiesWhenTheObjectIsFreed) {
    Ref<Shape> ref;
    {
        auto g = Group::create();
        ref = g->add(Shape::rect(0, 0, 1, 1));
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(DisplayTree, MaskClipsTheGroupBounds) {
    auto g = Group::create();
    g->add(Shape::rect(0, 0, 100, 100));
    g->setMask({.size = {50, 40}, .xScale = 2, .yScale = 1, .x = 10, .y = 10});
    // Scaled, the mask spans 10 to 110 by 10 to 50, and the content ending at 100 cuts its width
    // to 90.
    expectRect(g->localBounds(), 10, 10, 90, 40);
}

}  // namespace
}  // namespace platform
