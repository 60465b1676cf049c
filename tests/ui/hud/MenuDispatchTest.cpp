// `menu.onClick`: every button id of the table reaches its navigation entry or action; the map buttons also
// set the map and the music.

#include <map>
#include <variant>

#include "libs/utils/myLink.hpp"
#include "ui/control/CommUIDispatch.hpp"
#include "ui/hud/HudFixture.hpp"

namespace {

using hudtest::json;
using hudtest::userRecord;
using B = libs::enum_::ButtonData;

// Sends button ids through the menu's dispatch and compares what happens with a table of outcomes:
// a scene, a call that leaves the scene alone, a notice or nothing. The fixture binds the outside
// calls to recorders and goes back to a neutral scene between ids, so that what one button did is
// not taken for the work of the next. Ids are handed straight to onClick, past hit testing and
// level gates. The music test at the end builds a MenuDispatch of its own and records its cues.
struct Scene {
    const char* path;
};
// A function of client.myLink that the fixture has bound. The scene stays, and the name is the
// entry expected in calls.
struct Overlay {
    const char* name;
};
// A function of client.hooks. It is checked just like an Overlay; the separate type tells the
// reader where the call goes.
struct Hook {
    const char* name;
};
// The button has no screen to open: the scene stays and one alert shows its id in brackets.
struct Notice {};
// The click is noted in lastClicked and has no other effect: no scene change, no recorded call and
// no alert.
struct Nothing {};
using Outcome = std::variant<Scene, Overlay, Hook, Notice, Nothing>;

// Every key of the button table and what its id must reach (0 is both EXCHANGE and BWAR_BATTLE).
const std::map<B::Key, Outcome>& expectations() {
    // The map is keyed by Key and not by id, because two keys share the id 0. The dispatch sees
    // just the number, so BWAR_BATTLE has to expect the Exchange screen too.
    static const std::map<B::Key, Outcome> table{
        {B::EXCHANGE, Scene{"ui.popup.Exchange"}},
        {B::BWAR_REGIST, Scene{"ui.popup.BWarList"}},
        {B::COMPOSE, Scene{"ui.popup.Composition"}},
        {B::DECOMPOSE, Scene{"ui.popup.Decomposition"}},
        {B::DONATE, Scene{"ui.popup.Donate"}},
        {B::EXPANSION, Hook{"worldShowExpandable"}},
        {B::INFORMATION, Scene{"ui.popup.Information"}},
        {B::LOG, Scene{"ui.popup.Gathering"}},
        {B::MINE, Scene{"ui.popup.Gathering"}},
        {B::PATROL, Scene{"ui.popup.Patrol"}},
        {B::QUARRY, Scene{"ui.popup.Gathering"}},
        {B::RESEARCH, Scene{"ui.popup.Research"}},
        {B::RESEARCH_TOWN, Scene{"ui.popup.Specialization"}},
        {B::TAX, Scene{"ui.popup.Gathering"}},
        {B::TRADE, Scene{"ui.popup.TradePurchase"}},
        {B::TRAIN, Scene{"ui.popup.TrainingList"}},
        {B::UPGRADE, Overlay{"goUpgrade"}},
        {B::BUILD, Notice{}},
        {B::ASSIGN, Scene{"ui.popup.HerosList"}},
        {B::ARRANGE, Scene{"ui.popup.Arrange"}},
        {B::ARENA, Scene{"ui.popup.ArenaList"}},
        {B::APPOINT, Scene{"ui.popup.HeroHireList"}},
        {B::ALCHEMY_EXPERIMENT, Scene{"ui.popup.Alchemize"}},
        {B::ALCHEMY_ENCHANT, Scene{"ui.popup.UseElixir"}},
        {B::ALCHEMY_ELIXIR, Scene{"ui.popup.Strengthen"}},
        {B::RELIGION_0, Scene{"ui.popup.Religion"}},
        {B::RELIGION_1, Scene{"ui.popup.Religion"}},
        {B::RELIGION_2, Scene{"ui.popup.Religion"}},
        {B::REGION, Scene{"ui.Region"}},
        {B::WORLD, Scene{"ui.World"}},
        {B::TOWN, Scene{"ui.Town"}},
        {B::CHAT, Scene{"ui.popup.Chat"}},
        {B::HERO, Scene{"ui.popup.HerosList"}},
        {B::NEWS, Scene{"ui.popup.NewsSystem"}},
        {B::OPTION, Scene{"ui.popup.Option"}},
        {B::QUEST, Scene{"ui.popup.QuestList"}},
        {B::SHOP, Scene{"ui.popup.Shop"}},
        {B::SOLDIER, Scene{"ui.popup.Soldier"}},
        {B::ROULETTE, Notice{}},
        {B::SUTTDA, Notice{}},
        {B::SLOTMACHINE, Notice{}},
        {B::WAR_NPC, Scene{"ui.popup.RegionHostileForces"}},
        {B::WAR_PC, Nothing{}},
        {B::MAP_RESET, Hook{"regionMapReset"}},
        {B::MOVE_REGION, Overlay{"goRegionNavigation"}},
        {B::TOWN_INFO, Scene{"ui.popup.TownInfo"}},
        {B::GATEWAY, Scene{"ui.popup.Gateway"}},
        {B::HEROAUDIENCE, Scene{"ui.popup.HeroAudience"}},
        {B::HEROBIRTH, Scene{"ui.popup.HeroRebirth"}},
        {B::HARDCOREGATEWAY, Scene{"ui.popup.HardcoreGatewayIntro"}},
        {B::HERO_ITEM, Scene{"ui.popup.HeroItem"}},
        {B::SPECIALTY_0, Scene{"ui.popup.Produce"}},
        {B::SPECIALTY_1, Scene{"ui.popup.Produce"}},
        {B::SPECIALTY_3, Scene{"ui.popup.Produce"}},
        {B::SPECIALTY_4, Scene{"ui.popup.Produce"}},
        {B::SPECIALTY_5, Scene{"ui.popup.Produce"}},
        {B::SPECIALTY_7, Scene{"ui.popup.Produce"}},
        {B::SPECIALTY_8, Scene{"ui.popup.Produce"}},
        {B::SPECIALTY_9, Scene{"ui.popup.Produce"}},
        {B::SPECIALTY_10, Scene{"ui.popup.Produce"}},
        {B::SPECIALTY_13, Scene{"ui.popup.Produce"}},
        {B::SPECIALTY_14, Scene{"ui.popup.Produce"}},
        {B::SPECIALTY_15, Scene{"ui.popup.Produce"}},
        {B::SPECIALTY_16, Scene{"ui.popup.Produce"}},
        {B::BWAR_BATTLE, Scene{"ui.popup.Exchange"}},
        {B::BWAR_RANK, Notice{}},
        {B::DISPATCH, Notice{}},
        {B::DISPATCH_MULTI, Notice{}},
        {B::IDLEHERO, Notice{}},
        {B::MARCH, Notice{}},
        {B::ORDER, Notice{}},
        {B::RECRUIT, Notice{}},
        {B::TERRINFO, Notice{}},
        {B::TRADE_CANCEL, Notice{}},
        {B::TRADE_CLOSE, Notice{}},
        {B::TRADE_CONFIRM, Notice{}},
        {B::TRANSPORT, Notice{}},
        {B::BASEWARINFO, Notice{}},
        {B::REGIONINFO, Notice{}},
        {B::ZEB, Notice{}},
    };
    return table;
}

// No button leads to this scene, so finding it after a click means that the click did not
// navigate.
constexpr const char* kNeutral = "hud.neutral";

struct MenuDispatchTest : hudtest::HudFixture {
    std::vector<std::string> calls;  // overlays and map hooks, in order

    MenuDispatchTest() {
        // The stubs have to be there before the clicks, since a button whose scene is not
        // registered answers with the notice instead of going there.
        registerStubScenes();
        loop.scenes().registerScene(kNeutral, [] { return std::make_unique<hudtest::StubScene>(); });
        client.myLink.goUpgrade.bind([this](auto, auto) { calls.push_back("goUpgrade"); });
        client.myLink.goRegionNavigation.bind([this] { calls.push_back("goRegionNavigation"); });
        client.hooks.regionMapReset = [this] { calls.push_back("regionMapReset"); };
        // Both directions are recorded under different names, so a call with false would fail the
        // expectation of the EXPANSION button.
        client.hooks.worldShowExpandable = [this](bool show) {
            calls.push_back(show ? "worldShowExpandable" : "worldHideExpandable");
        };
        // Level 1 is enough for every id, because the gates belong to the buttons and onClick is
        // called without them.
        enter(userRecord(1));
    }
    void leaveToNeutral() {
        loop.scenes().gotoScene(kNeutral);
        // Called for the 500 ms it advances; the returned name is not needed. The recorders are
        // cleared after it, so anything recorded during the change back is dropped as well.
        settledScene();
        calls.clear();
        alerts.clear();
    }
};

TEST_F(MenuDispatchTest, EveryButtonIdReachesItsEntryOrAction) {
    // The loop follows the button table of the program, not the expectations. A button added there
    // without an entry here stops the test with "no expectation".
    for (const auto& def : libs::enum_::kButtonDefs) {
        SCOPED_TRACE(std::string(def.name) + " " + std::to_string(def.id));
        const auto expected = expectations().find(def.key);
        ASSERT_NE(expected, expectations().end()) << "no expectation";
        leaveToNeutral();
        hud().onClick(def.id);
        // The scene is read before the other checks, because settledScene() also gives the click
        // 500 ms to finish what it started.
        const std::string scene = settledScene();
        EXPECT_EQ(menu().lastClicked, def.id);
        // The lambda is compiled once for each alternative of Outcome, and T tells which kind of
        // check applies.
        std::visit(
            [&](const auto& outcome) {
                using T = std::decay_t<decltype(outcome)>;
                // Both arms of this ordinary conditional must compile for every T, and only Scene
                // has a path. So the path is taken from the variant, and std::get, which throws
                // for another alternative, runs just when T is Scene.
                const std::string expectedScene =
                    std::is_same_v<T, Scene> ? std::get<Scene>(expected->second).path : kNeutral;
                EXPECT_EQ(scene, expectedScene);
                // Here if constexpr is needed, since name exists in these two types alone. The
                // comparison with a list of one entry also catches a call made twice.
                if constexpr (std::is_same_v<T, Overlay> || std::is_same_v<T, Hook>)
                    EXPECT_EQ(calls, std::vector<std::string>{outcome.name});
                else
                    EXPECT_TRUE(calls.empty());
                // The id is part of the expected text, so a notice raised for the wrong button
                // fails too.
                if constexpr (std::is_same_v<T, Notice>)
                    EXPECT_EQ(alerts,
                              std::vector<std::string>{"준비중입니다[" + std::to_string(def.id) + "]"});
                else
                    EXPECT_TRUE(alerts.empty());
            },
            expected->second);
    }
}

TEST_F(MenuDispatchTest, AnExpansionUnderWayOpensTheExpansionScreen) {
    json user = userRecord(1);
    // userRecord() has 255 here, and with that the button calls worldShowExpandable. With region 4
    // it opens the screen, and calls stays empty because the hook is left out.
    user["ExpRegionId"] = 4;
    client.masterData.update(user);
    hud().onClick(B::idOf(B::EXPANSION));
    EXPECT_EQ(settledScene(), "ui.popup.Expansion");
    EXPECT_TRUE(calls.empty());
}

TEST_F(MenuDispatchTest, TheMapButtonsSetTheCurrentMapAndTheHeroScreensOrigin) {
    const struct {
        B::Key key;
        int mapAfter;
    } maps[] = {{B::WORLD, 3}, {B::REGION, 2}, {B::TOWN, 1}};
    // The map is checked right after the click, without advancing the loop, so it has to be set in
    // the click itself.
    for (const auto& m : maps) {
        hud().onClick(B::idOf(m.key));
        EXPECT_EQ(client.currentMap, m.mapAfter) << B::idOf(m.key);
    }
    // HERO stores 1 on the town map and 4 on the other two, ASSIGN stores 3 on the world map. The
    // last row repeats the first to show that the 3 left by ASSIGN is replaced.
    const struct {
        int map;
        B::Key key;
        std::optional<int> origin;
    } origins[] = {{1, B::HERO, 1}, {2, B::HERO, 4}, {3, B::HERO, 4}, {3, B::ASSIGN, 3}, {1, B::HERO, 1}};
    for (const auto& o : origins) {
        // The map is written directly, so no map button runs and the origin comes from the click
        // under test.
        client.currentMap = o.map;
        hud().onClick(B::idOf(o.key));
        EXPECT_EQ(main.hud().selections().heroPopupOrigin, o.origin) << o.map << " " << B::idOf(o.key);
    }
    // On the world map a kept hardcore corps origin leads to the corps' hero screen, not to the roster.
    main.hud().selections().heroPopupOrigin = 11;
    client.currentMap = 3;
    hud().onClick(B::idOf(B::HERO));
    loop.advance(500);
    EXPECT_NE(loop.scenes().currentSceneName(), "ui.popup.HerosList");
    // The 11 must stay; the table above shows that HERO would otherwise store 4 on this map.
    EXPECT_EQ(main.hud().selections().heroPopupOrigin, 11);
    // Checked before the click on HARDCOREGATEWAY, so that the flag found afterwards can be put
    // down to that click.
    EXPECT_FALSE(main.hud().selections().gatewayGoRank);
    hud().onClick(B::idOf(B::HARDCOREGATEWAY));
    EXPECT_TRUE(main.hud().selections().gatewayGoRank);
}

TEST_F(MenuDispatchTest, TheTownButtonShowsTheMainSet) {
    // The menu has to be on another set first, or the final -1 would prove nothing.
    menu().show(libs::enum_::BuildingType::Wall);
    loop.advance(1000);
    hud().onClick(B::idOf(B::TOWN));
    loop.advance(1000);
    EXPECT_EQ(menu().lastMenu(), -1);
}

// Screens not built yet: their buttons leave the player where they are and say so with the notice.
using MenuDispatchUnbuilt = hudtest::HudFixture;

TEST_F(MenuDispatchUnbuilt, AButtonOfAScreenNotBuiltYetStaysOnTheCurrentScene) {
    // registerStubScenes() is left out on purpose: the client's own registrations decide which
    // screens count as built, and the neutral scene is the one addition.
    loop.scenes().registerScene(kNeutral, [] { return std::make_unique<hudtest::StubScene>(); });
    enter(userRecord(1));
    std::size_t unbuilt = 0;
    for (const auto& [key, outcome] : expectations()) {
        const auto* scene = std::get_if<Scene>(&outcome);
        // Outcomes other than a scene are skipped, and so are screens already registered. The test
        // therefore covers fewer buttons as more screens are built.
        if (!scene || loop.scenes().isRegistered(scene->path)) continue;
        SCOPED_TRACE(scene->path);
        ++unbuilt;
        loop.scenes().gotoScene(kNeutral);
        settledScene();
        alerts.clear();
        hud().onClick(B::idOf(key));
        EXPECT_EQ(settledScene(), kNeutral);
        // The click is still noted, although it opened no screen.
        EXPECT_EQ(menu().lastClicked, B::idOf(key));
        EXPECT_EQ(alerts, std::vector<std::string>{"준비중입니다[" + std::to_string(B::idOf(key)) + "]"});
    }
    // Without this the test would pass with an empty loop once every screen is registered.
    EXPECT_GT(unbuilt, 0u);
}

// The music of the map changes: leaving the town resets the player first.
TEST(MenuDispatchMusic, LeavingTheTownResetsTheMusicBeforeTheFieldMusic) {
    // The dispatch is built by hand here instead of through the HUD, so that the three music
    // functions and showMainMenu can be replaced by recorders.
    testsupport::TestClient app;
    Client& client = app.client();
    std::vector<std::string> music;
    std::optional<int> origin;
    ui::control::CommUISelections selections{.heroPopupOrigin = origin};
    const ui::control::MenuDispatch dispatch(
        {.myLink = client.myLink,
         .currentMap = client.currentMap,
         .masterData = client.masterData,
         .hooks = client.hooks,
         .music = {[&] { music.push_back("init"); }, [&] { music.push_back("town"); },
                   [&] { music.push_back("field"); }},
         .selections = selections,
         .showMainMenu = [&] { music.push_back("menu"); }});
    // "init" comes first when the town is left and when it is entered. Between the two field maps
    // there is just "field". "menu" goes into the same list, which fixes its place after the town
    // music.
    const struct {
        int mapBefore;
        B::Key key;
        std::vector<std::string> cues;
    } cases[] = {{1, B::WORLD, {"init", "field"}},
                 {2, B::WORLD, {"field"}},
                 {1, B::REGION, {"init", "field"}},
                 {3, B::REGION, {"field"}},
                 {2, B::TOWN, {"init", "town", "menu"}}};
    for (const auto& c : cases) {
        music.clear();
        // Set again for each case, because a dispatched map button changes the current map itself.
        client.currentMap = c.mapBefore;
        dispatch.dispatch(B::idOf(c.key));
        EXPECT_EQ(music, c.cues) << c.mapBefore << " " << B::idOf(c.key);
    }
}

}  // namespace
