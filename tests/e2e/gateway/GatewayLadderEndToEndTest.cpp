// The two gateway ladders against the stand-in server over real HTTP: the entry's three states and its
// paid reset, the lap's stage list with its rows, colours and scroll, the stage detail's lap values and
// formation, the hardcore gate of three heroes at home and the ranking. Screenshots go to
// screenshots/gateway/.
#include <gtest/gtest.h>

#include "e2e/gateway/GatewayWorld.hpp"
#include "libs/enum/BattleType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/GatewayEntry.hpp"
#include "ui/popup/GatewayInfo.hpp"
#include "ui/popup/GatewayList.hpp"
#include "ui/popup/GatewayRank.hpp"

namespace {

using nlohmann::json;
constexpr const char* kShots = "screenshots/gateway";
using ui::popup::GatewayEntry;
using ui::popup::GatewayLadder;
using ui::popup::GatewayList;
using State = GatewayList::StageState;

struct GatewayLadderEndToEnd : gatewaytest::GatewayWorld {
    // Sets the run counter and the day's entries of the ladder on the server and reloads the user record.
    void standAt(const GatewayLadder& ladder, int64_t counter, int64_t entries) {
        // A counter of -1 means no run; from 0 up it is the number of stages cleared in the run.
        // The whole CountAct array is replaced, so entries used on the other ladder are set back
        // to 0 as well.
        onServer([&](json& user) {
            user[ladder.counter] = counter;
            json counters = json::array();
            for (int i = 0; i < 6; ++i) counters.push_back({{"Count", 0}, {"Remain", 0}});
            counters[ladder.entryCounter]["Count"] = entries;
            user["CountAct"] = counters;
        });
    }
    GatewayList& listOf(const GatewayLadder& ladder) {
        enter(ladder.listScene, [&] { client.myLink.go(ladder.goList); });
        e2e.loop().advance(600);  // the list's scroll
        return scene<GatewayList>(ladder.listScene);
    }
    int64_t counterOnServer(const GatewayLadder& ladder) {
        return e2e.server().withWorld([&](standin::World& world) {
            // The fallback of -2 differs from -1, so a missing field cannot pass for a ladder
            // without a run.
            return world.state.characterByName(1, kName)->user.value(ladder.counter, int64_t{-2});
        });
    }
};

// The entry depends on two values: the run counter and the entries used today. With -1 and 0 one
// can join, with -1 and 1 one can only reset, and with a counter of 0 or more the list opens
// directly.
TEST_F(GatewayLadderEndToEnd, TheEntryOffersTheDaysEntryThenTheResetAndPassesOnDuringARun) {
    play("ann", kName);
    for (const GatewayLadder* ladder : {&GatewayLadder::gateway(), &GatewayLadder::hardcore()}) {
        SCOPED_TRACE(ladder->entryScene);
        standAt(*ladder, -1, 0);
        enter(ladder->entryScene, [&] { client.myLink.go(ladder->goEntry); });
        // This reference is used again after the trip to the town, so the test relies on the scene
        // object being kept and refreshed on entry.
        auto& entry = scene<GatewayEntry>(ladder->entryScene);
        EXPECT_FALSE(entry.joinButton()->getDisabled());
        EXPECT_TRUE(entry.resetButton()->getDisabled());
        EXPECT_EQ(entry.entryLine()->text(), client.text.getName("UI", "HARDCOREGATEWAY_ENTER_ENABLE"));
        if (ladder->isHardcore()) shoot("gateway-entry.png", kShots);

        standAt(*ladder, -1, 1);
        // Going through the town makes the entry scene open afresh and read the record just set.
        client.myLink.goTownFade();
        settle();
        enter(ladder->entryScene, [&] { client.myLink.go(ladder->goEntry); });
        EXPECT_TRUE(entry.joinButton()->getDisabled());
        EXPECT_FALSE(entry.resetButton()->getDisabled());
        EXPECT_EQ(entry.entryLine()->text(), client.text.getName("UI", "HARDCOREGATEWAY_ENTER_DISABLE"));
        // Clears what earlier steps and the previous ladder sent, so that the empty check holds
        // for this tap alone and index 0 below is this ladder's reset.
        e2e.server().requestLog().clear();
        entry.tapJoin();
        settle();
        EXPECT_TRUE(logOf(ladder->isHardcore() ? "BigWarStart" : "ChallengeStart").empty())
            << "a used entry sends nothing";

        // The gems for a further entry, then the day's entry: the run starts and the list opens.
        onServer([](json& user) { user["Coin"] = 100; });
        entry.tapReset();
        e2e.loop().advance(300);
        // The reset costs gems and therefore asks first; CoinAction is sent after the tap on
        // button 1.
        ASSERT_NE(dialog(), nullptr) << "the gem question";
        tapCentre(dialog()->btn(1));
        ASSERT_TRUE(waitFor("CoinAction"));
        EXPECT_EQ(logOf("CoinAction")[0].values,
                  (std::vector<std::string>{ladder->isHardcore() ? "52" : "51"}));
        // The bought reset gives the day's entry back, so the two buttons return to their first
        // state.
        ASSERT_TRUE(e2e.runUntil([&] { return !entry.joinButton()->getDisabled(); }));
        EXPECT_TRUE(entry.resetButton()->getDisabled());
        entry.tapJoin();
        EXPECT_TRUE(e2e.runUntil([&] { return current() == ladder->listScene; }));
        // Joining moves the counter from -1 to 0, and both the server's record and the client's
        // copy must show it.
        EXPECT_EQ(counterOnServer(*ladder), 0);
        EXPECT_EQ(ladder->runCounter(client.masterData.User), 0);

        // With a run under way the entry passes straight on to the list.
        client.myLink.goTownFade();
        settle();
        // Called directly and not through enter, because the scene that ends up current is the
        // list and not the entry that was asked for.
        client.myLink.go(ladder->goEntry);
        EXPECT_TRUE(e2e.runUntil([&] { return current() == ladder->listScene; }));
        settle();
    }
}

TEST_F(GatewayLadderEndToEnd, TheListShowsTheLapsStagesClearedCurrentAndLockedAndScrollsToTheCurrentOne) {
    play("ann", kName);
    struct Case {
        const GatewayLadder* ladder;
        // With ten stages to a lap, lap is counter / 10 + 1 and current is counter % 10 + 1:
        // counter 23 gives lap 3, stage 4, and counter 10 gives lap 2, stage 1.
        int64_t counter, lap, current;
        double scroll;  // the list's offset: 0 at the top
    };
    // The furthest the list can scroll: ten rows less the height of the view. Counter 3 puts three
    // cleared rows above the top, -3 row steps, while counter 9 would need -9 and is held at this
    // limit.
    const double bottom = -(GatewayList::kRowStep * 10 - GatewayList::kView.height);
    for (const Case& c : {Case{&GatewayLadder::gateway(), 0, 1, 1, 0},
                          Case{&GatewayLadder::gateway(), 3, 1, 4, -3 * GatewayList::kRowStep},
                          Case{&GatewayLadder::gateway(), 10, 2, 1, 0},
                          Case{&GatewayLadder::gateway(), 23, 3, 4, -3 * GatewayList::kRowStep},
                          Case{&GatewayLadder::gateway(), 9, 1, 10, bottom},
                          Case{&GatewayLadder::hardcore(), 9, 1, 10, bottom},
                          Case{&GatewayLadder::hardcore(), 10, 2, 1, 0}}) {
        SCOPED_TRACE(std::string(c.ladder->counter) + " " + std::to_string(c.counter));
        standAt(*c.ladder, c.counter, 1);
        GatewayList& list = listOf(*c.ladder);
        ASSERT_EQ(list.rows().size(), 10u);
        EXPECT_EQ(list.watewayCnt(), c.lap);
        EXPECT_EQ(list.goalLine()->text(),
                  client.text.getName("UI", "GATEWAY_GOAL_DESC", {std::to_string(c.lap)}));
        for (std::size_t k = 0; k < 10; ++k) {
            const auto stage = static_cast<int64_t>(k) + 1;
            // The stages before the current one are cleared and those after it locked, so exactly
            // one row of the ten is current.
            const State expected = stage < c.current    ? State::Cleared
                                   : stage == c.current ? State::Current
                                                        : State::Locked;
            EXPECT_EQ(list.rows()[k].state, expected) << stage;
            const auto fill = expected == State::Cleared  ? GatewayList::kClearedFill
                              : expected == State::Locked ? GatewayList::kLockedFill
                                                          : libs::enum_::MyColorCode::get("BEIGE");
            EXPECT_EQ(list.rows()[k].back->fillColor(), cls::utils::colorOf(fill)) << stage;
        }
        EXPECT_NEAR(list.list()->contentPosition().y, c.scroll, 0.5);
        if (c.counter == 3) shoot("gateway-stage-list.png", kShots);
        // Leaves the list so that the next case opens it again and works out rows and scroll from
        // its own counter.
        client.myLink.goTownFade();
        settle();
    }
}

TEST_F(GatewayLadderEndToEnd, TheStageDetailShowsTheLapsValuesAndTheFormationAndTheChallengeGoesOn) {
    play("ann", kName);
    const GatewayLadder& gateway = GatewayLadder::gateway();
    // Lap 2 multiplies by 1.5: stage 1's NPC leads 7 men in entry 5 and 10 in entry 1 (left column, middle).
    standAt(gateway, 10, 1);
    listOf(gateway).tapCurrent();
    ASSERT_TRUE(e2e.runUntil([&] { return current() == gateway.infoScene; }));
    e2e.loop().advance(250);
    auto& info = scene<ui::popup::GatewayInfo>(gateway.infoScene);
    // Reads the men shown in a formation cell as the text of its first label. A cell without a
    // label gives an empty string, which is how an empty place is told from a count.
    const auto countIn = [&](int column, int row) -> std::string {
        for (const auto& child : info.cell(column, row)->children())
            if (auto* label = dynamic_cast<cls::utils::Label*>(child.get())) return label->text();
        return "";
    };
    // The four places checked in this test fit column (entry - 1) / 3 and row entry % 3, counted
    // from 0: entry 5 is column 1, row 2, and entry 9 is column 2, row 0.
    EXPECT_EQ(countIn(1, 2), "10") << "entry 5: 7 x 1.5 rounded down";
    EXPECT_EQ(countIn(0, 1), "15");
    EXPECT_EQ(countIn(0, 0), "") << "an empty cell";
    shoot("gateway-stage-detail.png", kShots);

    // Stage 4 of lap 2: leadership 100 shows 150; entry 9 stands right, top; entry 2 left, bottom.
    client.myLink.goTownFade();
    settle();
    // 13 cleared stages are one full lap and three more, hence lap 2, stage 4. The info reference
    // and countIn are used again for this second visit.
    standAt(gateway, 13, 1);
    listOf(gateway).tapCurrent();
    ASSERT_TRUE(e2e.runUntil([&] { return current() == gateway.infoScene; }));
    e2e.loop().advance(250);
    EXPECT_NE(client.var.selectedGateway.info.value("name", "").size(), 0u);
    EXPECT_NE(ui::popup::StageTexts::npcLine(client, client.var.selectedGateway.info,
                                             client.var.selectedGateway.difData, " ")
                  .find(client.text.getName("UI", "TEXT_COMMAND") + "150"),
              std::string::npos);
    EXPECT_EQ(countIn(2, 0), "9") << "entry 9: 6 x 1.5";
    EXPECT_EQ(countIn(0, 2), "15") << "entry 2: 10 x 1.5";
    EXPECT_EQ(
        ui::popup::StageTexts::rewardLine(client, client.var.selectedGateway.info, 0),
        client.text.getName("UI", "TEXT_GAIN_ITEM") + " : " + client.text.getName("UI", "TEXT_NOT_EXIST"))
        << "stage 4 gives nothing";

    info.tapChallenge();
    EXPECT_TRUE(e2e.runUntil([&] { return current() == "ui.popup.HerosList"; }));
    // The roster is shared by several kinds of fight, so the origin and the battle type have to be
    // set by the time it opens.
    EXPECT_EQ(client.var.selectedMilPopup.popupList, ui::var::ORIGIN_GATEWAY);
    EXPECT_EQ(shared->battleType, libs::enum_::BattleType::CHALLENGE);
}

TEST_F(GatewayLadderEndToEnd, AHardcoreStageNeedsThreeHeroesAtHome) {
    play("ann", kName);
    const GatewayLadder& hardcore = GatewayLadder::hardcore();
    standAt(hardcore, 0, 1);
    // Two heroes is the largest number still refused and three the smallest accepted, so the pair
    // pins the limit.
    for (const std::size_t heroes : {2u, 3u}) {
        SCOPED_TRACE(heroes);
        heroesAtHome(heroes);
        GatewayList& list = listOf(hardcore);
        list.tapCurrent();
        e2e.loop().advance(300);
        if (heroes == 2) {
            ASSERT_NE(dialog(), nullptr);
            EXPECT_EQ(current(), hardcore.listScene);
            // The refusal has to be dismissed here, because the pass with three heroes expects no
            // dialog at all.
            tapCentre(dialog()->btn(1));
            e2e.loop().advance(300);
        } else {
            EXPECT_EQ(dialog(), nullptr);
            EXPECT_TRUE(e2e.runUntil([&] { return current() == hardcore.infoScene; }));
        }
        client.myLink.goTownFade();
        settle();
    }
}

TEST_F(GatewayLadderEndToEnd, TheRankingListsTheReplyAndClosesBackToItsOpener) {
    play("ann", kName);
    const auto row = [](int64_t counter) {
        return json{{"FaceId", 501}, {"Challenge", counter}, {"RaceId", 2},         {"LordName", "Bo"},
                    {"Lv", 12},      {"HeroName", "Kim"},    {"Dt", 20130512093000}};
    };
    using ui::popup::GatewayRank;
    EXPECT_EQ(GatewayRank::rowTexts(client, row(0), 1, 10).attainment, "1-0");
    // A full lap is still written as its own lap: 10 is \"1-10\" and 11 is \"2-1\". This differs
    // from the stage list, where counter 10 already stands at lap 2, stage 1, because the ranking
    // tells what was cleared and the list what comes next.
    EXPECT_EQ(GatewayRank::rowTexts(client, row(10), 1, 10).attainment, "1-10");
    const GatewayRank::RowTexts texts = GatewayRank::rowTexts(client, row(11), 3, 10);
    EXPECT_EQ(texts.attainment, "2-1");
    // The date comes from the leading digits of Dt, 20130512, written as year, month and day with
    // a two-digit year.
    EXPECT_EQ(texts.date, "13/05/12");
    EXPECT_EQ(texts.rank, "3");
    EXPECT_EQ(texts.lord, client.text.getName("UI", "TEXT_RACE_CHINA") + " Bo");
    EXPECT_EQ(texts.hero, "Lv.12 Kim");

    for (const GatewayLadder* ladder : {&GatewayLadder::gateway(), &GatewayLadder::hardcore()}) {
        SCOPED_TRACE(ladder->rankScene);
        // Without a run the ladder stays on its entry scene, where the rank button is; with one it
        // would pass on to the list.
        standAt(*ladder, -1, 0);
        enter(ladder->entryScene, [&] { client.myLink.go(ladder->goEntry); });
        auto& entry = scene<GatewayEntry>(ladder->entryScene);
        enter(ladder->rankScene, [&] { tapCentre(entry.rankButton()); });
        auto& rank = scene<GatewayRank>(ladder->rankScene);
        ASSERT_TRUE(e2e.runUntil([&] { return rank.shownRows().size() == 3; }));
        EXPECT_EQ(rank.goalLine()->text(), client.text.getName("UI", "GATEWAY_GOAL_DESC", {"0"}))
            << "no run: lap 0";
        EXPECT_EQ(rank.shownRows()[0].rank, "1");
        rank.close();
        EXPECT_TRUE(e2e.runUntil([&] { return current() == ladder->entryScene; }));
        settle();
    }
}

}  // namespace
