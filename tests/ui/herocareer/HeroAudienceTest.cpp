// The named hero audience: the lap and stage of a challenge number, the candidates (owned heroes, dispatched
// ones included, left out; by challenge number), the hire test, and a recruitment that rebuilds the list.
#include <gtest/gtest.h>

#include "ui/herocareer/HeroCareerFixture.hpp"
#include "ui/popup/HeroAudience.hpp"

namespace {

using herocareertest::json;
using ui::popup::HeroAudience;

// Stages count from 1 up to the stage total, so a full lap ends on its last stage: 10 of 10 is
// still lap 1, stage 10, and 11 starts lap 2. For 25 of 10, two full laps lie behind, giving lap
// 3, stage 5. Challenge 0 is lap 1, stage 0, and a stage total of 0 must not divide: the number
// itself becomes the stage of lap 1.
TEST(HeroAudienceRules, LapAndStageOfAChallengeNumber) {
    struct Case {
        int64_t challenge, stages, lap, stage;
    };
    const Case cases[] = {{0, 10, 1, 0}, {10, 10, 1, 10}, {11, 10, 2, 1}, {25, 10, 3, 5}, {4, 0, 1, 4}};
    for (const Case& c : cases) {
        const auto at = HeroAudience::lapStage(c.challenge, c.stages);
        EXPECT_EQ(at.lap, c.lap) << c.challenge << " of " << c.stages;
        EXPECT_EQ(at.stage, c.stage) << c.challenge << " of " << c.stages;
    }
}

// Rows are matched by the owned hero's NamedId, not its Id: 3 is at home and 4 is away, so rows 1
// and 2 remain. Hero 70 has NamedId 0 and removes no row. Challenge 3 sorts before 9, which puts
// id 2 first.
TEST(HeroAudienceRules, OwnedHeroesAtHomeOrAwayAreLeftOutAndTheRestGoByChallenge) {
    const platform::Rows rows = {{{"id", 1}, {"challenge", 9}},
                                 {{"id", 2}, {"challenge", 3}},
                                 {{"id", 3}, {"challenge", 0}},
                                 {{"id", 4}, {"challenge", 1}}};
    const json home = json::array({{{"Id", 70}, {"NamedId", 0}}, {{"Id", 71}, {"NamedId", 3}}});
    const json away = json::array({{{"Id", 72}, {"NamedId", 4}}});
    const json list = HeroAudience::candidates(rows, home, away);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["Id"], 2);
    EXPECT_EQ(list[1]["Id"], 1);
}

// Both bounds are inclusive, and neither makes up for the other: a score of 4 against 5 refuses
// with the points met, and 499 points against 500 refuse although the score is 9.
TEST(HeroAudienceRules, EqualPricesAndScoreAllowTheHire) {
    const json candidate = {{"PricePoint", 500}, {"PriceCoin", 0}, {"Challenge", 5}};
    EXPECT_TRUE(HeroAudience::hireAllowed(candidate, {{"Point", 500}, {"Coin", 0}, {"ChallengeHiScore", 5}}));
    EXPECT_FALSE(
        HeroAudience::hireAllowed(candidate, {{"Point", 500}, {"Coin", 0}, {"ChallengeHiScore", 4}}));
    EXPECT_FALSE(
        HeroAudience::hireAllowed(candidate, {{"Point", 499}, {"Coin", 0}, {"ChallengeHiScore", 9}}));
}

struct HeroAudienceTest : herocareertest::HeroCareerFixture {
    HeroAudience* screen = nullptr;

    // The record is stored before the screen opens, so the list and the hire button start from 0
    // points. The tests assert the pointer first because open gives null when the scene is not of
    // this type.
    HeroAudienceTest() {
        json record = user();
        record["Coin"] = 100;
        record["Point"] = 0;
        store(record);
        screen = open<HeroAudience>(&libs::utils::MyLink::goHeroAudience);
    }
};

TEST_F(HeroAudienceTest, ARecruitmentSendsTheIdAndRebuildsTheListWithoutTheHero) {
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->list().size(), 2u) << "the shipped named heroes of race 0";
    EXPECT_EQ(screen->list()[0]["Id"], 1);
    EXPECT_FALSE(screen->hireButton()->getDisabled());
    tapCentre(*screen->hireButton());
    answerDialog(0);
    EXPECT_EQ(lastBodyOf("HireNamedHero"), "c=HireNamedHero,1");
    // The new hero has an Id of its own, 80; its NamedId of 1 is what takes the first entry off
    // the rebuilt list.
    json mine = hero(80);
    mine["NamedId"] = 1;
    answer("HireNamedHero",
           {{"ECode", 0}, {"User", client.masterData.User}, {"Heroes", json::array({mine})}});
    ASSERT_EQ(screen->list().size(), 1u);
    EXPECT_EQ(screen->list()[0]["Id"], 2);
    EXPECT_TRUE(screen->hireButton()->getDisabled()) << "500 points and challenge 5 not reached";
    // A tap on the disabled button must send nothing, so the count stays at the one request made
    // above.
    tapCentre(*screen->hireButton());
    EXPECT_EQ(postsOf("HireNamedHero"), 1u);
}

// After a gem gift from the friend list, the charge button buys for the player again.
TEST_F(HeroAudienceTest, TheChargeButtonOpensTheGemPurchaseForThePlayer) {
    ASSERT_NE(screen, nullptr);
    auto& info = client.var.chargeInfo;
    // Starting from a gift to friend 12 makes the change of type visible; the button has to reset
    // it before the purchase opens.
    info.type = ui::var::ChargeInfo::kForFriend;
    info.friendId = 12;
    bool opened = false;
    // The bound handler stands in for the purchase screen and just records that it was asked for.
    client.myLink.goCharge.bind([&](std::function<void()>) { opened = true; });
    tapCentre(*screen->chargeButton());
    EXPECT_TRUE(opened);
    EXPECT_EQ(info.type, 1);
}

}  // namespace
