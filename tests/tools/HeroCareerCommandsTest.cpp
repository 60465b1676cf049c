// The stand-in's hiring, rebirth and dispatch rules: a dispatch runs on the server's clock through its four
// states, refusals leave the character as it was, hiring costs grow with the heroes owned, and a rebirth can
// be undone for gems.

#include <gtest/gtest.h>

#include <functional>

#include "StandinFixture.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ErrorCode.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

constexpr const char* kName = "Aria";
// Region 3 is where the character starts and region 0 is a further one it owns. Dispatches are
// accepted only for the latter in these tests.
constexpr int kOwnedRegion = 0, kStartRegion = 3;

// Gives each test a character with known gold, coins and hero level, and a server clock that the
// test moves by hand. Tests change the character directly through onCharacter where reaching that
// state by commands would take long, then act and check through commands as a client would.
class HeroCareerCommands : public StandinTest {
  protected:
    void SetUp() override {
        ServerOptions options = testOptions();
        // The clock reads elapsed_ anew at each call, so passHours takes effect on the running
        // server without a restart.
        options.clock = [this] { return fixedNow() + elapsed_; };
        startServer(std::move(options));
        cookie_ = enterGame(1, "aria", kName);
        onCharacter([](Character& character) {
            // One bit for each region: (1 << 3) | (1 << 0) gives 9, which means regions 0 and 3
            // are owned.
            character.user["Regions"] = (1 << kStartRegion) | (1 << kOwnedRegion);
            character.user["Res"]["Gold"] = 5000;
            character.user["Coin"] = 100;
            // With no defence hero set, the only hero is free to be sent out; a defence hero is
            // refused as busy.
            character.user["DefHeroId"] = 0;
            character.heroes[0]["Lv"] = 10;
            return 0;
        });
    }
    json send(const std::string& command, const std::vector<std::string>& values = {}) {
        return post(1, command, values, cookie_).json;
    }
    // The function type returns void, so whatever a callback returns is dropped and one-line
    // callbacks may simply return their assignment. The character must exist already, since the
    // pointer is used without a check.
    void onCharacter(const std::function<void(Character&)>& f) {
        server().withWorld([&](World& world) {
            f(*world.state.characterByName(1, kName));
            return 0;
        });
    }
    // Asks the server each time and returns the id as text, ready to be a command value.
    std::string hero() { return std::to_string(send("GetHeroes").at(0).value("Id", 0)); }
    json user() { return send("GetUserInfo")["User"]; }
    // Returns a copy of the region's list of dispatch records, fetched at the moment of the call.
    // Call it again after passHours to see the new time left.
    json dispatch() { return user()["Dispatches"][kOwnedRegion]; }
    // A reply that is no object, or has no ECode, counts as 1, so it can never be taken for the
    // success code 0.
    int code(const json& reply) { return reply.is_object() ? reply.value("ECode", 1) : 1; }
    void passHours(int hours) { elapsed_ += std::chrono::hours(hours); }

    std::chrono::seconds elapsed_{0};
    std::string cookie_;
};

// Follows one hero through a start, a finish after the time is up, a second start that is
// cancelled at once, and the return home. Running out of time ends nothing by itself: the record
// keeps Run set until DispatchEnd, and the hero stays in the region until DispatchReturn.
TEST_F(HeroCareerCommands, ADispatchRunsOnTheServersClockThroughItsStates) {
    const std::string id = hero();
    const std::string region = std::to_string(kOwnedRegion);
    // The values are the hero, the region, the hours and the bonus option.
    const json started = send("DispatchStart", {id, region, "8", "0"});
    ASSERT_EQ(code(started), 0) << started.dump();
    const json& entry = started["User"]["Dispatches"][kOwnedRegion][0];
    EXPECT_EQ(std::to_string(entry["HeroNew"].value("Id", 0)), id) << "the hero's record, not its id";
    EXPECT_EQ(entry["HeroNew"].value("Lv", 0), 10);
    EXPECT_EQ(entry.value("Remain", 0), 8 * 3600);
    EXPECT_TRUE(entry.value("Run", false));
    EXPECT_EQ(started["User"]["Res"].value("Gold", 0), 5000 - 100) << "\"Dispatch1\" gold";
    // State 5 marks a hero who is out in a region; the return at the end sets it back to 0.
    EXPECT_EQ(started["Heroes"][0].value("State", 0), 5);

    passHours(1);
    EXPECT_EQ(dispatch()[0].value("Remain", 0), 7 * 3600) << "every record carries the time left now";
    EXPECT_EQ(code(send("DispatchReturn", {id, region})), ecode::army::HeroBusy) << "running";

    // Nine hours have now passed for a dispatch of eight, so this also shows that the time left
    // stops at 0 and does not go negative.
    passHours(8);
    EXPECT_EQ(dispatch()[0].value("Remain", -1), 0);
    EXPECT_TRUE(dispatch()[0].value("Run", false)) << "time up, waiting to be finished";
    // Read just before the end, so that the difference is the yield alone.
    const int64_t lumber = user()["Res"].value("Lumber", 0);
    const json finished = send("DispatchEnd", {id, region});
    ASSERT_EQ(code(finished), 0) << finished.dump();
    EXPECT_GT(finished["User"]["Res"].value("Lumber", 0), lumber) << "a finish pays its yields";
    EXPECT_FALSE(finished["User"]["Dispatches"][kOwnedRegion][0].value("Run", true)) << "ended";
    EXPECT_EQ(send("GetHeroes").at(0).value("State", 0), 5) << "the hero stays in the region";

    // The hero is still in the region, which does not stop a new dispatch there: only a running
    // one does.
    ASSERT_EQ(code(send("DispatchStart", {id, region, "12", "0"})), 0) << "the same hero sent again";
    const int64_t before = user()["Res"].value("Lumber", 0);
    // No time has passed since the start, so the same command that paid a yield above now works as
    // a cancel.
    ASSERT_EQ(code(send("DispatchEnd", {id, region})), 0) << "a cancel";
    EXPECT_EQ(user()["Res"].value("Lumber", 0), before) << "a cancel pays nothing";
    const json back = send("DispatchReturn", {id, region});
    ASSERT_EQ(code(back), 0) << back.dump();
    EXPECT_TRUE(back["User"]["Dispatches"][kOwnedRegion].empty());
    // The default of 5 makes a missing State fail here.
    EXPECT_EQ(back["Heroes"][0].value("State", 5), 0);
}

// Sends one wrong value at a time, then makes the hero the defence hero, and compares the
// character before and after all the refusals together.
TEST_F(HeroCareerCommands, RefusedDispatchesLeaveTheCharacterAsItWas) {
    const std::string id = hero();
    const std::string region = std::to_string(kOwnedRegion);
    const json before = user();
    struct Case {
        std::vector<std::string> values;
        int code;
    };
    // The start region is refused although its bit is set in Regions, with the same code as region
    // 5, which is not owned at all. Then come a length of 7 hours, an option of 4 and an unknown
    // hero id.
    const Case cases[] = {
        {{id, std::to_string(kStartRegion), "8", "0"}, ecode::army::NotOwnedRegion},
        {{id, "5", "8", "0"}, ecode::army::NotOwnedRegion},
        {{id, region, "7", "0"}, ecode::BadValue},
        {{id, region, "8", "4"}, ecode::BadValue},
        {{"999999", region, "8", "0"}, ecode::army::NoSuchHero},
    };
    for (const Case& c : cases) EXPECT_EQ(code(send("DispatchStart", c.values)), c.code) << c.values[1];
    onCharacter([](Character& character) { return character.user["DefHeroId"] = character.heroes[0]["Id"]; });
    EXPECT_EQ(code(send("DispatchStart", {id, region, "8", "0"})), ecode::army::HeroBusy) << "defence hero";
    json after = user();
    // The test itself changed DefHeroId, so that field is left out on both sides of the
    // comparison.
    after.erase("DefHeroId");
    json expected = before;
    expected.erase("DefHeroId");
    EXPECT_EQ(after, expected);
}

TEST_F(HeroCareerCommands, AGemOptionCostsItsCoinRow) {
    // Option 2 is locked below grade 2, so the grade is raised first.
    onCharacter([](Character& character) { character.user["Vip"] = 2; });
    const json reply = send("DispatchStart", {hero(), std::to_string(kOwnedRegion), "24", "2"});
    ASSERT_EQ(code(reply), 0) << reply.dump();
    EXPECT_EQ(reply["User"].value("Coin", 0), 100 - 10) << "option 2: coin row 47";
    // The gold price goes with the length: 24 hours cost 300, where 8 hours cost 100 in the test
    // above.
    EXPECT_EQ(reply["User"]["Res"].value("Gold", 0), 5000 - 300) << "\"Dispatch3\" gold";
}

TEST_F(HeroCareerCommands, ABonusOptionIsRefusedBelowTheGradeItsVipRowOpens) {
    struct Case {
        int vip;
        const char* option;
        int code;
    };
    // The shipped rows: option 1 from grade 1, option 2 from grade 2, option 3 from grade 3.
    const Case cases[] = {
        {0, "0", 0}, {0, "1", ecode::army::Locked}, {1, "1", 0}, {1, "2", ecode::army::Locked},
        {2, "2", 0}, {2, "3", ecode::army::Locked}, {3, "3", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("grade " + std::to_string(c.vip) + " option " + c.option);
        // Puts back what an accepted case changed. Without the cleared dispatches and State 0, the
        // hero would still be out when the next case starts. Gold is not reset: the four accepted
        // cases take 100 each, which 5000 covers easily.
        onCharacter([&c](Character& character) {
            character.user["Vip"] = c.vip;
            character.user["Coin"] = 100;
            character.user["Dispatches"] = json::array();
            character.heroes[0]["State"] = 0;
        });
        const json before = user();
        const json reply = send("DispatchStart", {hero(), std::to_string(kOwnedRegion), "8", c.option});
        EXPECT_EQ(code(reply), c.code);
        if (c.code != 0) {
            // A refusal has to come before the charge, so the coins are compared with those read
            // just before the command.
            EXPECT_EQ(user()["Coin"], before["Coin"]) << "nothing charged";
        }
    }
}

TEST_F(HeroCareerCommands, HiringCostsAHundredGoldPerHeroOwned) {
    const json visitors = send("GetVisitHeroes", {"false"})["Heroes"];
    ASSERT_FALSE(visitors.empty());
    // Fixes the number of heroes owned at 1, so that the first price is 1 * 100.
    onCharacter([](Character& character) { return character.user["HeroCnt"] = 1; });
    const json hired = send("HireHero", {std::to_string(visitors[0].value("Id", 0))});
    ASSERT_EQ(code(hired), 0) << hired.dump();
    EXPECT_EQ(hired["User"]["Res"].value("Gold", 0), 5000 - 100);
    const json again = send("HireHero", {std::to_string(visitors[1].value("Id", 0))});
    // The first hire raised the count to 2, so the second costs 200 and 300 are gone in all.
    EXPECT_EQ(again["User"]["Res"].value("Gold", 0), 5000 - 100 - 200);
    EXPECT_EQ(send("GetVisitHeroes", {"false"})["Heroes"].size(), visitors.size() - 2) << "the same set";
    // With the first two visitors hired, the old set would now begin with visitors[2]. A different
    // first hero shows that a new set was drawn.
    EXPECT_NE(send("GetVisitHeroes", {"true"})["Heroes"][0], visitors[2]) << "a paid refresh draws anew";
}

TEST_F(HeroCareerCommands, ANamedHeroWaitsForItsGatewayScore) {
    // Plenty of points, so that the score alone can be the reason for the refusal.
    onCharacter([](Character& character) { return character.user["Point"] = 1000; });
    EXPECT_EQ(code(send("HireNamedHero", {"2"})), ecode::army::Locked) << "challenge 5, high score 0";
    // A score equal to the row's challenge is enough.
    onCharacter([](Character& character) { return character.user["ChallengeHiScore"] = 5; });
    ASSERT_EQ(code(send("HireNamedHero", {"2"})), 0);
    EXPECT_EQ(code(send("HireNamedHero", {"2"})), ecode::army::AlreadyRegistered);
}

// Walks through the refusals before, around and after a single rebirth. The order matters: the
// undo is tried once before there is a rebirth to undo, and the limit is tested last because it
// overwrites the hero's count.
TEST_F(HeroCareerCommands, RebirthHasItsLimitsAndCanBeUndoneForGems) {
    const std::string id = hero();
    onCharacter([](Character& character) {
        character.heroes[0]["Lv"] = 20;
        character.user["Point"] = 1000;
        return 0;
    });
    // A non-zero item id in the first place counts as worn equipment; setting it to 0 takes it off
    // again.
    onCharacter([](Character& character) { return character.heroes[0]["Items"][0]["Id"] = 1001; });
    EXPECT_EQ(code(send("Rebirth", {id})), ecode::army::HeroBusy) << "equipment worn";
    onCharacter([](Character& character) { return character.heroes[0]["Items"][0]["Id"] = 0; });
    EXPECT_EQ(code(send("CoinActionPrm", {"50", id})), ecode::BadValue) << "nothing to undo";

    // Taken after the equipment is off and right before the rebirth, so the undo can be compared
    // with the entire hero record and not only with its level.
    const json before = send("GetHeroes").at(0);
    const json reborn = send("Rebirth", {id});
    ASSERT_EQ(code(reborn), 0) << reborn.dump();
    EXPECT_EQ(reborn["Heroes"][0].value("Rebirth", 0), 1);
    EXPECT_EQ(reborn["Heroes"][0].value("Lv", 0), 1);
    const json undone = send("CoinActionPrm", {"50", id});
    ASSERT_EQ(code(undone), 0) << undone.dump();
    EXPECT_EQ(undone["Heroes"][0], before);
    // Only the successful undo was paid for: the refused one earlier would have left 0 instead of
    // 50.
    EXPECT_EQ(undone["User"].value("Coin", 0), 100 - 50);

    // Sets the count directly instead of going through seven rebirths. The undo has brought back
    // level 20, so the level is not what stops the hero.
    onCharacter([](Character& character) { return character.heroes[0]["Rebirth"] = 7; });
    EXPECT_EQ(code(send("Rebirth", {id})), ecode::army::MaxLevel) << "seven rebirths at most";
}

}  // namespace
}  // namespace standin::test
