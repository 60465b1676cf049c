/*
 * Checks the common popup frame against exact pixels: its panels, ornaments, close button and
 * tabs, how it handles taps, and its closing and sliding animations. Each test names a size row,
 * and the frame helper builds a popup from that row and the current context and puts it on the
 * stage. Anything set in the context has to be in place before the popup is built, or be passed on
 * by a refresh call. Geometry is read in screen coordinates, images can be looked up after draw()
 * has run, and animations move as the test advances the loop.
 */
#include "ui/control/BasePopup.hpp"

#include <gtest/gtest.h>

#include "libs/enum/CooltimeActType.hpp"
#include "ui/control/ControlFixture.hpp"

namespace {

using libs::enum_::PopupType::make;
using ui::control::BasePopup;
using ui::control::TabType;
using uitest::box;

struct BasePopupTest : uitest::ControlFixture {
    int closes = 0;

    // The row must exist, as the result of make is dereferenced unchecked. With withClose false
    // the popup gets an empty function and therefore has no close button.
    std::shared_ptr<BasePopup> frame(const std::string& row, bool withClose = true) {
        auto popup = BasePopup::create(*context, *make(row),
                                       withClose ? [this] { ++closes; } : std::function<void()>{});
        loop.stage().root().insert(popup);
        return popup;
    }
};

struct Placement {
    const char* row;
    bool iPad;
    double x, y;            // the panel box
    double closeX, closeY;  // the close button's top-left corner
};

// The 80 px close button starts 40 px left of the panel's right edge and 32 px above its top. For
// UPGRADE, 390 wide, that is 285 + 390 - 40 = 635 and 95 - 32 = 63. HEROESLIST would give 1.5 +
// 957 - 40 = 918.5, which on a phone is held at 896.
TEST_F(BasePopupTest, PanelsAndCloseButtonsArePlacedFromTheSizeRow) {
    const Placement cases[] = {
        {"UPGRADE", false, 285, 95, 635, 63},
        {"HEROESLIST", false, 1.5, 78.5, 896, 46.5},  // a 957-wide frame: the close button moved in
        {"ARENA", false, 0, 20, 896, -12},
        {"HEROESLIST", true, 1.5, 78.5, 934.5, 46.5},  // on a tablet it stays 24 px left of the edge
        {"CHARGE", false, 316.5, 118, 603.5, 86},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(std::string(c.row) + (c.iPad ? " iPad" : ""));
        // Comes before frame, which builds the popup from the context made here.
        makeContext(c.iPad);
        auto popup = frame(c.row);
        EXPECT_DOUBLE_EQ(popup->getPos().x, c.x);
        EXPECT_DOUBLE_EQ(popup->getPos().y, c.y);
        EXPECT_EQ(popup->getPos().count, 1);
        const auto& p = popup->getPos();
        ASSERT_EQ(popup->rect().size(), 1u);
        // The filled rectangle lies 2 px inside the panel box on each side, so its width and
        // height are 4 less.
        EXPECT_EQ(box(onScreen(*popup->rect()[0])), box({c.x + 2, c.y + 2, p.w - 4.0, p.h - 4.0}));
        ASSERT_NE(popup->closeButton(), nullptr);
        EXPECT_EQ(box(onScreen(popup->closeButton()->upImage())), box({c.closeX, c.closeY, 80, 80}));
        // Twice the 960 x 640 screen in each direction and centred on it, so the dim also covers
        // what shows beyond the stage's edges.
        EXPECT_EQ(box(onScreen(popup->dim())), box({-480, -320, 1920, 1280}));
        popup->removeSelf();
    }
}

TEST_F(BasePopupTest, LayersOrnamentsAndTheTwoPanelRow) {
    auto popup = frame("UPGRADE");
    // Dim at the bottom, close button on top.
    EXPECT_EQ(popup->child(0).get(), &popup->dim());
    EXPECT_EQ(popup->children().back().get(), popup->closeButton());
    EXPECT_DOUBLE_EQ(popup->dim().alpha(), 0.5);
    EXPECT_EQ(popup->rect()[0]->fillColor(), platform::Color::rgb255(214, 180, 104));

    // Corners mirrored outward around the 390 x 490 box whose left edge is the panel rectangle's.
    draw();
    auto corners = renderer.findImages(BasePopup::kFrameCorner);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(box(corners[0]->dest), box({287, 95, 24, 24}));
    EXPECT_EQ(box(corners[1]->dest), box({287 + 390 - 24, 95, 24, 24}));
    EXPECT_EQ(box(corners[2]->dest), box({287, 95 + 490 - 24, 24, 24}));
    EXPECT_EQ(box(corners[3]->dest), box({287 + 390 - 24, 95 + 490 - 24, 24, 24}));
    // Negative scales on both axes: the last corner is the same image mirrored across and down.
    EXPECT_LT(corners[3]->transform.a, 0);
    EXPECT_LT(corners[3]->transform.d, 0);
    auto strips = renderer.findImages(BasePopup::kFrameTop);
    ASSERT_EQ(strips.size(), 2u);
    // The strips run between the 24 px corners: they start at 287 + 24 = 311 and are 390 - 48 =
    // 342 long. The side pieces follow the same rule with 95 + 24 = 119 and 490 - 48 = 442.
    EXPECT_EQ(box(strips[1]->dest), box({311, 95 + 490 - 4, 342, 4}));
    auto sides = renderer.findImages(BasePopup::kFrameSide);
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_EQ(box(sides[1]->dest), box({287 + 390 - 4, 119, 4, 442}));

    // Two panels of 358 x 568 with a 14 px gap on the centre line.
    auto pair = frame("QUEST_INFO", false);
    EXPECT_EQ(pair->closeButton(), nullptr);
    ASSERT_EQ(pair->rect().size(), 2u);
    EXPECT_DOUBLE_EQ(onScreen(*pair->rect()[0]).right(), 480 - 7 - 2);
    EXPECT_DOUBLE_EQ(onScreen(*pair->rect()[1]).x, 480 + 7 + 2);
    // With two panels getPos still gives the x of a single centred one, (960 - 358) / 2 = 301, not
    // that of the left panel.
    EXPECT_DOUBLE_EQ(pair->getPos().x, 301);
}

TEST_F(BasePopupTest, DimAndPanelSwallowInputWithoutClosing) {
    int below = 0;
    auto map = loop.stage().root().add(platform::Shape::rect(0, 0, 960, 640));
    // Counts the tap and returns true, so a tap that got through the popup would show in below.
    map->addTapListener([&](const platform::TapEvent&) { return ++below > 0; });
    map->toBack();
    auto popup = frame("UPGRADE");
    int panelTaps = 0;
    popup->setTapCallback([&] { ++panelTaps; });

    tap(10, 10);    // the dim layer
    tap(400, 300);  // the panel
    EXPECT_EQ(below, 0);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(panelTaps, 1);
    // One for the dim and one for the panel: both put the keyboard away, even though neither
    // closes the popup.
    EXPECT_EQ(keyboardDismissals, 2);

    // The button's centre, 635 + 40 and 63 + 40.
    tap(675, 103);  // the close button
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(below, 0);

    // A panel function that slides the frame back and clears itself, as the chat screen's does.
    auto self = std::make_shared<int>(0);
    // The callback clears itself while it is running and then uses its capture again, so the popup
    // must keep the running function alive until it returns. The first tap brings the count to 2;
    // the second finds no callback.
    popup->setTapCallback([&popup, self] {
        ++*self;
        popup->setTapCallback({});
        ++*self;
    });
    tap(400, 300);
    tap(400, 300);
    EXPECT_EQ(*self, 2);
}

TEST_F(BasePopupTest, TabsStandOnThePanelEdgeAndCarryBadges) {
    auto popup = frame("NEWS");
    int second = 0;
    // Added without a function, this tab stands for the page already open: it is drawn pressed,
    // and a tap on it does nothing.
    auto own = popup->addTab(TabType::TROOP);
    auto other = popup->addTab(TabType::ITEM, [&] { ++second; });
    auto third = popup->addTab(TabType::SYSTEM, [] {});
    EXPECT_EQ(box(onScreen(own->upImage())), box({16.5, 30.5, 140, 73}));
    // Tabs are 140 px wide and stand side by side: 16.5, 156.5, 296.5.
    EXPECT_EQ(box(onScreen(other->upImage())), box({156.5, 30.5, 140, 73}));
    EXPECT_EQ(box(onScreen(third->upImage())), box({296.5, 30.5, 140, 73}));
    EXPECT_TRUE(own->isActivity());
    EXPECT_TRUE(own->downImage().isVisible());
    EXPECT_FALSE(other->isActivity());
    EXPECT_EQ(own->caption().text(), "Troops");
    EXPECT_EQ(third->caption().text(), "News");
    const auto caption = onScreen(own->caption());
    EXPECT_DOUBLE_EQ(caption.x + caption.width / 2, 16.5 + 70);
    EXPECT_DOUBLE_EQ(caption.y, 30.5 + 14);

    tap(80, 60);
    tap(220, 60);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(playedEffects().empty());  // tabs have no caption of their own: no click sound

    EXPECT_FALSE(other->getHaveNotice());
    other->addNotice(3);
    EXPECT_TRUE(other->getHaveNotice());
    ASSERT_NE(other->noticeTxt(), nullptr);
    EXPECT_EQ(other->noticeTxt()->text(), "3");
    draw();
    auto badge = renderer.findImage(ui::control::PopupTab::kBadgeImage);
    ASSERT_NE(badge, nullptr);
    // The badge hangs over the tab's upper right part, 102.5 px in and 9 px above its top. The
    // number is centred in it, hence the offsets of 25 and 18, half of 50 x 36.
    EXPECT_EQ(box(badge->dest), box({156.5 + 102.5, 30.5 - 9, 50, 36}));
    const auto count = onScreen(*other->noticeTxt());
    EXPECT_DOUBLE_EQ(count.x + count.width / 2, 156.5 + 102.5 + 25);
    EXPECT_DOUBLE_EQ(count.y + count.height / 2, 30.5 - 9 + 18);
    other->updateNotice("12");
    EXPECT_EQ(other->noticeTxt()->text(), "12");
    other->removeNotice();
    EXPECT_FALSE(other->getHaveNotice());
    // The renderer must draw again before the lookup, which otherwise would still find the badge
    // of the earlier drawing.
    draw();
    EXPECT_EQ(renderer.findImage(ui::control::PopupTab::kBadgeImage), nullptr);
}

TEST_F(BasePopupTest, TabsRiseAboveContentFirstOnTopAndTheDispatchTabFollowsItsGate) {
    auto popup = frame("HEROESLIST");
    auto troop = popup->addTab(TabType::TROOP);
    auto item = popup->addTab(TabType::ITEM, [] {});
    auto war = popup->addTab(TabType::EXPANSIONWAR, [] {});
    EXPECT_FALSE(war->isVisible());
    popup->add(platform::Shape::rect(0, 0, 960, 640));  // content over the tabs
    // Brings the tabs over the content in reverse order, so the one added first ends as the last
    // child and lies on top where tabs overlap.
    popup->tabToFront();
    const auto& kids = popup->children();
    const std::size_t n = kids.size();
    EXPECT_EQ(kids[n - 1], troop);
    EXPECT_EQ(kids[n - 2], item);
    EXPECT_EQ(kids[n - 3], war);

    openFeatures.push_back("DISPATCH");
    // An open feature does not show the tab by itself; the gate is looked at again in this call.
    popup->checkTabActivity();
    EXPECT_TRUE(war->isVisible());
}

TEST_F(BasePopupTest, BuildingRecordAndItsCooltimeAct) {
    EXPECT_EQ(frame("UPGRADE")->cooltimeActType(), libs::enum_::CooltimeActType::kNone);
    EXPECT_EQ(frame("UPGRADE")->building(), nlohmann::json::object());
    // The popup takes its record from the fixture's building when it is created. Later changes
    // reach it through refreshBuilding, which also works out the act again: id 101 gives Arrange
    // and 1 gives Patrol, while an id that is not a number gives kNone.
    building = {{"id", 101}, {"MainLv", 3}};
    auto popup = frame("ARRANGE");
    EXPECT_EQ(popup->cooltimeActType(), libs::enum_::CooltimeActType::Arrange);
    building = {{"id", 1}};
    EXPECT_EQ(popup->building()["id"], 101);  // kept until refreshed
    popup->refreshBuilding();
    EXPECT_EQ(popup->cooltimeActType(), libs::enum_::CooltimeActType::Patrol);
    building = {{"id", "x"}};
    popup->refreshBuilding();
    EXPECT_EQ(popup->cooltimeActType(), libs::enum_::CooltimeActType::kNone);
}

// The frame shrinks for 200 ms towards (30, 505) at a scale of 0.1. Halfway, x is 15 and the scale
// 1 - 0.9 / 2 = 0.55. The callback runs at 200 ms, and 50 ms later the position, scale and dim are
// restored so that the popup can be shown again.
TEST_F(BasePopupTest, CloseAniShrinksIntoItsPointThenRestores) {
    auto popup = frame("QUESTLIST");
    int done = 0;
    popup->closeAni([&] { ++done; });
    // The dim goes at once instead of shrinking with the panel.
    EXPECT_DOUBLE_EQ(popup->dim().alpha(), 0);
    loop.advance(100);
    EXPECT_DOUBLE_EQ(popup->x(), 15);
    EXPECT_NEAR(popup->xScale(), 0.55, 1e-9);
    loop.advance(99);
    EXPECT_EQ(done, 0);
    loop.advance(1);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(popup->x(), 30);
    EXPECT_DOUBLE_EQ(popup->y(), 505);
    EXPECT_DOUBLE_EQ(popup->xScale(), 0.1);
    EXPECT_DOUBLE_EQ(popup->yScale(), 0.1);
    loop.advance(49);
    EXPECT_DOUBLE_EQ(popup->xScale(), 0.1);
    loop.advance(1);
    EXPECT_DOUBLE_EQ(popup->x(), 0);
    EXPECT_DOUBLE_EQ(popup->y(), 0);
    EXPECT_DOUBLE_EQ(popup->xScale(), 1);
    EXPECT_DOUBLE_EQ(popup->dim().alpha(), 0.5);

    // A row without a point closes at once.
    auto plain = frame("UPGRADE");
    plain->closeAni([&] { ++done; });
    // No time has passed since the call, so the callback ran inside closeAni.
    EXPECT_EQ(done, 2);
}

TEST_F(BasePopupTest, TransitionToSlidesThePanelWhileTheDimStays) {
    auto popup = frame("CHAT");
    const platform::Rect dimBefore = onScreen(popup->dim());
    const platform::Rect panelBefore = onScreen(*popup->rect()[0]);
    // The distance is relative to where the panel stands: half of 286 is covered after 100 of the
    // 200 ms, and the opposite distance later brings it back exactly. The dim is checked halfway
    // too, as it must hold its place during the slide and not just at its end.
    popup->transitionTo(200, 0, -286);
    loop.advance(100);
    EXPECT_EQ(box(onScreen(popup->dim())), box(dimBefore));
    EXPECT_DOUBLE_EQ(onScreen(*popup->rect()[0]).y, panelBefore.y - 143);
    loop.advance(100);
    EXPECT_DOUBLE_EQ(onScreen(*popup->rect()[0]).y, panelBefore.y - 286);
    popup->transitionTo(200, 0, 286);
    loop.advance(200);
    EXPECT_EQ(box(onScreen(*popup->rect()[0])), box(panelBefore));
    EXPECT_EQ(box(onScreen(popup->dim())), box(dimBefore));
}

}  // namespace
