// The static reads of heroes, items and battles: filters, joins, the columns they keep and their order.

#include "ArmyServicesFixture.hpp"
#include "libs/model/ChallengeModel.hpp"
#include "libs/model/DecompositionModel.hpp"
#include "libs/model/HeroModel.hpp"
#include "support/SqliteFixture.hpp"

namespace armytest {
namespace {

using nlohmann::json;

// Several rows are decoys. EFFECT 1001 shares its id with an item, so a text join that ignores the
// type would find the wrong name. Item 1002 has no text at all. Heroes, stages, arena sessions and
// recipes are inserted out of id order, so that a sorted result can be told from a stored one.
// Changing an insert order or a class level's stats changes what the tests below prove.
constexpr const char* kSchema = R"(
CREATE TABLE t_SDText (type TEXT, id TEXT, name TEXT, desc1 TEXT, desc2 TEXT, PRIMARY KEY (type, id));
INSERT INTO t_SDText VALUES ('ITEM', '1001', 'Cap', 'A cap.', 'Worn on the head.'),
  ('EFFECT', '1001', 'Not an item', NULL, NULL), ('NPC', '1', 'Bandit', 'b1', 'b2'),
  ('NPC', '2', 'Chief', 'c1', 'c2');
CREATE TABLE t_SDItem (id INTEGER PRIMARY KEY, type INTEGER, grade INTEGER, lv INTEGER, effect2 INTEGER);
INSERT INTO t_SDItem VALUES (1001, 0, 1, 1, NULL), (1002, 1, 1, 1, NULL), (1005, 4, 2, 2, 3),
  (1006, 5, 2, 2, 4);
CREATE TABLE t_SDHeroClass (classid INTEGER, lv INTEGER, stat0 INTEGER, stat1 INTEGER);
INSERT INTO t_SDHeroClass VALUES (1, 1, 3, 4), (1, 2, 10, 10), (2, 1, 5, 6), (2, 2, 20, 20);
CREATE TABLE t_SDNamedHero (id INTEGER, raceid INTEGER, classid INTEGER, rate INTEGER, faceid INTEGER,
  stat0 INTEGER, stat1 INTEGER, skill0 INTEGER, challenge INTEGER, price INTEGER, pricepoint INTEGER);
INSERT INTO t_SDNamedHero VALUES (9, 0, 2, 5, 609, 10, 10, 1, 0, 100, 0),
  (3, 0, 1, 5, 603, 1, 2, 2, 5, 0, 500), (4, 1, 1, 5, 604, 1, 1, 1, 0, 0, 0);
CREATE TABLE t_SDNamedHeroName (id INTEGER, hname TEXT);
INSERT INTO t_SDNamedHeroName VALUES (3, 'Three'), (4, 'Four'), (9, 'Nine');
CREATE TABLE t_SDNpc (id INTEGER, classid INTEGER, lv INTEGER, faceid INTEGER, stat0 INTEGER, stat1 INTEGER,
  leadership INTEGER, milformed TEXT);
INSERT INTO t_SDNpc VALUES (1, 1, 2, 501, 1, 1, 50, '1|0|0|0|0|0|0|0|0'),
  (2, 2, 1, 502, 2, 2, 60, '11|0|0|0|0|0|0|0|0');
CREATE TABLE t_SDChallenge (pointid INTEGER, npcid INTEGER, rew0 INTEGER, rew1 INTEGER, rew2 INTEGER);
INSERT INTO t_SDChallenge VALUES (2, 2, 7, 7, 7), (1, 1, 8, 8, 8);
CREATE TABLE t_SDBigWar (pointid INTEGER, npcid INTEGER, rew0 INTEGER, rew1 INTEGER, rew2 INTEGER);
INSERT INTO t_SDBigWar VALUES (1, 2, 9, 9, 9);
CREATE TABLE t_SDchallengeDif (seq INTEGER, lv INTEGER);
INSERT INTO t_SDchallengeDif VALUES (1, 1);
CREATE TABLE t_SDResearchInfo (id INTEGER, catid INTEGER, raceid INTEGER);
INSERT INTO t_SDResearchInfo VALUES (1, 1, 255), (2, 2, 0), (3, 3, 1), (4, 5, 255), (5, 4, 255);
CREATE TABLE t_SDArena (typeid INTEGER, id INTEGER, beginhour INTEGER);
INSERT INTO t_SDArena VALUES (0, 2, 20), (0, 1, 12), (1, 1, 13);
CREATE TABLE t_SDHeroLevel (lv INTEGER, dispatchres NUMERIC, other INTEGER);
INSERT INTO t_SDHeroLevel VALUES (1, 0.02, 7);
CREATE TABLE t_SDMilitary (id INTEGER, popuvalue INTEGER, otype INTEGER);
INSERT INTO t_SDMilitary VALUES (1, 1, 1), (101, 2, 3);
CREATE TABLE t_SDComposition (itemid INTEGER PRIMARY KEY, stuff1 INTEGER, stuff1cnt INTEGER);
INSERT INTO t_SDComposition VALUES (1006, 3002, 3), (1005, 3001, 3), (1002, 3003, 1);
)";

struct ArmyStaticReads : ArmyServicesFixture {
    // The base part runs first. The database object was already built from the directory path,
    // before static.db existed, so the file has to be written before the first read in a test.
    void SetUp() override {
        ArmyServicesFixture::SetUp();
        testsupport::writeDatabase(dir.path() / "static.db", kSchema);
    }
    // Takes one column out of the rows, keeping their order. A row without the column gives null,
    // so the list still has one entry per row and the comparison fails at the right place.
    std::vector<json> column(const platform::Rows& rows, const char* key) {
        std::vector<json> values;
        for (const auto& row : rows) values.push_back(row.contains(key) ? row[key] : json());
        return values;
    }
};

TEST_F(ArmyStaticReads, AnItemKeepsItsOwnColumnsBesideItsTexts) {
    const auto cap = items.getItem(1001);
    ASSERT_TRUE(cap);
    // Both tables have the columns type and id. The text row holds ITEM and the string 1001, the
    // item row 0 and the number 1001, and the item's values must win.
    EXPECT_EQ((*cap)["type"], 0) << "the text's type must not replace the item's";
    EXPECT_EQ((*cap)["id"], 1001);
    EXPECT_EQ((*cap)["name"], "Cap");
    EXPECT_EQ((*cap)["desc2"], "Worn on the head.");
    EXPECT_FALSE(cap->contains("effect2")) << "a NULL column is absent";
    // Item 1002 has a row in t_SDItem, so the text is required for a result; 4242 has neither.
    EXPECT_FALSE(items.getItem(1002)) << "no ITEM text";
    EXPECT_FALSE(items.getItem(4242));
}

TEST_F(ArmyStaticReads, NamedHeroesOfARaceAddTheirClassesFirstLevelInStoredOrder) {
    const libs::model::HeroModel model(context);
    const auto heroes = model.getNamedHero(0);
    // Hero 4 belongs to race 1 and drops out. The others come back as inserted, 9 before 3.
    EXPECT_EQ(column(heroes, "id"), (std::vector<json>{9, 3}));
    EXPECT_EQ(column(heroes, "hname"), (std::vector<json>{"Nine", "Three"}));
    // Hero 9 has 10 of its own plus 5 from class 2 at level 1, and hero 3 has 1 plus 3 from class
    // 1. Joining the level 2 rows instead would give 30 and 11.
    EXPECT_EQ(column(heroes, "stat0"), (std::vector<json>{15, 4}));
    EXPECT_EQ(column(heroes, "stat1"), (std::vector<json>{16, 6}));
    EXPECT_EQ(column(heroes, "pricepoint"), (std::vector<json>{0, 500}));
}

TEST_F(ArmyStaticReads, StageListsJoinTheirNpcsInPointOrder) {
    const auto stages = challenge.getChallengeNPCList();
    ASSERT_EQ(stages.size(), 2u);
    // The table stores point 2 first, so this order comes from sorting by pointid.
    EXPECT_EQ(column(stages, "pointid"), (std::vector<json>{1, 2}));
    EXPECT_EQ(stages[0]["name"], "Bandit");
    // Unlike the named heroes, an NPC takes the class row of its own level: 1 + 10 = 11, where the
    // level 1 row would give 4.
    EXPECT_EQ(stages[0]["stat0"], 11) << "the NPC's own 1 and its class's level-2 row's 10";
    EXPECT_EQ(stages[0]["lv"], 2);
    EXPECT_EQ(stages[0]["rew0"], 8);
    EXPECT_EQ(stages[1]["milformed"], "11|0|0|0|0|0|0|0|0");
    EXPECT_EQ(stages[1]["leadership"], 60);
    const auto hardcore = challenge.getHardcoreChallengeNPCList();
    ASSERT_EQ(hardcore.size(), 1u);
    // The hardcore list is read from t_SDBigWar, whose rewards are 9, while the normal stages give
    // 7 and 8.
    EXPECT_EQ(hardcore[0]["rew1"], 9);
    EXPECT_FALSE(challenge.getChallengeDif(4)) << "a lap without a row";
}

TEST_F(ArmyStaticReads, ResearchTopicsOfTheFourCategoriesOpenToTheRace) {
    const auto topics = research.getRSCH(0);
    // Topic 3 is for race 1 and topic 4 has category 5, so both drop out. Topics 1 and 5 carry
    // race 255 and are still listed for race 0.
    EXPECT_EQ(column(topics, "id"), (std::vector<json>{1, 2, 5}));
}

TEST_F(ArmyStaticReads, ArenaSessionsOfATypeInStoredOrderOrOneSlot) {
    EXPECT_EQ(column(arena.getArena(0), "beginhour"), (std::vector<json>{20, 12}));
    // The second argument selects by the id column within the type: type 0, id 1 begins at 12, and
    // the row of type 1 with the same id is left out.
    EXPECT_EQ(column(arena.getArena(0, 1), "beginhour"), (std::vector<json>{12}));
    EXPECT_TRUE(arena.getArena(7).empty());
}

TEST_F(ArmyStaticReads, TroopAndDispatchReads) {
    // The map goes from troop id to popuvalue, and a lookup of one troop reads the same table.
    EXPECT_EQ(battle.getPopuvalue(), (std::map<int, double>{{1, 1}, {101, 2}}));
    EXPECT_EQ(battle.getAttackType(101), 3);
    // An unknown troop gives null and not 0, so callers can tell a missing row from a stored zero.
    EXPECT_TRUE(battle.getAttackType(5).is_null());
    EXPECT_EQ(heroList.getPopuValue(101), 2);
    EXPECT_TRUE(heroList.getPopuValue(5).is_null());
    // The stored column is dispatchres, but the result's key is dispatchers. The column named
    // other is not passed on.
    EXPECT_EQ(dispatch.getRate(1), json({{"dispatchers", 0.02}}));
    const auto npc = battle.getNPC(2);
    ASSERT_TRUE(npc);
    // The id is the NPC row's number, not the string 2 that the text row holds.
    EXPECT_EQ((*npc)["id"], 2);
    EXPECT_EQ((*npc)["name"], "Chief");
    EXPECT_EQ((*npc)["faceid"], 502);
}

TEST_F(ArmyStaticReads, CompositionRecipesOfALevelWithTheItemsLevel) {
    const libs::model::DecompositionModel model(context);
    const auto recipes = model.getCompositionList(2);
    // Recipes 1006 and 1005 were inserted in that order and come back ascending. Their table has
    // no level, so lv is taken from t_SDItem, and the level 1 item 1002 is left out.
    EXPECT_EQ(column(recipes, "itemid"), (std::vector<json>{1005, 1006}));
    EXPECT_EQ(column(recipes, "lv"), (std::vector<json>{2, 2}));
    EXPECT_EQ(column(recipes, "stuff1cnt"), (std::vector<json>{3, 3}));
    // A single recipe is looked up by item id without a level, so 1002 is found here.
    EXPECT_EQ((*model.getCompositionRecipe(1002))["stuff1"], 3003);
}

}  // namespace
}  // namespace armytest
