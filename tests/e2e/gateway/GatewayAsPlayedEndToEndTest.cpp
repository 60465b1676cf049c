// The gateway ladder as a player meets it on the stand-in: the day's entry starts a run, the stage detail
// shows the current stage's NPC, the challenge from the roster fights that NPC and pays the stage's item, and
// the next stage becomes current.
#include <gtest/gtest.h>

#include "e2e/gateway/GatewayWorld.hpp"
#include "standin/Inventory.hpp"
#include "ui/popup/BattleEntry.hpp"
#include "ui/popup/GatewayEntry.hpp"
#include "ui/popup/GatewayInfo.hpp"
#include "ui/popup/GatewayLadder.hpp"
#include "ui/popup/GatewayList.hpp"
#include "ui/popup/HerosList.hpp"

namespace {

using nlohmann::json;
using ui::popup::GatewayLadder;

struct GatewayAsPlayed : gatewaytest::GatewayWorld {
    void SetUp() override {
        GatewayWorld::SetUp();
        playWithAnOverwhelmingHero();  // no stage withstands it
    }
    int64_t itemsOnServer(int itemId) {
        return e2e.server().withWorld([&](standin::World& world) {
            return standin::army::Inventory(*world.state.characterByName(1, kName)).countOf(itemId);
        });
    }
    // The stage detail of the current stage, from the ladder's list.
    ui::popup::GatewayInfo& currentStage(const GatewayLadder& ladder) {
        enter(ladder.listScene, [&] { client.myLink.go(ladder.goList); });
        e2e.loop().advance(600);
        scene<ui::popup::GatewayList>(ladder.listScene).tapCurrent();
        EXPECT_TRUE(e2e.runUntil([&] { return current() == ladder.infoScene; }));
        e2e.loop().advance(250);
        return scene<ui::popup::GatewayInfo>(ladder.infoScene);
    }
};

TEST_F(GatewayAsPlayed, AChallengeFightsTheStageShownAndPaysItsItem) {
    const GatewayLadder& gateway = GatewayLadder::gateway();
    enter(gateway.entryScene, [&] { client.myLink.go(gateway.goEntry); });
    scene<ui::popup::GatewayEntry>(gateway.entryScene).tapJoin();
    ASSERT_TRUE(e2e.runUntil([&] { return current() == gateway.listScene; }));
    settle();

    for (int stage = 1; stage <= 2; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ui::popup::GatewayInfo& info = currentStage(gateway);
        const json shown = client.var.selectedGateway.info;
        ASSERT_EQ(shown.value("pointid", 0), stage);
        const int reward = shown.value("rew0", 0);
        const int64_t before = itemsOnServer(reward);
        if (stage == 1) shoot("gateway-as-played-stage.png", "screenshots/gateway");

        info.tapChallenge();
        ASSERT_TRUE(e2e.runUntil([&] { return current() == ui::popup::HerosList::kSceneName; }));
        settle();
        const std::size_t battles = logOf("WarChallenge").size();
        dynamic_cast<ui::popup::HerosList*>(e2e.loop().scenes().scene(ui::popup::HerosList::kSceneName))
            ->participate();
        ASSERT_TRUE(waitFor("WarChallenge", battles + 1));
        ASSERT_TRUE(e2e.runUntil([&] { return current() == ui::popup::BattleEntry::kBattleScene; }));
        const json record = client.var.battleData.data;
        EXPECT_EQ(record.value("Result", 0), 2);
        EXPECT_EQ(record.value("NpcId", -1), shown.value("npcid", -2)) << "the stage's NPC";
        EXPECT_EQ(record.value("ItemId", -1), reward);
        EXPECT_EQ(itemsOnServer(reward), before + 1) << "the stage's item";
        EXPECT_TRUE(e2e.runUntil([&] { return gateway.runCounter(client.masterData.User) == stage; }));
    }
}

}  // namespace
