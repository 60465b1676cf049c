// The stand-in's gateway ladders: a run starts once a day, a gem-paid entry opens the day again, a battle
// needs a run under way and ends it when it is not won, and a hardcore battle takes its war points and keeps
// the corps.
#include <gtest/gtest.h>

#include "StandinFixture.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"

namespace standin::test {
namespace {

using nlohmann::json;
constexpr const char* kName = "Ladder";

// One soldier in the first cell: an army, and a battle it loses.
void oneSoldier(json& hero) {
    // Every cell is written, so no troops from the hero's earlier formation remain beside the
    // single soldier.
    for (std::size_t cell = 0; cell < hero["MilFormed"].size(); ++cell)
        hero["MilFormed"][cell] = {{"Id", cell == 0 ? 1 : 0}, {"Count", cell == 0 ? 1 : 0}};
}

// Enters the game with a new character for each test. The tests set run counters, coins and troops
// in the world directly and leave the starts and battles to commands.
class LadderCommands : public StandinTest {
  protected:
    void SetUp() override {
        StandinTest::SetUp();
        cookie_ = enterGame(1, "ladder", kName);
    }
    Reply send(const std::string& command, const std::vector<std::string>& values = {}) {
        return post(1, command, values, cookie_);
    }
    // The reference points into the world, so use it only inside a withWorld callback.
    json& user(World& world) { return world.state.characterByName(1, kName)->user; }
    std::string cookie_;
};

// Runs the same sequence for both ladders: start, refused second start, run over, refused third
// start, paid entry, new start. The ladders differ in the command, the counter's name, the place
// of the day's entries in CountAct and the paid action.
TEST_F(LadderCommands, ARunStartsOnceADayAndAPaidEntryOpensTheDayAgain) {
    struct Case {
        const char* start;
        const char* counter;
        std::size_t entries;
        const char* action;
    };
    for (const Case& c :
         {Case{"ChallengeStart", "Challenge", 1, "51"}, Case{"BigWarStart", "BigWar", 5, "52"}}) {
        SCOPED_TRACE(c.start);
        const json first = send(c.start).json;
        ASSERT_EQ(first.value("ECode", 1), 0);
        // The start reply may carry the character under "User" or be the character record itself;
        // both forms are accepted.
        const json& record = first.contains("User") ? first["User"] : first;
        // A counter of 0 is a run that has just begun and -1 is no run, so the default for a
        // missing field is -2, which is neither.
        EXPECT_EQ(record.value(c.counter, -2), 0);
        EXPECT_EQ(record["CountAct"][c.entries].value("Count", 0), 1);
        EXPECT_NE(send(c.start).json.value("ECode", 0), 0) << "a run is under way";

        // Ends the run without a battle. The day's count stays at 1, so the next refusal comes
        // from the used entry and no longer from a run under way.
        server().withWorld([&](World& world) { return user(world)[c.counter] = -1; });
        EXPECT_EQ(send(c.start).json.value("ECode", 0), ecode::army::Locked) << "today's entry is used";
        server().withWorld([&](World& world) { return user(world)["Coin"] = 100; });
        const json paid = send("CoinAction", {c.action}).json;
        ASSERT_EQ(paid.value("ECode", 1), 0);
        // The paid action sets the day's count back to 0, and that is what lets the next start
        // through.
        EXPECT_EQ(paid["User"]["CountAct"][c.entries].value("Count", 1), 0);
        EXPECT_EQ(send(c.start).json.value("ECode", 1), 0);
    }
}

TEST_F(LadderCommands, ABattleNeedsARunAndALostOneEndsIt) {
    server().withWorld([&](World& world) {
        // The hero gets troops first, so that the refusal below is for the missing run and not for
        // an empty army.
        oneSoldier(world.state.characterByName(1, kName)->heroes[0]);
        return 0;
    });
    EXPECT_EQ(send("WarChallenge", {std::to_string(send("GetHeroes").json[0].value("Id", 0))})
                  .json.value("ECode", 0),
              ecode::army::NotRegistered);
    ASSERT_EQ(send("ChallengeStart").json.value("ECode", 1), 0);
    server().withWorld([&](World& world) {
        standin::Character& character = *world.state.characterByName(1, kName);
        // Moves the run on to 13 directly, where a single soldier is expected to lose.
        character.user["Challenge"] = 13;
        return 0;
    });
    const json reply = send("WarChallenge", {std::to_string(send("GetHeroes").json[0].value("Id", 0))}).json;
    ASSERT_EQ(reply.value("ECode", 1), 0);
    // Result 2 is a win. It is also the default, so a reply without a result fails here.
    ASSERT_NE(reply["Data"].value("Result", 2), 2) << "one soldier loses";
    // The lost battle has put the counter back to -1, the value for no run.
    EXPECT_EQ(reply["User"].value("Challenge", 0), -1);
}

TEST_F(LadderCommands, AHardcoreBattleTakesItsWarPointsAndKeepsTheCorps) {
    std::vector<std::string> ids;
    server().withWorld([&](World& world) {
        standin::Character& character = *world.state.characterByName(1, kName);
        for (int i = 1; i <= 2; ++i) {
            // A full copy, so adding to the list cannot disturb it. heroes[0] stays the original,
            // so adding 1 and 2 to its id gives three different ids, for example 7, 8 and 9.
            json hero = character.heroes[0];
            hero["Id"] = hero.value("Id", 0) + i;
            character.heroes.push_back(hero);
        }
        // Runs after the copies were added, so all three heroes get their soldier and their id is
        // noted for the command.
        for (json& hero : character.heroes) {
            oneSoldier(hero);
            ids.push_back(std::to_string(hero.value("Id", 0)));
        }
        // A counter of 0 puts a run under way without the start command.
        character.user["BigWar"] = 0;
        for (const char* res : {"Gold", "Lumber", "Stone", "Iron"}) character.user["Res"][res] = 100000;
        // Exactly the 3 war points that one battle takes, so 0 are left afterwards.
        character.user["Res"]["War"] = 3;
        army::Inventory(character).add(3001, 20);
        return 0;
    });
    const json reply = send("WarBigWar", {ids[0] + "|" + ids[1] + "|" + ids[2]}).json;
    ASSERT_EQ(reply.value("ECode", 1), 0) << reply.dump();
    EXPECT_EQ(reply["User"]["Res"].value("War", -1), 0) << "the war points of a battle";
    server().withWorld([&](World& world) {
        // One corps is kept for each of the three heroes, even after the battle.
        EXPECT_EQ(world.state.characterByName(1, kName)->user["ServerState"]["Corps"].size(), 3u);
        return 0;
    });
    EXPECT_NE(send("WarBigWar", {ids[0] + "|" + ids[1] + "|" + ids[2]}).json.value("ECode", 0), 0)
        << "no war points left, or the run ended";
}

}  // namespace
}  // namespace standin::test
