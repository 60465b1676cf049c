// The stand-in's region maps: the enemy a battle fights is the NPC the map shows on that point, a won
// point stays beaten until the map is reset, a reset places only NPCs the map draws, five beaten NPCs make
// the reset free, and all of it survives a restart.

#include <set>

#include "RulesFixture.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

constexpr int kBeaten = 255;
constexpr const char* kRegion = "3";

class RegionRules : public RulesTest {
  protected:
    json map() { return send("GetRegionMap", {kRegion}); }
    std::vector<std::size_t> npcPoints() {
        std::vector<std::size_t> found;
        const json points = map()["MapPoints"];
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i].value("PType", 0) > 999) found.push_back(i);
        return found;
    }
    json fight(const std::string& hero, std::size_t point) {
        const json reply = send("War", {hero, kRegion, std::to_string(point)});
        EXPECT_EQ(reply["Data"].value("Result", 0), 2) << "meant to be won";
        return reply;
    }
    std::int64_t coin() { return user().value("Coin", std::int64_t{0}); }
};

TEST_F(RegionRules, EachBattleFightsTheNpcTheMapShowsOnItsPoint) {
    const std::string hero = winningHero();
    const json points = map()["MapPoints"];
    const std::vector<std::size_t> npcs = npcPoints();
    ASSERT_GE(npcs.size(), 4u);
    for (const std::size_t point : npcs) {
        SCOPED_TRACE("point " + std::to_string(point));
        const int npcId = points[point].value("Id", 0);
        const auto row = onData([npcId](const StaticData& data) { return data.npc(npcId); });
        ASSERT_TRUE(row);
        const json record = fight(hero, point)["Data"];
        EXPECT_EQ(record["NpcId"], npcId);
        EXPECT_EQ(record["FaceId"][1], row->faceId);
        EXPECT_EQ(record["AttDef"][1], (json{row->attack, row->defence}));
    }
    for (const std::size_t point : npcs) EXPECT_EQ(map()["MapPoints"][point]["State"], kBeaten);
}

TEST_F(RegionRules, FiveBeatenNpcsMakeTheResetFree) {
    const std::string hero = winningHero();
    onCharacter([](Character& character) { character.user["Coin"] = 1000; });
    ASSERT_EQ(code(send("RefreshRegionMap", {kRegion, "true"})), 0);
    ASSERT_EQ(coin(), 1000) << "a map never reset resets for free";
    const std::vector<std::size_t> npcs = npcPoints();
    ASSERT_GE(npcs.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) fight(hero, npcs[i]);
    EXPECT_GT(map().value("Remain", 0), 0);
    ASSERT_EQ(code(send("RefreshRegionMap", {kRegion, "true"})), 0);
    const std::int64_t price = onData([](const StaticData& data) { return data.coin(15)->coin; });
    EXPECT_EQ(coin(), 1000 - price) << "four beaten: the reset is paid";

    const std::vector<std::size_t> next = npcPoints();
    for (std::size_t i = 0; i < 5; ++i) fight(hero, next[i]);
    const json reset = send("RefreshRegionMap", {kRegion, "true"});
    ASSERT_EQ(code(reset), 0);
    EXPECT_EQ(coin(), 1000 - price) << "five beaten: the reset is free";
    for (const json& point : reset["MapPoints"]) EXPECT_EQ(point["State"], 0);
}

TEST_F(RegionRules, EveryResetPutsOnEachNpcPointAnEnemyTheMapDraws) {
    onCharacter([](Character& character) { character.user["Coin"] = 100'000; });
    std::set<int> placed;
    for (int second = 0; second < 12; ++second) {
        SCOPED_TRACE("reset " + std::to_string(second));
        elapsed += std::chrono::seconds(1);
        const json reset = send("RefreshRegionMap", {kRegion, "true"});
        ASSERT_EQ(code(reset), 0);
        for (const json& point : reset["MapPoints"]) {
            if (point.value("PType", 0) <= 999) continue;
            const int npcId = point.value("Id", 0);
            placed.insert(npcId);
            const auto row = onData([npcId](const StaticData& data) { return data.npc(npcId); });
            ASSERT_TRUE(row);
            EXPECT_TRUE(row->onMap) << "NPC " << npcId << " has no icon to tap";
        }
    }
    EXPECT_EQ(placed.size(), 5u) << "the resets still move every NPC the map draws about";
}

TEST_F(RegionRules, BeatenPointsTheResetTimeAndTheEnemiesSurviveARestart) {
    const std::string hero = winningHero();
    ASSERT_EQ(code(send("RefreshRegionMap", {kRegion, "true"})), 0);
    fight(hero, npcPoints()[0]);
    elapsed += std::chrono::minutes(10);
    const json before = map();
    ASSERT_EQ(before.value("Remain", 0), 3000);

    restartAndLogin();
    EXPECT_EQ(map(), before);
}

}  // namespace
}  // namespace standin::test
