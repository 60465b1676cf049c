// The stand-in gives the town experience for what the player does: a finished construction or upgrade, a
// claimed quest and a won battle. A full gauge raises the town level (and the palace with it) up to the
// cap, which each region taken by expansion raises; each level has a gauge of its own, and all of it is saved
// with the character.

#include "RulesFixture.hpp"
#include "standin/TownLevel.hpp"
#include "standin/TownRules.hpp"

namespace standin::test {
namespace {

using nlohmann::json;
using players::expToNextLevel;

class TownLevelRules : public RulesTest {
  protected:
    // The town's level, its experience and its gauge as a reply's record carries them.
    struct Level {
        int lv;
        std::int64_t exp, expMax;
        bool operator==(const Level&) const = default;
    };
    static Level levelOf(const json& user) {
        return {user.value("Lv", 0), user.value("Exp", std::int64_t{-1}),
                user.value("ExpMax", std::int64_t{-1})};
    }
    // The point of region 3's map where NPC 1 stands, and one where another NPC stands.
    std::pair<std::string, std::string> npcPoints() {
        const json points = send("GetRegionMap", {"3"})["MapPoints"];
        std::string bandit, other;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (points[i].value("PType", 0) <= 999) continue;
            (points[i].value("Id", 0) == 1 && bandit.empty() ? bandit : other) = std::to_string(i);
        }
        EXPECT_FALSE(bandit.empty()) << points;
        return {bandit, other};
    }
    void setLevel(int lv, std::int64_t exp) {
        onCharacter([&](Character& character) {
            character.user["Lv"] = lv;
            character.user["Exp"] = exp;
            character.user["ExpMax"] = expToNextLevel(lv);
        });
    }
};

TEST_F(TownLevelRules, EachDeedEarnsItsExperience) {
    struct Case {
        const char* deed;
        std::function<json()> act;
        std::int64_t earned;
    };
    const std::string hero = winningHero();
    const auto [bandit, other] = npcPoints();
    // Far below a full gauge, so that no level-up hides what a deed earned.
    setLevel(5, 0);
    const Case cases[] = {
        {"a construction",
         [&] {
             return send("Build", {"1", "201"});
         },
         players::kBuildingExp},
        {"an upgrade to level 2", [&] { return send("Upgrade", {"1"}); }, 2 * players::kBuildingExp},
        {"a claimed quest", [&] { return send("CompleteQuest", {"200013"}); }, players::kQuestExp},
        {"a won battle",
         [&] {
             return send("War", {hero, "3", bandit});
         },
         players::kBattleExp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deed);
        const std::int64_t before = user().value("Exp", std::int64_t{0});
        const json reply = c.act();
        ASSERT_EQ(code(reply), 0) << reply.dump().substr(0, 300);
        EXPECT_EQ(levelOf(reply["User"]), (Level{5, before + c.earned, expToNextLevel(5)}));
    }
    // A lost battle earns the town nothing.
    onCharacter([](Character& character) {
        for (auto& cell : character.heroes[0]["MilFormed"]) cell["Count"] = 0;
        character.heroes[0]["MilFormed"][0] = {{"Id", 1}, {"Count", 1}};
    });
    const std::int64_t before = user().value("Exp", std::int64_t{0});
    const json lost = send("War", {hero, "3", other});
    ASSERT_EQ(code(lost), 0) << lost.dump().substr(0, 300);
    ASSERT_NE(lost["Data"].value("Result", 0), 2);
    EXPECT_EQ(lost["User"].value("Exp", std::int64_t{0}), before);
}

TEST_F(TownLevelRules, AFullGaugeRaisesTheTownAndThePalaceAcrossARestart) {
    const json fresh = user();
    EXPECT_EQ(levelOf(fresh), (Level{1, 0, expToNextLevel(1)}));
    // The warehouse, its quest, the sawmill and its quest: a newcomer's first gauge.
    ASSERT_EQ(code(send("Build", {"1", "101"})), 0);
    ASSERT_EQ(code(send("CompleteQuest", {"200012"})), 0);
    restartAndLogin();
    EXPECT_EQ(levelOf(user()), (Level{1, players::kBuildingExp + players::kQuestExp, expToNextLevel(1)}))
        << "the experience survived the restart";
    ASSERT_EQ(code(send("Build", {"2", "201"})), 0);
    const json raised = send("CompleteQuest", {"200013"});
    ASSERT_EQ(code(raised), 0) << raised;
    const json& record = raised["User"];
    const std::int64_t left = 2 * (players::kBuildingExp + players::kQuestExp) - expToNextLevel(1);
    EXPECT_EQ(levelOf(record), (Level{2, left, expToNextLevel(2)}));
    EXPECT_EQ(record["Buildings"][0]["MainLv"], 2) << "the palace follows the town";
    EXPECT_EQ(record["InnerBldgMax"], players::innerSites(2));
    restartAndLogin();
    EXPECT_EQ(levelOf(user()), levelOf(record)) << "the level survived the restart";
}

TEST_F(TownLevelRules, TheLevelStopsAtTheCapWithAFullGauge) {
    const int cap = user().value("LvMax", 0);
    ASSERT_GT(cap, 1);
    const std::string hero = winningHero();
    const auto [bandit, other] = npcPoints();
    setLevel(cap - 1, expToNextLevel(cap - 1) - 1);
    const json capped = send("War", {hero, "3", bandit});
    ASSERT_EQ(capped["Data"].value("Result", 0), 2);
    EXPECT_EQ(levelOf(capped["User"]), (Level{cap, players::kBattleExp - 1, expToNextLevel(cap)}));
    // More battles than fill the gauge of the cap.
    for (std::int64_t won = 0; won * players::kBattleExp <= expToNextLevel(cap); ++won)
        ASSERT_EQ(code(send("War", {hero, "3", other})), 0);
    restartAndLogin();
    EXPECT_EQ(levelOf(user()), (Level{cap, expToNextLevel(cap), expToNextLevel(cap)}))
        << "past the cap the gauge stays full";
    // A region taken by expansion raises the cap as its offer says, and the full gauge counts at once.
    ASSERT_EQ(code(send("Expand", {"4"})), 0);
    json taken;
    for (int win = 0; win < 3; ++win) {
        taken = send("WarExp", {hero});
        ASSERT_EQ(taken["Data"].value("Result", 0), 2) << taken.dump().substr(0, 300);
    }
    const auto scalar = [&](const char* name) {
        return static_cast<int>(onData([&](const StaticData& data) { return data.scalar(name); }).value());
    };
    EXPECT_EQ(taken["User"]["ExpCnt"], 1);
    EXPECT_EQ(taken["User"]["LvMax"], scalar("TOWN_LV_MAX_INIT") + scalar("TOWN_LV_MAX_EXP"));
    EXPECT_EQ(levelOf(taken["User"]).lv, cap + 1) << "the full gauge counted";
}

TEST_F(TownLevelRules, ANewcomerOpensTheMapsResearchAndHiringByPlayingItsQuests) {
    const auto gate = [&](const char* feature) {
        return static_cast<int>(onData([&](const StaticData& data) { return data.scalar(feature); }).value());
    };
    const auto [bandit, other] = npcPoints();
    const std::string hero = heroId();
    // What a newcomer does with what it starts with: each quest it holds, in the order it is given.
    const std::vector<std::pair<std::string, std::vector<std::string>>> session = {
        {"Build", {"1", "101"}},
        {"CompleteQuest", {"200012"}},
        {"Build", {"2", "201"}},
        {"CompleteQuest", {"200013"}},
        {"Form", {"1|1|0|1|1|0|0|0|0", hero}},
        {"Draft", {hero}},
        {"War", {hero, "3", bandit}},
        {"CompleteQuest", {"200014"}},
        {"Gather", {"0", "1"}},
        {"CompleteQuest", {"200016"}},
        {"Build", {"3", "11"}},
        {"Research", {"1"}},
        {"CompleteQuest", {"200015"}},
        {"ArrangeWarehouse", {}},
        {"CompleteQuest", {"200018"}},
    };
    json record;
    for (const auto& [command, values] : session) {
        const json reply = send(command, values);
        ASSERT_EQ(code(reply), 0) << command << " " << reply.dump().substr(0, 300);
        if (reply.contains("User")) record = reply["User"];
        if (command == "War") {
            ASSERT_EQ(reply["Data"].value("Result", 0), 2) << "the recruits beat the bandit";
        }
    }
    const int level = record.value("Lv", 0);
    for (const char* feature : {"GR_REGION", "GR_WORLD", "GR_RESEARCH", "GR_APPOINT"})
        EXPECT_GE(level, gate(feature)) << feature;
}

}  // namespace
}  // namespace standin::test
