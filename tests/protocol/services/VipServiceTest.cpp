// The VIP level searches over the benefit rows.

#include "libs/service/VipService.hpp"
#include "protocol/services/ServiceFixture.hpp"

namespace {

using nlohmann::json;

// Rows 2, 3 and 6 hold the cases of the searches; 11 unlocks at level 2 only; 8 is no listed benefit.
constexpr const char* kSql = R"sql(
CREATE TABLE t_SDVip (id INTEGER, vip1 NUMERIC, vip2 NUMERIC, vip3 NUMERIC, vip4 NUMERIC);
INSERT INTO t_SDVip VALUES (2, 0, 0, 2, 2), (3, 0, 1, 1, NULL), (6, 0, 0, 2, 3), (11, 0, 1, 0, 0), (8, 1, 1, 1, 1);
CREATE TABLE t_SDScalar (name TEXT, val NUMERIC);
INSERT INTO t_SDScalar VALUES ('VipCoin2', 400);
)sql";

// The base is constructed before the member vip, so the tables of kSql are handed over before the
// service takes the context.
struct VipServiceTest : services_test::OwnDataFixture {
    VipServiceTest() : OwnDataFixture(kSql) {}
    libs::service::VipService vip{context};

    // getValidation takes no level argument and goes by the one stored here, so each test sets the
    // level before it asks. The same service object follows later changes.
    void setVip(int level) { masterData.update({{"RaceId", 0}, {"Vip", level}}); }
};

TEST_F(VipServiceTest, TheRequiredLevelIsTheFirstThatUnlocks) {
    // Only a value of exactly 1 unlocks. The 2s in this row do not count, and 0 is the answer when
    // no level does.
    EXPECT_EQ(vip.getReqVipLv("Patrol"), 0);     // 0, 0, 2, 2: none is 1
    EXPECT_EQ(vip.getReqVipLv("Gathering"), 2);  // 0, 1, 1
    EXPECT_EQ(vip.getReqVipLv("Military"), 2);   // the same row
    EXPECT_EQ(vip.getReqVipLv("HeroHire"), 2);
    // A listed name without a row and an unknown name both give 0, the same answer as a benefit
    // that never unlocks.
    EXPECT_EQ(vip.getReqVipLv("Dispatch5"), 0);  // no row
    EXPECT_EQ(vip.getReqVipLv("Unknown"), 0);
}

TEST_F(VipServiceTest, TheNextInventoryExtensionIsTheFirstLevelAboveTheSize) {
    // The value must be strictly above the size: with size 2, the 2 at level 3 is passed over and
    // the 3 at level 4 is taken.
    EXPECT_EQ(vip.getInvenAddLv(2), 4);  // 0, 0, 2, 3
    EXPECT_EQ(vip.getInvenAddLv(0), 3);
    // No value is above 3, so the answer is one past the four levels.
    EXPECT_EQ(vip.getInvenAddLv(3), 5);  // past the last column
}

TEST_F(VipServiceTest, ValidationReadsThePlayersLevel) {
    setVip(2);
    EXPECT_EQ(vip.getValidation("HeroHire"), json(true));
    EXPECT_EQ(vip.getValidation("Patrol"), json(false));
    EXPECT_EQ(vip.getValidation("Unknown"), json(false));
    // Row 11 holds 1 at level 2 and 0 at level 3, so the answer turns false again: the player's
    // own column decides, not whether the required level was reached.
    setVip(3);
    EXPECT_EQ(vip.getValidation("HeroHire"), json(false));
    // For the inventory the answer is the number in the column, not a boolean: row 6 holds 2 at
    // level 3.
    EXPECT_EQ(vip.getValidation("Inven"), json(2));
    setVip(1);
    EXPECT_EQ(vip.getValidation("Inven"), json(0));
    setVip(9);
    EXPECT_EQ(vip.getValidation("Inven"), json(0));  // no such level
}

TEST_F(VipServiceTest, ModelReadersTakeTheLevelsColumn) {
    libs::model::VipModel model(context);
    // The level is part of the scalar's name: 2 finds VipCoin2, while 7 finds no row and gives
    // null.
    EXPECT_EQ(model.getVipLevelUpCoin(2), json(400));
    EXPECT_TRUE(model.getVipLevelUpCoin(7).is_null());
    // The level comes first, then the benefit id: column vip3 of row 6 holds 2. Level 9 has no
    // column and gives null.
    EXPECT_EQ(model.getVipEffect(3, 6), json(2));
    EXPECT_TRUE(model.getVipEffect(9, 6).is_null());
    const auto effects = model.getVipEffect(2);
    // Of the five rows, 2, 3, 6 and 11 are returned, keyed by id; row 8 is left out although its
    // columns are filled.
    ASSERT_EQ(effects.size(), 4u);
    EXPECT_EQ(effects.at(11).value, json(1));
    EXPECT_EQ(effects.at(3).id, 3);
    EXPECT_FALSE(effects.contains(8));
}

}  // namespace
