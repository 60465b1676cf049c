// One map at a time: entering the region or the world map fades the map the player came from out in 200 ms,
// the HUD map buttons inert meanwhile, and then removes it; entering from a popup over the same map removes
// nothing.
#include <gtest/gtest.h>

#include "ui/MapHandOver.hpp"
#include "ui/Region.hpp"
#include "ui/TownPlusFriend.hpp"
#include "ui/World.hpp"
#include "ui/maps/MapsFixture.hpp"

namespace {

// Stands in for the town scene: a map of one group at the back of the stage.
class StandInTown : public platform::Scene, public ui::MapScene {
  public:
    explicit StandInTown(platform::EventLoop& loop) : loop_(loop) {}
    ~StandInTown() override { removeMap(); }
    void create(platform::Group&, const platform::SceneParams&) override {
        map_ = platform::Group::create();
        loop_.stage().root().insert(0, map_);
    }
    std::shared_ptr<platform::DisplayObject> mapView() const override { return map_; }
    void removeMap() override {
        if (map_) map_->removeSelf();
        map_.reset();
    }

  private:
    platform::EventLoop& loop_;
    std::shared_ptr<platform::Group> map_;
};

struct MapEntryTest : mapstest::MapsFixture {
    MapEntryTest() {
        store(user((1 << 3) | (1 << 0)));
        loop.scenes().registerScene("ui.Town", [this] { return std::make_unique<StandInTown>(loop); });
    }
    bool lives(const char* scene) { return ui::MapHandOver::liveMap(loop.scenes(), scene) != nullptr; }
};

TEST_F(MapEntryTest, TheRegionMapTakesOverFromTheTownIn200Ms) {
    go(&libs::utils::MyLink::goTownFade);
    const int gateChecks = hud.gateChecks;
    auto town = ui::MapHandOver::liveMap(loop.scenes(), "ui.Town")->mapView();
    go(&libs::utils::MyLink::goRegionFade, 100);
    EXPECT_EQ(hud.mapButtonsActive, (std::vector<bool>{false}));
    EXPECT_NEAR(town->alpha(), 0.5, 0.1);
    ASSERT_TRUE(lives("ui.Region"));
    loop.advance(120);
    EXPECT_FALSE(lives("ui.Town"));
    EXPECT_EQ(loop.scenes().scene("ui.Town"), nullptr);
    EXPECT_EQ(hud.mapButtonsActive, (std::vector<bool>{false, true}));
    EXPECT_EQ(hud.gateChecks, gateChecks + 1);
}

TEST_F(MapEntryTest, TheWorldMapTakesOverFromTheRegionMapAndBack) {
    go(&libs::utils::MyLink::goRegionFade);
    ui::Region* region = ui::Region::live(loop.scenes());
    ASSERT_NE(region, nullptr);
    go(&libs::utils::MyLink::goWorldFade, 250);
    EXPECT_FALSE(lives("ui.Region"));
    ASSERT_TRUE(lives("ui.World"));
    EXPECT_EQ(client.currentMap, 3);
    EXPECT_EQ(hud.mapButtonPlacements, (std::vector<int>{2, 3}));

    client.global.region.lastScene = "world";
    go(&libs::utils::MyLink::goRegionFade, 250);
    EXPECT_FALSE(lives("ui.World"));
    EXPECT_TRUE(lives("ui.Region"));
    EXPECT_EQ(client.global.region.lastScene, "region");
    EXPECT_EQ(hud.mapButtonsActive, (std::vector<bool>{false, true, false, true}));
}

// The world map decodes the region map's picture ahead, for the region it would show; a region chosen
// meanwhile is shown with its own picture, and the one decoded for nothing is let go.
TEST_F(MapEntryTest, TheRegionMapShowsThePictureOfTheRegionChosenAfterItsPictureWasDecodedAhead) {
    const std::string start = ui::Region::picturePath(3);
    go(&libs::utils::MyLink::goWorldFade, 250);
    client.var.selectedRegion().selMapId = 5;
    go(&libs::utils::MyLink::goRegionFade, 250);
    const ui::Region* region = ui::Region::live(loop.scenes());
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->background()->path(), ui::Region::picturePath(5));
    EXPECT_FALSE(region->background()->isMissing());
    EXPECT_EQ(client.platform.images.load(start)->surface, nullptr) << "the pixels decoded ahead are held";

    go(&libs::utils::MyLink::goWorldFade, 250);
    go(&libs::utils::MyLink::goRegionFade, 250);
    region = ui::Region::live(loop.scenes());
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->background()->path(), ui::Region::picturePath(5));
    EXPECT_FALSE(region->background()->isMissing());
}

// A window's entry lets the pictures decoded ahead for another map go; coming back to the map decodes the
// region map's picture ahead again.
TEST_F(MapEntryTest, ComingBackFromAPopupDecodesTheRegionMapsPictureAheadAgain) {
    const std::string picture = ui::Region::picturePath(3);
    go(&libs::utils::MyLink::goWorldFade, 250);
    EXPECT_TRUE(client.platform.images.isPrefetched(picture));
    client.var.selectedWorld().selMapId = 0;
    go(&libs::utils::MyLink::goFeudatoryInfo, 250);
    EXPECT_FALSE(client.platform.images.isPrefetched(picture));
    go(&libs::utils::MyLink::goWorld, 250);
    EXPECT_TRUE(client.platform.images.isPrefetched(picture));
}

// What an earlier screen decoded ahead for a map stays through that map's change, in which the map decodes
// the other maps' pictures ahead: the town's sheets asked for at the server choice survive the town's entry.
TEST_F(MapEntryTest, PicturesDecodedAheadForTheMapEnteredStayWhileItDecodesTheOthersAhead) {
    go(&libs::utils::MyLink::goTownFade);
    const std::string sheet = "res/sheets/finger.png";
    client.platform.images.prefetch(sheet, "ui.Region");
    go(&libs::utils::MyLink::goRegionFade, 250);
    EXPECT_TRUE(client.platform.images.isPrefetched(ui::World::kPicture)) << "the world map's, decoded ahead";
    EXPECT_TRUE(client.platform.images.isPrefetched(sheet));
}

// The entered map's first frame makes its own pictures' textures with no big decode beside it: the other
// maps' pictures start decoding a frame later.
TEST_F(MapEntryTest, TheOtherMapsDecodeAheadFromAFrameAfterTheEntry) {
    go(&libs::utils::MyLink::goTownFade, 250);
    client.myLink.goRegionFade();
    // The frame the region map is entered in, the town starting to fade out.
    for (int frame = 0; frame < 30 && hud.mapButtonsActive.empty(); ++frame) {
        t.clock().advance(16);
        loop.advance(0);  // one frame
    }
    ASSERT_EQ(hud.mapButtonsActive, (std::vector<bool>{false}));
    EXPECT_FALSE(client.platform.images.isPrefetched(ui::World::kPicture));
    t.clock().advance(16);
    loop.advance(0);
    EXPECT_TRUE(client.platform.images.isPrefetched(ui::World::kPicture));
}

TEST_F(MapEntryTest, ComingBackFromAPopupRemovesNothing) {
    go(&libs::utils::MyLink::goWorldFade);
    client.var.selectedWorld().selMapId = 0;
    go(&libs::utils::MyLink::goFeudatoryInfo, 250);
    EXPECT_EQ(current(), "ui.popup.FeudatoryInfo");
    go(&libs::utils::MyLink::goWorld, 250);
    EXPECT_TRUE(lives("ui.World"));
    EXPECT_TRUE(hud.mapButtonsActive.empty());
}

TEST_F(MapEntryTest, EachMapPutsUpThePlusFriendButtonWhileTheRewardIsOpen) {
    const auto shown = [&] {
        for (const auto& child : loop.stage().root().children())
            if (child->name() == ui::TownPlusFriend::kName && !child->isRemoved()) return true;
        return false;
    };
    for (auto goMap : {&libs::utils::MyLink::goRegionFade, &libs::utils::MyLink::goWorldFade}) {
        ui::setTalpoPlus(client, true);
        go(goMap, 250);
        EXPECT_TRUE(shown()) << current();
    }
}

}  // namespace
