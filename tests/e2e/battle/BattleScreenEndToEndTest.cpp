// A region battle fought on the stand-in server and watched on the battle screen: both full armies at their
// formation points, the NPC's name from the data set, the skip and the confirm back to the region map.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/maps/MapsWorld.hpp"
#include "libs/service/BattleService.hpp"
#include "ui/popup/Battle.hpp"

namespace {

using libs::model::BattleSide;

struct BattleScreenEndToEnd : mapstest::MapsWorld {};

TEST_F(BattleScreenEndToEnd, AWarReplyIsWatchedWithBothArmiesAndLeadsBackToTheRegionMap) {
    play("ann", kName);
    const int heroId = fullFormation(5);
    libs::service::BattleService battles(context);
    const libs::service::ServiceValue reply = await([&](auto cb) { battles.war(heroId, 3, 1, cb); });
    ASSERT_FALSE(reply.isCode()) << reply.code();
    client.var.battleData.data = reply.value()["Data"];
    client.currentMap = 2;
    client.var.selectedRegion().bRefreshMap = false;
    client.myLink.goBattle();
    e2e.loop().advance(500);
    auto* battle = ui::popup::Battle::live(e2e.loop().scenes());
    ASSERT_NE(battle, nullptr);
    ui::popup::BattleScreen& screen = *battle->screen();

    int units = 0;
    for (BattleSide side : {BattleSide::Left, BattleSide::Right})
        for (int slot = 1; slot <= 9; ++slot)
            if (const platform::Group* unit = screen.unitGroup(side, slot)) {
                ++units;
                EXPECT_EQ(unit->x(), ui::popup::formationPoint(side, slot).x);
                EXPECT_EQ(unit->xScale(), side == BattleSide::Left ? -1 : 1);
            }
    const auto npc = battles.getNPC(reply.value()["Data"].value("NpcId", 0));
    ASSERT_TRUE(npc);
    // The hero's nine cells, and the NPC's formed cells ("type/count" entries with men).
    int npcUnits = 0;
    const std::string formation = (*npc)["milformed"].get<std::string>();
    for (std::size_t start = 0; start <= formation.size();) {
        const std::size_t end = std::min(formation.find(',', start), formation.size());
        const std::string cell = formation.substr(start, end - start);
        if (const std::size_t slash = cell.find('/');
            slash != std::string::npos && cell.substr(slash + 1) != "0")
            ++npcUnits;
        start = end + 1;
    }
    EXPECT_GT(npcUnits, 0);
    EXPECT_EQ(units, 9 + npcUnits);
    EXPECT_EQ(screen.heroUI(BattleSide::Right).lbName().text(), (*npc)["name"].get<std::string>());

    e2e.postTap(*testsupport::tapPoint(&screen.battleControl()->button(ui::control::BarButton::Stop)));
    e2e.loop().advance(1500);
    ASSERT_NE(screen.resultPanel(), nullptr);
    // A won battle has the region map read its points afresh when it is next entered.
    EXPECT_EQ(client.var.selectedRegion().bRefreshMap, screen.myAni()->record().won());
    e2e.postTap(*testsupport::tapPoint(&screen.resultPanel()->okay()));
    EXPECT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == "ui.Region"; }));
}

}  // namespace
