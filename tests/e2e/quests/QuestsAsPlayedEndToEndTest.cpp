// The quests as a new player meets them on the stand-in: the first quests of the table wait in the list,
// the one whose building goes up moves to the complete tab, and its claim pays and brings the next quest.
#include <gtest/gtest.h>

#include <algorithm>

#include "cls/utils/JsonRead.hpp"
#include "e2e/quests/QuestsOverTown.hpp"
#include "libs/service/BuildingListService.hpp"

namespace {

using nlohmann::json;
using ui::popup::QuestList;

struct QuestsAsPlayed : questtest::QuestsOverTown {
    std::vector<int> tableIds() {
        return e2e.server().withWorld([](standin::World& world) { return world.data.questIds(); });
    }
};

TEST_F(QuestsAsPlayed, TheFirstQuestsWaitTheBuiltOneIsClaimedAndTheNextComes) {
    const std::vector<int> table = tableIds();
    ASSERT_GE(table.size(), 4u);
    QuestList* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->tab(), 2) << "nothing is complete yet";
    std::vector<int> waiting = ids(*list);
    std::sort(waiting.begin(), waiting.end());
    EXPECT_EQ(waiting, std::vector<int>(table.begin(), table.begin() + 3));
    screenshot("quests_as_played_new");

    // The second quest of the table raises the sawmill to level 1.
    libs::service::BuildingListService buildings(context);
    const libs::service::ServiceValue built = await([&](auto cb) { buildings.build(1, 201, cb); });
    ASSERT_FALSE(built.isAbsent() || built.isCode()) << built.value();
    const json info = await([&](auto cb) { main.loadUserInfo(cb); }).value();
    client.masterData.update(info["User"]);
    list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->tab(), 1);
    ASSERT_EQ(ids(*list), std::vector<int>{table[1]});
    const double gold = cls::utils::jsonNumber(client.masterData.User["Res"], "Gold");

    tapOn(list->slots()[0].button.get());
    ASSERT_TRUE(waitFor("CompleteQuest"));
    ASSERT_TRUE(e2e.runUntil([&] { return list->tab() == 2; })) << "the only complete quest was claimed";
    EXPECT_GT(cls::utils::jsonNumber(client.masterData.User["Res"], "Gold"), gold);
    waiting = ids(*list);
    std::sort(waiting.begin(), waiting.end());
    EXPECT_EQ(waiting, (std::vector<int>{table[0], table[2], table[3]})) << "the next quest came";
    screenshot("quests_as_played_next");
}

}  // namespace
