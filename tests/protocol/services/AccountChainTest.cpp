// Character creation chains "Register" into "GetUserInfo" with the new cookie; logout sends its cookie and
// then forgets it.

#include "libs/service/MainService.hpp"
#include "protocol/services/ServiceFixture.hpp"

namespace {

using nlohmann::json;

struct AccountChainTest : services_test::ServiceFixture {
    libs::service::MainService main{context, masterData};
    Seen seen;

    // Finds the Cookie header of one post and gives an empty string when there is none. An index
    // past the recorded posts throws through at, so a command that was not sent fails the test
    // instead of reading bad memory.
    std::string cookieOf(std::size_t post) const {
        for (const auto& [name, value] : fake.posts.at(post).headers)
            if (name == "Cookie") return value;
        return "";
    }
};

TEST_F(AccountChainTest, RegisterStoresTheCookieAndLoadsTheUserWithIt) {
    masterData.Cookie = "from-login-check";
    main.createAccount("Ann", 2, "tok", 5, "0", seen.callback());
    EXPECT_EQ(fake.posts[0].body, "c=Register,Ann,2,tok,5,0");
    EXPECT_EQ(cookieOf(0), "vkt=from-login-check");
    fake.answer(0, R"({"ECode":0,"Cookie":"new-cookie"})");
    // The first reply must not reach the caller. It stores the cookie and sends the second
    // command, and the callback waits for the answer to that one.
    EXPECT_TRUE(seen.values.empty());
    EXPECT_EQ(masterData.Cookie, "new-cookie");
    ASSERT_EQ(fake.posts.size(), 2u);
    EXPECT_EQ(fake.posts[1].body, "c=GetUserInfo,");
    // The cookie has to be stored before the second post is built, or GetUserInfo would still
    // carry the old one.
    EXPECT_EQ(cookieOf(1), "vkt=new-cookie");
    fake.answer(1, R"({"ECode":0,"User":{"Id":3}})");
    ASSERT_TRUE(seen.once());
    EXPECT_EQ(seen.last().value(), (json{{"ECode", 0}, {"User", {{"Id", 3}}}}));
}

TEST_F(AccountChainTest, ARefusedRegisterGivesItsCodeAndSendsNothingMore) {
    const struct {
        const char* reply;
        // A refusal passes on its own code. A success without a cookie, with a cookie that is not
        // a string, or an undecodable reply gives -9999.
        int code;
    } cases[] = {{R"({"ECode":-2002})", -2002},
                 {R"({"ECode":0})", -9999},
                 {R"({"ECode":0,"Cookie":5})", -9999},
                 {"", -9999}};
    for (const auto& c : cases) {
        // A fresh recorder for each case lets once check that this attempt called back exactly one
        // time.
        Seen result;
        masterData.Cookie = "kept";
        main.createAccount("Ann", 0, "0", 5, "0", result.callback());
        // Posts pile up over the loop, so the newest one is answered.
        fake.answer(fake.posts.size() - 1, c.reply);
        ASSERT_TRUE(result.once()) << c.reply;
        EXPECT_EQ(result.last().code(), c.code) << c.reply;
        EXPECT_EQ(masterData.Cookie, "kept");
    }
    // One post per case shows that no GetUserInfo followed a failed registration.
    EXPECT_EQ(fake.posts.size(), std::size(cases));
}

TEST_F(AccountChainTest, LogoutCarriesTheCookieAndTheNextCommandNone) {
    masterData.Cookie = "c1";
    masterData.LoginId = "ann";
    main.logout(seen.callback());
    EXPECT_EQ(cookieOf(0), "vkt=c1");
    // The cookie and login id are cleared as soon as the command is sent, before any answer. The
    // post must therefore take the cookie first.
    EXPECT_TRUE(masterData.Cookie.empty());
    EXPECT_TRUE(masterData.LoginId.empty());
    main.getServerList(nullptr);
    EXPECT_TRUE(fake.posts[1].headers.empty());
    fake.answer(0, R"({"ECode":0})");
    ASSERT_TRUE(seen.once());
    // An accepted logout has no data to hand over, so the value is absent and not a code.
    EXPECT_TRUE(seen.last().isAbsent());
}

}  // namespace
