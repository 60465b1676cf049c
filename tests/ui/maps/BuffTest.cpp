// The town buffs: the features of the owned regions under their region headers, the town effects under their
// countdowns, which stop whenever the list changes or the screen is left.
#include <gtest/gtest.h>

#include "ui/maps/MapsFixture.hpp"
#include "ui/popup/Buff.hpp"

namespace {

using mapstest::json;
using ui::popup::Buff;

// Enters the buff screen with a chosen set of owned regions and reads its list back as plain
// texts. The region features are there on entry, while the town effects need a tap on their
// selector and a reply to GetTownEffects. Both share one list, so a switch replaces its items and
// has to stop the countdowns of the old ones. The screen reference from enter() is used within
// that visit; a test that comes back looks the scene up again.
struct BuffTest : mapstest::MapsFixture {
    // The argument is a bit mask with one bit per region id. The record is stored before the move
    // because the list is built from it on entry, and 250 ms lets the scene change finish. The
    // check is an EXPECT since gtest's ASSERT macros need a function that returns void.
    Buff& enter(int64_t regions) {
        store(user(regions));
        go(&libs::utils::MyLink::goBuff, 250);
        auto* screen = dynamic_cast<Buff*>(loop.scenes().scene(Buff::kSceneName));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // The texts of the list's items, top to bottom.
    static std::vector<std::string> items(const Buff& screen) {
        std::vector<std::string> texts;
        for (const auto& child : screen.list()->content().children())
            texts.push_back(mapstest::textOf(*child));
        return texts;
    }
    // The tap comes first because it posts the command that answer() then replies to.
    void townEffects(Buff& screen, const json& reply) {
        tapCentre(*screen.selector(Buff::kTownBuffButton));
        answer("GetTownEffects", reply);
    }
};

TEST_F(BuffTest, FeaturesStandUnderTheHeaderOfTheirRegion) {
    // Bits 0 and 3 give the mask 9, which stands for Greece and Asia Minor. Headers and features
    // are items of the same list, and an item's title and text run together, as in "Silk" followed
    // by its sentence.
    auto& screen = enter((1 << 0) | (1 << 3));
    EXPECT_TRUE(screen.selector(Buff::kRegionFeatureButton)->isActivity());
    EXPECT_EQ(items(screen),
              (std::vector<std::string>{
                  "Greece", "SilkSilk can be produced here.", "GlassGlass can be produced here.",
                  "Asia Minor", "PowderPowder can be produced here.", "SpiceSpice can be produced here."}));
}

// The start of the drag and each move count; the seventh plays the tick.
TEST_F(BuffTest, DraggingTheListTicksOnTheSeventhScrollEvent) {
    EXPECT_EQ(scrollTicksOfADrag(*enter((1 << 0) | (1 << 3)).list()), 1);
}

TEST_F(BuffTest, NoOwnedRegionGivesAnEmptyList) {
    EXPECT_TRUE(items(enter(0)).empty());
}

TEST_F(BuffTest, TownEffectsCountDownFromTheReplyAndAnEndedOneStands) {
    auto& screen = enter(1 << 3);
    townEffects(screen, json::array({{{"Id", 1}, {"RemainTime", 65}}, {{"Id", 2}, {"RemainTime", 0}}}));
    EXPECT_EQ(bodies().back(), "c=GetTownEffects,");
    EXPECT_TRUE(screen.selector(Buff::kTownBuffButton)->isActivity());
    EXPECT_FALSE(screen.selector(Buff::kRegionFeatureButton)->isActivity());
    // Two effects make four items: each countdown is followed by its effect.
    ASSERT_EQ(items(screen).size(), 4u);
    EXPECT_EQ(items(screen)[0], "Time left :   01:05");
    EXPECT_EQ(items(screen)[1], "AttackAttack +10%");
    EXPECT_EQ(items(screen)[2], "Time left :   00:00");
    // One second takes 65 down to 64, shown as 01:04. The label that began at 0 stays at 00:00 and
    // never goes negative, as it is not counting.
    loop.advance(1000);
    EXPECT_EQ(items(screen)[0], "Time left :   01:04");
    EXPECT_EQ(items(screen)[2], "Time left :   00:00");
    EXPECT_TRUE(screen.timeLabels()[0]->counting());
    EXPECT_FALSE(screen.timeLabels()[1]->counting());
}

TEST_F(BuffTest, SwitchingBackOrLeavingStopsEveryCountdown) {
    auto& screen = enter(1 << 3);
    townEffects(screen, json::array({{{"Id", 1}, {"RemainTime", 65}}}));
    // The label is fetched before the switch because timeLabels() is empty afterwards, and an
    // empty list alone would not show that the old countdown has stopped.
    const auto label = screen.timeLabels()[0];
    tapCentre(*screen.selector(Buff::kRegionFeatureButton));
    EXPECT_TRUE(screen.timeLabels().empty());
    EXPECT_FALSE(label->counting());

    townEffects(screen, json::array({{{"Id", 1}, {"RemainTime", 65}}}));
    const auto second = screen.timeLabels()[0];
    // Leaving the screen is a separate path from switching the list and must stop the countdown
    // too.
    go(&libs::utils::MyLink::goRegionFade, 250);
    EXPECT_FALSE(second->counting());
}

TEST_F(BuffTest, AReplyToAnEarlierChoiceIsDropped) {
    auto& screen = enter(1 << 3);
    tapCentre(*screen.selector(Buff::kTownBuffButton));
    tapCentre(*screen.selector(Buff::kRegionFeatureButton));
    // The reply arrives after the choice has gone back to the features. Showing it would put
    // effects under the wrong selector and start a countdown in a list that is no longer chosen.
    answer("GetTownEffects", json::array({{{"Id", 1}, {"RemainTime", 65}}}));
    EXPECT_TRUE(screen.timeLabels().empty());
    EXPECT_EQ(items(screen).front(), "Asia Minor");
}

TEST_F(BuffTest, AnErrorShowsItsTextAndAnEmptyList) {
    auto& screen = enter(1 << 3);
    townEffects(screen, {{"ECode", -7057}});
    EXPECT_EQ(hud.alerts, (std::vector<std::string>{"Not enough orders."}));
    // The features shown before the tap are gone as well, so a failed request does not leave the
    // list of the other selector standing.
    EXPECT_TRUE(items(screen).empty());
}

TEST_F(BuffTest, EveryEntryStartsOnTheFeatures) {
    auto& screen = enter(1 << 3);
    // An empty reply is enough here: the town selector is now the chosen one, and the next entry
    // has to reset it.
    townEffects(screen, json::array());
    go(&libs::utils::MyLink::goRegionFade, 250);
    go(&libs::utils::MyLink::goBuff, 250);
    auto& again = *dynamic_cast<Buff*>(loop.scenes().scene(Buff::kSceneName));
    EXPECT_TRUE(again.selector(Buff::kRegionFeatureButton)->isActivity());
    EXPECT_FALSE(again.selector(Buff::kTownBuffButton)->isActivity());
    EXPECT_EQ(items(again).front(), "Asia Minor");
}

}  // namespace
