// The gem-paid refills: which offers take taps at opening, the strike line of a reduced price, the
// confirmation and "CoinAction", and the close with its follow-up.
#include <gtest/gtest.h>

#include "libs/model/Wire.hpp"
#include "ui/gems/GemsFixture.hpp"
#include "ui/popup/RefillCharge.hpp"

namespace {

using gemstest::json;
using ui::popup::RefillCharge;

// Covers the refills on two levels: a table of cases drives the static rule
// `RefillCharge::enabled` without any client, and the fixture tests open real popups, tap offers,
// confirm in the dialog and answer "CoinAction" by hand. The user record is set before each popup
// opens, since the offers are judged against the held amount, the maximum and the gems.
struct EnablingCase {
    const char* name;
    bool stamina;
    // Held amounts may be fractions; the table uses 99.5 and 9.5 to tell the two kinds apart.
    double current, maximum;
    int cnt, coin;
    int64_t gems;
    bool enabled;
};

class RefillEnablingTest : public ::testing::TestWithParam<EnablingCase> {};

TEST_P(RefillEnablingTest, AnOfferTakesTapsOnlyWhenItFitsAndIsPaidFor) {
    const EnablingCase& c = GetParam();
    // Starts from the stamina kind and changes only the flag, so the flag alone decides how a
    // fraction counts: stamina 99.5 + 1 = 100.5 is over 100, while orders 9.5 count as 9 and 9 + 1
    // = 10 fits.
    RefillCharge::Kind kind = RefillCharge::staminaKind();
    kind.stamina = c.stamina;
    const RefillCharge::Offer offer{.actionId = 18, .cnt = c.cnt, .coinprice = c.coin, .coin = c.coin};
    EXPECT_EQ(RefillCharge::enabled(kind, offer, c.current, c.maximum, c.gems), c.enabled);
}

// Both limits are inclusive: 80 + 20 reaches 100 exactly and 5 gems pay a price of 5. Each limit
// also refuses alone: 8 + 5 = 13 is over 10 despite 500 gems, and 5 gems do not pay 6.
INSTANTIATE_TEST_SUITE_P(
    Offers, RefillEnablingTest,
    ::testing::Values(EnablingCase{"StaminaAsHeld", true, 99.5, 100, 1, 5, 50, false},
                      EnablingCase{"OrdersRoundedDown", false, 9.5, 10, 1, 5, 50, true},
                      EnablingCase{"OverTheMaximumEvenWithGems", false, 8, 10, 5, 5, 500, false},
                      EnablingCase{"ExactlyToTheMaximum", true, 80, 100, 20, 5, 5, true},
                      EnablingCase{"TooFewGems", false, 0, 10, 5, 6, 5, false}),
    [](const ::testing::TestParamInfo<EnablingCase>& info) { return std::string(info.param.name); });

struct RefillChargeTest : gemstest::GemsFixture {
    // Counts runs of the follow-up, so that a second run would show.
    int done = 0;
};

TEST_F(RefillChargeTest, TheStrikeLineShowsOnlyWhenThePricesDiffer) {
    client().masterData.update(user(100, {{"Stamina", 10}, {"StaminaMax", 200}}));
    ui::popup::StaminaCharge stamina(client());
    stamina.open({});
    loop().advance(250);
    // t_SDCoin 18: 5 gems instead of 6.
    EXPECT_EQ(stamina.offers()[0].coin, 5);
    EXPECT_EQ(stamina.offers()[0].coinprice, 6);
    EXPECT_NE(stamina.strikes()[0].get(), nullptr);
    ui::popup::ProclamationCharge orders(client());
    orders.open(36, {});
    loop().advance(250);
    EXPECT_NE(orders.strikes()[0].get(), nullptr);
    // t_SDCoin 41: sold at its list price.
    EXPECT_EQ(orders.offers()[5].coin, orders.offers()[5].coinprice);
    // `strikes()` is indexed like `offers()` and holds null where no line is drawn.
    EXPECT_EQ(orders.strikes()[5].get(), nullptr);
    stamina.close();
    orders.close();
    loop().advance(250);
}

TEST_F(RefillChargeTest, ASuccessClosesAndRunsItsFollowUpOnceAndAnErrorLeavesItOpen) {
    client().masterData.update(user(100, {{"Patrol", 2}, {"PatrolMax", 30}}));
    ui::popup::ProclamationCharge orders(client());
    orders.open(30, [this] { ++done; });
    loop().advance(250);
    ASSERT_TRUE(orders.offers()[1].enabled);
    EXPECT_FALSE(orders.buttons()[1].get()->getDisabled());
    EXPECT_TRUE(orders.buttons()[5].get()->getDisabled()) << "2 + 30 orders are over 30";

    // The tap only raises the confirmation; the command goes out with the dialog's button.
    orders.tapOffer(1);
    ASSERT_NE(topDialog(), nullptr);
    EXPECT_NE(textOf(*topDialog())
                  .find(client().text.getDesc2("UI", "TEXT_PROCLAMATION_CHARGE",
                                               {8, ui("TEXT_PATROL_COMMON"), 10})),
              std::string::npos);
    pressDialog(1);
    EXPECT_EQ(poster.posts.back().body, libs::model::buildBody("CoinAction", {31}));
    // An error reply keeps the popup open and the follow-up unrun, so the same offer can be tapped
    // again below.
    answer("CoinAction", {{"ECode", -4001}});
    EXPECT_EQ(alerts.back(), client().text.getErrorMsg(-4001));
    EXPECT_TRUE(orders.activity());
    EXPECT_EQ(done, 0);

    orders.tapOffer(1);
    pressDialog(1);
    // The figures match the offer: 100 - 8 = 92 gems and 2 + 10 = 12 orders.
    answer("CoinAction", {{"ECode", 0}, {"User", user(92, {{"Patrol", 12}, {"PatrolMax", 30}})}});
    loop().advance(250);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(orders.activity());
    EXPECT_EQ(client().masterData.User["Res"]["Patrol"], 12);
}

TEST_F(RefillChargeTest, TheTutorialClosesAnOpenStaminaRefillAndNothingOnceClosed) {
    ui::popup::StaminaCharge stamina(client());
    stamina.open({});
    loop().advance(250);
    // The hook is set while the popup is open and empty once it has closed. The check is an ASSERT
    // because the next line calls the hook.
    ASSERT_TRUE(client().hooks.tutorial.StaminaClose);
    client().hooks.tutorial.StaminaClose();
    loop().advance(250);
    EXPECT_FALSE(stamina.activity());
    EXPECT_FALSE(client().hooks.tutorial.StaminaClose);
}

}  // namespace
