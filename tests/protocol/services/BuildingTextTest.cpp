// The texts the town's services make from the building rows: effect texts with their scaling rules, troop
// lists, requirement lists, raw descriptions and the readers around them.

#include "libs/model/BuildingModel.hpp"
#include "libs/service/InformationService.hpp"
#include "libs/service/ReligionService.hpp"
#include "libs/service/UpgradeService.hpp"
#include "protocol/services/ServiceFixture.hpp"

namespace {

using libs::model::BuildingModel;
using nlohmann::json;

// Building 2 holds one level per effect value; building 12 lists troops by level; 16 shows val2.
constexpr const char* kSql = R"sql(
CREATE TABLE t_SDText (type TEXT, id TEXT, name TEXT, desc1 TEXT, desc2 TEXT);
INSERT INTO t_SDText VALUES
  ('BLDG', '1', 'Palace', NULL, NULL), ('BLDG', '2', 'Wall', NULL, 'Defence +{0}%'),
  ('BLDG', '12', 'Barrack', NULL, 'Troops: {1}'), ('BLDG', '16', 'Market', NULL, '{0}% and {1} / {2}'),
  ('BLDG', '51', 'Church', NULL, 'Blessing {0} {1} {2} {3} {4} {5}'),
  ('MTYPE', '1', 'Militia', NULL, NULL), ('MTYPE', '11', 'Spearman', NULL, NULL),
  ('RSCH', '4', 'Tactics', NULL, NULL), ('ITEM', '3003', 'Crystal', NULL, NULL),
  ('EFFECT', '9', 'Blessing', 'Blessing +{0}', NULL),
  ('UI', 'TEXT_AMOUNT_UNIT', 'pcs', NULL, NULL), ('UI', 'TEXT_LEVER', 'Lv', NULL, NULL),
  ('UI', 'TEXT_USER_LEVEL', 'Town level', NULL, NULL),
  ('UI', 'TEXT_EXPANSION_REGION', 'Expanded regions', NULL, NULL);
CREATE TABLE t_SDBuilding (raceid INTEGER, id INTEGER, mainlv INTEGER,
  reqtype0 INTEGER, reqid0 INTEGER, reqvalue0 INTEGER, reqtype1 INTEGER, reqid1 INTEGER, reqvalue1 INTEGER,
  reqtype2 INTEGER, reqid2 INTEGER, reqvalue2 INTEGER, reqtype3 INTEGER, reqid3 INTEGER, reqvalue3 INTEGER,
  reqtype4 INTEGER, reqid4 INTEGER, reqvalue4 INTEGER,
  efvalue1 NUMERIC, val2 NUMERIC, val3 NUMERIC, val4 NUMERIC, val5 NUMERIC, val6 NUMERIC);
INSERT INTO t_SDBuilding (raceid, id, mainlv, efvalue1) VALUES
  (0, 2, 1, 0.07), (0, 2, 2, -0.1), (0, 2, 3, -2), (0, 2, 4, 3), (0, 2, 5, 0.29), (0, 2, 6, NULL),
  (0, 2, 7, 0.05), (1, 2, 1, 0.5);
INSERT INTO t_SDBuilding (raceid, id, mainlv, val2) VALUES
  (0, 12, 1, 1), (0, 12, 2, 11), (0, 12, 3, 999), (1, 12, 1, 11);
INSERT INTO t_SDBuilding (raceid, id, mainlv, efvalue1, val2, val3) VALUES (0, 16, 2, 0.8, 7, 12.5);
INSERT INTO t_SDBuilding (raceid, id, mainlv, efvalue1, val2, val3, val4, val5, val6)
  VALUES (0, 51, 1, 0.05, 9, 3, 4, 5, 6);
INSERT INTO t_SDBuilding VALUES
  (0, 1, 4, 0, 1, 3, 1, 4, 2, 2, 3003, 5, 3, 0, 7, 4, 0, 1, 4, NULL, NULL, NULL, NULL, NULL),
  (0, 1, 5, 9, 1, 1, NULL, NULL, NULL, 3, 0, 9, NULL, NULL, NULL, NULL, NULL, NULL, 5, NULL, NULL, NULL, NULL, NULL);
CREATE TABLE t_SDBuildingSub (id INTEGER, lv INTEGER, lumber INTEGER, stone INTEGER, iron INTEGER,
  stamina INTEGER);
INSERT INTO t_SDBuildingSub VALUES (51, 1, 1, 1, 1, 1), (51, 100, 100, 80, 50, 5), (51, 200, 200, 160, 100, 10);
)sql";

// Runs on its own SQL, so the expected texts depend on the rows above and not on the shared test
// data.
struct BuildingTextTest : services_test::OwnDataFixture {
    BuildingTextTest() : OwnDataFixture(kSql) {}
    BuildingModel model{context};
};

// The signed value is compared with one before the sign is dropped. So -2 counts as below one,
// becomes -200 and shows as 200, while 3 stays 3. Research texts take the magnitude first and
// would show 2 for -2. Level 6 has a NULL value, so its placeholder stays.
TEST_F(BuildingTextTest, EffectValuesBelowOneArePercentagesAndShowTheirMagnitude) {
    const struct {
        int level;
        const char* text;
    } cases[] = {
        {1, "Defence +7%"}, {2, "Defence +10%"}, {3, "Defence +200%"},
        {4, "Defence +3%"}, {5, "Defence +29%"}, {6, "Defence +{0}%"},
    };
    libs::service::InformationService information(context);
    for (const auto& c : cases) {
        EXPECT_EQ(model.getEffect(2, c.level), c.text) << c.level;
        // The information service must give the same text as the model, so both run through the
        // same cases.
        EXPECT_EQ(information.getEffect(2, c.level), c.text) << c.level;
    }
    EXPECT_EQ(model.getEffect(2, 99), "Defence +{0}%");
    // The scaled number keeps its floating point remainder; the rounding to 7 happens when the
    // text is made.
    EXPECT_EQ(BuildingModel::effectValue(json(0.07)), json(7.000000000000001));
}

TEST_F(BuildingTextTest, TheRaceOfTheUserRecordChoosesTheRow) {
    masterData.update({{"RaceId", 1}, {"Lv", 1}});
    // Race 1 stores 0.5 for this building and level, where race 0 stores 0.07.
    EXPECT_EQ(model.getEffect(2, 1), "Defence +50%");
    // Race 1 has just one barrack row, at level 1. Asking for level 3 still finds it, because the
    // list gathers the rows of the levels below too.
    EXPECT_EQ(model.getEffect(12, 3), "Troops: Spearman ");
}

TEST_F(BuildingTextTest, BarracksListTheTroopsOfEveryLevelUpToTheAskedOne) {
    // Each troop name is followed by a space, the last one included, so the trailing space belongs
    // to the expected text.
    EXPECT_EQ(model.getEffect(12, 1), "Troops: Militia ");
    EXPECT_EQ(model.getEffect(12, 3), "Troops: Militia Spearman ");  // level 3 names no troop text
    // The last argument names the column to collect, here the one that holds the troop ids.
    EXPECT_EQ(model.getConditionAccum(12, 2, "val2"), (std::vector<std::string>{"Militia", "Spearman"}));
    // Text that is not a column name gives an empty list, although the building and level exist.
    EXPECT_TRUE(model.getConditionAccum(12, 2, "id) OR (1=1").empty());
    // The first value is scaled, 0.8 to 80, and the others are filled in as stored: val2 as 7 and
    // val3 as 12.5.
    EXPECT_EQ(model.getEffect(16, 2), "80% and 7 / 12.5");
}

TEST_F(BuildingTextTest, RequirementListsNameEachKindInOrder) {
    libs::service::UpgradeService upgrade(context);
    // Types 0 to 4 appear once each, in column order. Type 4 gives the expanded regions here,
    // while the research texts have nothing for it. The words after the numbers come from the UI
    // texts.
    EXPECT_EQ(upgrade.getCondition(1, 4),
              (std::vector<std::string>{"Palace 3Lv", "Tactics 2Lv", "Crystal 5pcs", "Town level 7",
                                        "Expanded regions 1pcs"}));
    // An unknown type adds nothing, and a missing type is skipped.
    EXPECT_EQ(upgrade.getCondition(1, 5), (std::vector<std::string>{"Town level 9"}));
    // Building 2 has a row at level 1 whose requirement columns are all NULL, while level 99 has
    // no row. Both give an empty list.
    EXPECT_TRUE(upgrade.getCondition(2, 1).empty());
    EXPECT_TRUE(upgrade.getCondition(1, 99).empty());
}

TEST_F(BuildingTextTest, TheRawDescriptionKeepsTheStoredValues) {
    libs::service::UpgradeService upgrade(context);
    // The description shows 0.05 as stored and the effect text shows 5. The other five values are
    // the same in both, so the scaling touches the first placeholder alone.
    EXPECT_EQ(upgrade.getDesc(51, 1), "Blessing 0.05 9 3 4 5 6");
    EXPECT_EQ(upgrade.getEffect(51, 1), "Blessing 5 9 3 4 5 6");
}

TEST_F(BuildingTextTest, ReadersOfTheUsersBuildingsAndCosts) {
    // The value is returned raw as 0.8, without the scaling that the effect texts apply.
    EXPECT_EQ(model.GetEfValue(16), 0.8);  // the fixture's user has the market at level 2
    EXPECT_EQ(model.GetEfValue(2), 0);     // no wall
    EXPECT_EQ(model.GetBuilding(16).value()["MainLv"], 2);
    EXPECT_FALSE(model.GetBuilding(2));
    // Level 1 is priced from the row with lv 100. The row with lv 1 holds ones, so a direct match
    // on the level would show up here.
    EXPECT_EQ(model.getBuildCost(51, 1).value(),
              (json{{"lumber", 100}, {"stone", 80}, {"iron", 50}, {"stamina", 5}}));
    // The free function takes no level and gives the cost of level 1.
    EXPECT_EQ(libs::model::getBuildingCost(context, 51), model.getBuildCost(51, 1));
    // Without a level the first one is read, out of the seven that building 2 has for race 0.
    EXPECT_EQ(model.getCondition(2, std::nullopt).value()["mainlv"], 1);

    libs::service::ReligionService religion(context);
    // The church row's val2 is 9, the id of the EFFECT text, which is returned with its
    // placeholder unfilled.
    EXPECT_EQ(religion.getReligionEffect(51, 1), "Blessing +{0}");
    // The market's val2 is 7 and no EFFECT text has that id, so there is no result. In the next
    // check the row itself is missing.
    EXPECT_FALSE(religion.getReligionEffect(16, 2));
    EXPECT_FALSE(religion.getReligionEffect(51, 9));
}

}  // namespace
