// The town scene on the manual clock: which sites it draws and how they stack, the art of a level, the site
// taps and what they leave in the selected-building record, the name plates by zoom, the redraw on a level
// rise and the way back from a popup.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/TownSites.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;
using towntest::TownFixture;

struct TownScene : TownFixture {
    // The background is the map group's first child, a group whose own first child is the picture.
    // Gives null when either is not there, so callers assert before they read the path.
    platform::Image* backgroundOf(const ui::Town& town) {
        auto background = std::dynamic_pointer_cast<platform::Group>(town.map()->group()->child(0));
        return background && background->numChildren()
                   ? dynamic_cast<platform::Image*>(background->child(0).get())
                   : nullptr;
    }
};

// With five inner sites open, 0 to 5 are drawn and the building on site 8 is left out though the
// record holds it. The outer sites 16 to 21 are drawn even when empty, while 22 is not.
TEST_F(TownScene, DrawsTheSitesTheGradeOpensAndStacksBuildingsByClass) {
    client.masterData.update(
        user(1, {{1, {11, 1}}, {3, {101, 2}}, {5, {16, 1}}, {8, {12, 1}}, {16, {2, 1}}, {17, {201, 1}}}));
    const ui::Town& town = enterTown();
    std::vector<int> drawn;
    for (const auto& site : town.getBuildingList())
        if (site) drawn.push_back(site->siteId);
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 21}));

    const ui::TownMap& map = *town.map();
    const ui::TownSite& warehouse = *map.site(3);
    EXPECT_EQ(warehouse.img->path(), "res/img/town/r0/b101_lv1.png");
    EXPECT_DOUBLE_EQ(warehouse.img->x(), 797);
    EXPECT_DOUBLE_EQ(warehouse.img->y(), 421);
    // The site's position is not the picture's corner but a point 120 right and 110 below it: 797
    // + 120 = 917 and 421 + 110 = 531.
    EXPECT_DOUBLE_EQ(warehouse.pos().x, 917);
    EXPECT_DOUBLE_EQ(warehouse.pos().y, 531);
    // The site keeps the user's building entry with its own id added. The level here is 2 while
    // the picture above is still the lv1 one, so record and art step must not be mixed up.
    EXPECT_EQ(warehouse.record, (json{{"Type", 101}, {"MainLv", 2}, {"Img", 1}, {"siteId", 3}}));
    ASSERT_NE(warehouse.label, nullptr);
    EXPECT_DOUBLE_EQ(warehouse.label->alpha(), 0);
    // An empty site still has a picture, the ground, and a record of type 0, but no name plate.
    EXPECT_EQ(map.site(2)->img->path(), "res/img/town/r0/b0_lv0.png");
    EXPECT_EQ(map.site(2)->record["Type"], 0);
    EXPECT_EQ(map.site(2)->label, nullptr);
    EXPECT_EQ(map.site(0)->record, (json{{"Type", 1}, {"MainLv", 1}, {"Img", 1}, {"siteId", 0}}));
    // Site 0 has no picture of its own: it shares the map's palace picture, so replacing one must
    // replace the other.
    EXPECT_EQ(map.site(0)->img.get(), map.palace());
    EXPECT_DOUBLE_EQ(map.site(17)->img->width(), 230);
    EXPECT_DOUBLE_EQ(map.site(18)->img->width(), 240);  // an empty outer site shows the inner ground
    EXPECT_EQ(map.site(16)->img->path(), "res/img/town/r0/b2_lv1.png");
    EXPECT_DOUBLE_EQ(map.site(16)->hitArea->rotation(), -20);

    // Class above 100 (by y: 17 then 3), then the wall, then the rest (1 then 5); each plate over its
    // picture.
    const auto at = [&](int site) { return indexIn(*map.site(site)->img); };
    EXPECT_LT(at(17), at(3));
    EXPECT_LT(at(3), at(16));
    EXPECT_LT(at(16), at(1));
    EXPECT_LT(at(1), at(5));
    EXPECT_EQ(indexIn(*map.site(3)->label), at(3) + 1);
    // Site 17 has the lowest building picture, so being under it puts a hit area under all the
    // buildings.
    for (const auto& site : town.getBuildingList()) {
        if (site) {
            EXPECT_LT(indexIn(*site->hitArea), at(17)) << site->siteId;
        }
    }
    EXPECT_LT(indexIn(*map.site(2)->img), at(17));
    // The palace art sits on top of the map.
    EXPECT_EQ(map.palace()->path(), "res/img/town/r0/b1_lv1.png");
    EXPECT_EQ(map.palace()->parent(), map.group().get());
    // The palace is a direct child of the map group, but the building pictures sit one group
    // deeper. Their group is therefore compared with the palace, not a picture, as indexes mean
    // something only among siblings.
    EXPECT_GT(indexIn(*map.palace()), indexIn(*map.site(1)->img->parent()));
}

// Site 22 exists on the map only while something stands on it, so callers must expect null. The
// search by building type gives no value once that building is gone.
TEST_F(TownScene, ABuiltOuterSite22IsDrawnAndAnEmptyOneIsNot) {
    client.masterData.update(user(1, {{22, {73, 1}}}));
    ui::Town& town = enterTown();
    ASSERT_NE(town.map()->site(22), nullptr);
    EXPECT_EQ(town.getSiteId(73), 22);
    town.updateBuilding(user(1, {})["Buildings"]);
    EXPECT_EQ(town.map()->site(22), nullptr);
    EXPECT_FALSE(town.getSiteId(73));
}

TEST_F(TownScene, TheArtFollowsRaceAndLevel) {
    client.masterData.update(user(1, {}));
    ui::Town& town = enterTown();
    // Art changes in steps, not with each level: level 1 uses step 1, level 6 step 2 and level 16
    // step 4. A level without a step, such as 99, falls back to step 1.
    const struct {
        int race, level;
        const char *background, *palace;
    } cases[] = {{0, 1, "res/img/map/town/rc0_bg_lv1.jpg", "res/img/town/r0/b1_lv1.png"},
                 {2, 6, "res/img/map/town/rc2_bg_lv2.jpg", "res/img/town/r2/b1_lv2.png"},
                 {1, 16, "res/img/map/town/rc1_bg_lv4.jpg", "res/img/town/r1/b1_lv4.png"},
                 {1, 99, "res/img/map/town/rc1_bg_lv1.jpg", "res/img/town/r1/b1_lv1.png"}};  // no art step
    for (const auto& c : cases) {
        const json record = {{"Lv", c.level}, {"RaceId", c.race}};
        // The record is handed over directly and differs from the stored user of race 0 and level
        // 1, so the art must follow the argument.
        town.updateBuildingDeco(&record);
        ASSERT_NE(backgroundOf(town), nullptr);
        EXPECT_EQ(backgroundOf(town)->path(), c.background);
        EXPECT_EQ(town.map()->palace()->path(), c.palace);
        // The palace picture may be replaced by the redraw, and site 0 must then point at the new
        // one.
        EXPECT_EQ(town.map()->site(0)->img.get(), town.map()->palace());
    }
    const platform::Image& palace = *town.map()->palace();
    EXPECT_EQ((std::vector<double>{palace.x(), palace.y(), palace.width(), palace.height()}),
              (std::vector<double>{1324, 378, 516, 522}));
}

// Guards two lists that are built separately: the paths decoded ahead of time and the pictures the
// map really uses. A path added to one alone makes the sets differ.
TEST_F(TownScene, ThePicturesDecodedAheadAreThoseTheMapLoads) {
    for (const auto& [race, level] : {std::pair{0, 1}, std::pair{2, 6}}) {
        const json record = user(level, {{1, {11, 1}}, {16, {2, 1}}, {22, {73, 1}}}, race);
        client.masterData.update(record);
        ui::Town& town = enterTown();
        town.updateBuilding(record["Buildings"]);  // a town already open draws the record anew
        std::set<std::string> loaded{backgroundOf(town)->path(), town.map()->palace()->path(),
                                     ui::TownSites::raceFolder(race) + "b1_lv1.png"};  // the first palace
        for (const auto& site : town.getBuildingList())
            if (site) loaded.insert(site->img->path());
        // The art step is passed in, not the level: level 1 gives 1 and level 6 gives 2.
        const int art = level == 1 ? 1 : 2;
        const auto ahead = ui::TownSites::picturePaths(record["Buildings"],
                                                       client.masterData.getInnerBldg(level), race, art);
        // Compared as sets, so neither the order nor a path listed twice matters.
        EXPECT_EQ(std::set<std::string>(ahead.begin(), ahead.end()), loaded) << "race " << race;
    }
}

TEST_F(TownScene, SiteTapsFillTheSelectedBuildingAndShowTheirButtonSet) {
    client.masterData.update(user(1, {{1, {11, 3}}}));
    ui::Town& town = enterTown();
    tapSite(town, 1);
    // The whole record is compared, so a field added or dropped by the tap shows up here. The id
    // is the building type, 11, while the place on the map is kept in siteId.
    EXPECT_EQ(client.var.selectedBuilding.data, (json{{"id", 11},
                                                      {"name", "Academy"},
                                                      {"desc", "Researches new knowledge."},
                                                      {"img", "res/img/town/r0/b11_lv1.png"},
                                                      {"pos", {{"x", 777.0}, {"y", 458.0}}},
                                                      {"MainLv", 3},
                                                      {"siteId", 1}}));
    // The button set is named by the building type, so an academy asks for set 11.
    EXPECT_EQ(hud.menuSets, std::vector<int>{11});
    EXPECT_EQ(town.map()->site(1)->img->tint(), platform::Color::rgb255(245, 170, 228));
    EXPECT_DOUBLE_EQ(town.map()->site(1)->label->alpha(), 1);

    // Lets the 300 ms pan begun by the last tap end, so the next tap meets a map at rest.
    loop.advance(300);
    tapSite(town, 1);  // again: the same selection, the set shown again
    EXPECT_EQ(hud.menuSets, (std::vector<int>{11, 11}));
    EXPECT_EQ(town.map()->selected(), town.map()->site(1));

    loop.advance(300);
    tapSite(town, 0);  // the palace: the user's level
    // The id is the palace's type, 1, and not its site, 0.
    EXPECT_EQ(client.var.selectedBuilding.data["id"], 1);
    EXPECT_EQ(client.var.selectedBuilding.data["MainLv"], 1);
    // Selecting another site must put the old one back: plain tint and hidden plate.
    EXPECT_EQ(town.map()->site(1)->img->tint(), platform::Color{});
    EXPECT_DOUBLE_EQ(town.map()->site(1)->label->alpha(), 0);

    loop.advance(300);
    tap({600, 40});  // the ground
    // Set -1 is what the town asks for when no building is selected. A ground tap also forgets the
    // remembered site, which a redraw does not.
    EXPECT_EQ(hud.menuSets.back(), -1);
    EXPECT_EQ(town.map()->selected(), nullptr);
    EXPECT_FALSE(town.lastSelectedBuildingId());
}

TEST_F(TownScene, AnEmptySiteOpensTheBuildingListAndStaysSelected) {
    client.masterData.update(user(1, {}));
    ui::Town& town = enterTown();
    tapSite(town, 2);
    // With no building there is no id, name or level, only the position and the site. Code reading
    // the selection has to cope with their absence.
    EXPECT_EQ(client.var.selectedBuilding.data, (json{{"pos", {{"x", 948.0}, {"y", 399.0}}}, {"siteId", 2}}));
    EXPECT_EQ(hud.menuSets, std::vector<int>{-1});
    EXPECT_EQ(town.lastSelectedBuildingId(), 2);
    // The list opens through a scene change, so it is current only after the fade. Its request
    // carries the site, 2, as there is no type yet.
    loop.advance(250);
    EXPECT_EQ(loop.scenes().currentSceneName(), "ui.popup.BuildingList");
    EXPECT_EQ(lastBody(), "c=GetBuildable,2");
}

TEST_F(TownScene, TheEmptyWallOpensNothingBelowItsLevel) {
    client.masterData.update(user(0, {}));  // the wall's first level needs user level 1
    ui::Town& town = enterTown();
    tapSite(town, 16);
    loop.advance(250);
    EXPECT_EQ(loop.scenes().currentSceneName(), ui::Town::kSceneName);
    // No request goes out, yet the tap still clears the button set and leaves site 16 remembered.
    EXPECT_TRUE(t.posts().posts.empty());
    EXPECT_EQ(hud.menuSets, std::vector<int>{-1});
    EXPECT_EQ(town.lastSelectedBuildingId(), 16);
}

TEST_F(TownScene, ATapPansTheSiteToTheCentreWithinTheMap) {
    client.masterData.update(user(1, {{1, {11, 1}}}));
    ui::Town& town = enterTown();
    // Taken before the tap, because the pan moves the hit area.
    const platform::Point tapped = centreOf(*town.map()->site(1)->hitArea);
    tapSite(town, 1);
    loop.advance(310);
    // The map starts at (-1104, -450) and moves against the tapped point's distance from the
    // screen centre, (480, 320). A tap at x 600 would move it by -120 to -1224.
    const double x = -1104 - (tapped.x - 480), y = -450 - (tapped.y - 320);
    EXPECT_NEAR(town.map()->group()->x(), x, 1e-6);
    EXPECT_NEAR(town.map()->group()->y(), y, 1e-6);
    // The HUD's pointer is told the same target and duration, so that it moves along with the map.
    ASSERT_EQ(hud.flicks.size(), 1u);
    EXPECT_EQ(hud.flicks[0].ms, 300);
    EXPECT_NEAR(*hud.flicks[0].x, x, 1e-6);

    tapSite(town, 0);  // far right: the map stops at its edge
    loop.advance(310);
    // The sum comes to about -1208.4, and the pan ends there even though the palace is not centred
    // yet.
    EXPECT_NEAR(town.map()->group()->x(), -480 / 0.76 + 960 / 0.76 - 1840, 1e-6);
}

TEST_F(TownScene, PlatesShowAboveTheZoomThresholdAtTheirScreenSize) {
    client.masterData.update(user(1, {{1, {11, 1}}, {3, {101, 1}}}));
    ui::Town& town = enterTown();
    const ui::TownMap& map = *town.map();
    EXPECT_DOUBLE_EQ(map.site(1)->label->alpha(), 0);
    // The zoom is set on the wrapper directly, and 20 ms give the map time to notice it.
    map.warpGroup()->setScale(1.3, 1.3);
    loop.advance(20);
    for (int site : {1, 3}) {
        EXPECT_DOUBLE_EQ(map.site(site)->label->alpha(), 1);
        // The plate is scaled by the inverse of the zoom, so 1.3 times 1 / 1.3 keeps it at its
        // normal size on the screen.
        EXPECT_DOUBLE_EQ(map.site(site)->label->xScale(), 1 / 1.3);
    }
    tapSite(town, 3);
    map.warpGroup()->setScale(1.15, 1.15);
    loop.advance(20);
    // A zoom of 1.15 does not show the plates and 1.3 does, so the threshold lies between them or
    // at 1.15 itself.
    EXPECT_DOUBLE_EQ(map.site(1)->label->alpha(), 0);
    EXPECT_DOUBLE_EQ(map.site(3)->label->alpha(), 1);  // the selected site keeps its plate
    EXPECT_DOUBLE_EQ(map.site(3)->label->xScale(), 1);
}

TEST_F(TownScene, ALevelRiseRedrawsForTheNewLevelBeforeTheDialogIsQueued) {
    innerLimit = 1;
    // The limit is the level itself here: level 1 opens one inner site and hides the building on
    // site 2, level 6 opens it.
    client.masterData.setGradeReader([](int level) {
        return std::optional<json>(json{{"innerbldgmax", level}});
    });
    client.masterData.update(user(1, {{2, {11, 1}}}));
    ui::Town& town = enterTown();
    ASSERT_EQ(town.map()->site(2), nullptr);
    bool redrawnFirst = false;
    // The map is examined inside the hook, at the moment the dialog is asked for. Checking after
    // the update alone would also pass if the redraw came second.
    client.hooks.userLvUp = [&](int level) {
        redrawnFirst = level == 6 && town.map()->site(2) && town.map()->site(0)->record["MainLv"] == 6;
    };
    client.masterData.update(user(6, {{2, {11, 1}}}));
    EXPECT_TRUE(redrawnFirst);
    EXPECT_EQ(town.map()->palace()->path(), "res/img/town/r0/b1_lv2.png");
    EXPECT_EQ(town.map()->site(2)->record["siteId"], 2);
}

TEST_F(TownScene, AReturnFromAPopupKeepsTheSelectionAndTheButtonSet) {
    client.masterData.update(user(1, {{1, {101, 1}}}));
    ui::Town& town = enterTown();
    // Entering the town may already have released alerts, so the return is measured against this
    // count.
    const int releases = hud.allPops;
    tapSite(town, 1);
    go(&libs::utils::MyLink::goArrange);
    ASSERT_EQ(loop.scenes().currentSceneName(), "ui.popup.Arrange");
    go(&libs::utils::MyLink::goTownFade);
    EXPECT_EQ(town.map()->selected(), town.map()->site(1));
    // Still the one entry from the tap: coming back does not ask for the button set a second time.
    EXPECT_EQ(hud.menuSets, std::vector<int>{101});
    EXPECT_EQ(hud.allPops, releases + 1);
    EXPECT_EQ(client.currentMap, 1);
}

TEST_F(TownScene, RefreshSelectsTheRememberedSiteAgainAfterARedraw) {
    client.masterData.update(user(1, {{1, {101, 1}}}));
    ui::Town& town = enterTown();
    tapSite(town, 1);
    // A redraw drops the selected site but not the remembered id. That id is what refresh uses to
    // select the site again and tint its new picture.
    town.updateBuilding(user(1, {{1, {101, 2}}})["Buildings"]);
    EXPECT_EQ(town.map()->selected(), nullptr);
    town.refresh();
    ASSERT_EQ(town.map()->selected(), town.map()->site(1));
    EXPECT_EQ(town.map()->site(1)->img->tint(), platform::Color::rgb255(245, 170, 228));
}

TEST_F(TownScene, TheSparklesPlayOverTheSelectedBuildingAndHideAtTheirEnd) {
    client.masterData.update(user(1, {{1, {101, 1}}}));
    ui::Town& town = enterTown();
    tapSite(town, 1);
    ASSERT_NE(town.levelSprite()->sprite(), nullptr);
    town.showEffectLvUp();
    const platform::Sprite& sprite = *town.levelSprite()->sprite();
    EXPECT_TRUE(sprite.isVisible());
    // Without a point the sparkles are placed from the selected site's position, (777, 458),
    // shifted by 100 and 130 to (677, 328).
    EXPECT_DOUBLE_EQ(sprite.x(), 777 - 100);
    EXPECT_DOUBLE_EQ(sprite.y(), 458 - 130);
    loop.advance(10'000);
    EXPECT_FALSE(sprite.isVisible());
    // A given point is used as it is, without that shift.
    town.showEffectDone(platform::Point{10, 20});
    EXPECT_DOUBLE_EQ(town.doneSprite()->sprite()->x(), 10);
    EXPECT_TRUE(town.doneSprite()->sprite()->isVisible());
}

TEST_F(TownScene, TheTownIsGoneWithItsMapAndItsHooks) {
    client.masterData.update(user(1, {}));
    ui::Town& town = enterTown();
    // Held by the test so that the wrapper outlives the town and can still be asked whether it was
    // removed.
    auto wrapper = town.map()->warpGroup();
    ASSERT_TRUE(client.hooks.townExists && client.hooks.townExists());
    // Twelve sites: 0 to 5 inside and 16 to 21 outside.
    EXPECT_EQ(client.hooks.townSites().size(), 12u);
    nlohmann::json inSiteOrder = nlohmann::json::array();
    for (const auto& site : town.getBuildingList())
        if (site) inSiteOrder.push_back(site->record);
    EXPECT_EQ(inSiteOrder.size(), 12u);
    EXPECT_EQ(client.hooks.townBuildingList(), inSiteOrder) << "the training lock reads the sites' buildings";
    go(&libs::utils::MyLink::goArrange);
    // The town reference is not to be used from here on. The hooks stay callable and answer that
    // there is no town, with empty lists.
    ui::MapHandOver::removeMaps(loop.scenes());
    EXPECT_EQ(ui::Town::find(loop.scenes()), nullptr);
    EXPECT_TRUE(wrapper->isRemoved());
    EXPECT_FALSE(client.hooks.townExists());
    EXPECT_TRUE(client.hooks.townSites().empty());
    EXPECT_TRUE(client.hooks.townBuildingList().empty());
    loop.advance(10'000);  // the schedule stays and finds no town
}

}  // namespace
