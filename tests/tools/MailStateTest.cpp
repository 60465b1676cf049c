// Mail is saved with the stand-in's state: letters, news and the taken flag of item mail survive a restart,
// and new mail after it gets ids of its own.

#include <unistd.h>

#include "StandinFixture.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

TEST(StandinMailState, MailboxesSurviveARestart) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("standin-mail-" + std::to_string(::getpid()) + ".json");
    // A file left by an earlier process with the same pid could bring in old mail and upset the
    // counts below.
    std::filesystem::remove(file);
    ServerOptions options = testOptions();
    options.stateFile = file;
    std::int64_t itemMailId = 0, letterId = 0;
    {
        // The first server lives only in this block, so it is gone before the second one is made
        // on the same state file.
        StandinServer first(options);
        StandinClient client(first.start(0));
        const std::string ann = client.enterGame(1, "ann", "Ann");
        const std::string bob = client.enterGame(1, "bob", "Bob");
        ASSERT_EQ(client.post(1, "SendMsgName", {"Ann", "Hi::s::there"}, bob, "Msg.ashx").json["ECode"], 0);
        // The item mail is already in Ann's box once she has entered the game; nothing in this
        // test sends it.
        itemMailId = client.post(1, "GetNews", {"1", "0", "0"}, ann).json[0]["Id"].get<std::int64_t>();
        ASSERT_EQ(client.post(1, "TakeItem", {std::to_string(itemMailId)}, ann).json["ECode"], 0);
        letterId = client.post(1, "GetLetter", {"2", "0", "0"}, ann).json[0]["Id"].get<std::int64_t>();
    }
    StandinServer second(options);
    StandinClient client(second.start(0));
    const std::string ann = client.enterGame(1, "ann", "Ann");
    const json letters = client.post(1, "GetLetter", {"2", "0", "0"}, ann).json;
    ASSERT_EQ(letters.size(), 1u) << letters;
    EXPECT_EQ(letters[0]["Msg"], "Hi::s::there");
    EXPECT_EQ(letters[0]["SenderName"], "Bob");
    const json items = client.post(1, "GetNews", {"1", "0", "0"}, ann).json;
    ASSERT_EQ(items.size(), 1u) << items;
    EXPECT_EQ(items[0]["Id"], itemMailId);
    EXPECT_EQ(items[0]["Accepted"], true);
    // Entering the game again after the restart must not add to list 0, which still holds its
    // single entry.
    EXPECT_EQ(client.post(1, "GetNews", {"0", "0", "0"}, ann).json.size(), 1u) << "no second welcome";

    // Bob enters again to get a cookie from the second server.
    const std::string bob = client.enterGame(1, "bob", "Bob");
    ASSERT_EQ(client.post(1, "SendMsgName", {"Ann", "Again::s::x"}, bob, "Msg.ashx").json["ECode"], 0);
    const json after = client.post(1, "GetLetter", {"2", "0", "0"}, ann).json;
    ASSERT_EQ(after.size(), 2u);
    // The newest letter is at index 0. Its id has to exceed the one read before the restart; a
    // counter that started over could give an id already in use.
    EXPECT_GT(after[0]["Id"].get<std::int64_t>(), letterId);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace standin::test
