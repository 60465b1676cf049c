// Battle entry and registration from the roster: the troop check with its leadership remainder, the battle
// command of each battle type sent after the formation, the battle reply handed to the battle screen, and the
// arena and race-war joins with their level and gold checks.
#include <gtest/gtest.h>

#include "libs/enum/BattleType.hpp"
#include "ui/heroes/RosterFixture.hpp"
#include "ui/popup/BattleEntry.hpp"

namespace {

using heroestest::json;
using heroestest::RosterFixture;
using ui::popup::BattleEntry;
namespace BattleType = libs::enum_::BattleType;

// Builds a formation of nine cells, filled from the first with the given ids; the remaining cells
// get Id 0, which stands for empty. Ids beyond the ninth are ignored.
json formationOf(int leadership, const std::vector<int>& ids) {
    json cells = json::array();
    for (int cell = 0; cell < 9; ++cell)
        cells.push_back(
            {{"Id", cell < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(cell)] : 0}});
    return {{"LeadershipMax", leadership}, {"MilFormed", cells}};
}

// The expected figures work out as follows. A filled cell needs a fifth of the leadership, and the
// stock is credited with one extra troop per cell. For 103 with p 2 in two cells the need is 2 x
// 20.6 = 41.2 plus 2, the part of the remainder 3 that p 2 divides, so 43.2. Stock 20 gives (20 +
// 2) x 2 = 44 and passes; stock 19 gives 42 and fails.
TEST(BattleEntryTroopCheck, TheStockMustCoverTheCellsAndTheRemainderTheTypeTakes) {
    const struct {
        const char* what;
        int leadership;
        std::vector<int> ids;
        json mil;
        bool shortOf;
    } cases[] = {
        {"103, p 2 in two cells, stock 20: 44 covers 43.2", 103, {2, 2}, {{{"Id", 2}, {"Count", 20}}}, false},
        {"103, p 2 in two cells, stock 19: 42 is below 43.2",
         103,
         {2, 2},
         {{{"Id", 2}, {"Count", 19}}},
         true},
        {"100 has no remainder: stock 18 covers 40", 100, {2, 2}, {{{"Id", 2}, {"Count", 18}}}, false},
        {"100, stock 17 falls short", 100, {2, 2}, {{{"Id", 2}, {"Count", 17}}}, true},
        {"no stock of the type", 100, {2}, json::array(), true},
        {"the first entry of a type counts",
         100,
         {1},
         {{{"Id", 1}, {"Count", 0}}, {{"Id", 1}, {"Count", 99}}},
         true},
        {"an empty formation", 100, {}, json::array(), false},
        // 104: remainder 4; type 1 (p 1) first takes all four and needs 20.8 + 4, leaving none for type 3.
        {"the first type takes the remainder",
         104,
         {1, 3},
         {{{"Id", 1}, {"Count", 24}}, {{"Id", 3}, {"Count", 6}}},
         false},
        {"the first type short of its remainder",
         104,
         {1, 3},
         {{{"Id", 1}, {"Count", 23}}, {{"Id", 3}, {"Count", 6}}},
         true},
        {"the later type's share without remainder",
         104,
         {1, 3},
         {{{"Id", 1}, {"Count", 24}}, {{"Id", 3}, {"Count", 3}}},
         true},
    };
    // The p of the case names. In the cases of 104, type 3 needs 20.8: a stock of 6 gives (6 + 1)
    // x 3 = 21 and covers it, a stock of 3 gives 12 and does not.
    const auto popu = [](int type) { return type == 2 ? 2.0 : type == 3 ? 3.0 : 1.0; };
    for (const auto& c : cases)
        EXPECT_EQ(BattleEntry::troopsShort(formationOf(c.leadership, c.ids), c.mil, popu), c.shortOf)
            << c.what;
}

struct BattleEntryTest : RosterFixture {
    std::string userAtBattleScene;
    json recordAtBattleScene;

    // The battle scene is replaced by a stub whose factory copies the user record and the battle
    // data at the moment the scene is built. That is how a test can tell what was stored before
    // the battle was asked for and what came after.
    BattleEntryTest() {
        loop.scenes().registerScene(BattleEntry::kBattleScene, [this] {
            userAtBattleScene = client.masterData.User.dump();
            recordAtBattleScene = client.var.battleData.data;
            return std::make_unique<heroestest::StubScene>();
        });
        // Map 5 and point 0 are the last two numbers of the War request.
        auto& region = client.var.selectedRegion();
        region.selMapId = 5;
        region.targetEnemy = {{"mapPointId", 0}};
    }
    // The reply changes the user's War value to 4, a mark that shows whether its user record has
    // been stored.
    json battleReply(int result = 2) {
        json after = client.masterData.User;
        after["Res"]["War"] = 4;
        return {{"ECode", 0},
                {"Data", {{"Result", result}, {"Turns", json::array()}}},
                {"User", after},
                {"Heroes", client.masterData.Heroes}};
    }
};

// For each type the order is the same: participate disables the button and sends Form, the answer
// to Form sends the battle command once, and the answer to that opens the battle scene. The two
// War rows differ in type alone.
TEST_F(BattleEntryTest, EachBattleTypeSendsItsCommandAfterTheFormation) {
    const struct {
        int type;
        int origin;
        const char* command;
        const char* body;
    } cases[] = {
        {BattleType::NPC, 2, "War", "c=War,1,5,0"},
        {BattleType::PC, 2, "War", "c=War,1,5,0"},
        {BattleType::EXPATION, 5, "WarExp", "c=WarExp,1"},
        {BattleType::CHALLENGE, 10, "WarChallenge", "c=WarChallenge,1"},
        {BattleType::ARENA, 7, "ArenaBattle", "c=ArenaBattle,"},
        {BattleType::BWAR, 9, "BaseWarBattle", "c=BaseWarBattle,"},
    };
    // The arena and the race war carry no hero id in their requests; their armies are set here
    // instead.
    client.var.selectedArena.arenaInfo = {{"Army", {{"h", client.masterData.Heroes[0]}}}};
    client.var.selectedBWar.bwarInfo = {{"Army", {{"h", client.masterData.Heroes[0]}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Cleared for every type, since NPC and PC share the War command and the count must start
        // at zero.
        t.posts().posts.clear();
        shared->battleType = c.type;
        client.var.selectedHero.ListNumber = 1;
        auto& roster = open(c.origin);
        // Changing the formation is what makes Form go out first; the tests below leave it alone,
        // and War is sent at once.
        roster.editor()->fnSortMilForm(1, 2, true);
        roster.participate();
        EXPECT_TRUE(roster.participationButton()->getDisabled());
        EXPECT_EQ(postsOf(c.command), 0u) << "the formation goes first";
        answer("Form", formed());
        ASSERT_EQ(postsOf(c.command), 1u);
        EXPECT_EQ(lastBodyOf(c.command), c.body);
        // The battle command is still unanswered here, so a second participate must not send
        // another.
        roster.participate();
        EXPECT_EQ(postsOf(c.command), 1u) << "one battle at a time";
        answer(c.command, battleReply());
        EXPECT_EQ(settled(), BattleEntry::kBattleScene);
    }
}

// The battle scene has to be built while the client still holds the user as before the fight, with
// the battle data already in place. Storing the reply's user record first would make the two dumps
// differ.
TEST_F(BattleEntryTest, TheRecordIsStoredAndTheBattleAskedForBeforeTheUserRecord) {
    shared->battleType = BattleType::NPC;
    auto& roster = open(2);
    roster.participate();
    // Taken after the request and before its reply, so it holds whatever participate itself
    // changed.
    const std::string before = client.masterData.User.dump();
    answer("War", battleReply());
    EXPECT_EQ(userAtBattleScene, before) << "the user record of the reply comes after";
    EXPECT_EQ(recordAtBattleScene["Result"], 2);
    EXPECT_EQ(client.masterData.User["Res"]["War"], 4);
    EXPECT_FALSE(roster.participationButton()->getDisabled()) << "enabled again";
}

// A refused battle must leave no data behind, or a later battle screen could show it; the roster
// stays open with its button ready for another try.
TEST_F(BattleEntryTest, AnErrorShowsItsTextStoresNothingAndEnablesTheButton) {
    shared->battleType = BattleType::NPC;
    auto& roster = open(2);
    roster.participate();
    answer("War", {{"ECode", 3}});
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(client.var.battleData.data.is_null());
    EXPECT_FALSE(roster.participationButton()->getDisabled());
    EXPECT_EQ(current(), ui::popup::HerosList::kSceneName);
}

TEST_F(BattleEntryTest, ALostGatewayChallengeQueuesTheResultDialog) {
    shared->battleType = BattleType::CHALLENGE;
    client.masterData.User["Challenge"] = 12;
    // Result 2 queues nothing, result 0 queues one dialog more.
    for (const int result : {2, 0}) {
        auto& roster = open(10);
        roster.participate();
        // Counted anew in each pass, so that only what this reply adds is compared.
        const std::size_t queued = client.alert.queued();
        answer("WarChallenge", battleReply(result));
        EXPECT_EQ(client.alert.queued(), queued + (result == 2 ? 0 : 1)) << result;
        // The reply has moved on to the battle scene; going back to the roster lets the next pass
        // open it again.
        client.myLink.goHerosList();
        loop.advance(300);
    }
}

TEST_F(BattleEntryTest, TheTroopWarningGoesOnOrStops) {
    shared->battleType = BattleType::NPC;
    // Three troops of type 1 cannot fill the formation, which brings up the warning before
    // anything is sent.
    client.masterData.User["Mil"] = json::array({{{"Id", 1}, {"Count", 3}}});
    auto& roster = open(2);
    roster.participate();
    EXPECT_NE(dialogText().find("cannot fill"), std::string::npos) << dialogText();
    // Buttons count from 1 in this fixture: 2 stops and enables the participation again, 1 goes on
    // to the battle.
    answerDialog(2);
    EXPECT_FALSE(roster.participationButton()->getDisabled());
    EXPECT_EQ(postsOf("War"), 0u);

    roster.participate();
    answerDialog(1);
    EXPECT_EQ(postsOf("War"), 1u);
}

// The level is checked at the tap and the gold after the question is confirmed, so too little gold
// still gets the question while a level out of range does not.
TEST_F(BattleEntryTest, ArenaJoinChecksTheLevelAndTheGold) {
    client.var.selectedArena.selArena = 0;  // levels 10 to 20, cost 10
    client.var.selectedArena.selTime = 1;
    json user = client.masterData.User;
    // Exactly the cost, which must be enough.
    user["Res"]["Gold"] = 10;
    store(user);
    auto& roster = open(6);
    EXPECT_TRUE(roster.arenaJoinResponds());
    roster.joinArena();
    EXPECT_NE(dialogText().find("10 gold"), std::string::npos) << dialogText();
    answerDialog(1);
    ASSERT_EQ(postsOf("ArenaRegister"), 1u) << "gold equal to the cost";
    EXPECT_EQ(lastBodyOf("ArenaRegister"), "c=ArenaRegister,0,1");
    answer("ArenaRegister", {{"ECode", 3}});
    EXPECT_EQ(alerts.size(), 1u) << "the refusal says why";
    EXPECT_EQ(settled(), "ui.popup.Arena") << "then the roster closes";

    // One gold short: the question appears, but confirming it brings the refusal, and the request
    // count stays at 1.
    user["Res"]["Gold"] = 9;
    store(user);
    auto& again = open(6);
    again.joinArena();
    answerDialog(1);
    EXPECT_NE(dialogText().find("not have enough gold"), std::string::npos) << dialogText();
    EXPECT_EQ(postsOf("ArenaRegister"), 1u);
    answerDialog(1);

    // One level above the range. Selecting the hero again lets the roster take up the new level,
    // and the join then shows the arena's description instead of the question.
    client.masterData.Heroes[0]["Lv"] = 21;
    again.carousel()->changeSelection(1);
    again.joinArena();
    EXPECT_NE(dialogText().find("Fight other lords"), std::string::npos) << "the arena's description";

    answerDialog(1);
    client.var.selectedArena.selArena = 9;  // no such arena
    loop.scenes().gotoScene(kPrevious);
    loop.advance(300);
    open(6);
    EXPECT_FALSE(roster.arenaJoinResponds());
}

// Two states have to block a repeated tap: a question on its way and a registration not yet
// answered. Without the first a second dialog would remain after the answer; without the second
// another question would open.
TEST_F(BattleEntryTest, AJoinTappedAgainWhileTheFirstIsUnderWayRegistersOnce) {
    client.var.selectedArena.selArena = 0;  // levels 10 to 20, cost 10
    client.var.selectedArena.selTime = 1;
    auto& roster = open(6);
    roster.joinArena();
    roster.joinArena();  // the second tap came while the first question was on its way
    answerDialog(1);
    EXPECT_EQ(dialog(), nullptr) << "one question only";
    roster.joinArena();  // and while the registration is in flight
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(postsOf("ArenaRegister"), 1u);
}

// Both ends of the range belong to it: 12 and 30 may join, 11 and 31 may not. The button shows
// this as soon as the roster opens.
TEST_F(BattleEntryTest, RaceWarJoinNeedsAHeroInTheLevelRange) {
    client.var.selectedBWar.selBWar = 3;  // levels 12 to 30, cost 30
    client.var.selectedBWar.selTime = 1;
    const struct {
        int level;
        bool joins;
    } cases[] = {{11, false}, {12, true}, {30, true}, {31, false}};
    for (const auto& c : cases) {
        client.masterData.Heroes[0]["Lv"] = c.level;
        client.var.selectedHero.ListNumber = 1;
        auto& roster = open(8);
        EXPECT_EQ(roster.bwarJoinButton()->getDisabled(), !c.joins) << c.level;
        // The roster is closed in each pass so that the next one opens it with the new level.
        roster.close();
        settled();
    }
    // The loop ends at level 31, out of range, so the level is put back before the join.
    client.masterData.Heroes[0]["Lv"] = 12;
    auto& roster = open(8);
    roster.joinBWar();
    answerDialog(1);
    EXPECT_EQ(postsOf("BaseWarRegister"), 1u);
    EXPECT_EQ(lastBodyOf("BaseWarRegister"), "c=BaseWarRegister,3,1");
    // Unlike the error in the arena test this is an accepted registration, and it too closes the
    // roster.
    answer("BaseWarRegister", formed());
    EXPECT_EQ(settled(), "ui.popup.BWar");
}

}  // namespace
