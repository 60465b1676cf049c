// The context menu on the shipped data: sets packed against the right edge, gates that close the row up, the
// one-slot show queue, the mail badge, the cool-time plates, the access dialog and the click event.

#include <set>

#include "ui/hud/HudFixture.hpp"

namespace {

using hudtest::json;
using hudtest::userRecord;
using ui::control::MenuButton;
using ui::control::MenuRow;
using Key = libs::enum_::ButtonData::Key;
using B = libs::enum_::ButtonData;

// Asks the context menu for its sets on the shipped data and checks what stands on the screen:
// order, gaps, badges and cool-time plates. A test enters with a record, requests a set, lets the
// slide finish and then reads the buttons through the helpers. These look at the set on show at
// that moment, so a button has to be looked up again after a change or a rebuild. Tests about
// clicks put their own handler in menu().onClick, which keeps the HUD's navigation out of them.
struct MenuTest : hudtest::HudFixture {
    const MenuRow& row() {
        const MenuRow* current = menu().currentMenu();
        EXPECT_NE(current, nullptr);
        return *current;
    }
    // The ids of the buttons shown, left to right, with their screen rectangles.
    std::vector<std::pair<int, platform::Rect>> shown() {
        std::vector<std::pair<int, platform::Rect>> out;
        // A gated button stays in the row with alpha 0, so the row's own size is not the number of
        // buttons seen.
        for (const auto& button : row().button)
            if (button->alpha() > 0) out.push_back({button->id(), button->contentBounds()});
        // The first entry of a set stands at the far right, so the row's order is not the order on
        // the screen. Sorting by x gives left to right.
        std::sort(out.begin(), out.end(),
                  [](const auto& a, const auto& b) { return a.second.x < b.second.x; });
        return out;
    }
    // Searches the whole row, including buttons hidden by their gate, which several tests need to
    // look at.
    MenuButton& button(Key key) {
        for (const auto& b : row().button)
            if (b->id() == B::idOf(key)) return *b;
        ADD_FAILURE() << "no button " << B::idOf(key);
        // A reference has to be returned even when the id is missing. The failure is already
        // recorded, and the first button lets the test run to its end.
        return *row().button.front();
    }
    void showSet(int setType) {
        menu().show(setType);
        // One second covers the old set leaving and the new one sliding in.
        loop.advance(1000);
    }
    // The shown buttons stand side by side and the first entry of the set ends on the screen's right edge.
    void expectPackedRight(const std::vector<Key>& leftToRight) {
        const auto buttons = shown();
        // The sizes must agree before the loop reads leftToRight by the same index. The list given
        // must not be empty, because the last shown button is read at the end.
        ASSERT_EQ(buttons.size(), leftToRight.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i].first, B::idOf(leftToRight[i])) << "place " << i;
            if (i == 0) continue;
            // The left edge must equal the right edge of the button before it, so both a gap and
            // an overlap fail.
            EXPECT_DOUBLE_EQ(buttons[i].second.x, buttons[i - 1].second.right()) << "gap before " << i;
        }
        EXPECT_DOUBLE_EQ(buttons.back().second.right(), 960);
    }
};

TEST_F(MenuTest, TheMainSetSlidesInPackedFromTheRightEdge) {
    enter(userRecord(1));
    ASSERT_EQ(menu().lastMenu(), -1);
    EXPECT_TRUE(menu().menuComplete());
    // The list reads from left to right, so OPTION, the first entry of the set, is the one at the
    // right edge.
    expectPackedRight({B::HERO, B::SHOP, B::NEWS, B::OPTION});
    for (const auto& b : row().button) EXPECT_DOUBLE_EQ(b->y(), 72) << b->id();  // 110-high icons end at 72
    // The menu's top stands the quest button's height and 10 above the bottom.
    EXPECT_DOUBLE_EQ(row().button.front()->contentBounds().y, 640 - (150 + 10) + 72);
}

TEST_F(MenuTest, AGatedButtonLeavesNoGap) {
    json user = userRecord(7);
    // Regions holds one bit for each region, so this replaces the region 3 of userRecord() with
    // region 2.
    user["Regions"] = 1 << 2;  // the region with the liquor feature
    enter(user);
    showSet(libs::enum_::BuildingType::Distillery);
    // Enchanting and liquor open at 7; elixir use and alchemy at 9 stay hidden between them.
    expectPackedRight({B::SPECIALTY_10, B::ALCHEMY_ELIXIR, B::UPGRADE, B::INFORMATION});
    // Level 7 is below the required 9. The button is still in the row, which is why it can be
    // asked for its level.
    EXPECT_FALSE(button(B::ALCHEMY_EXPERIMENT).isActivity());
    EXPECT_EQ(button(B::ALCHEMY_EXPERIMENT).activity.reqLv, 9);
}

TEST_F(MenuTest, ASpecialtyWithoutItsRegionStaysHiddenWhateverTheLevel) {
    // Level 30 is far above the 7 at which the liquor button opens in the test before, so the
    // region alone keeps it hidden.
    enter(userRecord(30));  // region 3 has powder and spice, not liquor
    showSet(libs::enum_::BuildingType::Distillery);
    EXPECT_EQ(button(B::SPECIALTY_10).alpha(), 0);
    EXPECT_FALSE(button(B::SPECIALTY_10).isActivity());
    expectPackedRight(
        {B::ALCHEMY_EXPERIMENT, B::ALCHEMY_ENCHANT, B::ALCHEMY_ELIXIR, B::UPGRADE, B::INFORMATION});
    // The check also takes a null first argument and then answers from the id and the record
    // alone. On this record 107 is refused and 103 is allowed.
    EXPECT_FALSE(menu().checkActivitySpecial(nullptr, 107));
    EXPECT_TRUE(menu().checkActivitySpecial(nullptr, 103));
}

TEST_F(MenuTest, OnlyTheLastOfThreeRequestsDuringAChangeIsShown) {
    enter(userRecord(10));
    menu().show(libs::enum_::BuildingType::Wall);
    // One frame into the change. The check that follows makes sure that the next three requests
    // really arrive while the menu is busy.
    loop.advance(16);
    ASSERT_FALSE(menu().menuComplete());
    // There is one waiting place: Barrack is replaced by Stable, and Stable by Warehouse.
    for (int type : {libs::enum_::BuildingType::Barrack, libs::enum_::BuildingType::Stable,
                     libs::enum_::BuildingType::Warehouse})
        menu().show(type);
    std::set<int> seen;
    // The type is sampled after each of 120 frames, about 1.9 s, so a set that showed up just
    // briefly would be noticed too.
    for (int frame = 0; frame < 120; ++frame) {
        loop.advance(16);
        // There may be no current set between two sets, so the pointer is tested first.
        if (menu().currentMenu()) seen.insert(menu().currentMenu()->type);
    }
    EXPECT_EQ(seen, (std::set<int>{libs::enum_::BuildingType::Wall, libs::enum_::BuildingType::Warehouse}));
    EXPECT_TRUE(menu().menuComplete());
    EXPECT_FALSE(menu().queued());
}

TEST_F(MenuTest, TheSetAlreadyShownChangesNothingAndAnUnknownTypeShowsTheMainSet) {
    enter(userRecord(1));
    // Comparing the pointers shows that the row was kept, not rebuilt with the same buttons.
    const MenuRow* before = menu().currentMenu();
    showSet(-1);
    EXPECT_EQ(menu().currentMenu(), before);
    showSet(999);
    // The requested number is remembered as it was given, although the buttons shown are those of
    // the main set.
    EXPECT_EQ(menu().lastMenu(), 999);
    expectPackedRight({B::HERO, B::SHOP, B::NEWS, B::OPTION});
}

TEST_F(MenuTest, TheRegionMapsEmptySetLeavesTheMenuIdleAtOnce) {
    enter(userRecord(1));
    menu().show(-2);
    // A quarter of the time showSet() allows is enough, since an empty set has no buttons to slide
    // in.
    loop.advance(250);
    EXPECT_TRUE(menu().menuComplete());
    EXPECT_TRUE(row().button.empty());
}

TEST_F(MenuTest, TheMailBadgeShowsTheCountOfTheFirstThreeKinds) {
    // The first three counts are added up: 1 + 2 + 3 gives "6" and 100 + 50 gives "+99", while
    // exactly 99 is still written out. The 9 in the fourth place adds nothing.
    const struct {
        json counts;
        const char* badge;  // none: no badge
    } cases[] = {
        {{0, 0, 0, 9}, nullptr}, {{1, 2, 3, 0}, "6"}, {{100, 50, 0, 0}, "+99"}, {{99, 0, 0, 0}, "99"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counts.dump());
        json user = userRecord(1);
        user["NewsCnt"] = c.counts;
        // Entering again for each case builds a new frame, so the main set is made with the counts
        // of this record.
        enter(user);
        const MenuButton& news = button(B::NEWS);
        if (!c.badge) {
            EXPECT_EQ(news.badge(), nullptr);
            continue;
        }
        ASSERT_NE(news.badgeText(), nullptr);
        EXPECT_EQ(news.badgeText()->text(), c.badge);
        EXPECT_TRUE(news.badge()->isVisible());
    }
}

TEST_F(MenuTest, AWarehousePlateCountsItsCooltimeDownAndDisappears) {
    enter(userRecord(2));
    json user = userRecord(2);
    // The first slot belongs to act 1. 75 s are shown as "01:15", after two blanks that are part
    // of the text.
    user["CoolTimeAct"][0]["Remain"] = 75;  // act 1, arrangement
    client.masterData.update(user);
    showSet(libs::enum_::BuildingType::Warehouse);
    const MenuButton& arrange = button(B::ARRANGE);
    ASSERT_NE(arrange.plate(), nullptr);
    EXPECT_TRUE(arrange.plate()->isVisible());
    EXPECT_FALSE(arrange.cooltimeEnded());
    EXPECT_EQ(arrange.countdown()->text(), "  01:15");
    // From 75 s this leaves one, and the plate must still be there. The next second ends the
    // cool-time and hides plate and countdown together.
    loop.advance(74'000);
    EXPECT_EQ(arrange.countdown()->text(), "  00:01");
    EXPECT_TRUE(arrange.plate()->isVisible());
    loop.advance(1'000);
    EXPECT_FALSE(arrange.plate()->isVisible());
    EXPECT_FALSE(arrange.countdown()->isVisible());
    EXPECT_TRUE(arrange.cooltimeEnded());
}

TEST_F(MenuTest, AWarehouseWithoutCooltimeShowsNoPlate) {
    enter(userRecord(2));
    showSet(libs::enum_::BuildingType::Warehouse);
    // The plate exists even without a cool-time and is merely hidden, so its visibility is checked
    // and not whether it is there.
    EXPECT_FALSE(button(B::ARRANGE).plate()->isVisible());
    EXPECT_TRUE(button(B::ARRANGE).cooltimeEnded());
}

TEST_F(MenuTest, RefreshRebuildsTheSetWithFreshBadges) {
    enter(userRecord(1));
    EXPECT_EQ(button(B::NEWS).badge(), nullptr);
    json user = userRecord(1);
    user["NewsCnt"] = {4, 0, 0, 0};
    client.masterData.update(user);
    // The rebuilt set has new buttons, so the badge is read through a fresh lookup after the
    // slide.
    menu().refresh();
    loop.advance(1000);
    ASSERT_NE(button(B::NEWS).badgeText(), nullptr);
    EXPECT_EQ(button(B::NEWS).badgeText()->text(), "4");
}

TEST_F(MenuTest, AGatedButtonTakesTapsAndOpensTheAccessDialogWithItsLevel) {
    enter(userRecord(1));
    showSet(libs::enum_::BuildingType::Palace);
    MenuButton& townInfo = button(B::TOWN_INFO);
    ASSERT_EQ(townInfo.alpha(), 0);
    EXPECT_TRUE(townInfo.isHitTestable()) << "hidden by its gate, it still receives taps";
    std::vector<int> clicks;
    menu().onClick = [&](const ui::control::MenuClickEvent& event) { clicks.push_back(event.data); };
    // The tap is given to the button itself, because a touch on the screen could land on a shown
    // button lying over it.
    townInfo.dispatchTap({});
    // The dialog gets the level the button needs, 2, and not the player's level of 1. The click
    // event is not sent at all.
    EXPECT_EQ(accessLevels, std::vector<int>{2});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(MenuTest, AShownButtonKeepsItsTapsOverTheGatedOnesClosedUpBehindIt) {
    enter(userRecord(1));
    showSet(libs::enum_::BuildingType::Palace);
    ASSERT_EQ(button(B::TOWN_INFO).alpha(), 0);
    const platform::Rect patrol = button(B::PATROL).contentBounds();
    // The test means something only while the two rectangles overlap, so it stops here if the
    // layout no longer closes up over the hidden button.
    ASSERT_TRUE(patrol.intersect(button(B::TOWN_INFO).contentBounds()).width > 0) << "closed up over it";
    std::vector<int> clicks;
    menu().onClick = [&](const ui::control::MenuClickEvent& event) { clicks.push_back(event.data); };
    loop.postTouch(platform::TouchPhase::Began, 1, patrol.x + 60, patrol.y + 40);
    loop.postTouch(platform::TouchPhase::Ended, 1, patrol.x + 60, patrol.y + 40);
    loop.advance(16);
    EXPECT_EQ(clicks, std::vector<int>{B::idOf(B::PATROL)});
    // An empty list shows that the gated button got no share of the touch; otherwise it would have
    // asked for the access dialog.
    EXPECT_TRUE(accessLevels.empty());
}

TEST_F(MenuTest, ATapOnAButtonDispatchesTheClickWithItsId) {
    enter(userRecord(1));
    std::vector<ui::control::MenuClickEvent> clicks;
    menu().onClick = [&](const ui::control::MenuClickEvent& event) { clicks.push_back(event); };
    const platform::Rect option = button(B::OPTION).contentBounds();
    // Touch down and up at the same point within one frame must give exactly one click.
    loop.postTouch(platform::TouchPhase::Began, 1, option.x + 60, option.y + 40);
    loop.postTouch(platform::TouchPhase::Ended, 1, option.x + 60, option.y + 40);
    loop.advance(16);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].data, 68);
    EXPECT_EQ(clicks[0].name, "CET_CLICK");
    // The event holds its target weakly, so it has to be locked before it is compared with the
    // button that was tapped.
    EXPECT_EQ(clicks[0].target.lock().get(), &button(B::OPTION));
    EXPECT_TRUE(accessLevels.empty());
}

}  // namespace
