// The hero roster against the stand-in server over real HTTP: reached from the region's hostile forces list,
// a battle started after a moved troop (the formation first, the battle record before the user record), the
// troop warning at the edge of the stock, and the arena join with its gold check. Screenshots go to
// screenshots/heroes/.
#include <gtest/gtest.h>

#include "e2e/maps/MapsWorld.hpp"
#include "libs/enum/BattleType.hpp"
#include "libs/service/RegionService.hpp"
#include "ui/Region.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/popup/BattleEntry.hpp"
#include "ui/popup/HerosList.hpp"
#include "ui/popup/RegionHostileForces.hpp"

namespace {

using nlohmann::json;
using ui::popup::HerosList;

// The tests put the hero roster into a chosen situation, act on it and read the outcome from the
// request log, the open dialog and the current scene. What the roster is for is set beforehand in
// shared client state: the popup origin, the battle type, and the target or arena selection.
// Troops and heroes are written on the server and copied to the client before the roster opens, so
// both sides start from the same numbers. Empty scenes stand in for the battle and arena screens,
// and the battle one also records the client's data at the moment it is created.
struct StubScene : platform::Scene {};

struct HeroRosterEndToEnd : mapstest::MapsWorld {
    // The user record as text when the battle scene was created; comparing it with a dump taken
    // before the reply shows whether the new record had been stored by then.
    std::string userAtBattleScene;
    // Stays null until the battle scene is created, so it also serves as the sign that the scene
    // was reached.
    json recordAtBattleScene;

    void SetUp() override {
        MapsWorld::SetUp();
        // As the HUD keeps it.
        client.hooks.heroPopupOrigin = [this](int origin) { client.var.selectedMilPopup.popupList = origin; };
        // The factory body runs when the scene is created, not at registration, which is what
        // makes its two copies a snapshot of that moment.
        e2e.loop().scenes().registerScene(ui::popup::BattleEntry::kBattleScene, [this] {
            userAtBattleScene = client.masterData.User.dump();
            recordAtBattleScene = client.var.battleData.data;
            return std::make_unique<StubScene>();
        });
    }

    HerosList& roster() {
        // The cast is dereferenced unchecked, so call this only after the roster has been entered.
        return *dynamic_cast<HerosList*>(e2e.loop().scenes().scene(HerosList::kSceneName));
    }
    // Gives the character a troop stock and its hero that troop type in the first cell, on the server and in
    // the client's records.
    void arm(int64_t stock, int leadership = 100) {
        e2e.server().withWorld([&](standin::World& world) {
            standin::Character& ann = *world.state.characterByName(1, kName);
            ann.user["Mil"] = json::array({{{"Id", 1}, {"Count", stock}}});
            // Cells 0 and 1 both get the troop type with a count of 0, so none of the stock is
            // placed in them yet.
            ann.heroes[0]["MilFormed"][0] = {{"Id", 1}, {"Count", 0}};
            ann.heroes[0]["MilFormed"][1] = {{"Id", 1}, {"Count", 0}};
            ann.heroes[0]["LeadershipMax"] = leadership;
            client.masterData.updateHeroes(ann.heroes);
            return 0;
        });
        // The change is empty because the stock is already written above; the call is there for
        // the client's copy of the user record.
        onServer([](json&) {});
    }
    // Gives the position of the first request with this command, or the log's size when there is
    // none. A missing command therefore sorts last: with only "War" logged, "Form" gives 1 and
    // "War" 0, and a check for "Form" first fails.
    std::size_t indexOf(const std::string& command) {
        const auto& entries = e2e.server().requestLog().entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].command == command) return i;
        return entries.size();
    }
    ui::control::AlertDialog* dialog() {
        // Searched from the newest child back, skipping dialogs that are closing, since an
        // answered dialog can still be on the stage when the next one opens. Null means no open
        // dialog.
        auto& children = e2e.loop().stage().root().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto* found = dynamic_cast<ui::control::AlertDialog*>(it->get());
                found && !found->isClosing())
                return found;
        return nullptr;
    }
};

TEST_F(HeroRosterEndToEnd, TheHostileForcesListHandsTheSelectedForceToTheRoster) {
    play("bo", "Bo", 2);  // another player stands on two of the map's places
    libs::service::RegionService regions(context);
    // Region 3 is requested while "bo" is the logged-in player; the login as "ann" must come after
    // it.
    await([&](auto cb) { regions.getRegionMap(3, cb); });
    play("ann", kName);
    arm(30);
    // Marks point 0 of region 3 as beaten; the region is a text key because JSON object keys are
    // strings.
    onServer([](json& user) { user["ServerState"]["BeatenPoints"]["3"] = {0}; });
    enter(ui::Region::kSceneName, [&] { client.myLink.goRegionFade(); });
    enter(ui::popup::RegionHostileForces::kSceneName, [&] { client.myLink.goRegionHostileForcesFade(); });
    auto& list = *dynamic_cast<ui::popup::RegionHostileForces*>(
        e2e.loop().scenes().scene(ui::popup::RegionHostileForces::kSceneName));
    ASSERT_TRUE(e2e.runUntil([&] { return list.rows().size() == 4; }));
    EXPECT_TRUE(list.rows()[0].beaten);
    EXPECT_EQ(list.selected(), 2u) << "the first unbeaten row";

    // Row 1 is tapped although row 2 is preselected, so the roster is reached by the player's own
    // choice.
    enter(HerosList::kSceneName, [&] { tapCentre(list.rows()[1].group); });
    EXPECT_EQ(client.var.selectedMilPopup.popupList, ui::var::ORIGIN_REGION_ENEMY);
    EXPECT_EQ(shared->battleType, libs::enum_::BattleType::NPC);
    HerosList& shown = roster();
    EXPECT_TRUE(shown.participationButton()->isVisible());
    EXPECT_TRUE(shown.recruitingButton()->isVisible());
    EXPECT_FALSE(shown.dismissalButton()->isVisible());
    settle();
    shoot("roster-region-enemy.png");
}

TEST_F(HeroRosterEndToEnd, ABattleSendsTheMovedFormationFirstAndHandsTheRecordOverBeforeTheUserRecord) {
    play("ann", kName);
    arm(500);
    enter(ui::Region::kSceneName, [&] { client.myLink.goRegionFade(); });
    // The target is copied out of the live region scene, so it stays usable after the roster has
    // replaced that scene.
    const json target = ui::Region::live(e2e.loop().scenes())->points().points[1]->target();
    client.var.selectedRegion().targetEnemy = target;
    shared->battleType = libs::enum_::BattleType::NPC;
    client.var.selectedMilPopup.popupList = ui::var::ORIGIN_REGION_ENEMY;
    enter(HerosList::kSceneName, [&] { client.myLink.goHerosListFade(); });
    settle();
    HerosList& shown = roster();
    // Changes the formation without sending it, which gives the battle a "Form" request to put
    // ahead of "War".
    shown.editor()->fnSortMilForm(2, 5, true);
    // Cleared just before the battle starts, so the count and the order below concern only the
    // requests it sends.
    e2e.server().requestLog().clear();

    // Holding the reply keeps the screen between request and answer, where the disabled button and
    // the old user record can be checked. It has to be set before the request goes out.
    e2e.holdReply("War");
    shown.participate();
    ASSERT_TRUE(waitFor("War"));
    const auto form = logOf("Form"), war = logOf("War");
    ASSERT_EQ(form.size(), 1u);
    EXPECT_LT(indexOf("Form"), indexOf("War")) << "the formation strictly first";
    const std::string heroId = std::to_string(client.masterData.Heroes[0].value("Id", 0));
    // Values are compared as text; a target without a mapPointId would show up here as "-1".
    EXPECT_EQ(war[0].values,
              (std::vector<std::string>{heroId, "3", std::to_string(target.value("mapPointId", -1))}));
    EXPECT_TRUE(shown.participationButton()->getDisabled()) << "until the reply";
    const std::string before = client.masterData.User.dump();
    e2e.releaseReplies();
    ASSERT_TRUE(e2e.runUntil([&] { return !recordAtBattleScene.is_null(); }));
    EXPECT_EQ(userAtBattleScene, before) << "the battle screen is asked for before the user record is stored";
    EXPECT_EQ(recordAtBattleScene, client.var.battleData.data);
    // Waiting for the record to change proves that the reply did bring a new one; without this,
    // the equality above would also hold if nothing were ever stored.
    ASSERT_TRUE(e2e.runUntil([&] { return client.masterData.User.dump() != before; }));
    EXPECT_TRUE(e2e.runUntil([&] { return current() == ui::popup::BattleEntry::kBattleScene; }));
}

TEST_F(HeroRosterEndToEnd, TheTroopWarningShowsOneSoldierShortOfTheLeadershipRemainder) {
    play("ann", kName);
    shared->battleType = libs::enum_::BattleType::NPC;
    client.var.selectedMilPopup.popupList = ui::var::ORIGIN_REGION_ENEMY;
    client.var.selectedRegion().targetEnemy = {{"mapPointId", 0}};
    // Leadership 103, troop type 101 (population 2) in two cells.
    const auto armWith = [&](int64_t stock) {
        e2e.server().withWorld([&](standin::World& world) {
            standin::Character& ann = *world.state.characterByName(1, kName);
            ann.user["Mil"] = json::array({{{"Id", 101}, {"Count", stock}}});
            ann.heroes[0]["MilFormed"][0] = {{"Id", 101}, {"Count", 0}};
            ann.heroes[0]["MilFormed"][1] = {{"Id", 101}, {"Count", 0}};
            ann.heroes[0]["LeadershipMax"] = 103;
            client.masterData.updateHeroes(ann.heroes);
            return 0;
        });
        onServer([](json&) {});
    };
    // The two stocks lie on either side of the limit: 19 must raise the warning and send nothing,
    // 20 must go straight to the battle.
    for (const int64_t stock : {19, 20}) {
        SCOPED_TRACE(stock);
        armWith(stock);
        client.var.selectedHero.bApplyTroops = true;
        enter(HerosList::kSceneName, [&] { client.myLink.goHerosListFade(); });
        // The log is emptied each round so that requests from an earlier round cannot satisfy or
        // spoil the "War" checks.
        e2e.server().requestLog().clear();
        // With the reply held, a battle that does start cannot leave the roster before the dialog
        // check.
        e2e.holdReply("War");
        roster().participate();
        e2e.loop().advance(300);
        ui::control::AlertDialog* warning = dialog();
        if (stock == 19) {
            ASSERT_NE(warning, nullptr) << "the warning";
            // Button 2 turns the warning down, so no "War" may follow.
            tapCentre(warning->btn(2));
            e2e.loop().advance(300);
            EXPECT_TRUE(logOf("War").empty());
        } else {
            EXPECT_EQ(warning, nullptr);
            EXPECT_TRUE(waitFor("War"));
        }
        // Released in both rounds, so that the hold does not reach into the next one.
        e2e.releaseReplies();
        settle();
        // Leaves the roster or the battle scene, so the next round opens the roster anew with its
        // own stock.
        client.myLink.goTownFade();
        settle();
    }
}

TEST_F(HeroRosterEndToEnd, TheArenaJoinSendsWithGoldEqualToTheCostAndRefusesOneLess) {
    play("ann", kName);
    e2e.setServerTime(12, 30);  // a period of arena type 0
    e2e.server().withWorld([&](standin::World& world) {
        // Level 10 is the lowest this arena admits, so the hero qualifies and gold alone decides
        // the first two attempts.
        world.state.characterByName(1, kName)->heroes[0]["Lv"] = 10;
        client.masterData.updateHeroes(world.state.characterByName(1, kName)->heroes);
        return 0;
    });
    e2e.loop().scenes().registerScene("ui.popup.Arena", [] { return std::make_unique<StubScene>(); });
    client.var.selectedArena.selArena = 0;  // levels 10 to 20, cost 10
    client.var.selectedArena.selTime = 1;
    client.var.selectedMilPopup.popupList = ui::var::ORIGIN_ARENA_JOIN;
    // Sets the gold on both sides, opens the roster and answers the join question with button 1.
    // The null test before the tap is needed because EXPECT_NE lets the code run on.
    const auto joinWith = [&](int gold) {
        onServer([gold](json& user) { user["Res"]["Gold"] = gold; });
        client.var.selectedHero.bApplyTroops = true;
        enter(HerosList::kSceneName, [&] { client.myLink.goHerosListFade(); });
        roster().joinArena();
        e2e.loop().advance(300);
        ui::control::AlertDialog* question = dialog();
        EXPECT_NE(question, nullptr);
        if (question) tapCentre(question->btn(1));
        e2e.loop().advance(300);
    };
    joinWith(9);
    ui::control::AlertDialog* shortage = dialog();
    ASSERT_NE(shortage, nullptr) << "the shortage dialog";
    // Gives a request that was wrongly sent time to reach the log before it is checked for being
    // empty.
    settle();
    EXPECT_TRUE(logOf("ArenaRegister").empty());
    tapCentre(shortage->btn(1));
    e2e.loop().advance(300);

    // Gold of exactly 10 meets the cost of 10, where 9 fell one short.
    joinWith(10);
    ASSERT_TRUE(waitFor("ArenaRegister"));
    const std::string heroId = std::to_string(client.masterData.Heroes[0].value("Id", 0));
    EXPECT_EQ(logOf("ArenaRegister")[0].values, (std::vector<std::string>{"0", heroId}));
    EXPECT_TRUE(e2e.runUntil([&] { return current() == "ui.popup.Arena"; })) << "the roster closes";

    // The gold is put back to 10, so a shortage cannot be what stops this second attempt.
    joinWith(10);  // registered already: refused
    // The log was not cleared after the first registration, hence a count of 2.
    ASSERT_TRUE(waitFor("ArenaRegister", 2));
    ASSERT_TRUE(e2e.runUntil([&] { return !hud.alerts.empty(); })) << "the refusal says why";
    EXPECT_TRUE(e2e.runUntil([&] { return current() == "ui.popup.Arena"; })) << "then the roster closes";
}

}  // namespace
