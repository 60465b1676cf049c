// The arena against the stand-in server over real HTTP, on the stand-in's clock: the list of open and closed
// arena types, a registered player taken past it, the promotion notice between two states of the same
// screen, and the period end while the player is in the hero roster. Screenshots of the list and the arena
// screen go to $UI_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include "WarModesWorld.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/service/ArenaService.hpp"
#include "standin/CombatModes.hpp"
#include "ui/World.hpp"
#include "ui/popup/Arena.hpp"
#include "ui/popup/ArenaList.hpp"
#include "ui/popup/HerosList.hpp"

namespace {

using nlohmann::json;
using ui::popup::Arena;
using ui::popup::ArenaList;

// Each test sets the server's clock first, because it decides which arena types are open and how
// long a period still runs. Then it opens the list or registers a hero and goes straight to the
// arena screen. Server time and the client's loop move separately: setServerTime() sets the one,
// advance() the other. State changed on the server through onCharacter() is looked at by leaving
// the screen and entering it again. Where a test counts requests, it clears the request log just
// before the part that matters.
struct ArenaEndToEnd : warmodes::WarModesWorld {
    // Declared before the service that is constructed with it, as members are initialised in order
    // of declaration.
    json arenaInfo;
    libs::service::ArenaService arena{context, arenaInfo};

    // The cast is dereferenced unchecked, so the scene must already exist when this is called.
    ArenaList& list() { return *dynamic_cast<ArenaList*>(e2e.loop().scenes().scene(ArenaList::kSceneName)); }
    Arena& screen() { return *dynamic_cast<Arena*>(e2e.loop().scenes().scene(Arena::kSceneName)); }

    void openList() {
        client.myLink.goArenaList();
        // Waits for any scene but the neutral one, not for the list itself, because a registered
        // player is taken on to the arena.
        ASSERT_TRUE(e2e.runUntil([&] { return current() != kElsewhere && !current().empty(); }));
        settle();
    }
    // Registers the first hero in arena type 0 and opens its screen.
    void registerAndOpen() {
        const int heroId = firstHeroId();
        ASSERT_EQ(replyCodeOf(await([&](auto cb) { arena.arenaRegister(0, heroId, cb); })), 0);
        // Sets by hand the selection that a tap on the open row would leave: arena 0, time 1.
        client.var.selectedArena.selArena = 0;
        client.var.selectedArena.selTime = 1;
        enter(Arena::kSceneName, [&] { client.myLink.goArena(); });
        settle();
    }
    static int replyCodeOf(const libs::service::ServiceValue& value) { return ui::replyCode(value); }
};

TEST_F(ArenaEndToEnd, TheListShowsOpenTypesWithTheirMinutesAndClosedOnesWithTheirWindowsWhichIgnoreTaps) {
    e2e.setServerTime(12, 30);  // type 0 runs until 13:00, type 1 runs 13:00~14:00 and 21:00~22:00
    openList();
    ASSERT_EQ(current(), ArenaList::kSceneName);
    const auto& rows = list().list().rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].content.open);
    // 12:30 to 13:00 is 30 minutes, and the row shows one more.
    EXPECT_NE(rows[0].content.status.find("31"), std::string::npos) << rows[0].content.status;
    EXPECT_FALSE(rows[1].content.open);
    EXPECT_EQ(rows[1].content.status, "13:00~14:00, 21:00~22:00");
    EXPECT_EQ(rows[1].content.statusColor, libs::enum_::MyColorCode::get("error"));
    screenshot("arena-list.png");

    tapCentre(rows[1].group);
    settle();
    EXPECT_EQ(current(), ArenaList::kSceneName) << "a closed row ignores taps";
    enter(Arena::kSceneName, [&] { tapCentre(list().list().rows()[0].group); });
    EXPECT_EQ(client.var.selectedArena.selArena, 0);
    EXPECT_EQ(client.var.selectedArena.selTime, 1);
}

TEST_F(ArenaEndToEnd, TheCloseDoesNothingUntilTheListHasArrived) {
    e2e.setServerTime(12, 30);
    // Must come before the list is opened, or the reply could get through.
    e2e.holdReply("ArenaList");
    openList();
    // The request has reached the server, so from here on the held reply is all the list is
    // waiting for.
    ASSERT_TRUE(waitFor("ArenaList"));
    ASSERT_FALSE(list().closable());
    list().close();
    // Gives a wrongly accepted close the time to change the scene before the check.
    settle();
    EXPECT_EQ(current(), ArenaList::kSceneName);
    e2e.releaseReplies();
    ASSERT_TRUE(e2e.runUntil([&] { return list().closable(); }));
    EXPECT_EQ(list().list().rows().size(), 2u);
    list().close();
    EXPECT_TRUE(e2e.runUntil([&] { return current() == ui::World::kSceneName; }));
}

TEST_F(ArenaEndToEnd, AnOpenRowShowsTheWholeMinutesLeftPlusOne) {
    struct Case {
        int minute, second;
        const char* status;  // the shipped "ARENA_IN_PROGRESS" text filled with the minutes
    };
    // Type 0 ends at 13:00: 1, 60 and 119 seconds left.
    for (const Case& c : {Case{59, 59, "In progress: 1 min left"}, Case{59, 0, "In progress: 2 min left"},
                          Case{58, 1, "In progress: 2 min left"}}) {
        SCOPED_TRACE(c.status);
        // At 12:59:59 one second is left: 0 whole minutes plus one gives 1. At 12:59:00 it is 60
        // seconds, 1 + 1 = 2. At 12:58:01 it is 119 seconds, still 1 whole minute, so again 2.
        e2e.setServerTime(12, c.minute, c.second);
        // Without leaving first, the wait in openList() would be met at once by the list still
        // shown from the case before.
        stepOut();
        openList();
        ASSERT_FALSE(list().list().rows().empty());
        EXPECT_EQ(list().list().rows()[0].content.status, c.status);
    }
}

TEST_F(ArenaEndToEnd, ARegisteredPlayerSkipsTheListToTheArenaOfTheRegistration) {
    e2e.setServerTime(12, 30);
    const int heroId = firstHeroId();
    ASSERT_EQ(replyCodeOf(await([&](auto cb) { arena.arenaRegister(0, heroId, cb); })), 0);
    // Differs on purpose from the time of the registration, so the 1 expected below proves that
    // the visit overwrote it.
    client.var.selectedArena.selTime = 2;
    e2e.server().requestLog().clear();
    openList();
    EXPECT_TRUE(e2e.runUntil([&] { return current() == Arena::kSceneName; }));
    EXPECT_EQ(client.var.selectedArena.selArena, 0);
    EXPECT_EQ(client.var.selectedArena.selTime, 1);
    EXPECT_TRUE(logOf("ArenaList").empty()) << "the list is never built on that visit";
}

TEST_F(ArenaEndToEnd, ARiseFromChallengerToChampionIsNoticedButNotTheFirstState) {
    e2e.setServerTime(12, 30);
    registerAndOpen();
    EXPECT_EQ(dialog(), nullptr) << "the first state of the screen";
    ASSERT_NE(screen().heroPanel(), nullptr);
    screenshot("arena.png");

    // AState 1 is the challenger and 2 the champion. The change is made on the server alone, so
    // the client learns of it on the next visit.
    onCharacter([](standin::Character& ann) { ann.user["ServerState"]["Arena"]["AState"] = 2; });
    stepOut();
    enter(Arena::kSceneName, [&] { client.myLink.goArena(); });
    settle();
    auto notice = dialog();
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(mapstest::textOf(*notice).find(client.text.getName("UI", "ARENA_CHAMPION")), std::string::npos);
    EXPECT_EQ(client.alert.queued(), 0u) << "released when the state was shown";
    // Closed here so that the last check for a missing dialog does not find this one.
    notice->close();

    onCharacter([](standin::Character& ann) { ann.user["ServerState"]["Arena"]["AState"] = 1; });
    stepOut();
    enter(Arena::kSceneName, [&] { client.myLink.goArena(); });
    settle();
    EXPECT_EQ(dialog(), nullptr) << "a fall queues nothing";
}

TEST_F(ArenaEndToEnd, TheRankingShowsTenRanksOfTheLastStateWithBadgesAloneWhereNoEntryIs) {
    e2e.setServerTime(12, 30);
    registerAndOpen();
    e2e.server().requestLog().clear();
    tapCentre(screen().screen().ranking());
    e2e.loop().advance(300);
    std::vector<std::string> badges, faces;
    for (const std::string& path : mapstest::imagesOf(e2e.loop().stage().root())) {
        // The walk also meets the images of the screen below the overlay. Everything before the
        // first badge is skipped, so a face shown there is not counted among the ranks.
        if (path.find("arena_num_") == std::string::npos && badges.empty()) continue;  // the overlay's rows
        if (path.find("arena_num_") != std::string::npos) badges.push_back(path);
        if (path.find("/face/") != std::string::npos) faces.push_back(path);
    }
    EXPECT_EQ(badges.size(), 10u) << "every rank";
    EXPECT_EQ(faces.size(), 2u)
        << "the champion and the player's hero; the other ranks show their badge alone";
    // The log was cleared after the arena had opened, so an empty one means the ranking was drawn
    // from the state already held.
    EXPECT_TRUE(e2e.server().requestLog().entries().empty()) << "no server call";
    screenshot("arena-ranking.png");
}

TEST_F(ArenaEndToEnd, ThePeriodEndsWhileTheRosterIsOpenAndTheResultWaitsOnTheArenaScreen) {
    e2e.setServerTime(12, 59, 50);  // 10 s left
    registerAndOpen();
    EXPECT_TRUE(screen().periodTimerActive());
    enter(ui::popup::HerosList::kSceneName, [&] { screen().tapChallenge(); });
    EXPECT_EQ(client.var.selectedMilPopup.popupList, ui::var::ORIGIN_ARENA_CHALLENGE);

    // The server's clock is moved past 13:00 before the client's 10 seconds run out, so the
    // request sent at the end finds the period over.
    e2e.setServerTime(13, 0, 1);
    // Otherwise an ArenaInfo logged earlier could satisfy the wait below.
    e2e.server().requestLog().clear();
    e2e.loop().advance(10'000);
    ASSERT_TRUE(waitFor("ArenaInfo"));
    // The result is created on the arena scene while the roster is the current one.
    ASSERT_TRUE(e2e.runUntil([&] { return screen().screen().result() != nullptr; }));
    EXPECT_EQ(current(), ui::popup::HerosList::kSceneName) << "placed on the arena screen meanwhile";

    enter(Arena::kSceneName, [&] { client.myLink.goArena(); });
    settle();
    ASSERT_NE(screen().screen().result(), nullptr);
    EXPECT_EQ(screen().screen().result()->headline(), "win");
    EXPECT_FALSE(screen().periodTimerActive()) << "the period is over: no time left to arm";
    screenshot("arena-period-result.png");
    tapCentre(&screen().screen().result()->okay());
    EXPECT_TRUE(e2e.runUntil([&] { return current() == ui::World::kSceneName; })) << "okay closes the screen";
}

TEST_F(ArenaEndToEnd, TheLeaveClosesTheScreenOnAnyReplyWithoutAMessage) {
    e2e.setServerTime(12, 30);
    registerAndOpen();
    // The hero has already left on the server, so the client's own leave request is turned down.
    onCharacter([](standin::Character& ann) { standin::combat::leaveArena(ann); });  // the reply is a refusal
    screen().tapJoinLeave();
    e2e.loop().advance(300);
    auto question = dialog();
    ASSERT_NE(question, nullptr);
    question->callback(1);
    question->close();
    // Answering the question sends the request; the screen must then close although it was
    // refused.
    ASSERT_TRUE(waitFor("ArenaUnregister"));
    EXPECT_TRUE(e2e.runUntil([&] { return current() == ui::World::kSceneName; }));
    EXPECT_TRUE(hud.alerts.empty());
}

TEST_F(ArenaEndToEnd, ClosingTheScreenCancelsThePeriodEnd) {
    e2e.setServerTime(12, 59, 50);
    registerAndOpen();
    ASSERT_TRUE(screen().periodTimerActive());
    screen().closeScreen();
    e2e.server().requestLog().clear();
    // Twice the 10 seconds that were left, so a timer still armed would have fired.
    e2e.loop().advance(20'000);
    settle();
    EXPECT_TRUE(logOf("ArenaInfo").empty());
}

}  // namespace
