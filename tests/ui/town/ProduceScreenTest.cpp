// The specialty production screen: the specialty of the last menu button, the countdown of the building's
// cool-time, the threshold, the command and the gem reset.
#include <gtest/gtest.h>

#include "ui/popup/Produce.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;
using towntest::TownFixture;
using ui::popup::Produce;

// Opens the production screen of an academy, with the menu button last clicked supplied by the
// test instead of a real menu.
struct ProduceScreenTest : TownFixture {
    Produce* screen = nullptr;
    std::optional<int> lastClicked;

    // The hook reads lastClicked when it is called, so a test may set the value after the fixture
    // is built.
    ProduceScreenTest() {
        client.hooks.menuLastClicked = [this] { return lastClicked; };
    }

    // A level-1 academy on site 5 with that cool-time left and gold held, opened by SPECIALTY_9.
    void open(int remain, double gold = 1000) {
        json u = user(5, {{5, {11, 1}}});
        u["Res"]["Gold"] = gold;
        // The cool-time is keyed by the building's type as a string, here 11, not by its site;
        // without one the entry is left out altogether.
        if (remain > 0) u["CoolTimeProduce"]["11"] = {{"Remain", remain}};
        client.masterData.update(u);
        ui::Town& town = enterTown();
        tapSite(town, 5);
        loop.advance(400);
        // Has to be set before the screen opens, because the specialty shown follows from it: 109
        // leads to the title SPECIALTY_9.
        lastClicked = 109;
        go(&libs::utils::MyLink::goProduce);
        screen = dynamic_cast<Produce*>(loop.scenes().scene(Produce::kSceneName));
        ASSERT_NE(screen, nullptr);
    }
    std::string remaining() { return screen->countdown()->text(); }
};

// 3700 seconds are 1 hour, 1 minute and 40 seconds, so the hours appear; 59 seconds give just
// 00:59.
TEST_F(ProduceScreenTest, TheCountdownShowsHoursOnlyFromOneHourOn) {
    open(3700);
    EXPECT_EQ(screen->titleLabel()->text(), client.text.getName("BUTTON", "SPECIALTY_9"));
    EXPECT_NE(remaining().find("01:01:40"), std::string::npos) << remaining();
    EXPECT_TRUE(screen->executeButton()->getDisabled());
    EXPECT_FALSE(screen->resetButton()->getDisabled());
    client.myLink.goTownFade();
    loop.advance(250);

    open(59);
    EXPECT_NE(remaining().find("00:59"), std::string::npos) << remaining();
    // The search above would also succeed within 00:00:59, so the longer form is ruled out
    // separately.
    EXPECT_EQ(remaining().find("00:00:59"), std::string::npos);
}

// The screen counts down by itself: 2 seconds of cool-time are over after 3000 ms, and the two
// buttons swap their states without the screen being reopened.
TEST_F(ProduceScreenTest, TheEndOfTheCoolTimeEnablesProductionWhileTheScreenStaysOpen) {
    open(2);
    EXPECT_TRUE(screen->executeButton()->getDisabled());
    loop.advance(3000);
    EXPECT_FALSE(screen->executeButton()->getDisabled());
    EXPECT_TRUE(screen->resetButton()->getDisabled());

    tap(centreOf(*screen->executeButton()));
    // The command names the site, 5, and not the building type or the item.
    EXPECT_EQ(lastBody(), "c=ProduceItem,5");
    answerLast({{"ECode", 0}, {"ItemId", 104}, {"Amount", 2}, {"User", user(5, {{5, {11, 1}}})}});
    loop.advance(250);
    EXPECT_EQ(loop.scenes().currentSceneName(), ui::Town::kSceneName);
}

// No cool-time is left here, so the gold alone blocks production: 29 is too little where the
// default of 1000 is enough. The reset is offered nevertheless.
TEST_F(ProduceScreenTest, ShortGoldBlocksProductionAndOffersTheReset) {
    open(0, 29);
    EXPECT_TRUE(screen->executeButton()->getDisabled());
    EXPECT_FALSE(screen->resetButton()->getDisabled());
}

// The items with a sound run from 100 to 111; the neighbours on both sides, 99 and 112, give an
// empty result.
TEST(SpecialtySounds, EachSpecialtyItemHasItsSound) {
    EXPECT_EQ(ui::popup::specialtySound(100), 13);  // S_SILK
    EXPECT_EQ(ui::popup::specialtySound(111), 50);  // S_CARPET
    EXPECT_FALSE(ui::popup::specialtySound(112));
    EXPECT_FALSE(ui::popup::specialtySound(99));
}

}  // namespace
