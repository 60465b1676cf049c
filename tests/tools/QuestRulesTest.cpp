// The stand-in gives quests from the quest table in id order, a few at a time: the first ones to a new
// character, the next when one is claimed; a quest completes when its goal is reached. All of it is saved.

#include "RulesFixture.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/TownRules.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

std::vector<int> idsOf(const json& user) {
    std::vector<int> ids;
    for (const json& entry : user["QProgress"]["QValues"]) ids.push_back(entry.value("Id", 0));
    return ids;
}

class QuestRules : public RulesTest {
  protected:
    std::vector<int> tableIds() {
        return onData([](const StaticData& data) { return data.questIds(); });
    }
    // Makes the character hold exactly these quests, none complete.
    void hold(const json& entries) {
        onCharacter([&](Character& character) {
            character.user["QProgress"] = {{"QValues", entries},
                                           {"Completed", json(std::vector<bool>(entries.size(), false))}};
        });
    }
};

TEST_F(QuestRules, ANewCharacterHoldsTheFirstQuestsAndAClaimBringsTheNext) {
    const std::vector<int> table = tableIds();
    ASSERT_GE(table.size(), 5u);
    const json fresh = user();
    EXPECT_EQ(idsOf(fresh), std::vector<int>(table.begin(), table.begin() + 3));
    EXPECT_EQ(fresh["QProgress"]["Completed"], (json{false, false, false}));

    // The second quest raises the sawmill to level 1.
    const json built = send("Build", {"1", "201"});
    ASSERT_EQ(code(built), 0) << built;
    EXPECT_EQ(built["User"]["QProgress"]["Completed"], (json{false, true, false}));
    const json claimed = send("CompleteQuest", {std::to_string(table[1])});
    ASSERT_EQ(code(claimed), 0) << claimed;
    EXPECT_EQ(idsOf(claimed["User"]), (std::vector<int>{table[0], table[2], table[3]}));

    restartAndLogin();
    EXPECT_EQ(idsOf(user()), (std::vector<int>{table[0], table[2], table[3]})) << "no quest given twice";
    EXPECT_EQ(code(send("CompleteQuest", {std::to_string(table[1])})), ecode::players::QuestNotComplete);
}

TEST_F(QuestRules, ACountedQuestCompletesWhenItsCommandHasBeenDoneOftenEnough) {
    // 200106: arrange the warehouse twice.
    hold(json::array({{{"Id", 200106}, {"Obj", 2}, {"V1", 0}, {"V2", 0}, {"V3", 0}}}));
    ASSERT_EQ(code(send("Build", {"3", "101"})), 0);
    const json once = send("ArrangeWarehouse");
    ASSERT_EQ(code(once), 0) << once;
    EXPECT_EQ(once["User"]["QProgress"]["QValues"][0]["V1"], 1);
    EXPECT_EQ(once["User"]["QProgress"]["Completed"][0], false);

    restartAndLogin();
    const json twice = send("ArrangeWarehouse");
    EXPECT_EQ(twice["User"]["QProgress"]["QValues"][0]["V1"], 2) << "the count survived the restart";
    EXPECT_EQ(twice["User"]["QProgress"]["Completed"][0], true);
    EXPECT_EQ(code(send("CompleteQuest", {"200106"})), 0);
}

TEST_F(QuestRules, ABeatNpcQuestCountsOnlyAWinOverItsNpcInItsRegion) {
    // 200104: beat NPC 1 once in region 3; the mission text shows the NPC of V2.
    hold(json::array({{{"Id", 200104}, {"Obj", 1}, {"V1", 0}, {"V2", 1}, {"V3", 0}}}));
    const std::string hero = winningHero();
    // The points of a region's map where NPC 1 stands, and where another NPC does.
    const auto pointsOf = [&](int region) {
        const json points = send("GetRegionMap", {std::to_string(region)})["MapPoints"];
        std::pair<std::vector<std::size_t>, std::vector<std::size_t>> found;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i].value("PType", 0) > 999)
                (points[i].value("Id", 0) == 1 ? found.first : found.second).push_back(i);
        return found;
    };
    const auto [targets, others] = pointsOf(3);
    ASSERT_FALSE(targets.empty());
    ASSERT_FALSE(others.empty());
    std::optional<int> elsewhere;
    for (int region = 0; region < players::kRegionCount && !elsewhere; ++region)
        if (region != 3 && !pointsOf(region).first.empty()) elsewhere = region;
    ASSERT_TRUE(elsewhere) << "NPC 1 stands in another region as well";

    struct Fight {
        const char* what;
        int region;
        std::size_t point;
    };
    for (const Fight& fight : {Fight{"another NPC", 3, others[0]},
                               Fight{"NPC 1 in another region", *elsewhere, pointsOf(*elsewhere).first[0]}}) {
        const json beaten = send("War", {hero, std::to_string(fight.region), std::to_string(fight.point)});
        ASSERT_EQ(beaten["Data"].value("Result", 0), 2) << fight.what;
        EXPECT_EQ(beaten["User"]["QProgress"]["QValues"][0]["V1"], 0) << fight.what;
        EXPECT_EQ(beaten["User"]["QProgress"]["Completed"][0], false) << fight.what;
    }
    const json won = send("War", {hero, "3", std::to_string(targets[0])});
    ASSERT_EQ(won["Data"].value("Result", 0), 2);
    EXPECT_EQ(won["User"]["QProgress"]["QValues"][0],
              (json{{"Id", 200104}, {"Obj", 1}, {"V1", 1}, {"V2", 1}, {"V3", 0}}));
    EXPECT_EQ(won["User"]["QProgress"]["Completed"][0], true);
}

TEST_F(QuestRules, TheRearGuardQuestCompletesWithATroopInTheRearColumnOnly) {
    // 200063: a formation with a troop in the rear column (cells 7 to 9).
    hold(json::array({{{"Id", 200063}, {"Obj", 1}, {"V1", 0}, {"V2", 0}, {"V3", 0}}}));
    const std::string hero = heroId();
    for (const char* front : {"1|11|0|12|0|0|0|0|0", "0|0|0|0|0|101|0|0|0"}) {
        const json formed = send("Form", {front, hero});
        ASSERT_EQ(code(formed), 0) << formed;
        EXPECT_EQ(user()["QProgress"]["Completed"][0], false) << front;
    }
    const json rear = send("Form", {"0|0|0|0|0|0|0|0|12", hero});
    ASSERT_EQ(code(rear), 0) << rear;
    EXPECT_EQ(user()["QProgress"]["QValues"][0]["V1"], 1);
    EXPECT_EQ(user()["QProgress"]["Completed"][0], true);
    EXPECT_EQ(code(send("CompleteQuest", {"200063"})), 0);
}

}  // namespace
}  // namespace standin::test
