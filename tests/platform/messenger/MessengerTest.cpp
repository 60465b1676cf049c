/*
 * Checks a messenger that answers from a JSON configuration through the event loop, and one that
 * records calls and waits for the test to answer them. Replies of the first arrive while a frame
 * runs, so the tests make their calls, run a frame and then read what the callbacks captured.
 * Login state carries over between calls: the local user is "0" before login and after logout, and
 * a JSON object in between.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/loop/EventLoop.hpp"
#include "platform/messenger/DesktopMessenger.hpp"
#include "platform/messenger/RecordingMessenger.hpp"

namespace platform {
namespace {

using nlohmann::json;

class DesktopMessengerTest : public ::testing::Test {
  protected:
    // One friend id is a number and the other a string, so both spellings have to be read.
    static DesktopMessengerConfig config() {
        return DesktopMessengerConfig::fromJson({
            {"userId", "9007199254740993"},
            {"appFriends", json::array({{{"user_id", 77}, {"nickname", "Kim"}}})},
            {"otherFriends", json::array({{{"user_id", "88"}, {"nickname", "Lee"}}})},
        });
    }
    // The callback writes to a local variable, so the reply has to come within this one frame. The
    // fallback text differs from "0", so a missing answer cannot pass for a logged-out user. The
    // frame also delivers other replies that are waiting on the loop.
    std::string localUser() {
        std::optional<std::string> reply;
        messenger.talpoLocalUser([&](const std::string& text) { reply = text; });
        loop.runFrame();
        return reply.value_or("(no answer)");
    }

    // Order matters: the loop is built on the clock and the messenger on the loop, and they are
    // destroyed in reverse.
    ManualClock clock;
    EventLoop loop{clock, 960, 640};
    DesktopMessenger messenger{loop, config()};
};

TEST_F(DesktopMessengerTest, LoginAnswersOnTheNextFrameAndThenTheLocalUserIsKnown) {
    EXPECT_EQ(localUser(), "0");
    std::optional<json> code;
    std::string access;
    messenger.talpoLogin(false, [&](const json& c, const std::string& a, const std::string&) {
        code = c;
        access = a;
    });
    EXPECT_FALSE(code) << "the SDK answers later";
    loop.runFrame();
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 0);
    EXPECT_FALSE(access.empty());

    const json user = json::parse(localUser());
    EXPECT_EQ(user["status"], 0);
    // The id is 2^53 + 1, which a double cannot hold; passing through one would turn the final 3
    // into a 2.
    EXPECT_EQ(user["user_id"].get<int64_t>(), 9007199254740993) << "64-bit ids survive";

    std::optional<json> logout;
    messenger.talpoLogout([&](const json& result) { logout = result; });
    loop.runFrame();
    EXPECT_TRUE(logout);
    EXPECT_EQ(localUser(), "0");
}

TEST_F(DesktopMessengerTest, TheFriendListAndMessagesFollowTheConfiguration) {
    // No frame runs between the login and the calls after it, so a single runFrame() delivers the
    // whole batch, and the friend list still sees a logged-in user.
    messenger.talpoLogin(false, nullptr);
    std::string friends;
    messenger.talpoFriend([&](const std::string& text) { friends = text; });
    std::vector<std::pair<bool, std::string>> sends;
    auto record = [&](bool ok, const std::string& message) { sends.emplace_back(ok, message); };
    messenger.talpoSendMessage("77", "come and play", record);
    messenger.talpoSendMessage("88", "come and play", record);
    messenger.talpoSendMessage("99", "come and play", record);
    loop.runFrame();

    const json list = json::parse(friends);
    EXPECT_EQ(list["status"], 0);
    EXPECT_EQ(list["friends_count"], 2);
    EXPECT_EQ(list["app_friends_info"][0]["nickname"], "Kim");
    EXPECT_EQ(list["friends_info"][0]["nickname"], "Lee");
    ASSERT_EQ(sends.size(), 3u);
    EXPECT_TRUE(sends[0].first);
    EXPECT_TRUE(sends[1].first);
    // 99 is in neither friend list, so this send fails and sentMessages() holds two of the three.
    EXPECT_FALSE(sends[2].first);
    EXPECT_EQ(messenger.sentMessages().size(), 2u);

    messenger.talpoPlusFriend();
    EXPECT_EQ(messenger.plusFriendPagesOpened(), 1);
}

struct LoginCase {
    // Kept as JSON because the code may be a number or a string, and 0 and "0" do not compare
    // equal.
    json loginResult;
    bool loggedIn;
};

class DesktopMessengerLoginTest : public ::testing::TestWithParam<LoginCase> {};

TEST_P(DesktopMessengerLoginTest, TheConfiguredResultDecidesTheLogin) {
    ManualClock clock;
    EventLoop loop(clock, 960, 640);
    DesktopMessenger messenger(loop,
                               DesktopMessengerConfig::fromJson({{"loginResult", GetParam().loginResult}}));
    json code;
    // Starts non-empty, so a failed login passes the last check only if the callback really
    // delivered an empty token.
    std::string access = "unset";
    messenger.talpoLogin(false, [&](const json& c, const std::string& a, const std::string&) {
        code = c;
        access = a;
    });
    loop.runFrame();
    EXPECT_EQ(code, GetParam().loginResult) << "the code is passed on as the SDK gave it";
    EXPECT_EQ(messenger.loggedIn(), GetParam().loggedIn);
    EXPECT_EQ(access.empty(), !GetParam().loggedIn);
}

// -2 logs in while -1 does not, so neither the sign nor being zero is enough to decide the result.
INSTANTIATE_TEST_SUITE_P(Codes, DesktopMessengerLoginTest,
                         ::testing::Values(LoginCase{0, true}, LoginCase{-2, true}, LoginCase{"0", true},
                                           LoginCase{-1, false}, LoginCase{"7", false}));

TEST(DesktopMessengerConfigTest, MistypedSettingsKeepTheirDefaults) {
    const DesktopMessengerConfig defaults;
    // "12ab" starts with digits but must be rejected as a whole, not read as 12; the other values
    // have the wrong type or are not numeric.
    const auto config = DesktopMessengerConfig::fromJson(
        {{"loginResult", "zero"}, {"userId", "12ab"}, {"accessToken", 5}, {"appFriends", "Kim"}});
    EXPECT_EQ(config.loginResult, defaults.loginResult);
    EXPECT_EQ(config.userId, defaults.userId);
    EXPECT_EQ(config.accessToken, defaults.accessToken);
    EXPECT_TRUE(config.appFriends.is_array());
    EXPECT_EQ(DesktopMessengerConfig::fromJson("not an object").userId, defaults.userId);
}

TEST(RecordingMessengerTest, AnswersGoToTheOldestWaitingCallOfTheirKind) {
    RecordingMessenger messenger;
    std::vector<std::string> replies;
    messenger.talpoLocalUser([&](const std::string& t) { replies.push_back("first " + t); });
    messenger.talpoLocalUser([&](const std::string& t) { replies.push_back("second " + t); });
    messenger.talpoLogin(false, nullptr);
    EXPECT_TRUE(messenger.answerLocalUser("0"));
    EXPECT_TRUE(messenger.answerLocalUser("{}"));
    // Both local-user calls are answered by now. The login still waiting is of another kind, so it
    // is not used up and this returns false.
    EXPECT_FALSE(messenger.answerLocalUser("{}"));
    EXPECT_FALSE(messenger.answerFriend("{}"));
    EXPECT_TRUE(messenger.answerLogin("0", "token", "refresh"));
    EXPECT_EQ(replies, (std::vector<std::string>{"first 0", "second {}"}));
    EXPECT_EQ(messenger.calls(),
              (std::vector<std::string>{"talpoLocalUser", "talpoLocalUser", "talpoLogin"}));
    EXPECT_EQ(messenger.loginFlags(), std::vector<bool>{false});
}

}  // namespace
}  // namespace platform
