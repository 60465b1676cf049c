// The maps against the stand-in server over real HTTP: the region map of a character with its mix of points,
// their taps and the reset; the hand-over from the town; the world map's expansion into the one region open
// and the chain it opens; the owned-region screen with a dispatched hero; the region information, the search
// again and the jump list; the town buffs. Screenshots of the maps and screens go to screenshots/maps/.
#include <gtest/gtest.h>

#include "e2e/maps/MapsWorld.hpp"
#include "libs/service/DispatchService.hpp"
#include "libs/service/RegionService.hpp"
#include "platform/input/MousePinch.hpp"
#include "ui/MapHandOver.hpp"
#include "ui/Region.hpp"
#include "ui/Town.hpp"
#include "ui/World.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/popup/Buff.hpp"
#include "ui/popup/Expansion.hpp"
#include "ui/popup/FeudatoryInfo.hpp"
#include "ui/popup/RegionInfo.hpp"

namespace {

using mapstest::imagesOf;
using mapstest::MapsWorld;
using nlohmann::json;

using MapsEndToEnd = MapsWorld;

// An empty scene, registered further down under the battle screen's name so that a test can pass
// through that name without a battle.
class Blank : public platform::Scene {};

// Finds a scene by its own `kSceneName` and dereferences the result at once, so the scene must
// have been entered before.
template <class Scene>
Scene& sceneOf(platform::SceneManager& scenes) {
    return *dynamic_cast<Scene*>(scenes.scene(Scene::kSceneName));
}

// The button with that caption in the top-most popup frame on the stage.
ui::control::MyButton* buttonOf(platform::Group& root, const std::string& caption) {
    // Walks the root's children from the top down, skipping what is not a popup. The first popup
    // met decides: if it lacks the caption the answer is null, even when a popup beneath it has
    // such a button. Just the direct children of the frame are looked at.
    for (auto it = root.children().rbegin(); it != root.children().rend(); ++it) {
        auto* frame = dynamic_cast<ui::control::BasePopup*>(it->get());
        if (!frame) continue;
        for (const auto& child : frame->children())
            if (auto* button = dynamic_cast<ui::control::MyButton*>(child.get());
                button && button->getLabel() == caption)
                return button;
        return nullptr;
    }
    return nullptr;
}

TEST_F(MapsEndToEnd, TheRegionMapShowsTheServersPointsOpensTheirCardsAndResets) {
    // Another player of the server, whose town stands on the map.
    play("bo", "Bo", 2);
    // Bo asks for a map of his own before Ann exists. `play` leaves the client logged in as the
    // last character, so Ann has to come second.
    libs::service::RegionService regions(context);
    await([&](auto cb) { regions.getRegionMap(16, cb); });
    play("ann", kName);
    // Point 1 of map 3 is recorded as beaten. That is why point 1 below is drawn with win.png on
    // top of its own image, and why its card has State 255 and a disabled Battle button.
    onServer([](json& user) {
        user["ServerState"]["BeatenPoints"]["3"] = {1};
        user["QProgress"] = {{"QValues", {{{"Id", 200014}, {"V2", 1}}}}, {"Completed", {false}}};
    });

    enter(ui::Region::kSceneName, [&] { client.myLink.goRegionFade(); });
    ui::Region& region = *ui::Region::live(e2e.loop().scenes());
    // The scene is shown before its points have arrived, so the test waits for all six.
    ASSERT_TRUE(e2e.runUntil([&] { return region.points().points.size() == 6; }));
    // The log also holds Bo's request for map 16, hence `back()` for Ann's.
    EXPECT_EQ(logOf("GetRegionMap").back().values, std::vector<std::string>{"3"});
    const std::string rp = "res/img/icon/rp/";
    // One entry for each point, by index; a second name is a mark drawn with the point's own
    // image, such as the win on point 1 or the quest on point 3.
    const std::vector<std::vector<std::string>> drawn = {
        {rp + "region_npc_lv2.png"}, {rp + "region_npc_lv3.png", rp + "win.png"},
        {rp + "rp1_rc2.png"},        {rp + "region_npc_lv1.png", rp + "quest_mob.png"},
        {rp + "rp1_rc2.png"},        {rp + "region_npc_lv2.png"}};
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(imagesOf(*region.points().points[i]), drawn[i]) << i;
    e2e.loop().advance(500);
    shoot("region.png");

    auto& root = e2e.loop().stage().root();
    tapCentre(region.points().points[1]);
    e2e.loop().advance(250);
    EXPECT_EQ(client.var.selectedRegion().targetEnemy["State"], 255);
    ui::control::MyButton* battle = buttonOf(root, "Battle");
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->getDisabled());
    shoot("enemy-card.png");
    // The card has to go before the next point is tapped, since `buttonOf` reads the top-most
    // popup.
    tapCentre(buttonOf(root, "Cancel"));
    e2e.loop().advance(250);
    tapCentre(region.points().points[2]);
    e2e.loop().advance(250);
    // Point 2 is the other player's town, and unlike the beaten point it can be attacked.
    EXPECT_EQ(client.var.selectedRegion().targetEnemy["name"], "Bo");
    EXPECT_FALSE(buttonOf(root, "Battle")->getDisabled());
    tapCentre(buttonOf(root, "Cancel"));
    e2e.loop().advance(250);

    client.masterData.User["Coin"] = 1;  // as a gem confirmation would have lowered it
    client.hooks.regionMapReset();
    ASSERT_TRUE(waitFor("RefreshRegionMap"));
    EXPECT_EQ(logOf("RefreshRegionMap")[0].values, (std::vector<std::string>{"3", "true"}));
    // The 1 set above serves as a marker: once the client's Coin differs from it, the reply has
    // replaced the local value, and the amount can be compared with the server's own record.
    ASSERT_TRUE(e2e.runUntil([&] { return client.masterData.User["Coin"] != 1; }));
    e2e.server().withWorld([&](standin::World& world) {
        EXPECT_EQ(client.masterData.User["Coin"], world.state.characterByName(1, kName)->user["Coin"]);
        return 0;
    });
    ASSERT_EQ(region.points().points.size(), 6u);
    // The reset clears the beaten state too: point 1 had 255 before and now has 0 like the rest.
    for (const auto& point : region.points().points) EXPECT_EQ(point->target()["State"], 0);
}

TEST_F(MapsEndToEnd, EnteringTheRegionMapFromTheTownRemovesTheTownAfter200Ms) {
    play("ann", kName);
    enter(ui::Town::kSceneName, [&] { client.myLink.goTownFade(); });
    ASSERT_TRUE(ui::MapHandOver::liveMap(e2e.loop().scenes(), ui::Town::kSceneName));
    // The town's view is fetched before leaving, because the lookup finds nothing once the
    // hand-over is done.
    auto town = ui::MapHandOver::liveMap(e2e.loop().scenes(), ui::Town::kSceneName)->mapView();
    client.myLink.goRegionFade();
    // At 100 ms both maps exist: the region is already the current scene while the town is still
    // fading, and the map buttons are switched off. The next step brings the time to 220 ms, past
    // the 200 ms limit, when the town is gone and the buttons are on again.
    e2e.loop().advance(100);
    EXPECT_EQ(current(), ui::Region::kSceneName);
    EXPECT_EQ(hud.mapButtonsActive, std::vector<bool>{false});
    EXPECT_LT(town->alpha(), 1);
    e2e.loop().advance(120);
    EXPECT_FALSE(ui::MapHandOver::liveMap(e2e.loop().scenes(), ui::Town::kSceneName));
    EXPECT_EQ(hud.mapButtonsActive, (std::vector<bool>{false, true}));
}

TEST_F(MapsEndToEnd, TheRegionMapEnteredFromTheTownZoomsOnAPinchAndAWheelStep) {
    play("ann", kName);
    enter(ui::Town::kSceneName, [&] { client.myLink.goTownFade(); });
    enter(ui::Region::kSceneName, [&] { client.myLink.goRegionFade(); });
    ASSERT_TRUE(e2e.loop().stage().multitouch())
        << "the town's exit must not switch off the region's touches";
    ui::Region* region = ui::Region::live(e2e.loop().scenes());
    ASSERT_NE(region, nullptr);
    // The scale sits on the group around the map, not on the map itself, so the parent is
    // measured.
    const platform::Group& zoom = *region->map()->parent();
    const double start = zoom.xScale();

    auto& loop = e2e.loop();
    // Two fingers start 100 apart (x 400 and 500) and end 160 apart (400 and 560), a spread that
    // must enlarge the map. The posted touches are handled when the loop advances.
    loop.postTouch(platform::TouchPhase::Began, 1, 400, 300);
    loop.postTouch(platform::TouchPhase::Began, 2, 500, 300);
    loop.postTouch(platform::TouchPhase::Moved, 2, 560, 300);
    loop.postTouch(platform::TouchPhase::Ended, 2, 560, 300);
    loop.postTouch(platform::TouchPhase::Ended, 1, 400, 300);
    loop.advance(16);
    const double pinched = zoom.xScale();
    EXPECT_GT(pinched, start);

    platform::MousePinch(loop).wheel({480, 320}, 1);
    loop.advance(16);
    // Compared with the pinched scale and not with the starting one, so the wheel step has to add
    // to the zoom already reached.
    EXPECT_GT(zoom.xScale(), pinched);
}

TEST_F(MapsEndToEnd, TheOnlyRegionOpenIsExpandedAndItsChainFollowsTheWins) {
    play("ann", kName);
    // `Regions` is a bit mask with one bit for each region: bits 3 and 4 give 8 + 16 = 24. Region
    // 0 is not owned, so its area does not answer taps yet.
    onServer([](json& user) { user["Regions"] = (1 << 3) | (1 << 4); });
    enter(ui::World::kSceneName, [&] { client.myLink.goWorldFade(); });
    ui::World& world = *ui::World::live(e2e.loop().scenes());
    EXPECT_TRUE(world.area(3)->answersTaps());
    EXPECT_FALSE(world.area(0)->answersTaps());
    e2e.loop().advance(300);
    shoot("world.png");

    client.hooks.worldShowExpandable(true);  // the menu's expansion button
    ASSERT_EQ(hud.dialogs.size(), 1u);
    EXPECT_EQ(hud.dialogs[0].text, "Greece Expand into this region? Your town level cap becomes 15.");
    // Agreeing in the recorded dialog sends Expand with region 0, the Greece named in its text.
    hud.press(1);
    ASSERT_TRUE(waitFor("Expand"));
    EXPECT_EQ(logOf("Expand")[0].values, std::vector<std::string>{"0"});
    ASSERT_TRUE(e2e.runUntil([&] { return current() == ui::popup::Expansion::kSceneName; }));
    e2e.loop().advance(250);
    auto& chain = sceneOf<ui::popup::Expansion>(e2e.loop().scenes());
    ASSERT_EQ(chain.rows().size(), 3u);
    using State = ui::popup::ExpansionRow::State;
    // Before any win the first row can be fought and the last is locked.
    EXPECT_EQ(chain.rows()[0]->state(), State::Open);
    EXPECT_EQ(chain.rows()[2]->state(), State::Locked);
    shoot("expansion.png");

    // Back from the first won battle of the chain: the row just won blinks.
    onServer([](json& user) { user["ExpWarStatus"] = 1; });
    e2e.loop().scenes().registerScene("ui.popup.Battle", [] { return std::make_unique<Blank>(); });
    e2e.loop().scenes().gotoScene("ui.popup.Battle");
    e2e.loop().advance(0);
    shared->battleResult = ui::MapShared::kBattleWon;
    enter(ui::popup::Expansion::kSceneName, [&] { client.myLink.goExpansion(); });
    EXPECT_EQ(chain.rows()[0]->state(), State::Won);
    EXPECT_EQ(chain.rows()[1]->state(), State::Open);
    EXPECT_TRUE(chain.highlighting());
    EXPECT_LT(chain.rows()[0]->alpha(), 1);
    EXPECT_EQ(chain.list()->contentPosition().y, 0);  // the won row at the top: the list's start

    chain.close();
    ASSERT_TRUE(e2e.runUntil([&] { return current() == ui::World::kSceneName; }));
    e2e.loop().advance(50);
    // The world map is looked up afresh, as the earlier reference belongs to the visit before the
    // chain was opened.
    ui::World& again = *ui::World::live(e2e.loop().scenes());
    EXPECT_TRUE(again.blinking());  // the region under expansion, red
}

TEST_F(MapsEndToEnd, AnOwnedRegionShowsItsDispatchedHeroAndTheRaisedYields) {
    play("ann", kName);
    int64_t heroId = 0;
    e2e.server().withWorld([&](standin::World& world) {
        standin::Character& ann = *world.state.characterByName(1, kName);
        ann.user["Lv"] = 10;
        // Bits 3 and 0 give 8 + 1 = 9, so region 0 is owned this time and tapping it leads to the
        // region's information and not to an expansion.
        ann.user["Regions"] = (1 << 3) | (1 << 0);
        ann.user["DefHeroId"] = 0;  // the defence hero stays home
        ann.heroes[0]["Lv"] = 10;
        heroId = ann.heroes[0]["Id"];
        return 0;
    });
    libs::service::DispatchService dispatches(context);
    const auto started =
        await([&](auto cb) { dispatches.dispatchStart(static_cast<int>(heroId), 0, 8, 0, cb); });
    ASSERT_FALSE(started.isCode()) << started.code();
    // The server's record was changed directly, without the reload that `onServer` does, so the
    // client learns of its new state from the User record in this reply.
    client.masterData.update(started.value()["User"]);

    enter(ui::World::kSceneName, [&] { client.myLink.goWorldFade(); });
    ui::World::live(e2e.loop().scenes())->area(0)->tap();
    ASSERT_TRUE(e2e.runUntil([&] { return current() == ui::popup::FeudatoryInfo::kSceneName; }));
    e2e.loop().advance(250);
    auto& info = sceneOf<ui::popup::FeudatoryInfo>(e2e.loop().scenes());
    EXPECT_EQ(info.title()->text(), "Greece");
    EXPECT_EQ(info.status()->text(), "Dispatched hero");
    // The 8 passed to `dispatchStart` is in hours and comes back as 08:00:00.
    EXPECT_EQ(info.heroLines()[2]->text(), "- Time left : 08:00:00");
    // The yields are one block of text, so each line is searched for inside it and the whole text
    // is printed on a failure.
    const std::string yields = info.yields()->text();
    EXPECT_NE(yields.find("Lumber per hour 12"), std::string::npos) << yields;
    EXPECT_NE(yields.find("Stone per hour 9"), std::string::npos) << yields;
    EXPECT_NE(yields.find("Iron per hour 7"), std::string::npos) << yields;
    EXPECT_TRUE(info.dispatchButton()->isVisible());
    shoot("feudatory-info.png");
}

TEST_F(MapsEndToEnd, TheBuffListsShowTheFeaturesAndTheCountingTownEffects) {
    play("ann", kName);
    onServer([](json& user) {
        user["Regions"] = (1 << 3) | (1 << 0);
        user["Buildings"][4] = {{"Type", 51}, {"MainLv", 1}, {"Img", 1}};  // a church, for its blessing
    });
    libs::model::BaseModel model(client.requests, client.staticDb);
    std::optional<json> blessed;
    // This call reports through an event and not a ServiceValue, so `await` does not fit and the
    // loop is pumped by hand. A reply without an ECode reads as -1 and fails the check.
    model.call("Religion", {}, [&](const libs::model::CustomEvent& e) { blessed = e.data; });
    ASSERT_TRUE(e2e.runUntil([&] { return blessed.has_value(); }));
    ASSERT_EQ(blessed->value("ECode", -1), 0) << blessed->dump();

    enter(ui::popup::Buff::kSceneName, [&] { client.myLink.goBuff(); });
    auto& buff = sceneOf<ui::popup::Buff>(e2e.loop().scenes());
    const auto& items = buff.list()->content().children();
    // Two owned regions with three items each, a name followed by two features, make six; the
    // names therefore stand at 0 and 3.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(mapstest::textOf(*items[0]), "Greece");
    EXPECT_EQ(mapstest::textOf(*items[3]), "Asia Minor");
    shoot("buff-features.png");

    tapCentre(buff.selector(ui::popup::Buff::kTownBuffButton));
    ASSERT_TRUE(e2e.runUntil([&] { return buff.timeLabels().size() == 1; }));
    // The label is kept in a variable because the list it comes from is emptied by the change of
    // tab below, after which it is still asked whether it counts.
    const auto label = buff.timeLabels()[0];
    const std::string start = label->text();
    // `rfind` with position 0 can match just at the start, which makes this a prefix test.
    EXPECT_EQ(start.rfind("Time left :  ", 0), 0u) << start;
    e2e.loop().advance(2000);
    EXPECT_NE(label->text(), start);
    EXPECT_TRUE(label->counting());
    shoot("buff-effects.png");
    tapCentre(buff.selector(ui::popup::Buff::kRegionFeatureButton));
    // Leaving the tab has to stop the countdown as well as drop the label from the list.
    EXPECT_FALSE(label->counting());
    EXPECT_TRUE(buff.timeLabels().empty());
}

}  // namespace

namespace {

TEST_F(MapsEndToEnd, TheRegionInformationAndTheSearchAgainOfTheRegionMap) {
    play("ann", kName);
    // `goRegionInfo` takes no argument; the screen shows the region selected here, so this has to
    // be set before entering.
    client.var.selectedWorld().selMapId = 0;
    enter(ui::popup::RegionInfo::kSceneName, [&] { client.myLink.goRegionInfo(); });
    e2e.loop().advance(250);
    auto& info = sceneOf<ui::popup::RegionInfo>(e2e.loop().scenes());
    EXPECT_EQ(info.title()->text(), "Greece");
    EXPECT_EQ(info.features().size(), 2u);
    shoot("region-info.png");

    enter(ui::Region::kSceneName, [&] { client.myLink.goRegionFade(); });
    ui::Region& region = *ui::Region::live(e2e.loop().scenes());
    ASSERT_TRUE(waitFor("GetRegionMap"));
    e2e.loop().advance(500);
    tapCentre(&region.controls()->resetButton());
    // The count covers the whole log, in which entering the map left the first request; two means
    // that the reset button has sent its own.
    ASSERT_TRUE(waitFor("GetRegionMap", 2));
    auto& root = e2e.loop().stage().root();
    ui::control::MyButton* free = buttonOf(root, "OK");
    ASSERT_NE(free, nullptr);
    // The button starts out disabled and is waited for, since a tap before then would not send the
    // refresh.
    ASSERT_TRUE(e2e.runUntil([&] { return !free->getDisabled(); }));  // a new character waits for nothing
    e2e.loop().advance(250);
    shoot("region-refresh.png");
    tapCentre(free);
    ASSERT_TRUE(waitFor("RefreshRegionMap"));
    EXPECT_EQ(logOf("RefreshRegionMap")[0].values, (std::vector<std::string>{"3", "true"}));

    e2e.loop().advance(250);
    tapCentre(&region.controls()->regionButton());
    e2e.loop().advance(250);
    shoot("region-navigation.png");
}

}  // namespace
