// Friends are saved with the stand-in's state: friendships, waiting requests and the day's trades survive a
// restart; the daily counters cap trades at 100 and messenger-friend bonuses at 30.

#include <unistd.h>

#include "StandinFixture.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

// Uses at() throughout, so a missing row or field throws instead of giving a wrong id.
std::int64_t idOf(const json& rows, std::size_t at) {
    return rows.at(at).at("FriendId").get<std::int64_t>();
}

// Leaves one friendship, one unanswered request and one trade behind in the first server, then
// reads all three back from a second server that shares only the state file.
TEST(StandinFriendState, FriendsAndRequestsSurviveARestart) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("standin-friends-" + std::to_string(::getpid()) + ".json");
    // A file left by an earlier process with the same id would bring old friends along. Removing a
    // file that does not exist is no error.
    std::filesystem::remove(file);
    ServerOptions options = testOptions();
    options.stateFile = file;
    std::int64_t bobId = 0;
    {
        // The inner scope ends this server before the second one is built on the same file.
        StandinServer first(options);
        StandinClient client(first.start(0));
        const std::string ann = client.enterGame(1, "ann", "Ann");
        const std::string bob = client.enterGame(1, "bob", "Bob");
        const std::string cid = client.enterGame(1, "cid", "Cid");
        ASSERT_EQ(client.post(1, "FrRequest", {"Ann"}, bob).json["ECode"], 0);
        ASSERT_EQ(client.post(1, "FrRequest", {"Ann"}, cid).json["ECode"], 0);
        const json requests = client.post(1, "FrGet", {"2", "0", "0"}, ann).json;
        ASSERT_EQ(requests.size(), 2u) << requests;
        // The order of the two requests is not assumed: if the first row is not Bob's, the second
        // must be, since the size was just checked.
        bobId = requests[0]["LordName"] == "Bob" ? idOf(requests, 0) : idOf(requests, 1);
        // Only Bob is accepted. Cid's request stays open on purpose, so that the restart has a
        // waiting request to keep.
        ASSERT_EQ(client.post(1, "FrAccept", {std::to_string(bobId)}, ann).json["ECode"], 0);
        const json trade = client.post(1, "FrTrade", {std::to_string(bobId)}, ann).json;
        ASSERT_EQ(trade["ECode"], 0) << trade;
        EXPECT_EQ(trade["ItemId"], 100);
        // Entry 0 of CountAct counts the day's trades, and this is the first.
        EXPECT_EQ(trade["User"]["CountAct"][0]["Count"], 1);
    }
    StandinServer second(options);
    StandinClient client(second.start(0));
    const std::string ann = client.enterGame(1, "ann", "Ann");
    // A first value of "3" lists friends, "2" lists waiting requests.
    const json friends = client.post(1, "FrGet", {"3", "0", "0"}, ann).json;
    ASSERT_EQ(friends.size(), 1u) << friends;
    EXPECT_EQ(friends[0]["LordName"], "Bob");
    EXPECT_EQ(friends[0]["Tradable"], false);  // traded today
    const json requests = client.post(1, "FrGet", {"2", "0", "0"}, ann).json;
    ASSERT_EQ(requests.size(), 1u) << requests;
    EXPECT_EQ(requests[0]["LordName"], "Cid");
    const std::string bob = client.enterGame(1, "bob", "Bob");
    // The friendship is stored for both sides: Bob, who only sent the request, has his one friend
    // too.
    EXPECT_EQ(client.post(1, "FrGet", {"3", "0", "0"}, bob).json.size(), 1u);
    std::filesystem::remove(file);
}

// Takes the bonus 30 times, with entry 2 of CountAct following the loop from 1 to 30. The 31st
// call must come back with a negative code.
TEST(StandinFriendState, MessengerBonusesStopAtThirtyADay) {
    StandinServer server(testOptions());
    StandinClient client(server.start(0));
    const std::string ann = client.enterGame(1, "ann", "Ann");
    for (int i = 1; i <= 30; ++i) {
        const json reply = client.post(1, "TPFriendGet", {}, ann).json;
        ASSERT_EQ(reply["ECode"], 0) << i << reply;
        EXPECT_EQ(reply["User"]["CountAct"][2]["Count"], i);
    }
    EXPECT_LT(client.post(1, "TPFriendGet", {}, ann).json["ECode"].get<int>(), 0);
}

}  // namespace
}  // namespace standin::test
