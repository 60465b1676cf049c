// The stand-in's town, shop and region rules agree with the shipped static data the client shows, and every
// code these commands answer has its error text.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "standin/PlayerErrorCode.hpp"
#include "standin/TownRules.hpp"

namespace standin::players {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// One read-only connection serves all tests of the suite. Each test reads table rows through
// rows() as text, converts them with num() and compares them with what the rule functions return
// for the same key.
class PlayerRulesTest : public ::testing::Test {
  protected:
    // Opening read-only means a missing file is an error and is not created as an empty database.
    // db_ is set only once the open has succeeded.
    static void SetUpTestSuite() {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(STATIC_DB_PATH, &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        db_ = raw;
    }
    // sqlite3_close refuses while statements are still open, so it depends on rows() finalizing
    // its own. It does nothing for a null handle.
    static void TearDownTestSuite() { sqlite3_close(db_); }

    // Returns all result rows with each column as text, and a NULL column as an empty string. A
    // statement that does not compile is recorded as a failure and yields no rows; EXPECT is used
    // because ASSERT cannot return from a function with a result.
    static Rows rows(const std::string& sql) {
        sqlite3_stmt* raw = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        // Finalizes the statement on every way out, including an exception; for a null pointer the
        // deleter is not run.
        std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
        Rows result;
        while (raw && sqlite3_step(raw) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(raw); ++i) {
                // SQLite owns this text and may drop it at the next step, so it is copied into the
                // row straight away.
                const auto* text = sqlite3_column_text(raw, i);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            result.push_back(std::move(row));
        }
        return result;
    }
    // Throws on empty text, so a NULL where a number is expected ends the test instead of counting
    // as 0.
    static long long num(const std::string& text) { return std::stoll(text); }

    static inline sqlite3* db_ = nullptr;
};

TEST_F(PlayerRulesTest, BuildingCostsAndLevelsAreThoseOfTheBuildingTables) {
    for (const auto& row : rows("SELECT lv, lumber, stone, iron, stamina FROM t_SDBuildingSub")) {
        // The lv column holds the level times one hundred, so a row with lv 200 is compared with
        // buildingCost(2).
        const Cost cost = buildingCost(static_cast<int>(num(row[0]) / 100));
        EXPECT_EQ(cost.lumber, num(row[1]));
        EXPECT_EQ(cost.stone, num(row[2]));
        EXPECT_EQ(cost.iron, num(row[3]));
        EXPECT_EQ(cost.stamina, num(row[4]));
    }
    // Building 1 is left out because the town level rule is not checked for it. For the others the
    // first requirement must be of type 3, and its value is the town level needed.
    for (const auto& row : rows("SELECT mainlv, reqtype0, reqvalue0 FROM t_SDBuilding WHERE id <> 1")) {
        EXPECT_EQ(row[1], "3");
        EXPECT_EQ(num(row[2]), requiredTownLevel(static_cast<int>(num(row[0]))));
    }
    // Every level the data holds can be reached, and none past the top: the upgrade screen of a building at
    // the top finds no next level and draws no requirement.
    EXPECT_EQ(rows("SELECT MAX(mainlv) FROM t_SDBuilding WHERE id <> 1")[0][0],
              std::to_string(kBuildingMaxLevel));
    for (const auto& row : rows("SELECT grade, innerbldgmax FROM t_SDGrade"))
        EXPECT_EQ(innerSites(static_cast<int>(num(row[0]))), num(row[1])) << row[0];
}

// Rows with raceid 255 belong to all races and are merged with the race's own. The lists are
// compared element by element, so the order given by ord has to match as well as the ids.
TEST_F(PlayerRulesTest, TheCatalogueIsTheBuildingInfoOfEachRace) {
    for (int race = 0; race < 3; ++race) {
        std::vector<int> listed;
        for (const auto& row : rows("SELECT id FROM t_SDBuildInfo WHERE raceid IN (255, " +
                                    std::to_string(race) + ") ORDER BY ord"))
            listed.push_back(static_cast<int>(num(row[0])));
        EXPECT_EQ(listed, catalogue(race)) << race;
    }
}

// The four kinds of gathering use different buildings but one yield function that takes nothing
// but the level, so all four tables must agree with it.
TEST_F(PlayerRulesTest, ActionYieldsAreThoseOfTheBuildingRows) {
    for (int kind = 0; kind < 4; ++kind) {
        // Dereferenced below without a check, so kinds 0 to 3 must all have a rule.
        const auto rule = gatherRule(kind);
        for (const auto& row : rows("SELECT mainlv, val4 FROM t_SDBuilding WHERE raceid = 0 AND id = " +
                                    std::to_string(rule->building)))
            EXPECT_EQ(gatherYield(static_cast<int>(num(row[0]))), num(row[1]));
    }
    // The rate is a fraction, so it is compared within a small tolerance, unlike the whole numbers
    // around it.
    for (const auto& row : rows("SELECT mainlv, efvalue1 FROM t_SDBuilding WHERE id = 16 AND mainlv <= " +
                                std::to_string(kBuildingMaxLevel)))
        EXPECT_NEAR(exchangeRate(static_cast<int>(num(row[0]))), std::stod(row[1]), 1e-9);
    for (const auto& row : rows("SELECT mainlv, val4 FROM t_SDBuilding WHERE id = 101"))
        EXPECT_EQ(arrangement(0, static_cast<int>(num(row[0]))).amount, num(row[1]));
    // Checks the data alone: for buildings 71 to 75 the val6 column repeats the building's level.
    // Both sides are text, so no conversion is needed.
    for (const auto& row : rows("SELECT mainlv, val6 FROM t_SDBuilding WHERE id BETWEEN 71 AND 75"))
        EXPECT_EQ(row[0], row[1]);
}

TEST_F(PlayerRulesTest, ShopPatrolsAndBlessingsAreThoseOfTheirTables) {
    const Rows shop = rows("SELECT id, saleprice, point, item1 FROM t_SDShopItem WHERE service = 1");
    // Equal counts together with the lookup of each id below show that neither side lists an item
    // the other lacks, as long as ids are distinct.
    ASSERT_EQ(shop.size(), shopItems().size());
    for (const auto& row : shop) {
        const auto item = shopItem(static_cast<int>(num(row[0])));
        // Ends the test before an empty result would be dereferenced.
        ASSERT_TRUE(item) << row[0];
        EXPECT_EQ(item->coin, num(row[1]));
        EXPECT_EQ(item->point, num(row[2]));
        EXPECT_EQ(item->item, num(row[3]));
    }
    for (const auto& row : rows("SELECT id, rwtype1, rwvalue1 FROM t_SDPatrol")) {
        // The table counts from 1 and patrol() from 0, so row 1 is compared with patrol(0), whose
        // result again carries id 1.
        const PatrolResult result = patrol(static_cast<int>(num(row[0])) - 1);
        EXPECT_EQ(result.id, num(row[0]));
        EXPECT_EQ(result.rewardType, num(row[1]));
        EXPECT_EQ(result.reward, num(row[2]));
    }
    // COUNT(*) gives exactly one row, so the direct indexing holds even for an empty table. The
    // number is compared as text.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM t_SDBless")[0][0], "3");
}

TEST_F(PlayerRulesTest, RegionsHaveTheirSpecialtiesAndMapLayout) {
    // The feature column joins both specialties with a comma and no space, so 3 and 7 would read
    // "3,7", in that order.
    for (const auto& row : rows("SELECT regionid, feature FROM t_SDWorld")) {
        const auto specialties = regionSpecialties(static_cast<int>(num(row[0])));
        EXPECT_EQ(row[1], std::to_string(specialties[0]) + "," + std::to_string(specialties[1]));
    }
    // One layout constant stands for all regions, so the ptype values of each region must equal it
    // in length and sequence.
    for (int region = 0; region < kRegionCount; ++region) {
        std::vector<int> layout;
        for (const auto& row :
             rows("SELECT ptype FROM t_SDRegionMap WHERE regionid = " + std::to_string(region)))
            layout.push_back(static_cast<int>(num(row[0])));
        EXPECT_EQ(layout, std::vector<int>(kRegionMapLayout.begin(), kRegionMapLayout.end())) << region;
    }
}

TEST_F(PlayerRulesTest, EveryCodeAndMailTextIsInTheData) {
    // Exactly one row is wanted: 0 means the client has no text for the code, and 2 or more would
    // make the text ambiguous. The id column is matched as text, hence the quotes around the
    // number.
    for (const int code : ecode::players::kAll)
        EXPECT_EQ(
            rows("SELECT desc1 FROM t_SDText WHERE type = 'ERROR' AND id = '" + std::to_string(code) + "'")
                .size(),
            1u)
            << code;
    // These are the mail types whose titles are looked up among the NEWS texts, with the same rule
    // of one row each.
    for (const char* type : {"2", "3", "51"})
        EXPECT_EQ(
            rows(std::string("SELECT name FROM t_SDText WHERE type = 'NEWS' AND id = '") + type + "'").size(),
            1u)
            << type;
}

}  // namespace
}  // namespace standin::players
