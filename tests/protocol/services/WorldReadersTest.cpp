// The world map's readers: the regions a race can expand into, the stages of an expansion and the town level
// cap after expansions.

#include "libs/model/WorldModel.hpp"
#include "libs/service/ExpansionService.hpp"
#include "libs/service/WorldService.hpp"
#include "protocol/services/ServiceFixture.hpp"

namespace {

using nlohmann::json;

// Region 5 is opened by both 3 and 7; the expansion of region 0 has four stages, of which stage 3 has no
// NPC text and stage 4 no class row, stored out of order.
constexpr const char* kSql = R"sql(
CREATE TABLE t_SDWorldRace (raceid INTEGER, regionid INTEGER, reqregionid INTEGER, lvmin INTEGER, lvmax INTEGER);
INSERT INTO t_SDWorldRace VALUES
  (0, 3, 255, 1, 5), (0, 0, 3, 6, 10), (0, 5, 3, 6, 10), (0, 5, 7, 6, 10), (0, 7, 3, 6, 10),
  (0, 9, 0, 11, 15), (1, 1, 3, 6, 10);
CREATE TABLE t_SDExpansionNpc (regionid INTEGER, dif INTEGER, pointid INTEGER, npcid2 INTEGER);
INSERT INTO t_SDExpansionNpc VALUES (0, 0, 2, 12), (0, 0, 1, 11), (0, 0, 3, 13), (0, 0, 4, 14), (0, 1, 1, 11);
CREATE TABLE t_SDExpansion (dif INTEGER, pointid INTEGER, rew0 INTEGER, rew1 INTEGER, rew2 INTEGER);
INSERT INTO t_SDExpansion VALUES (0, 1, 10, 11, 12), (0, 2, 20, 21, 22), (0, 3, 30, 31, 32), (0, 4, 40, 41, 42);
CREATE TABLE t_SDNpc (id INTEGER, classid INTEGER, lv INTEGER, faceid INTEGER, stat0 INTEGER, stat1 INTEGER,
  leadership INTEGER);
INSERT INTO t_SDNpc VALUES (11, 1, 1, 501, 5, 6, 50), (12, 1, 2, 502, 7, 8, 60), (13, 1, 1, 503, 1, 1, 1),
  (14, 2, 9, 504, 1, 1, 1);
CREATE TABLE t_SDHeroClass (classid INTEGER, lv INTEGER, stat0 INTEGER, stat1 INTEGER);
INSERT INTO t_SDHeroClass VALUES (1, 1, 3, 4), (1, 2, 10, 20);
CREATE TABLE t_SDText (type TEXT, id TEXT, name TEXT, desc1 TEXT, desc2 TEXT);
INSERT INTO t_SDText VALUES ('NPC', '11', 'Bandit', 'A bandit.', NULL), ('NPC', '12', 'Chief', 'The chief.', NULL),
  ('NPC', '14', 'Lord', 'A lord.', NULL), ('BLDG', '13', 'Not an NPC', NULL, NULL);
CREATE TABLE t_SDScalar (name TEXT, val NUMERIC);
INSERT INTO t_SDScalar VALUES ('TOWN_LV_MAX_EXP', 5), ('TOWN_LV_MAX_INIT', 10);
CREATE TABLE t_SDWorld (regionid INTEGER, bg INTEGER, feature TEXT);
INSERT INTO t_SDWorld VALUES (3, 4, '103,108');
)sql";

// The base receives the small tables above, so the expected values can be worked out from kSql
// alone.
struct WorldReadersTest : services_test::OwnDataFixture {
    WorldReadersTest() : OwnDataFixture(kSql) {}
    libs::service::WorldService world{context};
};

TEST_F(WorldReadersTest, ExpandableRegionsAreOpenedByAnOwnedOneAndNotOwned) {
    // For race 0, owning 3 opens 0, 5 and 7. Owning 3 and 7 drops 7 and lists 5 twice, once for
    // each row that opens it, so duplicates are kept. Owning 3 and 0 drops 0 and adds 9, which
    // requires 0. Race 1 sees only its own row. Owning nothing, or only 16, which no row requires,
    // gives an empty list.
    const struct {
        int race;
        std::vector<int> owned, expandable;
    } cases[] = {
        {0, {3}, {0, 5, 7}},    {0, {3, 7}, {0, 5, 5}},  // 5 is opened by both
        {0, {3, 0}, {5, 7, 9}}, {1, {3}, {1}},          {0, {}, {}}, {0, {16}, {}},
    };
    // Expectations rather than assertions, so one failing case does not hide the others; the
    // message adds how many regions that case owned.
    for (const auto& c : cases)
        EXPECT_EQ(world.getExpandable(c.race, c.owned), c.expandable) << c.owned.size();
}

TEST_F(WorldReadersTest, ExpansionStagesJoinTheirRowsAndComeInPointOrder) {
    const platform::Rows stages = world.getExpList(0, 0);
    // Text id 13 exists, but under type BLDG, so the type must match as well as the id. NPC 14 is
    // class 2 at level 9, for which there is no class row. Either gap drops the whole stage
    // instead of leaving blank fields.
    ASSERT_EQ(stages.size(), 2u);  // stage 3 has no NPC text, stage 4 no class row
    // The stats are sums of the NPC's own and those of its class at its level: 5 + 3 = 8 and 6 + 4
    // = 10. Leadership is the NPC's alone, npcid is read from npcid2 and desc from desc1. Point 1
    // comes first although point 2 was inserted before it.
    EXPECT_EQ(stages[0], (json{{"pointid", 1},
                               {"npcid", 11},
                               {"rew0", 10},
                               {"rew1", 11},
                               {"rew2", 12},
                               {"faceid", 501},
                               {"lv", 1},
                               {"stat0", 8},
                               {"stat1", 10},
                               {"leadership", 50},
                               {"name", "Bandit"},
                               {"desc", "A bandit."}}));
    EXPECT_EQ(stages[1]["pointid"], 2);
    // NPC 12 is level 2, so the second class row applies: 7 + 10 = 17 here and 8 + 20 = 28 for
    // stat1.
    EXPECT_EQ(stages[1]["stat0"], 17);
    EXPECT_EQ(stages[1]["stat1"], 28);
    // An NPC row exists for dif 1, but t_SDExpansion has rows for dif 0 only, so the join leaves
    // nothing.
    EXPECT_TRUE(world.getExpList(0, 1).empty());  // no reward row for that expansion
    // Region 9 has no NPC rows at all, which also gives an empty list.
    EXPECT_TRUE(world.getExpList(9, 0).empty());
    // Both services must give the same stages, so a change to one of the two answers has to reach
    // the other.
    EXPECT_EQ(libs::service::ExpansionService(context).getList(0, 0), stages);
}

TEST_F(WorldReadersTest, TheLevelCapGrowsWithEachExpansion) {
    libs::service::ExpansionService expansion(context);
    // The cap is the initial value plus the step for each expansion: 10 + 0 * 5 = 10, and with two
    // expansions 10 + 2 * 5 = 20.
    EXPECT_EQ(expansion.getMaxLevel(0), 10);
    EXPECT_EQ(expansion.getMaxLevel(2), 20);
}

TEST_F(WorldReadersTest, TheWorldServiceReadsRegionRows) {
    EXPECT_EQ(world.getWorld(3).value()["bg"], 4);
    EXPECT_FALSE(world.getWorld(4));
    // Race 0 has two rows for region 5, requiring 3 and 7. This reader gives a single row, and the
    // one inserted first is expected.
    EXPECT_EQ(world.getWorldRace(0, 5).value()["reqregionid"], 3);
}

}  // namespace
