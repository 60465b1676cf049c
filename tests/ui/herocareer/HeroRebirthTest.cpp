// The rebirth screen: the warning level, the requirements and the limit of seven, the refusal of a hero
// wearing equipment, the white flash and the result panel after a rebirth, its paid revert, and the empty
// roster.
#include <gtest/gtest.h>

#include "ui/herocareer/HeroCareerFixture.hpp"
#include "ui/popup/HeroRebirth.hpp"

namespace {

using herocareertest::json;
using ui::popup::HeroRebirth;

// The warning level is not a fixed share of the level: it is half at 10 (5) and 73 of 100 at 100.
// These pairs pin down the rounding as well.
TEST(HeroRebirthRules, TheWarningLevel) {
    const std::pair<int, int> cases[] = {{10, 5}, {25, 15}, {30, 18}, {50, 32}, {80, 56}, {100, 73}};
    for (const auto& [level, warn] : cases) EXPECT_EQ(HeroRebirth::warnLv(level), warn) << level;
}

struct HeroRebirthTest : herocareertest::HeroCareerFixture {
    // Hero 1 meets level and points exactly, so any stricter comparison would disable the button.
    // The screen is not opened here, which lets a test change the roster first.
    HeroRebirthTest() {
        json record = user();
        record["Point"] = 100;
        record["Coin"] = 100;
        store(record);
        json ready = hero(1, 100, 1, 20);  // class 1 needs level 20 and 100 points for its first rebirth
        ready["StatBonus"] = {1, 1};
        storeHeroes(json::array({ready, hero(2, 100, 1, 5)}));
        client.var.selectedHero.ListNumber = 1;
    }
    HeroRebirth* openScreen() { return open<HeroRebirth>(&libs::utils::MyLink::goHeroRebirth); }
};

// Follows one rebirth through to its revert: confirm, request, reply, flash, result panel, second
// confirm. The reply has to come before the flash is looked at, since it is what starts it.
TEST_F(HeroRebirthTest, ARebirthFlashesWhiteThenShowsTheRebornHeroWhoseRevertCostsGems) {
    HeroRebirth* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // The warning level for hero 1 at level 20.
    EXPECT_EQ(screen->shownWarnLv(), 11);
    ASSERT_FALSE(screen->rebirthButton()->getDisabled());
    tapCentre(*screen->rebirthButton());
    answerDialog(0);
    EXPECT_EQ(lastBodyOf("Rebirth"), "c=Rebirth,1");
    EXPECT_TRUE(screen->rebirthButton()->getDisabled()) << "sent once";
    json reborn = hero(1, 100, 1, 1);
    reborn["Rebirth"] = 1;
    reborn["StatBonus"] = {4, 3};
    // The reply lists hero 2 ahead of the reborn hero, so a selection kept by position alone could
    // land on the wrong one; the Id is checked below for that reason.
    answer("Rebirth", {{"ECode", 0},
                       {"User", client.masterData.User},
                       {"Heroes", json::array({hero(2, 100, 1, 5), reborn})}});
    ASSERT_NE(screen->flash(), nullptr);
    // The layer reaches full white at 1000 ms: still below 1 at 999, full one millisecond later.
    // The advance by 0 runs the loop once more without adding time.
    loop.advance(999);
    EXPECT_LT(screen->flash()->alpha(), 1.0);
    loop.advance(1);
    loop.advance(0);
    EXPECT_DOUBLE_EQ(screen->flash()->alpha(), 1.0);
    EXPECT_TRUE(shows("Hero 1")) << "the result panel shows the reborn hero";
    EXPECT_EQ(client.masterData.Heroes[client.var.selectedHero.ListNumber.value_or(0) - 1]["Id"], 1)
        << "the selection stays on the reborn hero";

    // The buttons are gathered before any tap, because a tap may add a dialog and change the
    // stage. The revert button is found by its label.
    const auto found = buttons();
    const std::string revert = client.text.getName("UI", "BUTTON_REINCARNATION_REVERT");
    for (auto* button : found)
        if (button->getLabel() == revert) tapCentre(*button);
    answerDialog(0);
    EXPECT_EQ(lastBodyOf("CoinActionPrm"), "c=CoinActionPrm,50,1");
    loop.advance(3000);
    EXPECT_EQ(screen->flash(), nullptr) << "the white layer fades out and goes";
}

TEST_F(HeroRebirthTest, AHeroWearingEquipmentIsRefusedWithTheTextOfItsErrorAndNothingIsSent) {
    json worn = client.masterData.Heroes[0];
    // One piece is enough for the refusal: the first slot has Id 0, the second 1003.
    worn["Items"] = json::array({{{"Id", 0}}, {{"Id", 1003}}});
    storeHeroes(json::array({worn, client.masterData.Heroes[1]}));
    HeroRebirth* screen = openScreen();
    tapCentre(*screen->rebirthButton());
    EXPECT_TRUE(shows(client.text.getDesc("ERROR", -6012)));
    EXPECT_TRUE(screen->rebirthButton()->getDisabled());
    // The last button on the stage belongs to the newest dialog, here the notice.
    tapCentre(*buttons().back());
    loop.advance(300);
    EXPECT_FALSE(screen->rebirthButton()->getDisabled()) << "closing the notice enables it again";
    EXPECT_EQ(postsOf("Rebirth"), 0u);
}

TEST_F(HeroRebirthTest, TheLimitOfSevenAndUnmetRequirementsDisableTheRebirth) {
    json done = client.masterData.Heroes[0];
    // Level 20 and 100 points are unchanged; the count of rebirths is what differs from the
    // fixture.
    done["Rebirth"] = 7;
    storeHeroes(json::array({done}));
    HeroRebirth* screen = openScreen();
    EXPECT_EQ(screen->requirement(2)->text(), "7/7");
    EXPECT_EQ(screen->warning()->text(), client.text.getName("UI", "REINCARNATION_DISABLE"));
    EXPECT_TRUE(screen->rebirthButton()->getDisabled());
}

// ListNumber is still 1 from the fixture while the list has no entry, so the screen must not index
// the roster by it.
TEST_F(HeroRebirthTest, AnEmptyRosterShowsTheEmptyStateAndSendsNothing) {
    storeHeroes(json::array());
    HeroRebirth* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->rebirthButton()->getDisabled());
    tapCentre(*screen->rebirthButton());
    EXPECT_EQ(postsOf("Rebirth"), 0u);
}

}  // namespace
