// A character grown for the walk over the heavy screens, as the client sees it through the stand-in's
// commands: the town level and its market place, a hero that wins a battle of its region, a thousand
// friends and the market's offers.

#include "StandinFixture.hpp"
#include "standin/HeavyWalkGrowth.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

// Whole seconds since the epoch of the system clock; a fraction is cut off.
std::int64_t secondsOf(std::chrono::system_clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
}

// Holds the session cookie of the character that the tests grow and then look at through ordinary
// commands.
struct HeavyWalkGrowthTest : StandinTest {
    std::string ann;

    // The character has to enter the game first, because growForHeavyWalk throws for a name it
    // cannot find. The time passed in is fixedNow, so the result does not depend on the day the
    // test runs.
    void grow(int offers) {
        ann = enterGame(1, "ann", "Ann");
        server().withWorld([&](World& world) {
            growForHeavyWalk(world.state, world.data, 1, "Ann",
                             {.offers = offers, .now = secondsOf(fixedNow())});
            return 0;
        });
    }
};

// Checks the growth by its effects: the level and buildings as the client reads them, then a real
// battle fought by the town's defence hero.
TEST_F(HeavyWalkGrowthTest, TheTownOpensTheMapsAndTheMarketAndItsHeroWinsABattleOfItsRegion) {
    grow(10);
    const json user = post(1, "GetUserInfo", {}, ann).json["User"];
    EXPECT_EQ(user["Lv"], 10);
    EXPECT_GE(user["LvMax"].get<int>(), 10);
    EXPECT_EQ(user["Buildings"][0]["MainLv"], 10) << "the palace follows the town";
    EXPECT_EQ(user["Buildings"][1]["Type"], 16) << "a market place";

    const std::string hero = std::to_string(user["DefHeroId"].get<std::int64_t>());
    const Reply war = post(1, "War", {hero, "3", "0"}, ann);
    // The default of -1 makes a reply without a code fail, where a default of 0 would pass it.
    ASSERT_EQ(war.json.value("ECode", -1), 0) << war.body;
    EXPECT_EQ(war.json["Data"]["Result"], 2) << "won";
}

TEST_F(HeavyWalkGrowthTest, AThousandFriendsAndTheOffersOfTheMarketsFirstGoodByThem) {
    for (const int offers : {10, 1000}) {
        SCOPED_TRACE(offers);
        // Every round gets a new server, so the 1000 offers of the second round are not added to
        // the 10 of the first.
        startServer(testOptions());
        grow(offers);
        // The reply is a bare number, not an object, and is compared with the count directly.
        EXPECT_EQ(post(1, "GetTradeSellCount", {"100"}, ann).json, offers);
        const json page = post(1, "SearchTradeSell", {"100", "1"}, ann).json;
        ASSERT_EQ(page.size(), 10u) << "a page of ten: " << page;
        // rfind with position 0 can match only at the very start, so this checks that the seller's
        // name begins with "Friend ".
        EXPECT_EQ(page[0]["userName"].get<std::string>().rfind("Friend ", 0), 0u) << page[0];
        EXPECT_GT(page[0]["remainTime"].get<std::int64_t>(), 0) << "still open";

        const json friends = post(1, "FrGet", {"3", "0", "0"}, ann).json;
        ASSERT_TRUE(friends.is_array() && !friends.empty()) << friends;
        EXPECT_EQ(friends[0]["LordName"].get<std::string>().rfind("Friend ", 0), 0u);
        // The reply above is only checked for being a filled list; the full thousand are counted
        // in the character's own state.
        const std::size_t listed = server().withWorld([](World& world) {
            return world.state.characterByName(1, "Ann")->user["ServerState"]["Friends"]["Friends"].size();
        });
        EXPECT_EQ(listed, 1000u);
    }
}

TEST_F(HeavyWalkGrowthTest, AnUnknownCharacterIsRefusedAndNothingIsAdded) {
    ann = enterGame(1, "ann", "Ann");
    // A snapshot of the whole state, not just of Ann, so that anything added before the throw
    // would show in the comparison at the end.
    const json before = server().withWorld([](World& world) { return world.state.toJson(); });
    // The exception has to travel out through withWorld to reach the check here.
    EXPECT_THROW(server().withWorld([](World& world) {
        growForHeavyWalk(world.state, world.data, 1, "Nobody", {});
        return 0;
    }),
                 std::runtime_error);
    EXPECT_EQ(server().withWorld([](World& world) { return world.state.toJson(); }), before);
}

}  // namespace
}  // namespace standin::test
