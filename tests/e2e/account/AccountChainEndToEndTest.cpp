// Over real HTTP against the stand-in: character creation chains "Register" into "GetUserInfo" with the new
// cookie, and logout still carries the cookie while the command after it carries none.

#include <gtest/gtest.h>

#include "libs/service/MainService.hpp"
#include "libs/service/UpgradeService.hpp"
#include "support/EndToEnd.hpp"

namespace {

using libs::service::ServiceValue;
using nlohmann::json;

struct AccountChain : ::testing::Test {
    testsupport::EndToEnd e2e;
    libs::model::ModelContext context = libs::model::ModelContext::of(e2e.client());
    libs::service::MainService main{context, e2e.client().masterData};

    // Sends through `send` and pumps the loop until its callback has run; the value it got.
    ServiceValue await(const std::function<void(libs::service::ServiceCallback)>& send) {
        std::optional<ServiceValue> value;
        send([&](const ServiceValue& v) { value = v; });
        EXPECT_TRUE(e2e.runUntil([&] { return value.has_value(); }));
        return value.value_or(ServiceValue());
    }

    // Logs an account in on the login server and turns to game server 1; the login reply.
    json enterAccount(const std::string& userId) {
        e2e.client().application.server.url = e2e.server().loginBase();
        const json login =
            await([&](auto cb) { main.loginVX(userId, "pw", "d", "1", "12", "app", 5, "", cb); }).value();
        EXPECT_EQ(login.value("ECode", -1), 0);
        e2e.client().application.server.url = e2e.server().gameBase(1);
        return login;
    }

    std::vector<standin::LoggedRequest> logOf(const std::string& command) {
        std::vector<standin::LoggedRequest> found;
        for (const auto& entry : e2e.server().requestLog().entries())
            if (entry.command == command) found.push_back(entry);
        return found;
    }
};

TEST_F(AccountChain, RegisterThenUserInfoThenLogout) {
    const json login = enterAccount("ann");
    const json check =
        await([&](auto cb) {
            main.loginCheckVX(login["gUid"], login["authToken"], "digest", "Desktop", "1", "5", cb);
        }).value();
    ASSERT_FALSE(check.contains("User"));
    e2e.client().masterData.Cookie = check["Cookie"];

    const ServiceValue created =
        await([&](auto cb) { main.createAccount("Ann", 1, login["authToken"], 5, "0", cb); });
    ASSERT_FALSE(created.isCode());
    EXPECT_EQ(created.value()["User"]["Name"], "Ann");
    EXPECT_EQ(created.value()["User"]["RaceId"], 1);
    const std::string cookie = e2e.client().masterData.Cookie;
    EXPECT_NE(cookie, check["Cookie"].get<std::string>());
    ASSERT_EQ(logOf("GetUserInfo").size(), 1u);
    EXPECT_EQ(logOf("GetUserInfo")[0].cookie, cookie);

    const ServiceValue loggedOut = await([&](auto cb) { main.logout(cb); });
    EXPECT_TRUE(loggedOut.isAbsent());
    EXPECT_EQ(logOf("LogoutVX").at(0).cookie, cookie);
    EXPECT_TRUE(e2e.client().masterData.Cookie.empty());
    const json after = await([&](auto cb) { main.getUserId("Ann", cb); }).value();
    EXPECT_FALSE(logOf("GetUserId").at(0).cookie);
    EXPECT_EQ(after.value("ECode", 0), -103);
}

TEST_F(AccountChain, ATakenNameGivesItsCodeAndNothingMore) {
    const json login = enterAccount("bo");
    ASSERT_FALSE(
        await([&](auto cb) { main.createAccount("Bo", 0, login["authToken"], 5, "0", cb); }).isCode());
    e2e.client().masterData.Cookie.clear();
    const json other = enterAccount("cy");
    const ServiceValue taken =
        await([&](auto cb) { main.createAccount("Bo", 0, other["authToken"], 5, "0", cb); });
    ASSERT_TRUE(taken.isCode());
    EXPECT_EQ(taken.code(), -2002);
    EXPECT_EQ(logOf("GetUserInfo").size(), 1u);
}

TEST_F(AccountChain, AnUpgradeReachesTheUserRecord) {
    const json login = enterAccount("di");
    const json entry =
        await([&](auto cb) { main.createAccount("Di", 2, login["authToken"], 5, "0", cb); }).value();
    e2e.client().masterData.update(entry["User"]);
    libs::service::UpgradeService upgrade(context);
    const ServiceValue user = await([&](auto cb) { upgrade.upgrade(0, cb); });
    ASSERT_FALSE(user.isCode());
    EXPECT_EQ(user.value()["Lv"], 2);
    const ServiceValue refused = await([&](auto cb) { upgrade.upgrade(5, cb); });
    EXPECT_EQ(refused.code(), -7052);  // nothing built there
}

}  // namespace
