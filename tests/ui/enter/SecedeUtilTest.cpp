/*
 * Checks the removal of a player's characters from a list of servers. secedeForAll runs four local
 * steps at once and leaves the requests to timers; each server is then asked to log in, and one
 * that reports a character gets a DeleteUser with its own cookie. The fixture moves a manual clock
 * to fire the timers, and the poster keeps posts by index so that tests answer them in an order of
 * their choosing.
 */
#include "libs/utils/SecedeUtil.hpp"

#include <gtest/gtest.h>

#include "ClientHooks.hpp"
#include "config.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/FakePoster.hpp"
#include "ui/MasterData.hpp"
#include "ui/var/TolvarPlatformInfo.hpp"

namespace {

using libs::utils::SecedeUtil;

class SecedeUtilTest : public ::testing::Test {
  protected:
    SecedeUtilTest() {
        info.guid = "g1";
        info.authToken = "tok";
        info.cryptoDeviceID = "dev";
        info.model = "Phone";
        info.osID = "os";
    }

    SecedeUtil secede(std::vector<std::string>& steps) {
        // Builds a callback that adds its name to the list. It refers to the caller's vector,
        // which must therefore outlive the returned object.
        auto step = [&steps](const char* name) { return [&steps, name] { steps.push_back(name); }; };
        return SecedeUtil(loop.timers(), fake.poster(), info, "Gateway.ashx",
                          {step("unlink"), step("tutorial"), step("quest"), step("login")});
    }

    void fire() {
        // Moving the clock alone runs nothing; the update after it fires the timers that have come
        // due.
        clock.advance(SecedeUtil::kStartDelayMs);
        loop.timers().update();
    }

    // Gives one entry per matching post, an empty string where it has no Cookie header, so the
    // size also counts the posts.
    std::vector<std::string> postsTo(const std::string& url, const std::string& command) const {
        std::vector<std::string> cookies;
        for (const auto& post : fake.posts) {
            // rfind from position 0 tests for a prefix, and the comma keeps a command from
            // matching a longer name that begins the same way.
            if (post.url != url || post.body.rfind("c=" + command + ",", 0) != 0) continue;
            std::string cookie;
            for (const auto& [name, value] : post.headers)
                if (name == "Cookie") cookie = value;
            cookies.push_back(cookie);
        }
        return cookies;
    }

    // The order matters: the loop takes the clock, masterData takes the loop's timers, and info
    // refers to application, device and masterData.
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    ClientHooks hooks;
    ui::MasterData masterData{loop.timers(), clock, hooks};
    config::Application application;
    platform::DeviceInfo device;
    ui::var::TolvarPlatformInfo info{application, device, masterData};
    testsupport::FakePoster fake;
};

const nlohmann::json kServers = {{{"Url", "http://a/"}}, {{"Url", "http://b/"}}, {{"Url", "http://c/"}}};

TEST_F(SecedeUtilTest, DeletesOnEachServerWithACharacterUsingItsOwnCookie) {
    std::vector<std::string> steps;
    auto util = secede(steps);
    util.secedeForAll(kServers);
    EXPECT_EQ(steps, (std::vector<std::string>{"unlink", "tutorial", "quest", "login"}));
    EXPECT_TRUE(fake.posts.empty()) << "nothing before the timers fire";

    fire();
    ASSERT_EQ(fake.posts.size(), 3u);
    EXPECT_EQ(fake.posts[0].body, "c=LoginCheckVX,g1,tok,dev,Phone,os");
    EXPECT_TRUE(fake.posts[0].headers.empty());
    EXPECT_EQ(fake.posts[0].timeoutMs, SecedeUtil::kTimeoutMs);
    // Answered last to first, so a cookie must be tied to its own server and not to the order of
    // replies. Server b reports no User and gets no deletion.
    fake.answer(2, R"({"ECode":0,"Cookie":"cc","User":{"Lv":1}})");
    fake.answer(1, R"({"ECode":0,"Cookie":"cb"})");  // no character there
    fake.answer(0, R"({"ECode":0,"Cookie":"ca","User":{"Lv":2}})");

    EXPECT_EQ(postsTo("http://a/Gateway.ashx", "DeleteUser"), std::vector<std::string>{"vkt=ca"});
    EXPECT_TRUE(postsTo("http://b/Gateway.ashx", "DeleteUser").empty());
    EXPECT_EQ(postsTo("http://c/Gateway.ashx", "DeleteUser"), std::vector<std::string>{"vkt=cc"});
}

TEST_F(SecedeUtilTest, RefusalsAndMalformedRepliesDeleteNothing) {
    std::vector<std::string> steps;
    auto util = secede(steps);
    util.secedeForAll(kServers);
    fire();
    // All three are valid JSON, so they are neither acted on nor asked again: the count stays at
    // 3.
    fake.answer(0, R"({"ECode":-1,"User":{}})");
    fake.answer(1, R"({"ECode":"zero","User":{}})");
    fake.answer(2, R"([1,2])");
    EXPECT_EQ(fake.posts.size(), 3u);
}

TEST_F(SecedeUtilTest, UndecodedRepliesAreAskedAgainAtMostThreeTimes) {
    std::vector<std::string> steps;
    auto util = secede(steps);
    util.secedeForAll(nlohmann::json::array({{{"Url", "http://a/"}}}));
    fire();
    // An empty body, a failed post and text that is not JSON each lead to a repeat. One request
    // and three repeats make 4, and the fourth bad reply ends it.
    fake.answer(0, "");
    fake.fail(1);
    fake.answer(2, "not json");
    ASSERT_EQ(fake.posts.size(), 4u);
    fake.answer(3, "");
    EXPECT_EQ(fake.posts.size(), 4u);
    EXPECT_EQ(postsTo("http://a/Gateway.ashx", "LoginCheckVX").size(), 4u);
}

TEST_F(SecedeUtilTest, NoTokenWhenTheTimerFiresAsksNoServer) {
    std::vector<std::string> steps;
    auto util = secede(steps);
    util.secedeForAll(nlohmann::json::array({{{"Url", "http://a/"}}, {{"NoUrl", 1}}, 7}));
    // Cleared after the call but before the timers fire, which shows that the token is read at
    // firing time. The entries without a Url and the bare 7 must cause no post either.
    info.authToken.reset();
    fire();
    EXPECT_TRUE(fake.posts.empty());
}

}  // namespace
