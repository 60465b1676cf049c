// The region map: its points drawn from the server's list, their taps, the reset, the reload of another
// region, the labels by zoom and the hand-over from the town.
#include <gtest/gtest.h>

#include "libs/enum/BattleType.hpp"
#include "ui/Region.hpp"
#include "ui/maps/MapsFixture.hpp"

namespace {

using mapstest::imagesOf;
using mapstest::json;
using mapstest::textOf;

// The point test compares these pictures as a list in draw order: the NPC's own picture first,
// then the win or quest picture laid over it. NPCs 1 and 2 show the lv1 picture, NPC 3 the lv2
// one.
constexpr const char* kNpc1 = "res/img/icon/rp/region_npc_lv1.png";
constexpr const char* kNpc2 = "res/img/icon/rp/region_npc_lv2.png";
constexpr const char* kBeaten = "res/img/icon/rp/win.png";
constexpr const char* kQuest = "res/img/icon/rp/quest_mob.png";

// Every test starts from the record stored in the constructor. enter() opens the map, which sends
// GetRegionMap and leaves it waiting; points() then answers it, so it has to come after enter().
struct RegionTest : mapstest::MapsFixture {
    RegionTest() {
        json record = user();
        // An open quest to beat NPC 2.
        record["QProgress"] = {{"QValues", {{{"Id", 200014}, {"V2", 2}}}}, {"Completed", {false}}};
        // The record has to be in place before enter(), because the map reads the open quest from
        // it when it draws NPC 2.
        store(record);
    }

    // The map comes back without points, as its first request is still open. A test fills it with
    // points() or goes on to mapReset().
    ui::Region& enter() {
        go(&libs::utils::MyLink::goRegionFade);
        ui::Region* region = ui::Region::live(loop.scenes());
        EXPECT_NE(region, nullptr);
        return *region;
    }
    // Answers the map request with these points.
    void points(const json& mapPoints) {
        // The order of the list matters. An entry's index becomes its mapPointId and decides the
        // cell it is drawn in, so the third entry gets mapPointId 2 and the cell at (640, 180).
        answer("GetRegionMap", {{"ECode", 0}, {"MapPoints", mapPoints}, {"Remain", 0}});
    }
    // The screen point at the centre of map point cell (x, y) at the map's starting scale.
    static platform::Point onScreen(double x, double y) {
        // Adding 40 goes from the cell's corner to its centre, and the scale then turns map units
        // into screen units: cell (200, 150) gives (240, 190) times kPhoneScale. No offset is
        // added, so this holds for a map that has not been moved or zoomed since it opened.
        return {(x + 40) * ui::Region::kPhoneScale, (y + 40) * ui::Region::kPhoneScale};
    }
};

// One entry of the server's list with what it should lead to. Drawn and tappable are separate
// because an NPC of grade 0 gets a point without any picture, and that point takes no tap until
// the win picture is on it.
struct PointCase {
    const char* what;
    json entry;
    std::vector<std::string> images;
    bool drawn;
    bool tappable;
};

TEST_F(RegionTest, EachKindOfPointDrawsByItsTypeRatingAndState) {
    // State 255 stands for beaten. NPC 2 has the open quest in the stored record, yet once beaten
    // it shows the win picture in place of the quest one. A town with Id 0, a type other than NPC
    // or town, and an unknown NPC id give no point at all.
    const std::vector<PointCase> cases = {
        {"open NPC", {{"PType", 1000}, {"Id", 1}, {"State", 0}}, {kNpc1}, true, true},
        {"beaten NPC", {{"PType", 1000}, {"Id", 3}, {"State", 255}}, {kNpc2, kBeaten}, true, true},
        {"quest NPC", {{"PType", 1001}, {"Id", 2}, {"State", 0}}, {kNpc1, kQuest}, true, true},
        {"beaten quest NPC", {{"PType", 1000}, {"Id", 2}, {"State", 255}}, {kNpc1, kBeaten}, true, true},
        {"grade 0 NPC", {{"PType", 1000}, {"Id", 6}, {"State", 0}}, {}, true, false},
        {"beaten grade 0 NPC", {{"PType", 1000}, {"Id", 6}, {"State", 255}}, {kBeaten}, true, true},
        {"town",
         {{"PType", 10}, {"Id", 77}, {"State", 0}, {"Lv", 12}, {"Name", "Bo"}, {"RaceId", 2}},
         {"res/img/icon/rp/rp1_rc2.png"},
         true,
         true},
        {"empty town", {{"PType", 10}, {"Id", 0}, {"State", 0}}, {}, false, false},
        {"other kind", {{"PType", 5}, {"Id", 1}, {"State", 0}}, {}, false, false},
        {"unknown NPC", {{"PType", 1000}, {"Id", 999}, {"State", 0}}, {}, false, false},
    };
    ui::Region& region = enter();
    // An empty handler takes the place of the card, so the effect of a tap is read from the stored
    // target alone.
    client.myLink.goEnemyAlert.bind([] {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the target of the case before would still hold a PType, and an entry that
        // takes no tap would look tappable.
        client.var.selectedRegion().targetEnemy = json::object();
        region.mapReset();
        // The reset stores the quests of its reply in the record. Sending back the present ones
        // keeps the quest against NPC 2 open for the cases that follow.
        answer("RefreshRegionMap", {{"ECode", 0},
                                    {"Coin", 50},
                                    {"QProgress", client.masterData.User["QProgress"]},
                                    {"MapPoints", json::array({c.entry})}});
        const auto& layer = region.points();
        // This one has to stop the test on a mismatch, since points[0] is read next.
        ASSERT_EQ(layer.points.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_EQ(imagesOf(*layer.points[0]), c.images);
        }
        // The list has a single entry, so its point can only be in the first cell. The tap is made
        // for undrawn entries too, to show that the empty place stores nothing.
        tap(onScreen(200, 150));
        EXPECT_EQ(client.var.selectedRegion().targetEnemy.contains("PType"), c.tappable);
    }
}

TEST_F(RegionTest, PointsCarryTheirTargetRecordsAndLabels) {
    ui::Region& region = enter();
    ASSERT_EQ(postsOf("GetRegionMap"), 1u);
    // The request carries the id of the region to show, here 3.
    EXPECT_EQ(bodies().back(), "c=GetRegionMap,3");
    points({{{"PType", 1000}, {"Id", 5}, {"State", 0}},
            {{"PType", 1000}, {"Id", 1}, {"State", 0}},
            {{"PType", 10}, {"Id", 77}, {"State", 255}, {"Lv", 12}, {"Name", "Bo"}, {"RaceId", 1}}});
    const auto& layer = region.points();
    ASSERT_EQ(layer.points.size(), 3u);
    // The entry brought only type, id and state. Name, level, leadership, face and description are
    // looked up by the NPC's id.
    const json& npc = layer.points[0]->target();
    EXPECT_EQ(npc["PType"], 1000);
    EXPECT_EQ(npc["id"], 5);
    EXPECT_EQ(npc["name"], "Warlord");
    EXPECT_EQ(npc["lv"], 5);
    EXPECT_EQ(npc["leadership"], 120);
    EXPECT_EQ(npc["faceid"], 505);
    EXPECT_EQ(npc["desc"], "Warlord of the region.");
    EXPECT_EQ(npc["mapPointId"], 0);
    const json& town = layer.points[2]->target();
    // The whole object is compared, so an extra field would fail as well. A town takes its values
    // from the entry itself: Id, Name and Lv move to lower-case keys, while PType, State and
    // RaceId keep theirs.
    EXPECT_EQ(town, (json{{"PType", 10},
                          {"State", 255},
                          {"id", 77},
                          {"name", "Bo"},
                          {"lv", 12},
                          {"mapPointId", 2},
                          {"RaceId", 1}}));
    // Labels run parallel to the points, one for each and in the same order. Their text is level
    // and name joined without a space.
    ASSERT_EQ(layer.labels.size(), 3u);
    EXPECT_EQ(textOf(*layer.labels[0]), "Lv.5Warlord");
    EXPECT_EQ(textOf(*layer.labels[2]), "Lv.12Bo");
}

TEST_F(RegionTest, ATapStoresTheTargetAndItsBattleKindAndOpensTheCard) {
    int cards = 0;
    enter();
    client.myLink.goEnemyAlert.bind([&] { ++cards; });
    points({{{"PType", 1000}, {"Id", 1}, {"State", 0}},
            {{"PType", 1000}, {"Id", 2}, {"State", 0}},
            {{"PType", 10}, {"Id", 77}, {"State", 0}, {"Lv", 3}, {"Name", "Bo"}, {"RaceId", 0}}});
    // (640, 180) is the cell of the third entry, the town. The tap on (420, 210) below reaches the
    // second, so the later target replaces the earlier one.
    tap(onScreen(640, 180));
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(client.var.selectedRegion().targetEnemy["id"], 77);
    tap(onScreen(420, 210));
    EXPECT_EQ(cards, 2);
    EXPECT_EQ(client.var.selectedRegion().targetEnemy["mapPointId"], 1);
}

TEST_F(RegionTest, TheResetSendsTheRegionAndTrueAndStoresGemsAndQuestsEvenOffTheMap) {
    ui::Region& region = enter();
    points(json::array());
    // A reset leaves the points alone until its reply arrives. The reply first has to be usable;
    // then gems and quests go into the record, and the points are drawn if the region map is still
    // the current one.
    region.mapReset();
    EXPECT_EQ(bodies().back(), "c=RefreshRegionMap,3,true");
    const json progress = {{"QValues", json::array()}, {"Completed", json::array()}};
    answer("RefreshRegionMap", {{"ECode", 0},
                                {"Coin", 41},
                                {"QProgress", progress},
                                {"MapPoints", {{{"PType", 1000}, {"Id", 1}, {"State", 0}}}}});
    EXPECT_EQ(client.masterData.User["Coin"], 41);
    EXPECT_EQ(client.masterData.User["QProgress"], progress);
    EXPECT_EQ(region.points().points.size(), 1u);

    region.mapReset();
    // 3 is the number of the world map. It is set after the request has gone out, so the reply
    // finds the player elsewhere.
    client.currentMap = 3;  // the player went on meanwhile
    answer("RefreshRegionMap", {{"ECode", 0},
                                {"Coin", 32},
                                {"QProgress", progress},
                                {"MapPoints", {{{"PType", 1000}, {"Id", 1}, {"State", 0}}}}});
    EXPECT_EQ(client.masterData.User["Coin"], 32);
    // The new point is not drawn, and the one left by the first reset is gone too. Gems and quests
    // were stored all the same, because they belong to the player and not to the map.
    EXPECT_TRUE(region.points().points.empty());
}

TEST_F(RegionTest, AResetReplyWithPointsOnlyRedrawsThemAndKeepsGemsAndQuests) {
    ui::Region& region = enter();
    points(json::array());
    const json progress = {{"QValues", json::array()}, {"Completed", json::array()}};
    client.masterData.User["QProgress"] = progress;
    region.mapReset();
    // Coin and QProgress are missing here. The reply still counts, and each missing field leaves
    // its value in the record as it was.
    answer("RefreshRegionMap", {{"ECode", 0}, {"MapPoints", {{{"PType", 1000}, {"Id", 1}, {"State", 0}}}}});
    EXPECT_EQ(hud.alerts, std::vector<std::string>{});
    EXPECT_EQ(client.masterData.User["Coin"], 50);
    EXPECT_EQ(client.masterData.User["QProgress"], progress);
    EXPECT_EQ(region.points().points.size(), 1u);
}

TEST_F(RegionTest, AnErrorShowsItsTextAndKeepsThePointsAndTheRecord) {
    ui::Region& region = enter();
    points({{{"PType", 1000}, {"Id", 1}, {"State", 0}}});
    region.mapReset();
    // A code other than 0 is turned into its text for the alert, and nothing of the reply is used.
    answer("RefreshRegionMap", {{"ECode", -7057}});
    EXPECT_EQ(hud.alerts, (std::vector<std::string>{"Not enough orders."}));
    EXPECT_EQ(region.points().points.size(), 1u);
    EXPECT_EQ(client.masterData.User["Coin"], 50);
    region.mapReset();
    answer("RefreshRegionMap", {{"ECode", 0}, {"Coin", 3}});  // no points, no quests: not a reply to use
    EXPECT_EQ(client.masterData.User["Coin"], 50);
    // One alert for each of the two replies. An ECode of 0 does not make a reply usable by itself:
    // the second was turned down before its Coin of 3 could reach the record.
    EXPECT_EQ(hud.alerts.size(), 2u);
}

TEST_F(RegionTest, AnotherRegionChosenIsShownOnTheNextUpdate) {
    ui::Region& region = enter();
    points(json::array());
    EXPECT_EQ(region.controls()->gaugeLabel().text(), "7/20");
    EXPECT_EQ(region.controls()->regionButton().getLabel(), "Asia Minor");
    auto& selected = client.var.selectedRegion();
    selected.selMapId = 7;
    // The chooser's side of the hand-over: the id is set along with the flag, and updateRegion()
    // acts on both. It takes the flag down, asks for the new region's points and changes
    // background and button without waiting for the reply.
    selected.bRefreshMap = true;
    region.updateRegion();
    EXPECT_FALSE(selected.bRefreshMap);
    EXPECT_EQ(bodies().back(), "c=GetRegionMap,7");
    EXPECT_EQ(region.background()->path(), "res/img/map/region/rg7.jpg");
    EXPECT_EQ(region.controls()->regionButton().getLabel(), "Arabia");
}

TEST_F(RegionTest, ALateReplyToAnEarlierRequestIsNotDrawnOverTheLaterOne) {
    ui::Region& region = enter();
    // The index has to be taken now, while the request for region 3 is still the last one sent.
    const std::size_t first = t.posts().posts.size() - 1;  // the points of region 3
    auto& selected = client.var.selectedRegion();
    selected.selMapId = 7;
    selected.bRefreshMap = true;
    region.updateRegion();
    const json arabia = {{{"PType", 1000}, {"Id", 1}, {"State", 0}}};
    points(arabia);
    ASSERT_EQ(region.points().points.size(), 1u);
    // This answers the older request by its index. Its two points have ids 2 and 3 against the
    // single id 1 already drawn, so both the count and the id would give away a wrong redraw.
    t.posts().answer(
        first,
        json{{"ECode", 0},
             {"MapPoints",
              {{{"PType", 1000}, {"Id", 2}, {"State", 0}}, {{"PType", 1000}, {"Id", 3}, {"State", 0}}}},
             {"Remain", 0}}
            .dump());
    loop.advance(0);
    ASSERT_EQ(region.points().points.size(), 1u);
    EXPECT_EQ(region.points().points[0]->target()["id"], 1);
}

TEST_F(RegionTest, LabelsShowOnlyWhileZoomedInBeyondOne) {
    ui::Region& region = enter();
    points({{{"PType", 1000}, {"Id", 1}, {"State", 0}}});
    loop.advance(20);
    EXPECT_FALSE(region.points().labels[0]->isVisible());
    // The zoom sits on the map's parent, not on the map itself. The next frame then sees 1.2,
    // which is above 1, and shows the labels.
    region.map()->parent()->setScale(1.2, 1.2);
    loop.advance(20);
    EXPECT_TRUE(region.points().labels[0]->isVisible());
}

TEST_F(RegionTest, TheLaterTutorialEnemyIsTheEnemySlot) {
    ui::Region& region = enter();
    // Ids 103 and 203 are both tutorial enemies, with an ordinary NPC between them. The slot goes
    // to the one later in the list, index 2.
    points({{{"PType", 1000}, {"Id", 103}, {"State", 0}},
            {{"PType", 1000}, {"Id", 1}, {"State", 0}},
            {{"PType", 1000}, {"Id", 203}, {"State", 0}}});
    ASSERT_NE(region.enemySlot(), nullptr);
    EXPECT_EQ(region.enemySlot()->target()["mapPointId"], 2);
    int cards = 0;
    client.myLink.goEnemyAlert.bind([&] { ++cards; });
    // Tapping through the slot does what a player's tap does: it stores the target and opens the
    // card.
    region.enemySlot()->tap();
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(client.var.selectedRegion().targetEnemy["id"], 203);
}

TEST_F(RegionTest, EnteringShowsTheHudForTheRegionAndPurgesThePopupScenes) {
    go(&libs::utils::MyLink::goBuff);
    // The popup keeps its view after it is built, so there is something to purge. Entering the
    // region drops the view but leaves the scene registered.
    ASSERT_NE(loop.scenes().scene("ui.popup.Buff")->view(), nullptr);
    // Set back to zero so that the count below covers the entry alone.
    hud.questMarkers = 0;
    enter();
    EXPECT_EQ(loop.scenes().scene("ui.popup.Buff")->view(), nullptr);
    EXPECT_EQ(client.currentMap, 2);
    EXPECT_EQ(hud.mapButtonPlacements, (std::vector<int>{2}));
    // The menu set is the map's number made negative: -2 here, -3 on the world map.
    EXPECT_EQ(hud.menuSets, (std::vector<int>{-2}));
    EXPECT_EQ(hud.allPops, 1);
    EXPECT_EQ(hud.questMarkers, 1);
    EXPECT_TRUE(loop.stage().multitouch());
}

}  // namespace
