// The stand-in's ladder battles fight the stage the screens show: the stage row's NPC, raised by its lap's
// difficulty row, and pay the stage's item for the player's race (nothing for a stage without one). The run
// survives a restart.

#include "RulesFixture.hpp"
#include "standin/Inventory.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

class LadderStages : public RulesTest {
  protected:
    // Three heroes that win, the corps' price and a run of each ladder at `run` stages cleared.
    std::vector<std::string> prepare(int run) {
        winningHero();
        std::vector<std::string> ids;
        onCharacter([&](Character& character) {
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
        const auto [stage, lap, npc] = onData([&c](const StaticData& data) {
            const auto& stages = c.hardcore ? data.hardcoreStages() : data.gatewayStages();
            const int laps = static_cast<int>(stages.size());
            const LadderStage row = stages.at(static_cast<std::size_t>(c.run % laps));
            const int lapNumber = c.run / laps + 1;
            const auto difficulty =
                c.hardcore ? data.hardcoreDifficulty(lapNumber) : data.gatewayDifficulty(lapNumber);
            return std::tuple{row, difficulty.value_or(LapDifficulty{}), *data.npc(row.npcId)};
        });
        const int reward = stage.rewards[0];
        const int before = reward ? itemCount(reward) : 0;
        const json reply = c.hardcore ? send("WarBigWar", {heroes[0] + "|" + heroes[1] + "|" + heroes[2]})
                                      : send("WarChallenge", {heroes[0]});
        ASSERT_EQ(code(reply), 0) << reply.dump().substr(0, 300);
        const json& record = reply["Data"];
        ASSERT_EQ(record["Result"], 2);
        EXPECT_EQ(record["NpcId"], stage.npcId);
        EXPECT_EQ(record["AttDef"][1], (json{npc.attack + lap.att, npc.defence + lap.def}));
        std::int64_t men = 0, shown = 0;
        for (const FormationCell& cell : npc.formation)
            if (cell.type) shown += static_cast<std::int64_t>(static_cast<double>(cell.men) * lap.milcnt);
        for (const json& count : record["Total"][1]) men += count.get<std::int64_t>();
        EXPECT_EQ(men, shown) << "the troops the stage detail shows";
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
    EXPECT_EQ(user()["ChallengeHiScore"], 5);
}

}  // namespace
}  // namespace standin::test
