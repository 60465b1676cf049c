// The item shop: the four tabs and their lists, the selection and its description, the check of what the
// player holds, and "Purchase" with the figures it changes.
#include <gtest/gtest.h>

#include "libs/model/Wire.hpp"
#include "ui/gems/GemsFixture.hpp"
#include "ui/popup/Shop.hpp"

namespace {

using gemstest::json;
using ui::popup::Shop;

// Drives the item shop from tab and selection through the purchase confirmation to the "Purchase"
// post and its reply. What the player holds is compared with the price after the confirmation, so
// a shortage ends there without a post. The tests change the user record between purchases on the
// same open screen and read the results from the shop's texts, the record and the recorded alerts.
struct ShopTest : gemstest::GemsFixture {
    Shop& shop() {
        auto& scenes = loop().scenes();
        // Opens the shop only when it is not the current scene, so later calls return the same
        // screen with its tab and selection kept. `shop().showTab(3)` followed by `buyConfirmed()`
        // depends on this.
        if (scenes.currentSceneName() != Shop::kSceneName) {
            client().myLink.goShop();
            loop().advance(500);
        }
        auto* shop = dynamic_cast<Shop*>(scenes.scene(Shop::kSceneName));
        // An ASSERT cannot be used here, as it returns without a value and this method returns a
        // reference.
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
    // Buys the selected row and presses button 1 of the confirmation; `pressDialog` fails the test
    // when no dialog stands.
    void buyConfirmed() {
        shop().buy();
        pressDialog(1);
    }
};

TEST_F(ShopTest, TheTabsShowTheirCategoriesWithTheFirstRowSelectedAndDescribed) {
    Shop& s = shop();
    EXPECT_EQ(s.shownTab(), 0u);
    EXPECT_EQ(s.title(), ui("TEXT_INTERNAL"));
    ASSERT_EQ(s.rows().size(), 1u);
    ASSERT_TRUE(s.selection());
    EXPECT_EQ(s.selection()->id, 9001);
    EXPECT_EQ(s.description(), "Buy a stamina potion.");
    EXPECT_EQ(s.coinText(), "50");
    EXPECT_EQ(s.honorText(), "80");

    struct TabCase {
        std::size_t tab;
        const char* title;
        int64_t firstId;
    };
    for (const TabCase& c : {TabCase{1, "BUTTON_BATTLE", 9003}, TabCase{2, "TEXT_ALCHEMY", 9004},
                             TabCase{3, "TEXT_ETC", 9005}}) {
        s.showTab(c.tab);
        EXPECT_EQ(s.title(), ui(c.title));
        ASSERT_TRUE(s.selection());
        EXPECT_EQ(s.selection()->id, c.firstId);
    }
    // The first row here is a piece of equipment, whose description is put together from slot,
    // wear level and effect instead of being one stored text.
    s.showTab(1);
    const auto& text = client().text;
    EXPECT_EQ(s.description(), ui("TEXT_SLAT") + " : " + text.getName("HEROSLOT", 2) + "\n" +
                                   ui("TEXT_WEAR_LEVER") + " : 1\n" + ui("TEXT_EFFECT") + " : " +
                                   text.getDesc("EFFECT", 11));  // the short sword's
}

TEST_F(ShopTest, TheTutorialStepsShowTheirTabs) {
    Shop& s = shop();
    s.tutorialStep(720);
    EXPECT_EQ(s.shownTab(), 2u);
    // Step 700 comes second because tab 0 is also the opening tab; coming from tab 2, the change
    // can be seen.
    s.tutorialStep(700);
    EXPECT_EQ(s.shownTab(), 0u);
}

TEST_F(ShopTest, AGemShortageOffersTheChargeAndSendsNothing) {
    // 15 gems against a price of 35 leave the 20 named in the shortage text.
    client().masterData.update(user(15));
    shop().showTab(3);  // a 35-gem item
    buyConfirmed();
    // `topDialog` passes over closing dialogs, so this finds the shortage dialog and not the
    // confirmation just pressed.
    ASSERT_NE(topDialog(), nullptr);
    EXPECT_NE(textOf(*topDialog()).find("매직젬이 20 부족합니다."), std::string::npos);
    EXPECT_EQ(postsOf("Purchase"), 0u);
    // Set to the other value first, so that the check below proves the button wrote it.
    client().var.chargeInfo.type = ui::var::ChargeInfo::kForFriend;
    pressDialog(1);
    EXPECT_EQ(client().var.chargeInfo.type, ui::var::ChargeInfo::kForOneself)
        << "the purchase opened for oneself";
}

// Holding exactly the price is enough, in gems and in honour points.
TEST_F(ShopTest, ExactlyThePriceBuys) {
    client().masterData.update(user(35));
    shop().showTab(3);  // 35 gems
    buyConfirmed();
    EXPECT_EQ(poster.posts.back().body, libs::model::buildBody("Purchase", {9005, 1}));
    answer("Purchase", {{"ECode", 0}, {"Coin", 0}, {"QProgress", {{"QValues", json::array()}}}});
    EXPECT_EQ(shop().coinText(), "0");

    json record = client().masterData.User;
    // Exactly the price of 50. The reply carries no points, so the 0 expected below is the
    // client's own subtraction.
    record["Point"] = 50;
    client().masterData.update(record);
    shop().showTab(2);  // 50 honour points
    buyConfirmed();
    EXPECT_EQ(poster.posts.back().body, libs::model::buildBody("Purchase", {9004, 1}));
    answer("Purchase", {{"ECode", 0}, {"Coin", 0}, {"QProgress", {{"QValues", json::array()}}}});
    EXPECT_EQ(client().masterData.User["Point"], 0);
    EXPECT_EQ(postsOf("Purchase"), 2u);
}

TEST_F(ShopTest, APointPurchaseLowersThePointsAndTakesTheGemsFromTheReply) {
    shop().showTab(2);  // 50 honour points
    buyConfirmed();
    EXPECT_EQ(poster.posts.back().body, libs::model::buildBody("Purchase", {9004, 1}));
    // The reply's 47 differs from the 50 gems held, although this purchase costs points only. That
    // tells a count taken from the reply from one left alone, while the points go 80 - 50 = 30 on
    // the client.
    answer("Purchase", {{"ECode", 0}, {"Coin", 47}, {"QProgress", {{"QValues", json::array()}}}});
    EXPECT_EQ(client().masterData.User["Point"], 30);
    EXPECT_EQ(client().masterData.User["Coin"], 47);
    EXPECT_EQ(shop().coinText(), "47");
    EXPECT_EQ(shop().honorText(), "30");
    EXPECT_EQ(alerts.back(), ui("SHOP_BUY_ALERT"));

    json record = client().masterData.User;
    // 60 points cover the price, so the post goes out and the refusal comes from the reply.
    record["Point"] = 60;
    client().masterData.update(record);
    buyConfirmed();
    answer("Purchase", {{"ECode", -7031}});
    EXPECT_EQ(alerts.back(), client().text.getErrorMsg(-7031));
    EXPECT_EQ(client().masterData.User["Point"], 60) << "nothing changes";

    // 20 points are 30 short of 50; this shortage is told in an alert box, and the count of posts
    // stays as it was.
    record["Point"] = 20;
    client().masterData.update(record);
    const std::size_t before = postsOf("Purchase");
    buyConfirmed();
    EXPECT_EQ(alerts.back(), "명예점수가 30 부족합니다.");
    EXPECT_EQ(postsOf("Purchase"), before);
}

}  // namespace
