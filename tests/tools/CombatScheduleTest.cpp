// The stand-in's arena and race war on its clock: the periods the static windows give, registration only
// while one runs, a registration kept past its period's end (so the end still finds it) until the next
// period, the champion's seat taken by a won challenge, and a race war's result once the war is over, given
// once.

#include <gtest/gtest.h>

#include "StandinFixture.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ModeSchedule.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

constexpr const char* kName = "Aria";

// An answer without ECode counts as 1, so a missing code never passes for success.
int code(const Reply& reply) {
    return reply.json.is_object() ? reply.json.value("ECode", 1) : 1;
}

// One logged-in character who owns region 3 (bit 3 of Regions), the region of the race war below.
// Tests move the server's time with at() and watch the replies change.
class CombatSchedule : public StandinTest {
  protected:
    void SetUp() override {
        StandinTest::SetUp();
        cookie_ = enterGame(1, "aria", kName);
        server().withWorld([](World& world) {
            world.state.characterByName(1, kName)->user["Regions"] = 1 << 3;
            return 0;
        });
    }
    Reply send(const std::string& command, const std::vector<std::string>& values = {}) {
        return post(1, command, values, cookie_);
    }
    // The clock stands still at this time until the next call, which is why the remaining seconds
    // can be compared exactly.
    void at(int hour, int minute, int second = 0) {
        const auto now = fixedDayAt(hour, minute, second);
        server().withWorld([now](World& world) {
            world.clock = [now] { return now; };
            return 0;
        });
    }
    std::string heroId() { return std::to_string(send("GetHeroes").json.at(0).value("Id", 0)); }

    std::string cookie_;
};

TEST(ModeSchedule, AWindowRunsFromItsBeginToItsEnd) {
    // Begin and end are minutes of the day. The second window runs from 23:00 to 1:00, so its end
    // is smaller than its begin.
    const std::vector<ModeWindow> windows{{1, 12 * 60, 13 * 60}, {2, 23 * 60, 60}};
    struct Case {
        int hour, minute, second;
        std::optional<int> id;
        std::int64_t remain;
    };
    // The begin belongs to the window and the end does not: 12:00:00 leaves 3600 seconds, 12:59:59
    // leaves 1, and 13:00:00 is outside. At 23:30 the night window has 30 minutes before midnight
    // and 60 after it, 5400 seconds; at 0:30 it has 1800.
    for (const Case& c : {Case{11, 59, 59, {}, 0}, Case{12, 0, 0, 1, 3600}, Case{12, 59, 59, 1, 1},
                          Case{13, 0, 0, {}, 0}, Case{23, 30, 0, 2, 5400}, Case{0, 30, 0, 2, 1800}}) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        const auto period = schedule::running(windows, fixedDayAt(c.hour, c.minute, c.second));
        ASSERT_EQ(period.has_value(), c.id.has_value());
        if (!period) continue;
        EXPECT_EQ(period->id, *c.id);
        EXPECT_EQ(period->remain, c.remain);
    }
    // The two times fall on different dates, so a key made from the current date alone would split
    // the period in two.
    EXPECT_EQ(schedule::running(windows, fixedDayAt(23, 30))->key,
              schedule::running(windows, fixedDayAt(23, 30) + std::chrono::hours(1))->key)
        << "a window over midnight is one period";
}

TEST_F(CombatSchedule, TheArenaListAndStateFollowTheClock) {
    at(12, 30);
    const json list = send("ArenaList").json["List"];
    ASSERT_EQ(list.size(), 2u);
    // The period of type 0 ends at 13:00, 1800 seconds from now. Type 1 is listed although it is
    // closed, with 0 seconds remaining.
    EXPECT_EQ(list[0], (json{{"Id", 1}, {"TypeId", 0}, {"Remain", 1800}}));
    EXPECT_EQ(list[1], (json{{"Id", 1}, {"TypeId", 1}, {"Remain", 0}}));
    const json open = send("ArenaInfo", {"0"}).json;
    EXPECT_EQ(open.value("State", -1), 1);
    EXPECT_EQ(open.value("RemainWarTime", -1), 1800);
    const json closed = send("ArenaInfo", {"1"}).json;
    EXPECT_EQ(closed.value("State", -1), 0);
    EXPECT_FALSE(closed.contains("RemainWarTime"));
    EXPECT_EQ(code(send("ArenaRegister", {"1", heroId()})), ecode::army::NotOpen);
}

// Follows one registration for arena type 0 through its own period, the gap after it and the start
// of the next period.
TEST_F(CombatSchedule, ARegistrationOutlivesItsPeriodUntilTheNextOneAndAWinTakesTheSeat) {
    at(12, 30);
    const double before = send("GetUserInfo").json["User"]["Res"].value("Gold", 0.0);
    const Reply registered = send("ArenaRegister", {"0", heroId()});
    ASSERT_EQ(code(registered), 0);
    EXPECT_EQ(registered.json["User"]["Res"].value("Gold", 0.0), before - 10)
        << "the fee of the period's row";
    EXPECT_EQ(send("ArenaInfo", {"0"}).json["Army"].value("AState", 0), 1);
    // Writes the state directly in place of winning a challenge, so the test does not depend on
    // how a battle ends.
    server().withWorld([](World& world) {
        world.state.characterByName(1, kName)->user["ServerState"]["Arena"]["AState"] = 2;
        return 0;
    });
    const json champion = send("ArenaInfo", {"0"}).json;
    EXPECT_EQ(champion["Champion"].value("LordName", ""), kName) << "the player's hero holds the seat";

    // The period ended at 13:00, yet 255 still finds the registration. It goes, and frees the
    // hero, when the period at 20:30 runs.
    at(13, 30);
    EXPECT_TRUE(send("ArenaInfo", {"255"}).json.contains("Army")) << "the period's end still finds it";
    at(20, 30);
    EXPECT_TRUE(send("ArenaInfo", {"255"}).json.is_null()) << "the next period of the type runs";
    EXPECT_EQ(send("GetHeroes").json.at(0).value("State", -1), 0) << "the hero is free again";
}

TEST_F(CombatSchedule, ARaceWarGivesItsResultOnceItIsOver) {
    at(19, 30);
    const json running = send("BaseWarInfo", {"3"}).json;
    EXPECT_EQ(running.value("RemainWarTime", -1), 1800);
    EXPECT_EQ(running.value("State", -1), 1);
    ASSERT_EQ(code(send("BaseWarRegister", {"3", heroId()})), 0);
    EXPECT_TRUE(send("BaseWarResult").json.is_null()) << "not while the war runs";

    // Two seconds after the war's end the registration is still there, because the result has not
    // been fetched yet.
    at(20, 0, 2);
    const json closed = send("BaseWarInfo", {"3"}).json;
    EXPECT_EQ(closed.value("RemainWarTime", -1), 0);
    EXPECT_TRUE(closed.contains("Army"));
    // Fetching the result also ends the registration, so the second request gives null and the
    // Army is gone. The order of these requests matters.
    const json result = send("BaseWarResult").json;
    ASSERT_TRUE(result.is_object());
    EXPECT_TRUE(result["h"].is_object());
    // No battle was sent, so Win is 0; the default of -1 makes a missing field fail.
    EXPECT_EQ(result.value("Win", -1), 0) << "no battle won";
    EXPECT_TRUE(send("BaseWarResult").json.is_null()) << "given once";
    EXPECT_FALSE(send("BaseWarInfo", {"3"}).json.contains("Army"));
}

}  // namespace
}  // namespace standin::test
