// The region's enemies as a player meets them on the stand-in: the hostile forces list hands a force to the
// roster, the battle fights the NPC the row showed, the won row comes back beaten and the selection moves on,
// and five won battles make the map's search again free although its waiting time runs.
#include <gtest/gtest.h>

#include "e2e/maps/MapsWorld.hpp"
#include "ui/Region.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/popup/Battle.hpp"
#include "ui/popup/BattleEntry.hpp"
#include "ui/popup/HerosList.hpp"
#include "ui/popup/RegionHostileForces.hpp"

namespace {

using nlohmann::json;
using ui::popup::HerosList;
using ui::popup::RegionHostileForces;

struct RegionEnemiesAsPlayed : mapstest::MapsWorld {
    void SetUp() override {
        MapsWorld::SetUp();
        // No NPC of the start region withstands the hero, with orders for the battles.
        playWithAnOverwhelmingHero([](json& user) { user["Res"]["War"] = 20; });
    }
    RegionHostileForces& hostileForces() {
        enter(ui::Region::kSceneName, [&] { client.myLink.goRegionFade(); });
        settle();
        enter(RegionHostileForces::kSceneName, [&] { client.myLink.goRegionHostileForcesFade(); });
        auto& list =
            *dynamic_cast<RegionHostileForces*>(e2e.loop().scenes().scene(RegionHostileForces::kSceneName));
        EXPECT_TRUE(e2e.runUntil([&] { return !list.rows().empty(); }));
        settle();
        return list;
    }
    // Fights the selected row from the roster; the battle record.
    json fightSelected(RegionHostileForces& list) {
        const std::size_t wars = logOf("War").size();
        enter(HerosList::kSceneName, [&] { tapCentre(list.rows()[list.selected() - 1].group); });
        settle();
        dynamic_cast<HerosList*>(e2e.loop().scenes().scene(HerosList::kSceneName))->participate();
        EXPECT_TRUE(waitFor("War", wars + 1));
        EXPECT_TRUE(e2e.runUntil([&] { return current() == ui::popup::BattleEntry::kBattleScene; }));
        // The ground was picked, and set decoding, when the reply came.
        const auto* battle = ui::popup::Battle::live(e2e.loop().scenes());
        EXPECT_FALSE(client.var.battleData.ground.empty());
        if (battle && battle->screen()) {
            EXPECT_EQ(battle->screen()->background(), client.var.battleData.ground);
        }
        return client.var.battleData.data;
    }
    static std::size_t beatenRows(const RegionHostileForces& list) {
        std::size_t beaten = 0;
        for (const auto& row : list.rows()) beaten += row.beaten ? 1 : 0;
        return beaten;
    }
    // The free button of the map's search again, once its state has come.
    ui::control::MyButton* searchAgain() {
        enter(ui::Region::kSceneName, [&] { client.myLink.goRegionFade(); });
        settle();
        const std::size_t asked = logOf("GetRegionMap").size();
        tapCentre(&ui::Region::live(e2e.loop().scenes())->controls()->resetButton());
        EXPECT_TRUE(waitFor("GetRegionMap", asked + 1));
        settle();
        auto& root = e2e.loop().stage().root();
        for (auto it = root.children().rbegin(); it != root.children().rend(); ++it)
            if (auto* frame = dynamic_cast<ui::control::BasePopup*>(it->get()))
                for (const auto& child : frame->children())
                    if (auto* button = dynamic_cast<ui::control::MyButton*>(child.get());
                        button && button->getLabel() == "OK")
                        return button;
        return nullptr;
    }
};

TEST_F(RegionEnemiesAsPlayed, WonForcesComeBackBeatenAndFiveMakeTheSearchAgainFree) {
    // The first search again is free: the map was never reset. From then on its waiting time runs.
    ui::control::MyButton* first = searchAgain();
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->getDisabled());
    tapCentre(first);
    ASSERT_TRUE(waitFor("RefreshRegionMap"));
    settle();

    for (std::size_t won = 1; won <= 5; ++won) {
        SCOPED_TRACE("battle " + std::to_string(won));
        RegionHostileForces& list = hostileForces();
        ASSERT_EQ(beatenRows(list), won - 1);
        ASSERT_LE(list.selected(), list.rows().size());
        const json target = list.rows()[list.selected() - 1].target;
        ASSERT_FALSE(list.rows()[list.selected() - 1].beaten) << "the selection rests on an unbeaten row";
        const json record = fightSelected(list);
        EXPECT_EQ(logOf("War").back().values.back(), std::to_string(target.value("mapPointId", -1)));
        EXPECT_EQ(record.value("NpcId", -1), target.value("id", -2)) << "the NPC the row showed";
        EXPECT_EQ(record.value("Result", 0), 2);
    }
    RegionHostileForces& list = hostileForces();
    EXPECT_EQ(beatenRows(list), 5u);
    shoot("region-enemies-five-beaten.png");

    ui::control::MyButton* free = searchAgain();
    ASSERT_NE(free, nullptr);
    EXPECT_FALSE(free->getDisabled()) << "five beaten: free although the waiting time runs";
    tapCentre(free);
    ASSERT_TRUE(waitFor("RefreshRegionMap", 2));
    settle();
    // The search again closed at once: the map below shows its reply.
    const ui::Region* region = ui::Region::live(e2e.loop().scenes());
    ASSERT_NE(region, nullptr);
    ASSERT_FALSE(region->points().points.empty());
    for (const auto& point : region->points().points)
        EXPECT_NE(point->target().value("State", 0), ui::RegionPoints::kBeaten)
            << "the map still draws a beaten force";
    e2e.server().withWorld([&](standin::World& world) {
        EXPECT_EQ(client.masterData.User["Coin"], world.state.characterByName(1, kName)->user["Coin"]);
        return 0;
    });
    EXPECT_EQ(beatenRows(hostileForces()), 0u) << "the reset brings new forces";
}

}  // namespace
