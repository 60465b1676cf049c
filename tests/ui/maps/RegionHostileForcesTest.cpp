// The region's hostile forces list: the NPC points of the region map, the selection resting on the first
// unbeaten row, a tap that selects and a second that hands the force over to the hero roster, the selection
// kept or reset on a later load, and a refused map.
#include <gtest/gtest.h>

#include "ui/maps/MapsFixture.hpp"
#include "ui/popup/RegionHostileForces.hpp"

namespace {

using mapstest::json;
using ui::popup::RegionHostileForces;

// A scene that stands for the hero roster.
class HeroList : public platform::Scene {};

struct RegionHostileForcesTest : mapstest::MapsFixture {
    RegionHostileForces* list = nullptr;

    RegionHostileForcesTest() {
        store(user());
        client.var.selectedRegion().selMapId = 3;
        loop.scenes().registerScene("ui.popup.HerosList", [] { return std::make_unique<HeroList>(); });
    }
    void open() {
        go(&libs::utils::MyLink::goRegionHostileForcesFade, 250);
        list = dynamic_cast<RegionHostileForces*>(loop.scenes().scene(RegionHostileForces::kSceneName));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(bodies().back(), "c=GetRegionMap,3");
    }
    static json point(int type, int id, int state) { return {{"PType", type}, {"Id", id}, {"State", state}}; }
    static json map(const json& points) { return {{"ECode", 0}, {"MapPoints", points}}; }
    void tapRow(std::size_t row) {
        tapCentre(*list->rows()[row].group->child(0));
        loop.advance(250);
    }
};

TEST_F(RegionHostileForcesTest, TheSelectedUnbeatenForceIsHandedToTheHeroRoster) {
    open();
    answer("GetRegionMap", map({point(1000, 1, 255), point(10, 0, 0), point(1001, 2, 0),
                                point(1000, 99999, 0), point(1000, 3, 0)}));
    const auto& rows = list->rows();
    ASSERT_EQ(rows.size(), 3u);  // the town and the unknown NPC are left out
    EXPECT_TRUE(rows[0].beaten);
    EXPECT_EQ(
        mapstest::imagesOf(*rows[0].group),
        (std::vector<std::string>{"res/img/face/f" + std::to_string(int(rows[0].target["faceid"])) + ".png",
                                  RegionHostileForces::kWinMark}));
    EXPECT_EQ(rows[2].target["mapPointId"], 4);
    EXPECT_EQ(list->selected(), 2u);
    EXPECT_DOUBLE_EQ(list->selectionFrame()->y(), RegionHostileForces::kRowStep);

    tapRow(0);  // beaten: nothing
    EXPECT_EQ(list->selected(), 2u);
    tapRow(2);  // selects only
    EXPECT_EQ(list->selected(), 3u);
    EXPECT_EQ(current(), RegionHostileForces::kSceneName);
    EXPECT_TRUE(hud.heroOrigins.empty());
    tapRow(2);
    const auto& region = client.var.selectedRegion();
    EXPECT_EQ(region.targetEnemy, rows[2].target);
    EXPECT_EQ(region.targetEnemy["PType"], 1000);
    EXPECT_EQ(region.NPCId, 3);
    EXPECT_EQ(region.mapPointId, 4);
    EXPECT_EQ(shared->battleType, 1);
    EXPECT_EQ(hud.heroOrigins, std::vector<int>{ui::MapShared::kOriginRegionEnemy});
    EXPECT_EQ(current(), "ui.popup.HerosList");
}

TEST_F(RegionHostileForcesTest, ALaterLoadKeepsTheSelectionUntilTheBeatenCountChanges) {
    open();
    answer("GetRegionMap", map({point(1000, 1, 0), point(1000, 2, 0), point(1000, 3, 0)}));
    tapRow(2);
    EXPECT_EQ(list->selected(), 3u);
    go(&libs::utils::MyLink::goRegionHostileForcesFade, 250);  // entered again: loaded again
    answer("GetRegionMap", map({point(1000, 1, 0), point(1000, 2, 0), point(1000, 3, 0)}));
    EXPECT_EQ(list->selected(), 3u);
    go(&libs::utils::MyLink::goRegionHostileForcesFade, 250);
    answer("GetRegionMap", map({point(1000, 1, 255), point(1000, 2, 255), point(1000, 3, 255)}));
    EXPECT_EQ(list->selected(), 4u);  // every force beaten: none selected, no tap leads anywhere
    EXPECT_FALSE(list->selectionFrame()->isVisible());
    tapRow(2);
    EXPECT_EQ(current(), RegionHostileForces::kSceneName);
}

TEST_F(RegionHostileForcesTest, ARefusedMapShowsItsErrorAndLeavesTheListEmpty) {
    open();
    answer("GetRegionMap", {{"ECode", -1201}});
    EXPECT_EQ(hud.alerts, std::vector<std::string>{client.text.getErrorMsg(-1201)});
    EXPECT_EQ(list->list(), nullptr);
}

}  // namespace
