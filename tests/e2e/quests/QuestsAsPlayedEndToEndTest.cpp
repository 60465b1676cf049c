// The quests as a new player meets them on the stand-in: the first quests of the table wait in the list,
// the one whose building goes up moves to the complete tab, and its claim pays and brings the next quest.
#include <gtest/gtest.h>

#include <algorithm>

#include "cls/utils/JsonRead.hpp"
#include "e2e/town/TownWorld.hpp"
#include "libs/service/BuildingListService.hpp"
#include "ui/QuestScenes.hpp"
#include "ui/control/CommUI.hpp"
#include "ui/control/CommUIHost.hpp"
#include "ui/popup/QuestInfo.hpp"
#include "ui/popup/QuestList.hpp"

namespace {

using nlohmann::json;
using ui::popup::QuestList;

struct QuestsAsPlayed : towntest::TownWorld {
    std::unique_ptr<ui::control::CommUIHost> frame;
    std::shared_ptr<ui::popup::QuestInfo> detail;

    void SetUp() override {
        TownWorld::SetUp();
        detail = ui::registerQuestScenes(client);
        frame = std::make_unique<ui::control::CommUIHost>(client);
        frame->showFrame();
        hud.install(client.hooks);
    }
    QuestList* openList() {
        enterTown();
        tapOn(&frame->commUI()->btnQuest());
        EXPECT_TRUE(
            e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == QuestList::kSceneName; }));
        e2e.loop().advance(300);
        return dynamic_cast<QuestList*>(e2e.loop().scenes().scene(QuestList::kSceneName));
    }
    static std::vector<int> shown(const QuestList& list) {
        std::vector<int> ids;
        for (const auto& slot : list.slots()) ids.push_back(slot.entry.id());
        return ids;
    }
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
    std::vector<int> waiting = shown(*list);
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
    ASSERT_EQ(shown(*list), std::vector<int>{table[1]});
    const double gold = cls::utils::jsonNumber(client.masterData.User["Res"], "Gold");

    tapOn(list->slots()[0].button.get());
    ASSERT_TRUE(waitFor("CompleteQuest"));
    ASSERT_TRUE(e2e.runUntil([&] { return list->tab() == 2; })) << "the only complete quest was claimed";
    EXPECT_GT(cls::utils::jsonNumber(client.masterData.User["Res"], "Gold"), gold);
    waiting = shown(*list);
    std::sort(waiting.begin(), waiting.end());
    EXPECT_EQ(waiting, (std::vector<int>{table[0], table[2], table[3]})) << "the next quest came";
    screenshot("quests_as_played_next");
}

}  // namespace
