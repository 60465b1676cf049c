// The region information screen of the world map: the texts of the chosen region, the yields raised by a
// dispatched hero, the features, a new region on the next entry and the way back to the world map.
#include <gtest/gtest.h>

#include "ui/maps/MapsFixture.hpp"
#include "ui/popup/RegionInfo.hpp"

namespace {

using mapstest::json;
using ui::popup::RegionInfo;

constexpr int kGreece = 0, kAsiaMinor = 3;

struct RegionInfoTest : mapstest::MapsFixture {
    RegionInfo& enter(int region, json dispatches = json::array()) {
        json record = user();
        record["Dispatches"] = std::move(dispatches);
        store(record);
        client.var.selectedWorld().selMapId = region;
        go(&libs::utils::MyLink::goRegionInfo, 250);
        auto* screen = dynamic_cast<RegionInfo*>(loop.scenes().scene(RegionInfo::kSceneName));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    static json dispatchOf(int level, int64_t remain) {
        json hero = {{"Name", "Hugo"}, {"FaceId", 7}, {"ClassId", 1}, {"Lv", level}};
        return json::array({json::array({{{"HeroNew", hero}, {"Remain", remain}}})});
    }
};

TEST_F(RegionInfoTest, TheRegionsTextsLevelsAndFeatures) {
    auto& screen = enter(kGreece);
    EXPECT_EQ(current(), RegionInfo::kSceneName);
    EXPECT_EQ(screen.title()->text(), "Greece");
    EXPECT_EQ(screen.description()->text(),
              "The lands of Greece: their towns, roads and the forces that hold them.");
    EXPECT_EQ(screen.levelLine()->text(), "-Hero levels    : 6 ~ 10");
    EXPECT_EQ(screen.yields()->text(), "Lumber per hour 10\nStone per hour 8\nIron per hour 6");
    EXPECT_GT(screen.yields()->y(), screen.levelLine()->y());
    ASSERT_EQ(screen.features().size(), 2u);
    EXPECT_EQ(mapstest::textOf(*screen.features()[0]), "SilkThe region produces silk.");
    EXPECT_EQ(mapstest::imagesOf(*screen.features()[1]),
              (std::vector<std::string>{"res/img/icon/rf/rf105.png"}));
    EXPECT_GT(screen.features()[1]->y(), screen.features()[0]->y());  // the second at the box's bottom
}

TEST_F(RegionInfoTest, ADispatchedHeroRaisesTheYieldsRoundedDown) {
    // A level-13 hero adds 26 %: 10, 8 and 6 become 12.6, 10.08 and 7.56. The bonus holds while the
    // dispatch is stored, also once its time is up.
    for (const int64_t remain : {3600, 0}) {
        auto& screen = enter(kGreece, dispatchOf(13, remain));
        EXPECT_EQ(screen.yields()->text(), "Lumber per hour 12\nStone per hour 10\nIron per hour 7")
            << remain;
        go(&libs::utils::MyLink::goWorld, 250);
    }
    auto& recalled = enter(kGreece, json::array({json::array()}));
    EXPECT_EQ(recalled.yields()->text(), "Lumber per hour 10\nStone per hour 8\nIron per hour 6");
}

TEST_F(RegionInfoTest, TheNextEntryShowsTheNewlyChosenRegionAndCloseGoesBackToTheWorldMap) {
    enter(kGreece);
    go(&libs::utils::MyLink::goWorld, 250);
    const std::size_t sent = bodies().size();
    auto& screen = enter(kAsiaMinor);
    EXPECT_EQ(screen.title()->text(), "Asia Minor");
    ASSERT_EQ(screen.features().size(), 2u);
    EXPECT_EQ(mapstest::textOf(*screen.features()[0]), "PowderThe region produces powder.");
    tapCentre(*screen.content()->closeButton());
    loop.advance(250);
    EXPECT_EQ(current(), "ui.World");
    EXPECT_EQ(bodies().size(), sent);  // the screen reads only what is stored
}

}  // namespace
