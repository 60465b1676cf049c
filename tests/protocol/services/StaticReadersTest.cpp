// The readers of the shipped static data return its rows.

#include "libs/model/ChargeModel.hpp"
#include "libs/service/BuffService.hpp"
#include "libs/service/ChargeService.hpp"
#include "libs/service/CommonService.hpp"
#include "libs/service/EventService.hpp"
#include "libs/service/GatheringService.hpp"
#include "libs/service/MainService.hpp"
#include "libs/service/QuestService.hpp"
#include "libs/service/RegionService.hpp"
#include "libs/service/ResultService.hpp"
#include "libs/service/ShopService.hpp"
#include "libs/service/TownService.hpp"
#include "libs/service/TradeService.hpp"
#include "libs/service/TutorialService.hpp"
#include "protocol/services/ServiceFixture.hpp"

namespace {

using namespace libs::service;
using nlohmann::json;

// Adds nothing of its own: context and masterData are inherited from the base. The expected values
// below are rows of the shipped data, so editing that data means editing them too.
struct StaticReadersTest : services_test::ServiceFixture {};

TEST_F(StaticReadersTest, AccountCommonAndEventTables) {
    MainService main(context, masterData);
    EXPECT_EQ(main.getMaxLevel().value()["val"], 20);
    EXPECT_EQ(main.getYog().size(), 3u);
    CommonService common(context);
    EXPECT_EQ(common.getCoin(8).value()["coin"], 10);
    EXPECT_EQ(common.getGrade(1).value()["innerbldgmax"], 8);
    // A key without a row gives an empty result, so value() is called only for keys known to
    // exist, such as grade 1 above.
    EXPECT_FALSE(common.getGrade(99));
    // The service is a temporary that ends with this statement; the rows are held by value and
    // outlive it.
    const platform::Rows attendance = EventService(context).getEventData(5);
    // Asserted, not merely expected: a wrong count ends the test here, before attendance[0] could
    // be read from an empty list.
    ASSERT_EQ(attendance.size(), 28u);
    EXPECT_EQ(attendance[0]["startdt"], "2026-01-05 00:00:00");
}

TEST_F(StaticReadersTest, ShopChargeAndTradeTables) {
    const platform::Rows items = ShopService(context).getItemList(2);
    ASSERT_EQ(items.size(), 1u);
    // Compares the whole object, so a missing, extra or renamed column fails as well as a wrong
    // value. The order of the keys does not matter.
    EXPECT_EQ(items[0], (json{{"id", 9001},
                              {"item1", 2001},
                              {"name", "Stamina Potion"},
                              {"price", 5},
                              {"saleprice", 5},
                              {"point", 0},
                              {"amount1", 1},
                              {"category", 2},
                              {"desc1", "Buy a stamina potion."}}));
    // A list reader answers an empty list when nothing matches, where the single-row readers
    // answer no row.
    EXPECT_TRUE(ShopService(context).getItemList(9).empty());
    EXPECT_EQ(ShopService(context).getCoinPrice().size(), 53u);

    ChargeService charge(context);
    const platform::Rows packs = charge.getCoinStoreList();
    ASSERT_EQ(packs.size(), 4u);
    // The second argument chooses the store whose column is read: store 5 gives the id ending in
    // s5.
    EXPECT_EQ(libs::model::ChargeModel::storeProductId(packs[0], 5), "standin.gem30.s5");
    EXPECT_EQ(libs::model::ChargeModel::storePrice(packs[1], 2), 3300);
    // The same pack that has a price of 3300 for store 2 gives a JSON null for store 6, so a
    // caller must test for null before using the price as a number.
    EXPECT_TRUE(libs::model::ChargeModel::storePrice(packs[1], 6).is_null());
    EXPECT_EQ(charge.getCoinGift(100).value()["store1id"], "standin.gift.gem100.s1");
    EXPECT_EQ(charge.getCoinData(15).value()["coin"], 3);

    TradeService trade(context);
    const platform::Rows goods = trade.getRfeatureList();
    ASSERT_EQ(goods.size(), 13u);
    // Reading index 0 makes the order of the list part of the check: the row with id 100 has to
    // come first.
    EXPECT_EQ(goods[0]["id"], 100);
    EXPECT_EQ(goods[0]["name"], "Silk");
    EXPECT_EQ(trade.getRfeatureName(104).value()["name"], "Book");
    EXPECT_EQ(trade.getRegionName(7).value()["hname"], "Arabia");
    // An exact comparison of numbers: the rate must arrive as the double 0.05, and the text "0.05"
    // would not be equal.
    EXPECT_EQ(trade.getTradeTax().value()["val"], 0.05);
    EXPECT_EQ(trade.getTradePriceMin().value()["val"], 1);
}

TEST_F(StaticReadersTest, TownTables) {
    TownService town(context);
    EXPECT_EQ(town.getReqLevel("REGION"), 2);
    // This reader returns a JSON value directly rather than an optional row, so an unknown name
    // shows as null and not as level 0.
    EXPECT_TRUE(town.getReqLevel("Nothing").is_null());
    EXPECT_EQ(town.getImgLevel(6), 2);
    // A column without a value stays in the row as a null. Leaving out the key v3 would make the
    // objects differ.
    EXPECT_EQ(GatheringService(context).getVal(101, 1), (json{{"v1", 50}, {"v2", 150}, {"v3", nullptr}}));

    // Region 3's features, then region 7's, each with its region's name; an unknown region adds nothing.
    const platform::Rows features = BuffService(context).getFeature({3, 99, 7});
    // The four rows come from regions 3 and 7 alone. The assertion also guards the reads of
    // features[3] below.
    ASSERT_EQ(features.size(), 4u);
    // The id is text here: a JSON string never equals a number, so 103 without quotes would fail.
    EXPECT_EQ(features[0]["id"], "103");
    EXPECT_EQ(features[0]["region"], "Asia Minor");
    EXPECT_EQ(features[3]["id"], "112");
    EXPECT_EQ(features[3]["region"], "Arabia");
    EXPECT_TRUE(BuffService(context).getFeature({}).empty());

    ResultService results(context);
    EXPECT_EQ(results.getBlessResult(2).value()["rewardid"], 2);
    // Kept by value, because the result it is taken from is a temporary and a reference into it
    // would dangle after this statement.
    const auto item = results.getPatrolResult(3).value();
    EXPECT_EQ(item["rwvalue1"], "Crystal");
    // The sentence is made for the row: row 3 has Crystal in rwvalue1 and names it, while row 1
    // below speaks of 200 gold.
    EXPECT_EQ(item["resultTxt"], "You found Crystal.");
    EXPECT_EQ(results.getPatrolResult(1).value()["resultTxt"], "You found 200 gold.");
    EXPECT_FALSE(results.getPatrolResult(9));
}

TEST_F(StaticReadersTest, MapQuestAndTutorialTables) {
    RegionService region(context);
    EXPECT_EQ(region.getRegionData(3).size(), 6u);
    // The optional second argument narrows the answer: region 3 has six rows without it and two
    // with 10.
    EXPECT_EQ(region.getRegionData(3, 10).size(), 2u);
    EXPECT_EQ(region.getRegionData(3)[2]["x"], 640);
    EXPECT_EQ(region.getNPC(3).value()["name"], "Rebel Captain");

    QuestService quests(context);
    EXPECT_EQ(quests.getQuest(200014).value()["qtype"], 30);
    EXPECT_FALSE(quests.getQuest(1));
    EXPECT_EQ(quests.getCanDispatchLv().value()["val"], 6);

    TutorialService tutorial(context);
    // The key is built by stepId from four parts, and the row found must carry tutid 101001, so
    // the packing of the parts and the lookup are checked together.
    const auto step = tutorial.getTutorial(libs::model::TutorialModel::stepId(1, 1, 0, 1));
    ASSERT_TRUE(step);
    EXPECT_EQ((*step)["tutid"], 101001);
    EXPECT_EQ((*step)["typeid"], 400);
    EXPECT_EQ((*step)["desc1"], "Tap the palace to see what it can do.");
    // Well-formed parts can still name a step that has no row, which gives an empty result.
    EXPECT_FALSE(tutorial.getTutorial(libs::model::TutorialModel::stepId(0, 1, 0, 3)));
}

}  // namespace
