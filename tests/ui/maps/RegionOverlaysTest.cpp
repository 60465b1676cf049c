// The region map's two overlays: the jump list of the owned regions and the search again with its free and
// gem-paid resets.
#include <gtest/gtest.h>

#include "ui/Region.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/maps/MapsFixture.hpp"
#include "ui/popup/RegionNavigation.hpp"
#include "ui/popup/RegionRefresh.hpp"

namespace {

using mapstest::json;
using ui::control::MyButton;
using ui::popup::RegionNavigation;
using ui::popup::RegionRefresh;

constexpr int kAllFive = 0b11111;  // race 0's regions 0 to 4

// Puts an overlay over a live region map. The helpers find rows and dialogs by walking the display
// tree, so the taps go through real touches at the places where the buttons stand.
struct RegionOverlaysTest : mapstest::MapsFixture {
    void enter(int64_t coin = 50) {
        json record = user(kAllFive);
        record["Coin"] = coin;
        store(record);
        go(&libs::utils::MyLink::goRegionFade);
        // The map's own request is answered here, so a later answer to the same command reaches
        // the overlay's request. It still counts: after this, one GetRegionMap has been posted.
        answer("GetRegionMap", {{"ECode", 0}, {"MapPoints", json::array()}, {"Remain", 0}});
    }
    // Gives the buttons in the order of the list's children, which the tests take as top to
    // bottom. The pointers are borrowed from the list and must not be used once it is gone.
    static std::vector<MyButton*> rows(platform::ScrollView& list) {
        std::vector<MyButton*> buttons;
        for (const auto& child : list.content().children())
            if (auto* button = dynamic_cast<MyButton*>(child.get())) buttons.push_back(button);
        return buttons;
    }
    // The dialogs standing on the stage, the last one on top.
    std::vector<ui::control::AlertDialog*> dialogs() {
        // A closing dialog can still be a child of the stage, so it is skipped; otherwise a dialog
        // just answered would be counted beside the one that replaced it.
        std::vector<ui::control::AlertDialog*> shown;
        for (const auto& child : loop.stage().root().children())
            if (auto* dialog = dynamic_cast<ui::control::AlertDialog*>(child.get());
                dialog && !dialog->isClosing())
                shown.push_back(dialog);
        return shown;
    }
    void pressDialog(int index) {
        // Time runs before the press so that the dialog has opened, and again after it so that
        // whatever the press starts can settle.
        loop.advance(250);
        ASSERT_FALSE(dialogs().empty());
        tapCentre(*dialogs().back()->btn(index));
        loop.advance(250);
    }
    // NPC points, `beaten` of them beaten, and one beaten town point that does not count.
    static json points(int beaten) {
        // points(2) gives seven points, three of them with state 255, yet only two beaten NPCs.
        // The explicit array keeps the single town point an element of a list.
        json all = json::array({{{"PType", 5}, {"State", 255}}});
        for (int i = 0; i < 6; ++i) all.push_back({{"PType", 1000 + i}, {"State", i < beaten ? 255 : 0}});
        return all;
    }
};

TEST_F(RegionOverlaysTest, TheListRunsByLevelAndAChoiceReloadsTheMapEvenForTheShownRegion) {
    enter();
    RegionNavigation navigation(client);
    // Region 3 is the one already shown, and as the lowest in level it heads the list, ahead of
    // region 0.
    client.var.selectedRegion().selMapId = 3;
    auto list = navigation.open();
    ASSERT_NE(list, nullptr);
    loop.advance(250);
    auto buttons = rows(*list);
    std::vector<std::string> labels;
    for (auto* button : buttons) labels.push_back(button->getLabel());
    EXPECT_EQ(labels, (std::vector<std::string>{"Asia Minor(Lv 1~5)", "Greece(Lv 6~10)", "Rus(Lv 11~15)",
                                                "Caucasus(Lv 16~20)", "Palestine(Lv 21~25)"}));
    EXPECT_TRUE(buttons[0]->isActivity());
    EXPECT_FALSE(buttons[1]->isActivity());
    EXPECT_DOUBLE_EQ(list->contentPosition().y, 0);  // the first row stands at the top
    EXPECT_DOUBLE_EQ(buttons[1]->y() - buttons[0]->y(),
                     buttons[0]->buttonHeight() + RegionNavigation::kRowGap);

    // Counted just before the tap, because both the map's entry and anything since may have posted
    // the same command.
    const std::size_t requests = postsOf("GetRegionMap");
    tapCentre(*buttons[0]);
    EXPECT_EQ(postsOf("GetRegionMap"), requests + 1);  // the shown region reloads
    EXPECT_FALSE(client.var.selectedRegion().bRefreshMap);

    // Set directly, without a reload, so that the next opening marks another row as the active
    // one.
    client.var.selectedRegion().selMapId = 2;  // among the last four of five rows
    auto scrolled = navigation.open();
    loop.advance(250);
    EXPECT_LT(scrolled->contentPosition().y, 0);
    tapCentre(*rows(*scrolled)[4]);
    EXPECT_EQ(client.var.selectedRegion().selMapId, 4);
    EXPECT_EQ(bodies().back(), "c=GetRegionMap,4");
}

// Rows count from 1. With rows of 50 and a gap of 5, row 3 of 10 scrolls past two rows: 2 * 55 =
// 110. Row 7 of 10 and row 2 of 5 are among the last four and get no offset of their own. A list
// of three rows, or an empty one, stays at 0.
TEST(RegionNavigationScroll, TheActiveRowStandsAtTheTopUnlessItIsAmongTheLastFour) {
    struct Case {
        int active, rows;
        std::optional<double> offset;
    };
    for (const Case& c : {Case{1, 10, 0.0}, Case{3, 10, 110.0}, Case{7, 10, std::nullopt},
                          Case{2, 5, std::nullopt}, Case{3, 3, 0.0}, Case{1, 0, 0.0}})
        EXPECT_EQ(RegionNavigation::scrollOffset(c.active, c.rows, 50), c.offset)
            << c.active << "/" << c.rows;
}

TEST_F(RegionOverlaysTest, FiveBeatenNpcsOrNoWaitMakeTheSearchFree) {
    enter();
    RegionRefresh refresh(client);
    // Each pair meets one condition alone: five beaten with 600 seconds still to wait, then only
    // two beaten but no wait left.
    for (const auto& [beaten, remain] : std::vector<std::pair<int, int>>{{5, 600}, {2, 0}}) {
        refresh.open();
        loop.advance(250);
        ASSERT_TRUE(refresh.activity());
        // Until the reply comes neither button can be used, since the overlay does not yet know
        // whether the search is free.
        EXPECT_EQ(refresh.status()->text(), "Loading...");
        EXPECT_TRUE(refresh.freeButton()->getDisabled());
        EXPECT_TRUE(refresh.gemButton()->getDisabled());
        EXPECT_EQ(bodies().back(), "c=GetRegionMap,3");
        answer("GetRegionMap", {{"ECode", 0}, {"MapPoints", points(beaten)}, {"Remain", remain}});
        EXPECT_EQ(refresh.status()->text(), "A free search is possible now.") << beaten;
        EXPECT_FALSE(refresh.freeButton()->getDisabled());
        EXPECT_TRUE(refresh.gemButton()->getDisabled());
        tapCentre(*refresh.freeButton());
        EXPECT_EQ(bodies().back(), "c=RefreshRegionMap,3,true");
        // The overlay closes on the tap itself; the search has not been answered here.
        EXPECT_FALSE(refresh.activity());
        // Lets the closing run out before the next round opens the same overlay again.
        loop.advance(250);
    }
}

TEST_F(RegionOverlaysTest, WhileWaitingOnlyGemsResetAndTooFewGemsResetNothing) {
    enter(1);
    RegionRefresh refresh(client);
    refresh.open();
    loop.advance(250);
    refresh.open();  // a second opening while one stands does nothing
    // One request from the map's entry and one from the first opening; the second opening added
    // none.
    EXPECT_EQ(postsOf("GetRegionMap"), 2u);
    answer("GetRegionMap", {{"ECode", 0}, {"MapPoints", points(2)}, {"Remain", 61}});
    // The wait is rounded up, so 61 seconds read as 2 minutes, and 5 - 2 leaves 3 enemies to beat.
    EXPECT_EQ(refresh.status()->text(), "Free search in 2 min or after beating 3 more enemies.");
    EXPECT_TRUE(refresh.freeButton()->getDisabled());
    ASSERT_FALSE(refresh.gemButton()->getDisabled());

    tapCentre(*refresh.gemButton());
    const std::size_t posts = bodies().size();
    pressDialog(1);  // execute with 1 gem of the 3 asked: the shortage dialog instead
    EXPECT_EQ(bodies().size(), posts);
    // The question is closing and not counted, so the one dialog left is the shortage.
    EXPECT_EQ(dialogs().size(), 1u);
    pressDialog(2);
    EXPECT_TRUE(refresh.activity());

    // A copy of the stored record with 5 gems, enough for the price of 3, is put back while the
    // overlay stays open.
    json record = client.masterData.User;
    record["Coin"] = 5;
    store(record);
    tapCentre(*refresh.gemButton());
    pressDialog(1);
    // The paid search posts the same body as the free one. No reply is given, so the lower gem
    // count below is the client's own doing.
    EXPECT_EQ(bodies().back(), "c=RefreshRegionMap,3,true");
    EXPECT_EQ(client.masterData.User["Coin"], 2);  // the price of 3 taken off
    EXPECT_FALSE(refresh.activity());
}

TEST_F(RegionOverlaysTest, AnErrorReplyShowsItsTextAndLeavesOnlyTheClose) {
    enter();
    RegionRefresh refresh(client);
    refresh.open();
    answer("GetRegionMap", {{"ECode", -7057}});
    ASSERT_EQ(hud.alerts.size(), 1u);
    // The error goes to the alert, while the overlay keeps the state it had before the reply.
    EXPECT_EQ(refresh.status()->text(), "Loading...");
    EXPECT_TRUE(refresh.freeButton()->getDisabled());
    EXPECT_TRUE(refresh.gemButton()->getDisabled());
    tapCentre(*refresh.freeButton());
    tapCentre(*refresh.gemButton());
    EXPECT_EQ(postsOf("RefreshRegionMap"), 0u) << "a greyed button does not search";
    EXPECT_TRUE(dialogs().empty()) << "nor asks for gems";
    EXPECT_TRUE(refresh.activity());
}

TEST_F(RegionOverlaysTest, TwoQuickTapsOnTheFreeSearchSearchOnce) {
    enter();
    RegionRefresh refresh(client);
    refresh.open();
    loop.advance(250);
    answer("GetRegionMap", {{"ECode", 0}, {"MapPoints", points(5)}, {"Remain", 600}});
    // Read once, ahead of the taps, as the button belongs to a closing overlay after the first.
    // The fixture's tap would not do here, because it runs the loop after each touch.
    const platform::Rect r = refresh.freeButton()->contentBounds();
    for (int i = 0; i < 2; ++i) {  // both within one frame: the second lands on a closing overlay
        loop.postTouch(platform::TouchPhase::Began, 1, r.x + r.width / 2, r.y + r.height / 2);
        loop.postTouch(platform::TouchPhase::Ended, 1, r.x + r.width / 2, r.y + r.height / 2);
    }
    loop.advance(16);
    EXPECT_EQ(postsOf("RefreshRegionMap"), 1u);
    EXPECT_FALSE(refresh.activity());
    loop.advance(250);
}

// The search again and the region list act for the map below them and close at once: the map shows their
// replies after they have gone.
struct MapBelowTest : RegionOverlaysTest {
    // Follows one search from the overlay to the map. The region is fetched first and used again
    // after the overlay has closed, as it is the map that must take the reply. A failed ASSERT in
    // here leaves only this helper, not the calling test.
    void searchAgain(bool paid) {
        enter();
        ui::Region* region = ui::Region::live(loop.scenes());
        ASSERT_NE(region, nullptr);
        RegionRefresh refresh(client);
        refresh.open();
        loop.advance(250);
        // Two beaten and 61 seconds left open the gem button; five beaten open the free one
        // despite the 600 seconds.
        answer("GetRegionMap",
               {{"ECode", 0}, {"MapPoints", points(paid ? 2 : 5)}, {"Remain", paid ? 61 : 600}});
        tapCentre(paid ? *refresh.gemButton() : *refresh.freeButton());
        // Only the paid search asks first; button 1 confirms it.
        if (paid) pressDialog(1);
        loop.advance(250);
        ASSERT_FALSE(refresh.activity());
        const json progress = {{"QValues", json::array()}, {"Completed", json::array()}};
        // The reply comes after the overlay has closed. Its 17 gems match neither the 50 stored on
        // entry nor the 47 left after paying, so finding 17 shows that the reply was stored.
        answer("RefreshRegionMap",
               {{"ECode", 0},
                {"Coin", 17},
                {"QProgress", progress},
                {"MapPoints",
                 {{{"PType", 1000}, {"Id", 1}, {"State", 0}}, {{"PType", 1000}, {"Id", 2}, {"State", 0}}}}});
        loop.advance(100);
        EXPECT_EQ(region->points().points.size(), 2u) << "the map shows the new enemies";
        EXPECT_EQ(client.masterData.User["Coin"], 17);
        EXPECT_EQ(client.masterData.User["QProgress"], progress);
    }
};

TEST_F(MapBelowTest, AFreeSearchAgainRedrawsTheMapAndStoresItsGemsAfterTheOverlayClosed) {
    searchAgain(false);
}

TEST_F(MapBelowTest, APaidSearchAgainRedrawsTheMapAndStoresItsGemsAfterTheOverlayClosed) {
    searchAgain(true);
}

TEST_F(MapBelowTest, ARegionChosenInTheListIsDrawnWithItsOwnPointsAfterTheListClosed) {
    enter();
    ui::Region* region = ui::Region::live(loop.scenes());
    ASSERT_NE(region, nullptr);
    RegionNavigation navigation(client);
    auto list = navigation.open();
    loop.advance(250);
    // The second row is Greece, region 0, so the choice differs from the region 3 shown on entry.
    tapCentre(*rows(*list)[1]);
    loop.advance(250);
    // With no region chosen, -1 would appear in the expected request and picture path and make the
    // checks fail.
    const int chosen = client.var.selectedRegion().selMapId.value_or(-1);
    EXPECT_EQ(bodies().back(), "c=GetRegionMap," + std::to_string(chosen));
    answer("GetRegionMap", {{"ECode", 0}, {"MapPoints", {{{"PType", 1000}, {"Id", 1}, {"State", 0}}}}});
    loop.advance(100);
    EXPECT_EQ(region->background()->path(), "res/img/map/region/rg" + std::to_string(chosen) + ".jpg");
    // The entry's reply held no points, so the single point can come only from the reply to the
    // choice.
    EXPECT_EQ(region->points().points.size(), 1u) << "the chosen region's points, not the old region's";
}

}  // namespace
