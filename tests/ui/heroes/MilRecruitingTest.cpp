// The troop recruiting screen: the quote's costs against the stock (red and a disabled confirm when short),
// the troop columns, the items, the "Draft" that is sent once, and its success and error paths.
#include <gtest/gtest.h>

#include "libs/enum/MyColorCode.hpp"
#include "ui/heroes/HeroesFixture.hpp"
#include "ui/popup/MilRecruiting.hpp"

namespace {

using heroestest::json;
using ui::popup::MilRecruiting;

struct MilRecruitingTest : heroestest::HeroesFixture {
    MilRecruiting recruiting{client};
    int redraws = 0;

    MilRecruitingTest() {
        // Gold is one below the 100 that most of these tests quote, the nearest stock that still
        // falls short; lumber is ample.
        store(user(json::array({{{"Id", 1}, {"Count", 12}}}), {{"Gold", 99}, {"Lumber", 500}}));
        // The ids 4 and 9 differ from their positions 1 and 2, so a request that sent the list
        // number in place of the hero's id would be noticed.
        client.var.selectedHero.Heroes = json::array({hero(4), hero(9)});
        client.var.selectedHero.ListNumber = 2;
    }
    void open() {
        recruiting.open([this] { ++redraws; });
        loop.advance(250);  // faded in
    }
    static json quote(int gold, const json& mil = json::array({{{"Id", 1}, {"Count", 20}},
                                                               {{"Id", 11}, {"Count", 20}}})) {
        // Costs are negative. Stone and Iron are left out on purpose, to show how a missing amount
        // is handled.
        return {{"ECode", 0}, {"Gold", gold}, {"Lumber", -20}, {"Items", json::array()}, {"Mil", mil}};
    }
    // The gold label is the last of five amounts, at index 4.
    const cls::utils::Label& gold() const { return *recruiting.amounts()[4].get(); }
};

TEST_F(MilRecruitingTest, AShortResourceIsRedAndBlocksTheConfirm) {
    open();
    EXPECT_NE(lastBodyOf("GetResourceDraft").find("9"), std::string::npos) << "the hero at ListNumber";
    EXPECT_TRUE(recruiting.confirmButton()->getDisabled()) << "disabled until the quote";
    answer("GetResourceDraft", quote(-100));
    EXPECT_EQ(gold().text(), "100");
    EXPECT_EQ(gold().textObject().color(), cls::utils::colorOf(MilRecruiting::kShort));
    EXPECT_EQ(recruiting.amounts()[0].get()->text(), "0") << "a missing amount is 0";
    EXPECT_TRUE(recruiting.confirmButton()->getDisabled());
    // A tap on the disabled button must have no effect; checking the look alone would not show
    // that.
    tapCentre(*recruiting.confirmButton());
    EXPECT_EQ(postsOf("Draft"), 0u);
}

TEST_F(MilRecruitingTest, AStockEqualToTheCostRecruitsOnceRedrawsAndCloses) {
    // Raises the gold from 99 to exactly the cost of 100, the limit at which recruiting becomes
    // possible.
    json record = client.masterData.User;
    record["Res"]["Gold"] = 100;
    store(record);
    open();
    answer("GetResourceDraft", quote(-100));
    EXPECT_EQ(gold().textObject().color(), cls::utils::colorOf(libs::enum_::MyColorCode::get("YELLOW")));
    ASSERT_FALSE(recruiting.confirmButton()->getDisabled());
    EXPECT_EQ(recruiting.troopCounts()[0].get()->text(), "+20");
    // The bracket holds the soldiers already owned, 12 from the user's Mil. Type 11 has no entry
    // there and must show 0, not the 12 of the column before it.
    EXPECT_EQ(recruiting.troopNames()[0].get()->text(), "Militia\n(12)");
    EXPECT_EQ(recruiting.troopNames()[1].get()->text(), "Spearman\n(0)") << "never owned, after an owned one";

    tapCentre(*recruiting.confirmButton());
    tapCentre(*recruiting.confirmButton());
    EXPECT_EQ(postsOf("Draft"), 1u) << "the confirmation sends once";
    json after = record;
    // The new figures come from the reply: 100 - 100 leaves no gold, and 12 + 20 makes 32
    // soldiers.
    after["Res"]["Gold"] = 0;
    after["Mil"] = json::array({{{"Id", 1}, {"Count", 32}}});
    answer("Draft", {{"ECode", 0}, {"User", after}});
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(recruiting.activity());
    EXPECT_EQ(client.masterData.User["Res"]["Gold"], 0);
}

TEST_F(MilRecruitingTest, AFailedDraftShowsItsErrorAndStaysOpenDisabled) {
    json record = client.masterData.User;
    // With 1000 gold against a cost of 100 the confirm is enabled at first, so its disabled state
    // at the end comes from the failed send and not from a shortage.
    record["Res"]["Gold"] = 1000;
    store(record);
    open();
    answer("GetResourceDraft", quote(-100));
    tapCentre(*recruiting.confirmButton());
    answer("Draft", {{"ECode", 3}});
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(recruiting.activity());
    EXPECT_TRUE(recruiting.confirmButton()->getDisabled());
    EXPECT_EQ(redraws, 0);
}

TEST_F(MilRecruitingTest, NothingToRecruitAMissingItemOrNoQuoteKeepTheConfirmDisabled) {
    // Gold is plentiful in all three rounds, so each one leaves a single other reason for the
    // disabled confirm.
    json record = client.masterData.User;
    record["Res"]["Gold"] = 1000;
    store(record);
    open();
    answer("GetResourceDraft", quote(-10, json::array({{{"Id", 1}, {"Count", 0}}})));
    EXPECT_EQ(recruiting.troopCounts()[0].get()->text(), "+0");
    EXPECT_TRUE(recruiting.confirmButton()->getDisabled());
    recruiting.close();
    // The overlay needs this time to fade out before it is opened again for the next round.
    loop.advance(300);

    open();
    json withItems = quote(-10);
    // The first item is needed and not available, so it is marked and blocks. The second is not
    // available either, but with Amount 0 nothing is needed of it. The troops are the usual 20
    // each, so item 3001 alone blocks.
    withItems["Items"] = json::array(
        {{{"Id", 3001}, {"Amount", 2}, {"Able", false}}, {{"Id", 3002}, {"Amount", 0}, {"Able", false}}});
    answer("GetResourceDraft", withItems);
    ASSERT_EQ(recruiting.itemLabels().size(), 2u);
    EXPECT_EQ(recruiting.itemLabels()[0].get()->textObject().color(),
              cls::utils::colorOf(libs::enum_::MyColorCode::get("error")));
    EXPECT_EQ(recruiting.itemLabels()[1].get()->textObject().color(),
              cls::utils::colorOf(libs::enum_::MyColorCode::get("YELLOW")))
        << "an amount of 0 does not block";
    EXPECT_TRUE(recruiting.confirmButton()->getDisabled());
    recruiting.close();
    loop.advance(300);

    open();
    // A refused quote stays silent, unlike a refused "Draft", which shows an error box.
    answer("GetResourceDraft", {{"ECode", 12}});
    EXPECT_TRUE(recruiting.confirmButton()->getDisabled());
    EXPECT_TRUE(alerts.empty());
}

TEST_F(MilRecruitingTest, ItIsReachedThroughItsOpenerOneAtATime) {
    client.myLink.goMilRecruiting([] {});
    // The second call finds the overlay open and must not ask for another quote.
    client.myLink.goMilRecruiting([] {});
    EXPECT_EQ(postsOf("GetResourceDraft"), 1u);
    // The close hook is set while the overlay is open. Once it has run and the fade is over, the
    // opener works again and the count rises to 2.
    ASSERT_TRUE(client.hooks.tutorial.MilRecClose);
    client.hooks.tutorial.MilRecClose();
    loop.advance(300);
    client.myLink.goMilRecruiting([] {});
    EXPECT_EQ(postsOf("GetResourceDraft"), 2u);
}

}  // namespace
