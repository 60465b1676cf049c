/*
 * Checks that the painter redraws just the parts of the screen that a change to the display tree
 * affects. paintAll() draws a whole frame and sets the state that the next paintChanges() compares
 * with. paintChanges() returns false when nothing needs drawing; otherwise it limits the frame to
 * regions or, when they would cover too much, draws it whole with no regions. The recording
 * renderer keeps the regions and draws of the latest frame for the tests to inspect. One scene has
 * separate boxes and a masked list, the other an opaque panel over other shapes.
 */
#include "platform/display/StagePainter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/render/RecordingRenderer.hpp"

namespace platform {
namespace {

constexpr Size kScreen{960, 640};

// True only when a single region holds the whole rectangle. Two regions that cover it between them
// do not count, which makes this the stricter test for places that must be redrawn.
bool covers(const std::vector<Rect>& regions, const Rect& r) {
    for (const Rect& region : regions)
        if (region.x <= r.x && region.y <= r.y && region.right() >= r.right() &&
            region.bottom() >= r.bottom())
            return true;
    return false;
}

bool meets(const std::vector<Rect>& regions, const Rect& r) {
    for (const Rect& region : regions)
        if (!region.intersect(r).empty()) return true;
    return false;
}

// Two boxes far apart, a panel of three and a masked list of 1,000 rows, painted once whole.
struct Scene {
    std::shared_ptr<Group> root = Group::create();
    std::shared_ptr<Shape> left = root->add(Shape::rect(10, 10, 40, 40));
    std::shared_ptr<Shape> right = root->add(Shape::rect(900, 580, 40, 40));
    std::shared_ptr<Group> panel = root->add(Group::create());
    std::shared_ptr<Group> list = root->add(Group::create());
    RecordingRenderer renderer;
    StagePainter painter;

    // The rows are 18 high at a spacing of 20, so the mask's 100 pixels show five of the 1,000.
    // Partial frames are switched on before the first paint, and that paint gives later ones
    // something to compare with.
    Scene() {
        panel->setPosition(400, 200);
        for (int i = 0; i < 3; ++i) panel->add(Shape::rect(i * 50, 0, 40, 40));
        list->setPosition(600, 100);
        list->setMask({.size = {200, 100}});
        for (int i = 0; i < 1000; ++i) list->add(Shape::rect(0, i * 20, 200, 18));
        renderer.setPartialFrames(true);
        painter.paintAll(*root, renderer);
    }

    std::size_t drawn() const { return renderer.count(DrawRecord::Kind::Shape); }
    bool paint() { return painter.paintChanges(*root, kScreen, renderer); }
};

struct StagePainterTest : ::testing::Test, Scene {};

// Rows start at 0, 20, 40 and so on below the mask's top; the sixth starts at 100, exactly on the
// mask's lower edge, and the seventh at 120 is left out.
TEST_F(StagePainterTest, AWholeFrameIssuesNoDrawForRowsTheMaskHides) {
    // 2 boxes, the panel's 3 and the 6 rows that reach into the mask (the sixth within the margin).
    EXPECT_EQ(drawn(), 2u + 3u + 6u);
}

TEST(StagePainter, AChangeRedrawsOnlyTheOldAndNewPlacesOfWhatChanged) {
    struct Case {
        std::string name;
        std::function<void(Scene&)> change;
        std::vector<Rect> redrawn;  // must be covered
        std::vector<Rect> untouched;
    };
    const Rect leftBox{10, 10, 40, 40}, rightBox{900, 580, 40, 40}, panelBox{400, 200, 140, 40};
    // Places listed as redrawn include where things were, not just where they are: the panel moves
    // from 400 to 420, so 400 to 560 must be covered. With two distant boxes, the untouched square
    // between them shows that their regions are not joined into one bounding box.
    const std::vector<Case> cases = {
        {"colour",
         [](Scene& s) {
             s.left->setFillColor({1, 0, 0, 1});
         },
         {leftBox},
         {rightBox, panelBox}},
        {"move",
         [](Scene& s) { s.left->setPosition(100, 300); },
         {leftBox, {100, 300, 40, 40}},
         {rightBox, panelBox}},
        {"two far apart",
         [](Scene& s) {
             s.left->setAlpha(0.5);
             s.right->setAlpha(0.5);
         },
         {leftBox, rightBox},
         {panelBox, {400, 300, 100, 100}}},
        {"remove", [](Scene& s) { s.right->removeSelf(); }, {rightBox}, {leftBox, panelBox}},
        {"insert",
         [](Scene& s) { s.root->add(Shape::rect(300, 500, 20, 20)); },
         {{300, 500, 20, 20}},
         {leftBox, rightBox}},
        {"group moves", [](Scene& s) { s.panel->setX(420); }, {{400, 200, 160, 40}}, {leftBox, rightBox}},
        {"group hides", [](Scene& s) { s.panel->setVisible(false); }, {panelBox}, {leftBox, rightBox}},
        {"order", [](Scene& s) { s.panel->child(0)->toFront(); }, {{400, 200, 40, 40}}, {leftBox, rightBox}},
        {"mask moves",
         [](Scene& s) {
             s.list->setMask({.size = {200, 100}, .y = 40});
         },
         {{600, 100, 200, 140}},
         {leftBox, panelBox}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        c.change(s);
        ASSERT_TRUE(s.paint());
        const auto& regions = s.renderer.regions();
        ASSERT_FALSE(regions.empty()) << "drawn whole";
        for (const Rect& r : c.redrawn) EXPECT_TRUE(covers(regions, r));
        for (const Rect& r : c.untouched) EXPECT_FALSE(meets(regions, r));
        for (const DrawRecord& record : s.renderer.records()) {
            if (record.kind == DrawRecord::Kind::Shape) {
                // Shapes are culled by their place plus the margin, so a recorded shape must meet
                // a region once grown by it.
                EXPECT_TRUE(meets(regions, record.dest.grown(StagePainter::kMargin))) << "not culled";
            }
        }
    }
}

TEST_F(StagePainterTest, ADrawOutsideTheChangedPlacesIsNotIssued) {
    left->setFillColor({0, 0, 1, 1});
    ASSERT_TRUE(paint());
    EXPECT_EQ(drawn(), 1u);
    EXPECT_EQ(renderer.records().back().dest.x, 10);
}

TEST_F(StagePainterTest, AChangeInsideTheListIssuesOnlyTheRowsThatMeetIt) {
    list->child(1)->setAlpha(0.5);
    ASSERT_TRUE(paint());
    EXPECT_LE(drawn(), 3u);  // the row and its neighbours within the margin
}

TEST_F(StagePainterTest, AnUnboundedChangeOrOneCoveringMostOfTheScreenDrawsAWholeFrame) {
    // 900 by 600 is about 88 percent of the 960 by 640 screen.
    root->add(Shape::rect(0, 0, 900, 600));
    ASSERT_TRUE(paint());
    EXPECT_TRUE(renderer.regions().empty());
    EXPECT_EQ(painter.stats().partialFrames, 0);
}

TEST_F(StagePainterTest, AChangeThatDoesNotShowDrawsNothing) {
    auto hidden = root->add(Group::create());
    painter.paintAll(*root, renderer);
    // The group is empty when hidden, so hiding it alters no pixel; the shape added next has a
    // hidden parent, and the left box is set to where it already is.
    hidden->setVisible(false);
    hidden->add(Shape::rect(0, 0, 10, 10));
    left->setPosition(10, 10);
    EXPECT_FALSE(paint());
}

TEST_F(StagePainterTest, AChildChangingTheBoundsOfACentredGroupRedrawsItsSiblings) {
    auto centred = root->add(Group::create());
    auto a = centred->add(Shape::rect(0, 0, 20, 20));
    auto b = centred->add(Shape::rect(30, 0, 20, 20));
    centred->setReferencePoint(ReferencePoint::Center);
    centred->setPosition(200, 400);
    painter.paintAll(*root, renderer);
    const Rect bBefore = b->contentBounds();
    // The group grows from 50 to 60 wide, so its centre goes from 25 to 30 and, held at x 200,
    // shifts b from 205 to 200 although nothing was set on b.
    a->setSize(60, 20);  // the group's centre moves, and b with it
    ASSERT_TRUE(paint());
    EXPECT_TRUE(covers(renderer.regions(), bBefore));
    EXPECT_TRUE(covers(renderer.regions(), b->contentBounds()));
}

// A window over the screen: a dim layer and, on it, a panel of an opaque colour; under it a blinking button
// and a box standing out past the panel's edge.
struct CoveredScene {
    // under lies wholly inside the panel's 300 to 700 by 200 to 500, while across runs from 690 to
    // 730 and so sticks out by 30. The window is added last and is therefore above both.
    std::shared_ptr<Group> root = Group::create();
    std::shared_ptr<Shape> under = root->add(Shape::rect(450, 250, 20, 20));
    std::shared_ptr<Shape> across = root->add(Shape::rect(690, 250, 40, 20));
    std::shared_ptr<Group> window = root->add(Group::create());
    std::shared_ptr<Shape> dim = window->add(Shape::rect(0, 0, 960, 640));
    std::shared_ptr<Shape> panel = window->add(Shape::roundedRect(300, 200, 400, 300, 10));
    std::shared_ptr<Shape> onPanel = window->add(Shape::rect(500, 300, 20, 20));
    RecordingRenderer renderer;
    StagePainter painter;

    CoveredScene() {
        // Half transparent, so the dim layer hides nothing although it fills the screen; the panel
        // is the cover that counts.
        dim->setFillColor({0, 0, 0, 0.5});
        panel->setFillColor({0.2, 0.2, 0.3, 1});
        renderer.setPartialFrames(true);
        painter.paintAll(*root, renderer);
    }
};

TEST(StagePainter, AChangeWhollyUnderAnOpaquePanelAboveItDrawsNothing) {
    // Some cases alter the panel or window and paint at once, so that the final paint has just the
    // change below to react to. The turned panel still lies over the box, yet a rotated shape is
    // not counted as a cover. Once the window is hidden, the cover it gave must be gone too.
    const struct {
        std::string name;
        std::function<void(CoveredScene&)> change;
        bool drawn;
    } cases[] = {
        {"under the panel", [](CoveredScene& s) { s.under->setAlpha(0.5); }, false},
        {"moved under the panel", [](CoveredScene& s) { s.under->setPosition(400, 300); }, false},
        {"past the panel's edge", [](CoveredScene& s) { s.across->setAlpha(0.5); }, true},
        {"in a rounded corner", [](CoveredScene& s) { s.under->setPosition(300, 200); }, true},
        {"on the panel", [](CoveredScene& s) { s.onPanel->setAlpha(0.5); }, true},
        {"under a translucent panel",
         [](CoveredScene& s) {
             s.panel->setFillColor({0.2, 0.2, 0.3, 0.9});
             s.painter.paintAll(*s.root, s.renderer);
             s.under->setAlpha(0.5);
         },
         true},
        {"under a fading window",
         [](CoveredScene& s) {
             s.window->setAlpha(0.9);
             s.under->setAlpha(0.5);
         },
         true},
        {"under a turned panel",
         [](CoveredScene& s) {
             s.panel->setRotation(10);
             s.painter.paintAll(*s.root, s.renderer);
             s.under->setAlpha(0.5);
         },
         true},
        {"as the window closes",
         [](CoveredScene& s) {
             s.window->setVisible(false);
             s.painter.paintChanges(*s.root, kScreen, s.renderer);
             s.under->setAlpha(0.5);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoveredScene s;
        c.change(s);
        EXPECT_EQ(s.painter.paintChanges(*s.root, kScreen, s.renderer), c.drawn);
    }
}

TEST(StagePainter, AChangeReachingPastAnOpaqueBoxRedrawsOnlyWhatTheBoxLeavesInView) {
    // A picture over the whole screen fading under one that falls short of the screen's edge by a fraction
    // of a pixel, as a map scaled to the screen's width over the one it takes over from.
    std::shared_ptr<Group> root = Group::create();
    std::shared_ptr<Shape> fading = root->add(Shape::rect(0, 0, 960, 640));
    // This box spans 0.2 to 959.7, leaving strips of 0.2 and 0.3 pixels at the sides. The middle
    // must stay out of the regions, and the frame partial, even though the changed picture fills
    // the screen.
    std::shared_ptr<Shape> over = root->add(Shape::rect(0.2, 0, 959.5, 640));
    RecordingRenderer renderer;
    renderer.setPartialFrames(true);
    StagePainter painter;
    painter.paintAll(*root, renderer);
    CoveredScene panelled;

    fading->setAlpha(0.5);
    panelled.across->setAlpha(0.5);
    ASSERT_TRUE(painter.paintChanges(*root, kScreen, renderer));
    ASSERT_TRUE(panelled.painter.paintChanges(*panelled.root, kScreen, panelled.renderer));

    EXPECT_EQ(painter.stats().partialFrames, 1);
    EXPECT_FALSE(meets(renderer.regions(), {2, 2, 956, 636}));
    EXPECT_TRUE(meets(renderer.regions(), {959.8, 100, 0.2, 1}));
    // The box standing out past the panel: its part beyond the panel's edge, not the part under it.
    EXPECT_FALSE(meets(panelled.renderer.regions(), {320, 220, 360, 260}));
    EXPECT_TRUE(covers(panelled.renderer.regions(), {690, 250, 40, 20}));
}

TEST(StagePainter, APlaceCutByManyOpaqueBoxesIsRedrawnInTheGapsBetweenThem) {
    // A picture fading under a grid of opaque tiles with 4-pixel gaps between them.
    std::shared_ptr<Group> root = Group::create();
    std::shared_ptr<Shape> fading = root->add(Shape::rect(0, 0, 960, 640));
    // Tiles of 92 by 60 at a pitch of 96 by 64 leave gaps at 0 to 4, 96 to 100 and so on, along
    // the left and top of each tile.
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            root->add(Shape::rect(column * 96 + 4, row * 64 + 4, 92, 60));
    RecordingRenderer renderer;
    renderer.setPartialFrames(true);
    StagePainter painter;
    painter.paintAll(*root, renderer);
    const int whole = painter.stats().wholeFrames;

    fading->setAlpha(0.5);
    ASSERT_TRUE(painter.paintChanges(*root, kScreen, renderer));
    const bool drewWhole = painter.stats().wholeFrames > whole;
    // Drawing the whole frame is an allowed answer to so many pieces; what must not happen is a
    // partial frame that skips a gap.
    for (const Rect gap : {Rect{0, 30, 4, 2}, Rect{98, 30, 2, 2}, Rect{500, 64, 2, 4}})
        EXPECT_TRUE(drewWhole || meets(renderer.regions(), gap)) << gap.x << "," << gap.y;
}

}  // namespace
}  // namespace platform
