#include "Main.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestClient.hpp"

namespace {

struct NamedScene : platform::Scene {};

struct MainTest : ::testing::Test {
    std::vector<std::string> calls;

    void registerFirstScenes(testsupport::TestClient& t) {
        for (const char* name : {"ui.Login", "ui.Logo", "ui.Town"})
            t.loop().scenes().registerScene(name, [] { return std::make_unique<NamedScene>(); });
        auto& hooks = t.client().hooks;
        hooks.doExit = [this] { calls.push_back("exit"); };
        hooks.notificationCancel = [this] { calls.push_back("cancel"); };
        hooks.cpiCheck = [this] { calls.push_back("cpi"); };
    }
};

TEST_F(MainTest, TheFirstSceneDependsOnTheEnvironmentOnly) {
    const struct {
        const char* environment;
        const char* firstScene;
        int loginOption;
    } cases[] = {{"simulator", "ui.Login", 1}, {"device", "ui.Logo", 2}};
    for (const auto& c : cases) {
        testsupport::TestClient t(c.environment);
        registerFirstScenes(t);
        // A wrong address is put in first, so the comparison with loginserver below passes only if
        // the start has replaced it.
        t.client().application.server.url = "elsewhere";
        Main main(t.client());
        main.run();
        t.loop().advance(0);
        EXPECT_EQ(t.loop().scenes().currentSceneName(), c.firstScene) << c.environment;
        EXPECT_EQ(t.client().application.constant.LOGIN_OPTION, c.loginOption);
        EXPECT_EQ(t.client().application.server.url, t.client().application.server.loginserver);
        EXPECT_TRUE(t.device().statusBarHidden());
        EXPECT_TRUE(t.device().idleTimerDisabled());
    }
    // The list belongs to the fixture and is not cleared between the two starts, so it holds one
    // "cpi" from each environment and nothing else.
    EXPECT_EQ(calls, (std::vector<std::string>{"cpi", "cpi"}));
}

TEST_F(MainTest, BackKeyUpOpensTheExitDialogAndDownPassesOn) {
    testsupport::TestClient t;
    registerFirstScenes(t);
    // Main is built but not run here: its constructor alone is enough for the key handler to be in
    // place.
    Main main(t.client());
    // The result tells whether the key was taken. False leaves it to the system, as for the "menu"
    // key below.
    EXPECT_FALSE(t.loop().system().key({"back", platform::KeyPhase::Down}));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(t.loop().system().key({"back", platform::KeyPhase::Up}));
    EXPECT_TRUE(t.loop().system().key({"back", platform::KeyPhase::Up}));
    EXPECT_FALSE(t.loop().system().key({"menu", platform::KeyPhase::Up}));
    EXPECT_EQ(calls, (std::vector<std::string>{"exit", "exit"}));
}

TEST_F(MainTest, ATappedNotificationGoesToItsSceneThenCancels) {
    testsupport::TestClient t;
    registerFirstScenes(t);
    Main main(t.client());
    t.loop().system().notification({{"scene", "ui.Town"}});
    t.loop().advance(0);
    EXPECT_EQ(t.loop().scenes().currentSceneName(), "ui.Town");
    // A payload without a scene and a null payload must be survived too. Both still cancel, which
    // makes three cancels for three notifications.
    t.loop().system().notification({{"other", 1}});
    t.loop().system().notification(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "cancel", "cancel"}));
}

TEST_F(MainTest, MemoryWarningsRunAFullCollection) {
    testsupport::TestClient t;
    Main main(t.client());
    int collected = 0;
    t.device().addCollectHook([&] { ++collected; });
    t.loop().system().memoryWarning();
    EXPECT_EQ(collected, 1);
}

}  // namespace
