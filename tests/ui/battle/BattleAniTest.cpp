// The replay engine on a manual clock: timing, skip, pause, speed, the replay again and bad records.
#include <gtest/gtest.h>

#include <limits>

#include "libs/enum/BattleType.hpp"
#include "platform/log/LogCapture.hpp"
#include "ui/battle/BattleFixture.hpp"

namespace {

using namespace battletest;
using ui::popup::BarButton;
using ui::popup::BattleAni;
using ui::popup::BattleLeadership;
using ui::popup::BattleUnit;

// `count` plain attacks of the left front unit on the right front unit, one man each.
std::vector<EntrySpec> plainAttacks(int count) {
    std::vector<EntrySpec> log;
    // Two entries share a turn: a count of 3 gives turns 0, 0 and 1. The damage triple is side 1
    // (right), slot 1, one man.
    for (int i = 0; i < count; ++i) log.push_back({.turn = i / 2, .damage = {{1, 1, 1}}});
    return log;
}

// The times at which entries are shown (the log of the front right unit's hits).
std::vector<std::string> hitTimes(const TraceStage& stage) {
    // A trace line starts with its time, so the part up to the first space is the millisecond. In
    // these logs the right front unit does not attack, so an " anim R1 " line is its hit
    // animation. The spaces around the name keep the match to whole words.
    std::vector<std::string> times;
    for (const std::string& line : stage.trace)
        if (line.find(" anim R1 ") != std::string::npos || line.find(" result") != std::string::npos)
            times.push_back(line.substr(0, line.find(' ')) +
                            (line.find("result") != std::string::npos ? " result" : ""));
    return times;
}

TEST(BattleUnitStage, LossesAgainstTheStartSetTheStrengthStage) {
    struct Case {
        int64_t lost;
        int stage;
    };
    // The stage falls by one at each 14 % of the starting men lost, and stops at 1. Of 1000 men,
    // 139 lost is still stage 5 and 140 is stage 4; 560 lost reaches stage 1, where losing all
    // 1000 stays too.
    for (const Case& c : {Case{139, 5}, Case{140, 4}, Case{279, 4}, Case{280, 3}, Case{419, 3}, Case{420, 2},
                          Case{559, 2}, Case{560, 1}, Case{1000, 1}}) {
        BattleUnit unit{.name = 1, .total = 1000, .nowTotal = 1000};
        // atkdDmg takes a signed change: negative for losses, positive for healing.
        unit.atkdDmg(-c.lost);
        EXPECT_EQ(unit.amt, c.stage) << c.lost << " of 1000 lost";
    }
    BattleUnit unit{.name = 101, .total = 1000, .nowTotal = 1000};
    unit.atkdDmg(-300);
    unit.atkdDmg(500);
    // 1000 - 300 + 500 = 1200: healing may go above the starting number, and the stage then stays
    // at its top, 5.
    EXPECT_EQ(unit.nowTotal, 1200);
    EXPECT_EQ(unit.amt, 5);
    EXPECT_EQ(unit.attackAnimation(), "101_atk_5");
    EXPECT_EQ(unit.hitAnimation(), "101_atkd_5");
}

TEST(BattleUnitStage, HugeCountsOfMenKeepTheirStageWithoutOverflow) {
    constexpr int64_t kMany = 4'000'000'000'000'000'000;  // a hundred times it does not fit in 64 bits
    struct Case {
        int64_t lost;
        int stage;
    };
    // The division comes before the multiplication so that the test's own numbers stay in range.
    // Half the men lost is 50 %, between the steps at 42 % and 56 %, hence stage 2.
    for (const Case& c :
         {Case{kMany / 100 * 14 - 1, 5}, Case{kMany / 100 * 14, 4}, Case{kMany / 2, 2}, Case{kMany, 1}}) {
        BattleUnit unit{.name = 1, .total = kMany, .nowTotal = kMany};
        unit.atkdDmg(-c.lost);
        EXPECT_EQ(unit.amt, c.stage) << c.lost << " lost";
    }
    BattleUnit unit{.name = 1, .total = kMany, .nowTotal = kMany};
    // 4e18 men plus the largest 64-bit value would wrap to a negative number if it were simply
    // added.
    unit.atkdDmg(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(unit.nowTotal, std::numeric_limits<int64_t>::max())
        << "healing beyond the range stops at its end";
    EXPECT_EQ(unit.amt, 5);
}

TEST(BattleLeadershipCounter, CountsInTenFramesTowardsTheNewValueNeverBelowZero) {
    platform::ManualClock clock;
    platform::Timers timers(clock);
    std::vector<std::string> shown;
    BattleLeadership counter;
    counter.reset(timers, 1000, [&](const std::string& text) { shown.push_back(text); });
    // The difference of 25 over ten frames is 2.5, taken as steps of 3. Nine steps lead from 1000
    // to 973, past the goal, and the tenth shows the exact 975 instead of another step.
    counter.update(975, 1300);
    for (int ms = 0; ms < 1000; ++ms) {
        clock.advance(1);
        timers.update();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1000/1000", "997/1000", "994/1000", "991/1000", "988/1000",
                                               "985/1000", "982/1000", "979/1000", "976/1000", "973/1000",
                                               "975/1000"}));
    shown.clear();
    counter.update(0, 650);
    EXPECT_TRUE(counter.counting());
    // A change while counting shows the new value at once; the count goes on with the new ends.
    counter.update(3, 650);
    // Stepping by single milliseconds lets each frame of the count fire on its own; one large jump
    // could not show the order of the texts.
    for (int ms = 0; ms < 1000; ++ms) {
        clock.advance(1);
        timers.update();
    }
    ASSERT_FALSE(shown.empty());
    // A count that fell below zero would show as a text starting with a minus sign.
    for (const std::string& text : shown) EXPECT_NE(text.front(), '-') << text;
    EXPECT_EQ(shown.back(), "3/1000");
}

TEST(BattleAniTiming, EntriesComeOnePeriodApartAndTheResultOnePeriodAfterTheLast) {
    Replay replay(record(plainAttacks(3)));
    replay.ani.start();
    replay.advance(6000);
    // At the default period of 1300 ms the three entries come at 1, 2 and 3 periods and the result
    // at 4, which is 5200.
    EXPECT_EQ(hitTimes(replay.stage), (std::vector<std::string>{"1300", "2600", "3900", "5200 result"}));
    // The record's result and the wish to refresh the map reach the caller through the variables
    // that Replay handed to the engine.
    EXPECT_EQ(replay.result, 2);
    EXPECT_TRUE(replay.refreshMap);
}

TEST(BattleAniTiming, AnEmptyLogOpensTheResultOnePeriodAfterTheStart) {
    Replay replay(record({}, 1), libs::enum_::BattleType::EXPATION);
    replay.ani.start();
    // Stopping 1 ms short and then stepping once pins the exact millisecond, so a result that came
    // early would fail too.
    replay.advance(1299);
    EXPECT_EQ(replay.stage.results, 0);
    replay.advance(1);
    EXPECT_EQ(replay.stage.results, 1);
    EXPECT_EQ(replay.result, 1);
    EXPECT_FALSE(replay.refreshMap);
}

TEST(BattleAniTiming, PauseAndResumeKeepTheTimeLeft) {
    Replay replay(record(plainAttacks(1)));
    replay.ani.start();
    replay.advance(1000);
    replay.ani.pause();
    const auto& looks = replay.stage.bar;
    // While paused neither speed button can be used, and Play takes the place of Pause.
    EXPECT_FALSE(looks[static_cast<std::size_t>(BarButton::Speed1)].enabled);
    EXPECT_FALSE(looks[static_cast<std::size_t>(BarButton::Speed2)].enabled);
    EXPECT_TRUE(looks[static_cast<std::size_t>(BarButton::Play)].shown);
    EXPECT_FALSE(looks[static_cast<std::size_t>(BarButton::Pause)].shown);
    // The pause starts at 1000 with 300 ms left before the first entry. The 4000 ms spent paused
    // do not count, so after play() at 5000 the hit comes at 5300.
    replay.advance(4000);
    replay.ani.play();
    replay.advance(299);
    EXPECT_TRUE(hitTimes(replay.stage).empty());
    replay.advance(1);
    EXPECT_EQ(hitTimes(replay.stage), (std::vector<std::string>{"5300"}));
}

TEST(BattleAniTiming, ASpeedChangeDelaysTheNextEntryByOneNewPeriodAndIsKept) {
    Replay replay(record(plainAttacks(3)));
    replay.ani.start();
    // The bar shows the button of the speed that a tap would switch to: Speed2 at the normal
    // period, Speed1 at the fast one.
    const auto shown = [&](BarButton b) { return replay.stage.bar[static_cast<std::size_t>(b)].shown; };
    EXPECT_TRUE(shown(BarButton::Speed2));
    EXPECT_FALSE(shown(BarButton::Speed1));
    replay.advance(2000);
    // At 2000 the second entry was due at 2600. The change starts a full new period of 650, so it
    // comes at 2650, the third at 3300 and the result at 3950.
    replay.ani.speed(std::nullopt);  // the tap on the fast button
    EXPECT_EQ(replay.currentSpeed, 650);
    EXPECT_TRUE(shown(BarButton::Speed1));
    EXPECT_FALSE(shown(BarButton::Speed2));
    replay.advance(2000);
    EXPECT_EQ(hitTimes(replay.stage), (std::vector<std::string>{"1300", "2650", "3300", "3950 result"}));

    // The speed carries over through currentSpeed: a new replay built with 650 shows its first
    // entry after 650 ms.
    Replay next(record(plainAttacks(1)), 1, replay.currentSpeed);
    next.ani.start();
    next.advance(1500);
    EXPECT_EQ(hitTimes(next.stage), (std::vector<std::string>{"650", "1300 result"}));
}

TEST(BattleAniSkip, TenEntriesLeftShowNineAtOnceTheLastHalfAPeriodLaterThenTheResult) {
    Replay replay(record(plainAttacks(12)));
    replay.ani.start();
    replay.advance(2600);  // entries 1 and 2 shown
    // Cleared so that the count below holds only what the skip itself shows, not the two hits
    // before it.
    replay.stage.trace.clear();
    replay.ani.btlExit();
    const auto& looks = replay.stage.bar;
    for (BarButton b : {BarButton::Play, BarButton::Pause, BarButton::Speed1, BarButton::Speed2})
        EXPECT_FALSE(looks[static_cast<std::size_t>(b)].enabled);
    EXPECT_TRUE(looks[static_cast<std::size_t>(BarButton::Stop)].enabled);
    // The skip runs as a zero-delay call, so it needs one more update but no time. Entries 3 to 11
    // come at once, and currentPos, the number of the next entry, is then 12.
    replay.nextFrame();
    EXPECT_EQ(replay.ani.currentPos(), 12u);
    EXPECT_EQ(hitTimes(replay.stage).size(), 9u);
    replay.advance(649);
    EXPECT_EQ(replay.ani.currentPos(), 12u);
    // Half of the 1300 ms period after the burst the last entry comes, and the result another 650
    // ms after that.
    replay.advance(1);
    EXPECT_EQ(replay.ani.currentPos(), 13u);
    replay.advance(649);
    EXPECT_EQ(replay.stage.results, 0);
    replay.advance(1);
    EXPECT_EQ(replay.stage.results, 1);
    // Skipping leaves out sounds, effects and texts, not the animations.
    for (const std::string& line : replay.stage.trace) {
        EXPECT_EQ(line.find(" sound "), std::string::npos) << line;
        EXPECT_EQ(line.find(" effect "), std::string::npos) << line;
        EXPECT_EQ(line.find(" text "), std::string::npos) << line;
    }
}

TEST(BattleAniSkip, AfterTheLastEntryTheResultOpensAtOnce) {
    Replay replay(record(plainAttacks(2)));
    replay.ani.start();
    replay.advance(2600);
    replay.ani.btlExit();
    // Both entries were shown by 2600 and the result was due at 3900; with nothing left to skip it
    // opens without waiting.
    replay.nextFrame();
    EXPECT_EQ(replay.stage.results, 1);
}

TEST(BattleAniSkip, ABannerEndingAfterTheSkipOpensNoSecondResult) {
    Replay replay(record({{.attacker = 0, .attSkillId = 1, .damage = {{1, 1, 5}}}, {.damage = {{1, 1, 1}}}}));
    replay.ani.start();
    replay.advance(1300);  // the banner of the hero skill holds the replay
    replay.ani.btlExit();
    replay.advance(5000);
    // Two ways lead to the result, the skip and the end of the banner that held the replay. The
    // 5000 ms leave time for both, and the panel must still open just once.
    EXPECT_EQ(replay.stage.results, 1);
    EXPECT_TRUE(replay.ani.resultShown());
}

// A unit that retreats without losing a man leaves its side's count once its hit animation ends.
TEST(BattleAniReplay, ARetreatWithoutLossRecountsTheRightPanel) {
    Replay replay(record({{.turn = 1, .retreat = {{1, 1}}}}));
    replay.ani.start();
    replay.advance(1200);
    EXPECT_EQ(replay.stage.leadership[1].back(), "1300/1300");
    // The entry comes at 1300 and its hit animation ends at 1550, well before 2200, where the
    // clock stops. The panel is recounted at that end, not when the entry is shown.
    replay.advance(1000);  // the entry at 1300 ms, the hit animation 250 ms
    EXPECT_EQ(replay.ani.unit(BattleSide::Right, 1)->nowTotal, 0);
    EXPECT_EQ(replay.stage.leadership[1].back(), "1200/1300") << "the 100 men of type 1 are gone";
    EXPECT_EQ(replay.stage.leadership[0].back(), "1300/1300");
}

TEST(BattleAniReplay, TheReplayRestoresEveryUnitAndStartsAgainFromEntryOne) {
    Replay replay(record({{.turn = 1, .damage = {{1, 1, 100}}, .retreat = {{1, 1}}, .sPoint = {2, 0}}}));
    replay.ani.start();
    // One entry at 1300 and the result at 2600 both fit into 3000 ms.
    replay.advance(3000);
    ASSERT_EQ(replay.stage.results, 1);
    EXPECT_EQ(replay.ani.unit(BattleSide::Right, 1)->nowTotal, 0);
    EXPECT_EQ(replay.stage.leadership[1].back(), "1200/1300");
    // The label counts turns down: an entry of turn 1 leaves 6 of 7.
    EXPECT_EQ(replay.stage.turn, "6/7");

    replay.stage.trace.clear();
    replay.ani.replay();
    const BattleUnit& front = *replay.ani.unit(BattleSide::Right, 1);
    EXPECT_EQ(front.nowTotal, 100);
    EXPECT_EQ(front.amt, 5);
    EXPECT_FALSE(front.Retreat);
    EXPECT_EQ(replay.ani.currentPos(), 1u);
    EXPECT_EQ(replay.ani.nowTurn(), 0);
    EXPECT_EQ(replay.stage.turn, "7/7");
    // The skill display of either side is reset once, by replay() and not by the first start.
    EXPECT_EQ(replay.stage.resets, (std::array<int, 2>{1, 1}));
    // Two sides of nine slots give 18 restores, so units that were never hit are restored as well.
    EXPECT_EQ(std::count_if(replay.stage.trace.begin(), replay.stage.trace.end(),
                            [](const std::string& l) { return l.find(" restore ") != std::string::npos; }),
              18);
    // Stops before the first entry, due again 1300 ms after replay(), so the full leadership is
    // seen before the losses repeat.
    replay.advance(1000);
    EXPECT_EQ(replay.stage.leadership[1].back(), "1300/1300");
    replay.advance(2000);
    // The stage's result count is not cleared by replay(), so 2 means a second opening.
    EXPECT_EQ(replay.stage.results, 2);
}

// An entry of the log that is no record acts for nobody: the left front unit attacks only in the records.
TEST(BattleAniBadRecords, AnEntryThatIsNoRecordIsSkippedWithALogLineAndActsForNobody) {
    json battle = record(plainAttacks(2));
    // Index 1 holds the second entry, which the log line numbers from one as entry 2.
    battle["BLog"].insert(battle["BLog"].begin() + 1, json(7));
    platform::LogCapture logs;
    Replay replay(battle);
    replay.ani.start();
    replay.advance(8000);
    EXPECT_EQ(hitTimes(replay.stage), (std::vector<std::string>{"1300", "3900", "5200 result"}))
        << "the second period shows nothing";
    // Attacker 0 stands for the left front unit. If the bad entry were read with zeros in its
    // fields, that unit would attack a third time, so exactly two attacks prove the skip.
    EXPECT_EQ(std::count_if(replay.stage.trace.begin(), replay.stage.trace.end(),
                            [](const std::string& l) { return l.find(" anim L1 ") != std::string::npos; }),
              2);
    EXPECT_TRUE(logs.contains("battle log entry 2 is no record; skipped", platform::LogLevel::Warn));
}

// Records the replay cannot fully show still end on the result panel.
TEST(BattleAniBadRecords, WhatCannotBeShownIsSkippedAndTheResultStillOpens) {
    // The entries aim at a slot emptied below, use a skill with no entry in typeAni, and name an
    // attacker beyond both armies while hitting the unit of unknown type.
    json emptySlots = record({{.attFormId = 0, .damage = {{1, 1, 5}}},
                              {.attSkillId = 777, .damage = {{1, 2, 5}}},
                              {.attacker = 255, .damage = {{0, 3, 2}}, .retreat = {{1, 4}}}});
    emptySlots["MType"][1][0] = 0;    // the right front slot is empty
    emptySlots["MType"][0][2] = 999;  // a unit type the data does not know
    json noUnits = record(plainAttacks(2));
    noUnits.erase("MType");
    noUnits.erase("Total");
    json noLog = record({});
    noLog.erase("BLog");
    json entriesNotObjects = record({});
    entriesNotObjects["BLog"] = json::array({1, "two", nullptr});
    for (const json& battle : {emptySlots, noUnits, noLog, entriesNotObjects, json("not a record")}) {
        SCOPED_TRACE(battle.dump().substr(0, 60));
        Replay replay(battle);
        replay.ani.start();
        // The longest of these logs has three entries, so its result is due at 5200, inside the
        // 8000 ms.
        replay.advance(8000);
        EXPECT_EQ(replay.stage.results, 1);
    }
}

}  // namespace
