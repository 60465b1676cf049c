// The login check: the version check and the decision between the automatic login and the login page.
#include "e2e/login/LoginFixture.hpp"
#include "libs/utils/Base64.hpp"
#include "platform/bridge/DesktopNativeBridge.hpp"
#include "ui/Login.hpp"
#include "ui/LoginTalpo.hpp"

namespace {

using logintest::kChoiceServer;
using logintest::LoginRoadTest;

struct LoginCheckTest : LoginRoadTest {
    void serverVersion(nlohmann::json version) {
        e2e.server().withWorld([&](standin::World& world) { world.clientVersion = std::move(version); });
    }
};

TEST_F(LoginCheckTest, ANewerVersionOffersTheStorePageOnlyWhereThereIsOneAndQuits) {
    const struct {
        int storeType;
        int button;
        std::vector<std::string> urls;  // handed to the system
        std::size_t tstorePages;        // opened through the bridge
    } cases[] = {
        {5, 1, {"market://details?id=com.example.vktapp"}, 0},
        {2, 1, {}, 1},
        {1, 1, {}, 0},
        {5, 2, {}, 0},
    };
    serverVersion(101);  // the client is version 100
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "store type " << c.storeType << ", button " << c.button);
        poseAs(c.storeType, 5);
        dialogs.clear();
        // Opened URLs, store pages and exits pile up over the rounds, so their counts are noted
        // here and only the growth is checked. In the second case one URL is already on record
        // from the first, and the slice that starts at index 1 is rightly empty.
        const std::size_t urlsBefore = nativeUi().openedUrls().size();
        const std::size_t pagesBefore = e2e.platform().services.bridge.storePagesOpened().size();
        const int exitsBefore = exits;
        road->authCheck.loginCheck();
        ASSERT_TRUE(runUntil([&] { return !dialogs.empty(); }));
        advance(300);
        EXPECT_EQ(dialogs[0].text, client.text.getName("UI", "TEXT_VERSOIN_DIFFERENT_EXIT"));
        EXPECT_EQ(dialogs[0].captions, (std::vector<std::string>{client.text.getName("UI", "BUTTON_CONFIRM"),
                                                                 client.text.getName("UI", "BUTTON_EXIT")}));
        // Buttons are 1-based: 1 confirms and 2 exits. Both end in exactly one exit. Confirming
        // opens a page only for store types 5 (system URL) and 2 (bridge), while type 1 just
        // quits.
        answerDialog(0, c.button);
        advance(300);
        const auto& urls = nativeUi().openedUrls();
        EXPECT_EQ(std::vector<std::string>(urls.begin() + static_cast<long>(urlsBefore), urls.end()), c.urls);
        EXPECT_EQ(e2e.platform().services.bridge.storePagesOpened().size() - pagesBefore, c.tstorePages);
        EXPECT_EQ(exits - exitsBefore, 1);
        EXPECT_NE(current(), ui::Login::kSceneName);  // nothing else of the road ran
    }
}

TEST_F(LoginCheckTest, AVersionThatIsNotNewerGoesOnToTheLogin) {
    // An equal number, a lower one given as text and a text that is no number at all must each
    // count as "not newer" than 100.
    for (const nlohmann::json& version :
         {nlohmann::json(100), nlohmann::json("99"), nlohmann::json("beta")}) {
        SCOPED_TRACE(version.dump());
        serverVersion(version);
        dialogs.clear();
        // The round before ended on the login page. Without moving away first, the wait below
        // would be satisfied at once and prove nothing.
        enter(kChoiceServer);
        road->authCheck.loginCheck();
        ASSERT_TRUE(runUntil([&] { return current() == ui::Login::kSceneName; }));
        EXPECT_TRUE(dialogs.empty());
    }
}

struct LoginDecisionCase {
    const char* name;
    int platformCode;
    bool accountStored;
    bool messengerStored;
    const char* loginPage;  // the scene opened, or null for an automatic login
    int sentPlatformCode;   // of the automatic "LoginVX"
};

TEST_F(LoginCheckTest, ThePlatformCodeAndTheStoredLoginChooseTheWay) {
    // Codes 5, 6 and 9 look for a stored account and code 7 for a stored messenger login; a login
    // of the other kind does not count. An automatic account login is sent with code 6 even when
    // the build's own code is 5 or 9, and a messenger login with 7. With nothing usable, codes 5
    // and 9 differ from 6 and 7 in the page: the table expects the account page for 5 and the
    // messenger page for 6 and 7.
    const LoginDecisionCase cases[] = {
        {"account build, nothing stored", 5, false, false, ui::Login::kSceneName, 0},
        {"account build, account stored", 5, true, false, nullptr, 6},
        {"account build, messenger login only", 5, false, true, ui::Login::kSceneName, 0},
        {"web account build, account stored", 9, true, false, nullptr, 6},
        {"code 6, nothing stored", 6, false, false, ui::LoginTalpo::kSceneName, 0},
        {"code 6, account stored", 6, true, false, nullptr, 6},
        {"messenger build, nothing stored", 7, false, false, ui::LoginTalpo::kSceneName, 0},
        {"messenger build, account only", 7, true, false, ui::LoginTalpo::kSceneName, 0},
        {"messenger build, messenger login stored", 7, false, true, nullptr, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Storing an account runs a real login, so it is done under code 5 in every case. The
        // case's own code is set only after the stored login is in place.
        poseAs(5, 5);
        client.auth.clearStoredLogin();
        if (c.accountStored) storeAccountLogin("alice", "secret");
        if (c.messengerStored) {
            client.auth.setTALPOID("1000000000001");
            client.auth.setTALPOACCESSTOKEN("desktop-access-token");
            client.auth.save();
        }
        poseAs(5, c.platformCode);
        // Storing an account leaves the client on the server choice, and an earlier case may have
        // left it on a login page. Starting from the town makes both waits below depend on this
        // loginCheck.
        enter("ui.Town");
        // The automatic login of an earlier case would otherwise still be in the log and break the
        // check that a login page sends no "LoginVX".
        requests().clear();
        road->authCheck.loginCheck();
        if (c.loginPage) {
            ASSERT_TRUE(runUntil([&] { return current() == c.loginPage; }));
            EXPECT_TRUE(sent("LoginVX").empty());
            continue;
        }
        ASSERT_TRUE(runUntil([&] { return current() == kChoiceServer; }));
        const auto logins = sent("LoginVX");
        ASSERT_EQ(logins.size(), 1u);
        const auto& values = logins[0].values;
        ASSERT_EQ(values.size(), 8u);
        const std::string user = c.messengerStored ? "1000000000001" : "alice";
        EXPECT_EQ(values[0], user);
        // An automatic login sends no password. The stored token goes out instead, inside the
        // Base64 block in the last value.
        EXPECT_EQ(values[1], "");
        EXPECT_EQ(values[6], std::to_string(c.sentPlatformCode));
        const std::string token = c.messengerStored ? "desktop-access-token" : *client.auth.AUTHTOKEN();
        EXPECT_EQ(libs::utils::Base64::decode(values[7]),
                  "access_token=" + token + "&user_id=" + user +
                      "&client_id=" + client.application.constant.CLIENT_ID);
        EXPECT_EQ(client.masterData.LoginId, c.accountStored ? "alice" : "");
    }
}

TEST_F(LoginCheckTest, TheInstallIdIsMadeAndSavedOnceAndAFailedAutomaticLoginShowsNoDialog) {
    client.auth.setUSERID("carol");
    client.auth.setAUTHTOKEN("stale-token");
    ASSERT_FALSE(client.auth.APPID());
    road->authCheck.loginCheck();
    ASSERT_TRUE(runUntil([&] { return current() == ui::Login::kSceneName; }));
    const auto id = client.auth.APPID();
    ASSERT_TRUE(id);
    EXPECT_EQ(id->size(), 36u);
    EXPECT_EQ(client.platformInfo.appId, id);
    // A second MyAuth built on the same directories reads what was written to disk, which shows
    // that the id was saved and not just kept in memory.
    EXPECT_EQ(
        libs::utils::MyAuth(platform::Files(e2e.platform().directories), client.application.auth).APPID(),
        id);
    ASSERT_EQ(sent("LoginVX").size(), 1u);
    EXPECT_EQ(sent("LoginVX")[0].values[5], *id);
    EXPECT_TRUE(errors.empty());

    road->authCheck.loginCheck();
    // The login page is already current from the first check, so the wait goes by the second
    // request instead of the scene.
    ASSERT_TRUE(runUntil([&] { return sent("LoginVX").size() == 2; }));
    EXPECT_EQ(client.auth.APPID(), id);
}

TEST_F(LoginCheckTest, PushMessagesScrollThroughTheTickerOnceTheCheckRegisteredTheReceipt) {
    road->authCheck.loginCheck();
    ASSERT_TRUE(runUntil([&] { return current() == ui::Login::kSceneName; }));
    ASSERT_TRUE(e2e.platform().services.bridge.deliverPushMessage("Maintenance at noon"));
    advance(32);
    EXPECT_EQ(road->pushNotice.currentText(), "Maintenance at noon");
    // The ticker takes the number of passes for a push message from the client's constant, whereas
    // a server notice brings its own count.
    EXPECT_EQ(road->pushNotice.popCount(), client.application.constant.PUSH_MSG_RECOVER);
}

}  // namespace
