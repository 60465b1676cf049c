// The tutorial's step actions: the screens they open (recording stand-ins where the screen is not built, with
// the step functions they call), the selection records they write, the controls they press, and what they do
// to the real town and world maps.

#include <gtest/gtest.h>

#include <map>

#include "libs/utils/myLink.hpp"
#include "ui/Town.hpp"
#include "ui/TutorialStepScreen.hpp"
#include "ui/TutorialSteps.hpp"
#include "ui/World.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;

// A screen not built yet: records the step functions called on it.
class RecordingScreen : public platform::Scene, public ui::TutorialStepScreen {
  public:
    // The list is borrowed, not copied: it belongs to the fixture, so what was recorded can still
    // be read after the screen is gone. A std::map keeps its elements in place when others are
    // added, so the reference stays valid.
    explicit RecordingScreen(std::vector<int>& steps) : steps_(steps) {}
    void tutorialStep(int action) override { steps_.push_back(action); }

  private:
    std::vector<int>& steps_;
};

struct TutorialActionsFixture : towntest::TownFixture {
    std::map<std::string, std::vector<int>> stepsOn;
    int upgradeOpened = 0, staminaOpened = 0;
    std::vector<int> lastClicked, origins;

    TutorialActionsFixture() {
        auto& scenes = loop.scenes();
        for (const auto& entry : libs::utils::sceneEntries()) {
            const std::string path = entry.modulePath();
            if (scenes.isRegistered(path)) continue;
            // The path is captured by value because the scene is made later, when an action opens
            // it and the loop's variable no longer exists.
            scenes.registerScene(path,
                                 [this, path] { return std::make_unique<RecordingScreen>(stepsOn[path]); });
        }
        // These two links are replaced by counters, so the tests see that they were called without
        // a screen being opened.
        client.myLink.goUpgrade.bind([this](auto, auto) { ++upgradeOpened; });
        client.myLink.goStaminaCharge.bind([this](auto) { ++staminaOpened; });
        client.hooks.menuSetLastClicked = [this](int id) { lastClicked.push_back(id); };
        client.hooks.heroPopupOrigin = [this](int origin) { origins.push_back(origin); };
        // Each entry is a site with the type and level of its building: site 17 holds a 201 of
        // level 3, site 4 a 102 of level 1, site 3 a 12 of level 2. Later expectations about
        // siteId and MainLv come from here.
        client.masterData.update(user(4, {{16, {2, 1}}, {3, {12, 2}}, {17, {201, 3}}, {4, {102, 1}}}));
    }
    // Checks only that the number is known; what the action did is for the caller to check.
    void run(int action) { EXPECT_TRUE(ui::runTutorialAction(client, action)); }
    std::string current() { return loop.scenes().currentSceneName(); }
    // A reference to the live record, so each call shows what the latest action wrote.
    const json& selected() { return client.var.selectedBuilding.data; }
};

// ---- navigation ----

struct Navigation {
    int action;
    const char* scene;
    std::vector<int> steps;  // the step functions called on it (a screen not built yet records them)
};

struct NavigationTest : TutorialActionsFixture, ::testing::WithParamInterface<Navigation> {};

TEST_P(NavigationTest, OpensItsScreen) {
    const Navigation& c = GetParam();
    run(c.action);
    loop.advance(250);
    EXPECT_EQ(current(), c.scene);
    EXPECT_EQ(stepsOn[c.scene], c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    TutorialActions, NavigationTest,
    ::testing::Values(
        Navigation{200, "ui.popup.QuestList", {}}, Navigation{300, "ui.popup.tutoBuildingList", {}},
        Navigation{500, "ui.popup.Information", {}}, Navigation{501, "ui.popup.Patrol", {}},
        Navigation{502, "ui.popup.TownInfo", {}}, Navigation{503, "ui.popup.Buff", {}},
        Navigation{504, "ui.popup.Vip", {}}, Navigation{505, "ui.popup.Gateway", {}},
        Navigation{512, "ui.popup.HeroHireList", {}}, Navigation{513, "ui.popup.Exchange", {}},
        Navigation{520, "ui.popup.Research", {}}, Navigation{522, "ui.popup.TrainingList", {}},
        Navigation{530, "ui.popup.Donate", {}}, Navigation{533, "ui.popup.Religion", {}},
        Navigation{540, "ui.popup.Composition", {}}, Navigation{541, "ui.popup.Decomposition", {}},
        Navigation{542, "ui.popup.Strengthen", {}}, Navigation{543, "ui.popup.UseElixir", {}},
        Navigation{544, "ui.popup.Alchemize", {}}, Navigation{551, "ui.popup.TradePurchase", {}},
        Navigation{552, "ui.popup.TradeSale", {}}, Navigation{564, "ui.popup.Arrange", {}},
        Navigation{600, "ui.popup.HerosList", {}}, Navigation{610, "ui.popup.HeroItem", {}},
        Navigation{612, "ui.popup.HeroItem", {}}, Navigation{620, "ui.popup.Dispatch", {}},
        Navigation{700, "ui.popup.Shop", {}}, Navigation{730, "ui.popup.Shop", {}},
        Navigation{800, "ui.popup.NewsSystem", {}}, Navigation{810, "ui.popup.NewsItem", {}},
        Navigation{820, "ui.popup.NewsReceive", {}}, Navigation{830, "ui.popup.NewsSend", {}},
        Navigation{840, "ui.popup.NewsWrite", {}}, Navigation{900, "ui.popup.FriendList", {}},
        Navigation{910, "ui.popup.FriendTalpoList", {}}, Navigation{920, "ui.popup.FriendRequestedList", {}},
        Navigation{1200, "ui.popup.ArenaList", {}}),
    [](const auto& info) { return "Action" + std::to_string(info.param.action); });

// ---- records and presses ----

using TutorialActionsTest = TutorialActionsFixture;

TEST_F(TutorialActionsTest, EveryActionNumberHasAnAction) {
    // Compared as a sequence, so the numbers must stand in the ascending order in which the action
    // table is walked: 11 here, 22 from 400 to 421 and 62 in the list below make 95.
    std::vector<int> expected{0, 100, 101, 102, 103, 200, 201, 300, 301, 302, 303};
    for (int a = 400; a <= 421; ++a) expected.push_back(a);
    for (int a : {500, 501, 502, 503, 504, 505, 506, 510, 511, 512,  513,  520,  521,  522, 523, 530,
                  531, 532, 533, 540, 541, 542, 543, 544, 550, 551,  552,  560,  561,  562, 563, 564,
                  565, 570, 571, 572, 600, 601, 602, 603, 610, 611,  612,  613,  620,  700, 710, 720,
                  730, 800, 810, 820, 830, 840, 900, 910, 920, 1000, 1010, 1020, 1100, 1200})
        expected.push_back(a);
    std::vector<int> actual;
    for (const auto& [number, action] : ui::tutorialActions()) actual.push_back(number);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(actual.size(), 95u) << "the step without an action among them";
    // An unknown number is reported by the return value, not by an exception.
    EXPECT_FALSE(ui::runTutorialAction(client, 999));
}

TEST_F(TutorialActionsTest, PreviewsAndGatheringWriteTheSelectedBuilding) {
    // Left over from an earlier tap, with a site and a level of its own, so that a preview which
    // merely changed the id would be noticed.
    client.var.selectedBuilding.data = {{"id", 1}, {"siteId", 4}, {"MainLv", 3}};
    run(510);
    EXPECT_EQ(selected()["id"], 11);
    // The building is not there yet, so its preview starts at level 0 and not at the old record's
    // 3.
    EXPECT_EQ(selected()["MainLv"], 0);
    EXPECT_EQ(selected()["name"], client.text.getName("BLDG", "11"));
    EXPECT_EQ(selected()["siteId"], 1) << "the first empty site, not the one of the last tap";
    EXPECT_EQ(upgradeOpened, 1);

    run(560);
    EXPECT_EQ(selected()["id"], 201);
    EXPECT_EQ(selected()["pos"], (json{{"x", 285}, {"y", 350}}));
    // Level and site are those of the 201 that the user's record holds on site 17.
    EXPECT_EQ(selected()["MainLv"], 3);
    EXPECT_EQ(selected()["siteId"], 17);
    loop.advance(250);
    EXPECT_EQ(current(), "ui.popup.Gathering");

    // The town has no 202, so the record must lack both fields; keeping them would pass off the
    // level and site of the building selected before as the quarry's.
    run(561);  // no quarry
    EXPECT_EQ(selected()["id"], 202);
    EXPECT_FALSE(selected().contains("MainLv"));
    EXPECT_FALSE(selected().contains("siteId"));

    run(563);
    EXPECT_EQ(selected()["siteId"], 4);
}

TEST_F(TutorialActionsTest, ProductionHeroOriginCatalogueAndStaminaRecordTheirChoice) {
    run(571);
    EXPECT_EQ(lastClicked, std::vector<int>{107});
    // The whole record is compared, so nothing of an earlier selection may remain in it.
    EXPECT_EQ(selected(), (json{{"id", 201}, {"MainLv", 3}, {"siteId", 17}}));  // the town's sawmill
    loop.advance(250);
    EXPECT_EQ(current(), "ui.popup.Produce");

    run(601);
    EXPECT_EQ(origins, std::vector<int>{2});
    run(302);
    EXPECT_EQ(client.hooks.tutorial.buildingListType, 3);
    run(565);
    EXPECT_EQ(staminaOpened, 1);
}

TEST_F(TutorialActionsTest, SlotsArePressedOnlyWhenSet) {
    auto& hooks = client.hooks.tutorial;
    // Pointers to members let one loop set, clear and press each slot; three actions share the
    // enemy slot.
    const std::pair<int, std::function<void()> TutorialHooks::*> slots[] = {
        {201, &TutorialHooks::QuestSlot},    {506, &TutorialHooks::GatewaySlot},
        {521, &TutorialHooks::ResearchSlot}, {523, &TutorialHooks::TrainSlot},
        {602, &TutorialHooks::MilRecSlot},   {603, &TutorialHooks::MilSelSlot},
        {1000, &TutorialHooks::EnemySlot},   {1010, &TutorialHooks::EnemySlot},
        {1020, &TutorialHooks::EnemySlot},
    };
    for (const auto& [action, member] : slots) {
        SCOPED_TRACE(action);
        hooks.*member = nullptr;
        // An empty slot is no error: the action still counts as done. Calling the empty function
        // would throw.
        run(action);  // nothing to press
        int pressed = 0;
        hooks.*member = [&pressed] { ++pressed; };
        run(action);
        EXPECT_EQ(pressed, 1);
        // Action 201 clears its slot once pressed, so a second run would press nothing until the
        // slot is set again; the others keep theirs.
        EXPECT_EQ(static_cast<bool>(hooks.*member), action != 201) << "only the quest row is used once";
    }
}

// ---- the town ----

TEST_F(TutorialActionsTest, BuildingActionsShowTheMenuAndTapTheFirstSiteOfTheType) {
    // An empty site means that the town has no building of the type: for 221 the step shows its
    // menu, but nothing is tapped and the selection stays empty. Action 401 is the opposite, a tap
    // without a menu of its own.
    const struct {
        int action, type;
        bool menu;
        std::optional<int> site;
    } cases[] = {
        {400, 1, true, 0},   {401, 2, false, 16},  {418, 201, true, 17},
        {417, 102, true, 4}, {421, 221, true, {}},
    };
    enterTown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Both records are emptied for each case, otherwise a tap or menu of the case before could
        // satisfy the checks.
        client.var.selectedBuilding.data = json::object();
        hud.menuSets.clear();
        run(c.action);
        loop.advance(400);  // the pan to the site
        // The step's own menu, then the town's on its tap.
        const auto shown = std::count(hud.menuSets.begin(), hud.menuSets.end(), c.type);
        // Type 1 is expected twice, once from the step and once from the tap; 2 and 221 are
        // expected once each, for opposite reasons.
        EXPECT_EQ(shown, (c.menu ? 1 : 0) + (c.site ? 1 : 0));
        if (c.site) {
            EXPECT_EQ(selected().value("siteId", -1), *c.site);
            EXPECT_EQ(selected().value("id", -1), c.type);
        } else {
            EXPECT_EQ(selected(), json::object());
        }
    }
}

TEST_F(TutorialActionsTest, TheTownViewActionResetsTheMapAndTheBarrackOneStartsFromIt) {
    ui::Town& town = enterTown();
    // Moves the map away and pretends that another one is current, so the reset has something to
    // undo.
    town.map()->group()->setPosition(-50, -60);
    client.currentMap = 2;
    hud.menuSets.clear();
    run(403);
    EXPECT_EQ(client.currentMap, 1);
    // Stops the test here if there are fewer than two menus, as the next lines read both by index.
    ASSERT_GE(hud.menuSets.size(), 2u);
    EXPECT_EQ(hud.menuSets[0], ui::Town::kMainMenu) << "the town view first";
    EXPECT_EQ(hud.menuSets[1], 12);
    // The map moves to the barrack over this time; its final scale and the tapped site are checked
    // once that is over.
    loop.advance(ui::TownMap::kPanMs);
    EXPECT_EQ(town.map()->warpGroup()->xScale(), ui::TownMap::kScale);
    EXPECT_EQ(selected().value("siteId", -1), 3) << "the barrack";
}

// ---- the world map ----

TEST_F(TutorialActionsTest, TheWorldActionsSwitchItsModesAndOfferTheExpansion) {
    enterTown();
    run(102);
    EXPECT_EQ(client.currentMap, 3);
    loop.advance(400);
    EXPECT_EQ(current(), ui::World::kSceneName);
    ui::World* world = ui::World::live(loop.scenes());
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(world->regionInfoMode()) << "my-regions mode";
    // The same world object is asked again without any time passing, so the mode has to change on
    // the open map and not by opening it anew.
    run(103);
    EXPECT_TRUE(world->regionInfoMode());

    int confirmed = 0;
    // The slot is filled before the action runs, because the action presses it as its last visible
    // effect: the regions open to expansion are listed and the slot is called once.
    client.hooks.tutorial.ExpansionSlot = [&confirmed] { ++confirmed; };
    run(1100);
    EXPECT_TRUE(world->expandableList().has_value());
    EXPECT_EQ(confirmed, 1);
}

TEST_F(TutorialActionsTest, TheExpansionActionOpensTheExpansionWhileOneIsUnderWay) {
    json record = client.masterData.User;
    // A region in this field marks an expansion as under way. The action then opens the
    // expansion's own screen and leaves the slot alone, so nothing is confirmed a second time.
    record["ExpRegionId"] = 4;
    client.masterData.update(record);
    int confirmed = 0;
    client.hooks.tutorial.ExpansionSlot = [&confirmed] { ++confirmed; };
    run(1100);
    loop.advance(250);
    EXPECT_EQ(current(), "ui.popup.Expansion");
    EXPECT_EQ(confirmed, 0);
}

TEST_F(TutorialActionsTest, TheFieldActionsGoToTheirMapOnlyOnce) {
    enterTown();
    run(101);
    EXPECT_EQ(client.currentMap, 2);
    loop.advance(400);
    EXPECT_EQ(current(), "ui.Region");
    // The field map is already current, so the second run must leave the scene as it is.
    run(101);
    loop.advance(400);
    EXPECT_EQ(current(), "ui.Region");
}

}  // namespace
