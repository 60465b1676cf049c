/*
 * Signs a client in by hand and then ends the login in two ways, logout and unregister. Either way
 * the guid, both copies of the token and the master data timer must be gone, and the maps must be
 * taken down before the HUD. The two differ in what they leave: logout also ends the messenger
 * session but keeps the push option, while unregister leaves the messenger alone and resets the
 * option.
 */
#include "libs/utils/LogoutUtil.hpp"

#include <gtest/gtest.h>

#include "support/EndToEnd.hpp"

namespace {

class LogoutTest : public ::testing::Test {
  protected:
    LogoutTest() {
        Client& c = e2e.client();
        c.auth.setAUTH("g1", "tok");
        c.auth.save();
        c.platformInfo.guid = "g1";
        c.platformInfo.authToken = "tok";
        c.masterData.update({{"Id", 7}, {"Lv", 1}});
        c.option.init();
        // False is the opposite of the default that the unregister test expects, so an option that
        // survived can be told from one that was reset.
        c.option.setPUSH(false);
        c.hooks.removeMaps = [this] { removed.push_back("maps"); };
        c.hooks.removeHud = [this] { removed.push_back("hud"); };
        messenger().talpoLogin(false, [](auto&&...) {});
        e2e.loop().advance(16);
    }
    platform::DesktopMessenger& messenger() { return e2e.platform().services.messenger; }

    void expectLoggedOut() {
        Client& c = e2e.client();
        EXPECT_EQ(removed, (std::vector<std::string>{"maps", "hud"}));
        EXPECT_FALSE(c.masterData.timerRunning());
        EXPECT_FALSE(c.platformInfo.guid);
        EXPECT_FALSE(c.platformInfo.authToken);
        EXPECT_FALSE(c.auth.AUTHTOKEN());
    }

    testsupport::EndToEnd e2e;
    std::vector<std::string> removed;
};

TEST_F(LogoutTest, LogoutForgetsTheLoginButKeepsTheOptions) {
    ASSERT_TRUE(e2e.client().masterData.timerRunning());
    ASSERT_TRUE(messenger().loggedIn());
    libs::utils::LogoutUtil(e2e.client()).logout();
    e2e.loop().advance(16);
    expectLoggedOut();
    EXPECT_FALSE(messenger().loggedIn()) << "the messenger logs out with the game";
    EXPECT_FALSE(e2e.client().option.getPUSH());
}

TEST_F(LogoutTest, UnregisterAlsoClearsTheOptions) {
    libs::utils::LogoutUtil(e2e.client()).unregister();
    e2e.loop().advance(16);
    expectLoggedOut();
    EXPECT_TRUE(messenger().loggedIn()) << "only a logout logs the messenger out";
    e2e.client().option.init();
    EXPECT_TRUE(e2e.client().option.getPUSH()) << "the box starts again from the defaults";
}

}  // namespace
