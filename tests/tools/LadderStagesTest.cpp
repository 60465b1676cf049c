// The stand-in's ladder battles fight the stage the screens show: the stage row's NPC, raised by its lap's
// difficulty row, and pay the stage's item for the player's race (nothing for a stage without one). The run
// survives a restart.

#include <sqlite3.h>

#include <filesystem>
#include <sstream>

#include "RulesFixture.hpp"
#include "standin/Inventory.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

// The tests compute what they expect with SQL on the same file the server is restarted with. db_
// is a second connection to that file, held open for the whole test, so the expected figures
// follow the data set.
class LadderStages : public RulesTest {
  protected:
    // The shipped data set with laps whose attack and defence differ, so that a swap of the two shows.
    void SetUp() override {
        RulesTest::SetUp();
        const std::filesystem::path copy = dir_ / "static.db";
        std::filesystem::copy_file(STATIC_DB_PATH, copy);
        ASSERT_EQ(sqlite3_open(copy.string().c_str(), &db_), SQLITE_OK);
        // The edits go in before the restart below, so the server started there meets the changed
        // rows. A lap with seq 1 gets def = att + 5 in one table and att = def + 7 in the other.
        ASSERT_EQ(sqlite3_exec(db_,
                               "UPDATE t_SDchallengeDif SET def = att + 5 * seq; "
                               "UPDATE t_SDBigWarDif SET att = def + 7 * seq;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        options_.staticDb = copy;
        restartAndLogin();
    }
    void TearDown() override {
        // db_ is still null if SetUp stopped before the open, and sqlite3_close does nothing with
        // a null handle.
        sqlite3_close(db_);
        RulesTest::TearDown();
    }
    // The numbers of the first row of a query on the data set the server reads.
    std::vector<double> row(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        std::vector<double> values;
        // A failed prepare leaves the statement null, hence the guard; sqlite3_finalize accepts
        // null. A NULL column reads as 0.0. A query without a row leaves the list empty, which the
        // check below reports together with the SQL.
        if (statement && sqlite3_step(statement) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                values.push_back(sqlite3_column_double(statement, i));
        sqlite3_finalize(statement);
        EXPECT_FALSE(values.empty()) << sql;
        return values;
    }
    // Reads the first column of the first row. No row and a NULL column both give an empty string
    // without failing the test, unlike row().
    std::string text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        std::string value;
        if (statement && sqlite3_step(statement) == SQLITE_ROW)
            if (const unsigned char* column = sqlite3_column_text(statement, 0))
                value = reinterpret_cast<const char*>(column);
        sqlite3_finalize(statement);
        return value;
    }
    // The men of a "type/count,..." formation, every cell with a troop type multiplied by the lap's factor.
    static std::int64_t menOf(const std::string& formation, double factor) {
        std::int64_t men = 0;
        std::istringstream cells(formation);
        for (std::string cell; std::getline(cells, cell, ',');) {
            const std::size_t slash = cell.find('/');
            // Each cell is cut to a whole number before it is added: "11/15,0/0,12/15" with a
            // factor of 1.5 gives 22 + 22 = 44, not 30 * 1.5 = 45. Cells without a slash or with
            // type 0 add nothing.
            if (slash != std::string::npos && std::stoi(cell.substr(0, slash)) != 0)
                men += static_cast<std::int64_t>(std::stod(cell.substr(slash + 1)) * factor);
        }
        return men;
    }

    // Three heroes that win, the corps' price and a run of each ladder at `run` stages cleared.
    std::vector<std::string> prepare(int run) {
        winningHero();
        std::vector<std::string> ids;
        onCharacter([&](Character& character) {
            // The copies are made from the first hero, so winningHero has to run before. With an
            // Id of 7 the copies get 7 + 1 * 1000 = 1007 and 7 + 2 * 1000 = 2007; a later call
            // that finds three heroes adds none.
            while (character.heroes.size() < 3) {
                json hero = character.heroes[0];
                hero["Id"] = hero.value("Id", 0) + static_cast<int>(character.heroes.size()) * 1000;
                character.heroes.push_back(hero);
            }
            for (const json& hero : character.heroes) ids.push_back(std::to_string(hero.value("Id", 0)));
            for (const char* res : {"Gold", "Lumber", "Stone", "Iron"}) character.user["Res"][res] = 10000000;
            character.user["Res"]["War"] = 50;
            army::Inventory(character).add(3001, 5000);
            character.user["Challenge"] = run;
            character.user["BigWar"] = run;
        });
        return ids;
    }
    int itemCount(int itemId) {
        int count = 0;
        onCharacter([&](Character& character) {
            count = static_cast<int>(army::Inventory(character).countOf(itemId));
        });
        return count;
    }

    sqlite3* db_ = nullptr;
};

TEST_F(LadderStages, ABattleFightsTheStagesNpcRaisedByItsLapAndPaysTheStagesItem) {
    struct Case {
        bool hardcore;
        int run;
    };
    // Stages of the first lap, a stage without an item, and stages of later laps.
    const Case cases[] = {{false, 0}, {false, 3}, {false, 15}, {false, 29}, {true, 0}, {true, 7}, {true, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.hardcore ? "hardcore run " : "gateway run ") + std::to_string(c.run));
        const std::vector<std::string> heroes = prepare(c.run);
        const std::string stages = c.hardcore ? "t_SDBigWar" : "t_SDChallenge";
        // The count of stage rows, that is, the length of one lap. A table of 12 rows would turn
        // run 29 into offset 29 % 12 = 5, the sixth stage, and lap seq 29 / 12 + 1 = 3.
        const auto laps = static_cast<int>(row("SELECT COUNT(*) FROM " + stages)[0]);
        const std::vector<double> stage =
            row("SELECT npcid, COALESCE(rew0, 0) FROM " + stages + " ORDER BY pointid LIMIT 1 OFFSET " +
                std::to_string(c.run % laps));
        const auto npcId = static_cast<int>(stage[0]);
        // An NPC's attack and defence are the figures of its own row plus those of its class at
        // its level.
        const std::vector<double> npc =
            row("SELECT n.stat0 + c.stat0, n.stat1 + c.stat1 FROM t_SDNpc n JOIN t_SDHeroClass c "
                "ON c.classid = n.classid AND c.lv = n.lv WHERE n.id = " +
                std::to_string(npcId));
        const std::vector<double> lap = row(std::string("SELECT att, def, milcnt FROM ") +
                                            (c.hardcore ? "t_SDBigWarDif" : "t_SDchallengeDif") +
                                            " WHERE seq = " + std::to_string(c.run / laps + 1));
        ASSERT_NE(npc[0] + lap[0], npc[1] + lap[1]) << "attack and defence differ";
        const int reward = static_cast<int>(stage[1]);
        // Counted after prepare, which itself adds items, so the later difference is the battle's
        // pay alone.
        const int before = reward ? itemCount(reward) : 0;
        // The hardcore ladder takes three heroes joined by bars in one value, the other ladder a
        // single hero.
        const json reply = c.hardcore ? send("WarBigWar", {heroes[0] + "|" + heroes[1] + "|" + heroes[2]})
                                      : send("WarChallenge", {heroes[0]});
        ASSERT_EQ(code(reply), 0) << reply.dump().substr(0, 300);
        const json& record = reply["Data"];
        ASSERT_EQ(record["Result"], 2);
        EXPECT_EQ(record["NpcId"], npcId);
        // Fractions are cut, not rounded: a sum of 102.5 is expected as 102. Index 1 of AttDef and
        // Total is the NPC's side.
        const auto whole = [](double value) { return static_cast<std::int64_t>(value); };
        EXPECT_EQ(record["AttDef"][1], (json{whole(npc[0] + lap[0]), whole(npc[1] + lap[1])}));
        std::int64_t men = 0;
        for (const json& count : record["Total"][1]) men += count.get<std::int64_t>();
        EXPECT_EQ(men,
                  menOf(text("SELECT milformed FROM t_SDNpc WHERE id = " + std::to_string(npcId)), lap[2]))
            << "the troops the stage detail shows";
        // COALESCE turns a missing item into reward 0, and the reply must then name item 0.
        EXPECT_EQ(record["ItemId"], reward);
        if (reward) {
            EXPECT_EQ(itemCount(reward), before + 1);
        }
        EXPECT_EQ(reply["User"][c.hardcore ? "BigWar" : "Challenge"], c.run + 1);
    }
}

TEST_F(LadderStages, ARunUnderWaySurvivesARestart) {
    prepare(4);
    const json won = send("WarChallenge", {heroId()});
    ASSERT_EQ(won["Data"]["Result"], 2);
    restartAndLogin();
    EXPECT_EQ(user()["Challenge"], 5);
    // prepare does not write this field, so the 5 comes from the win that raised the run from 4.
    EXPECT_EQ(user()["ChallengeHiScore"], 5);
}

}  // namespace
}  // namespace standin::test
