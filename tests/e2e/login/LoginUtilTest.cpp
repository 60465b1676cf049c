// "LoginVX" from the login module: what it carries, its error texts and its re-sends.
#include "e2e/login/LoginFixture.hpp"
#include "libs/utils/Base64.hpp"
#include "platform/log/LogCapture.hpp"
#include "ui/Login.hpp"

namespace {

using logintest::kChoiceServer;
using logintest::LoginRoadTest;

TEST_F(LoginRoadTest, LoginCarriesTheEightValuesAndSuccessOpensTheServerChoice) {
    client.platformInfo.appId = "APP-ID";
    platform::LogCapture log;
    road->loginUtil.login("1000000000001", "", "messenger-token", true);
    ASSERT_TRUE(runUntil([&] { return current() == kChoiceServer; }));
    const auto logins = sent("LoginVX");
    ASSERT_EQ(logins.size(), 1u);
    const auto& info = client.platformInfo;
    const std::string block =
        libs::utils::Base64::encode("access_token=messenger-token&user_id=1000000000001&client_id=" +
                                    client.application.constant.CLIENT_ID);
    EXPECT_EQ(logins[0].values, (std::vector<std::string>{"1000000000001", "", info.cryptoDeviceID, "20",
                                                          info.osMainVersion, "APP-ID", "5", block}));
    EXPECT_EQ(info.cryptoDeviceID.size(), 40u);
    EXPECT_EQ(info.userId, "1000000000001");
    EXPECT_TRUE(info.guid && !info.guid->empty());
    EXPECT_TRUE(info.authToken && !info.authToken->empty());
    EXPECT_TRUE(errors.empty());
    // Neither the messenger token, nor its Base64 form, nor the token the server hands back may
    // appear in a log message.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find("messenger-token"), std::string::npos) << line.line;
        EXPECT_EQ(line.message.find(logins[0].values[7]), std::string::npos) << line.line;
        EXPECT_EQ(line.message.find(*info.authToken), std::string::npos) << line.line;
    }
}

TEST_F(LoginRoadTest, ARefusedLoginShowsItsErrorTextOrTheFallbackThenTheLoginPage) {
    storeAccountLogin("alice", "secret");
    const struct {
        const char* userId;
        const char* password;
        std::string message;
    } cases[] = {
        {"alice", "wrong", client.text.getDesc("ERROR_AUTH", -1001)},
        {"", "any", client.text.getDesc("UI", "TEXT_TALPO_LOGIN_FAIL") + " (-102)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        errors.clear();
        // The previous case ended on the login page, which would satisfy the wait below before
        // this login had failed.
        enter(kChoiceServer);
        road->loginUtil.login(c.userId, c.password, "", true);
        ASSERT_TRUE(runUntil([&] { return current() == ui::Login::kSceneName; }));
        EXPECT_EQ(errors, std::vector<std::string>{c.message});
    }
}

TEST_F(LoginRoadTest, UnreadableRepliesAreSentSevenTimesInAllInTheLifeOfTheProcess) {
    // Without a count the fault stays on for every "LoginVX", so the second login further down
    // meets it too.
    e2e.server().faults().set("LoginVX", standin::FaultKind::NotJson);
    road->loginUtil.login("alice", "secret", "", false);
    ASSERT_TRUE(runUntil([&] { return current() == ui::Login::kSceneName; }));
    // Seven requests are the first one and six re-sends.
    EXPECT_EQ(sent("LoginVX").size(), 7u);
    EXPECT_TRUE(errors.empty());

    // The count is spent: a later login meets no re-send.
    requests().clear();
    enter(kChoiceServer);
    road->loginUtil.login("alice", "secret", "", true);
    ASSERT_TRUE(runUntil([&] { return current() == ui::Login::kSceneName; }));
    EXPECT_EQ(sent("LoginVX").size(), 1u);
    // An unreadable reply carries no error code, so the fallback text stands alone, without a
    // number such as " (-102)" after it.
    EXPECT_EQ(errors, std::vector<std::string>{client.text.getDesc("UI", "TEXT_TALPO_LOGIN_FAIL")});
}

TEST_F(LoginRoadTest, AnEmptyReplyCountsAsUnreadableAndAReadableOneAfterItGoesThrough) {
    e2e.server().faults().set("LoginVX", standin::FaultKind::EmptyBody, 2);
    road->loginUtil.login("dora", "pw", "", true);
    ASSERT_TRUE(runUntil([&] { return current() == kChoiceServer; }));
    EXPECT_EQ(sent("LoginVX").size(), 3u);
    // Two empty replies cause two re-sends, so three requests in all. The counter reads 3, one
    // more than the number of re-sends.
    EXPECT_EQ(road->loginUtil.resendCount(), 3);
}

}  // namespace
