// The stand-in charges what the client shows as charged, counts what it counts and refuses what it says is
// used up: the paid visitor refresh, the day's production resets; and it lets a hero registered in the arena
// or the race war be formed.

#include "RulesFixture.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ErrorCode.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

constexpr std::size_t kProduceResets = 4;  // the `CountAct` entry of the production resets

class PaidActions : public RulesTest {
  protected:
    int price(int action) {
        // The price comes from the server's data set, so the tests hold no fixed figure. The
        // action must have a row there.
        return onData([action](const StaticData& data) { return data.coin(action)->coin; });
    }
    void setCoin(int coin) {
        onCharacter([coin](Character& character) { character.user["Coin"] = coin; });
    }
    json visitorIds(const json& reply) {
        // The ids keep the order of the reply, so two lists are equal only when the same heroes
        // stand in the same places.
        json ids = json::array();
        for (const json& hero : reply["Heroes"]) ids.push_back(hero["Id"]);
        return ids;
    }
};

TEST_F(PaidActions, APaidVisitorRefreshChargesItsPriceAndIsRefusedWithoutIt) {
    const int refresh = price(17);
    ASSERT_GT(refresh, 0);
    // The balance is exactly one refresh: with a price of 10 it goes from 10 to 0, and the second
    // paid refresh finds nothing left.
    setCoin(refresh);
    const json first = visitorIds(send("GetVisitHeroes", {"false"}));
    EXPECT_EQ(visitorIds(send("GetVisitHeroes", {"false"})), first);
    EXPECT_EQ(user()["Coin"], refresh) << "the same visitors cost nothing";

    const json paid = send("GetVisitHeroes", {"true"});
    ASSERT_EQ(code(paid), 0);
    EXPECT_NE(visitorIds(paid), first);
    EXPECT_EQ(user()["Coin"], 0);
    EXPECT_EQ(code(send("GetVisitHeroes", {"true"})), ecode::NotEnoughGems);
    // The refused refresh must leave the paid visitors in place.
    EXPECT_EQ(visitorIds(send("GetVisitHeroes", {"false"})), visitorIds(paid));
}

TEST_F(PaidActions, TheDaysProductionResetsAreCountedAndStopAtTheirMaximum) {
    const json counters = user()["CountAct"];
    ASSERT_TRUE(counters.is_array()) << "a new character's counters are a list";
    ASSERT_GT(counters.size(), kProduceResets);
    for (const json& counter : counters) EXPECT_EQ(counter, (json{{"Count", 0}, {"Remain", 0}}));

    const int most =
        static_cast<int>(onData([](const StaticData& data) { return *data.scalar("ProduceResetMax"); }));
    ASSERT_GT(most, 0);
    // Enough coins for the accepted resets, so that the refusal after the last one comes from the
    // day's count and not from an empty purse.
    setCoin(1000);
    for (int done = 1; done <= most; ++done) {
        const json reset = send("CoinActionPrm", {"49", "72"});
        ASSERT_EQ(code(reset), 0) << reset;
        EXPECT_EQ(reset["User"]["CountAct"][kProduceResets]["Count"], done);
    }
    const json coinAfter = user()["Coin"];
    EXPECT_EQ(code(send("CoinActionPrm", {"49", "72"})), ecode::army::Locked) << "today's resets are used";
    EXPECT_EQ(user()["Coin"], coinAfter) << "a refused reset costs nothing";

    restartAndLogin();
    EXPECT_EQ(code(send("CoinActionPrm", {"49", "72"})), ecode::army::Locked) << "still used after a restart";
    // Moves the time on by a day without waiting. The restart before it falls within the old day,
    // which is why the reset is still refused there.
    elapsed += std::chrono::hours(24);
    // The record is read before another reset is sent, so the 0 comes from the change of day
    // alone.
    EXPECT_EQ(user()["CountAct"][kProduceResets]["Count"], 0) << "a new day's record shows none used";
    const json tomorrow = send("CoinActionPrm", {"49", "72"});
    ASSERT_EQ(code(tomorrow), 0);
    EXPECT_EQ(tomorrow["User"]["CountAct"][kProduceResets]["Count"], 1) << "a new day counts anew";
}

TEST_F(PaidActions, AHeroRegisteredInTheArenaOrTheRaceWarCanBeFormed) {
    struct Case {
        int state;
        int code;
    };
    // States 0, 2 and 3 accept a formation; 5 is the one that refuses it.
    const Case cases[] = {{0, 0}, {2, 0}, {3, 0}, {5, ecode::army::HeroBusy}};
    const std::string hero = heroId();
    for (const Case& c : cases) {
        SCOPED_TRACE("hero state " + std::to_string(c.state));
        onCharacter([&c](Character& character) { character.heroes[0]["State"] = c.state; });
        // State 0 sends troop type 1 in the last of the nine cells, the other states send 12. The
        // 12 found after the restart therefore shows that a later formation replaced the first.
        const json reply = send("Form", {"11|0|0|0|0|0|0|0|" + std::to_string(c.state ? 12 : 1), hero});
        EXPECT_EQ(code(reply), c.code);
    }
    restartAndLogin();
    EXPECT_EQ(send("GetHeroes")[0]["MilFormed"][8]["Id"], 12) << "the last accepted formation was kept";
}

}  // namespace
}  // namespace standin::test
