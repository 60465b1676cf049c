// The account login scene and the reset of the client on entering a login scene.
#include "e2e/login/LoginFixture.hpp"
#include "ui/GameOpening.hpp"
#include "ui/Login.hpp"
#include "ui/LoginTalpo.hpp"
#include "ui/popup/TolvarWebView.hpp"

namespace {

using logintest::kChoiceServer;
using logintest::kCreateAccount;
using logintest::LoginRoadTest;
using ui::Login;

struct LoginSceneTest : LoginRoadTest {
    // The scene manager returns null for a scene it does not hold, and the result is dereferenced
    // unchecked, so the scene must have been entered before this is called.
    Login& login() { return *dynamic_cast<Login*>(scenes().scene(Login::kSceneName)); }
    void type(platform::TextInput* field, const std::string& text) {
        // Typed text goes to the field that has the keyboard focus, so the focus is set first. The
        // focus call needs a shared pointer, which is recovered from the raw one the scene hands
        // out.
        nativeUi().setKeyboardFocus(
            std::dynamic_pointer_cast<platform::TextInput>(field->shared_from_this()));
        nativeUi().typeText(text);
        advance(16);
    }
    void tapArea(const platform::Rect& box) { tapAt(box.x + box.width / 2, box.y + box.height / 2); }
};

TEST_F(LoginSceneTest, TheLoginAreaActsOnlyWhileBothFieldsHoldText) {
    enter(Login::kSceneName);
    EXPECT_TRUE(login().idField()->isVisible());
    EXPECT_TRUE(login().idField()->text().empty());  // prefilled only on the simulator
    EXPECT_TRUE(login().passwordField()->isSecure());
    tapArea(login().layout().loginArea);
    type(login().idField(), "erin");
    EXPECT_FALSE(login().acceptsLogin());
    // The second tap comes with only the id filled in, the first with both fields empty. The log
    // check after the wait covers both.
    tapArea(login().layout().loginArea);
    advance(200);
    EXPECT_TRUE(sent("LoginVX").empty());
    type(login().passwordField(), "pw");
    EXPECT_TRUE(login().acceptsLogin());
}

TEST_F(LoginSceneTest, ALoginSendsTheTypedValuesClearsTheStoredLoginAndOpensTheServerChoice) {
    client.auth.setUSERID("old");
    client.auth.setTALPOID("1");
    client.auth.setAPPID("APP-ID");
    client.auth.save();
    // The login takes the install id from platformInfo. Nothing in this test runs the login check
    // that would fill it, so it is set here next to the stored copy.
    client.platformInfo.appId = "APP-ID";
    enter(Login::kSceneName);
    type(login().idField(), "erin");
    type(login().passwordField(), "pw");
    // With the reply held, the checks up to the release see the client while the login is still
    // under way. They show that the stored login is dropped as soon as the request starts, not on
    // success, while the install id survives.
    e2e.holdReply("LoginVX");
    tapArea(login().layout().loginArea);
    EXPECT_FALSE(login().idField()->isVisible());  // hidden while the request runs
    EXPECT_FALSE(login().acceptsLogin());
    EXPECT_FALSE(client.auth.USERID());
    EXPECT_FALSE(client.auth.TALPOID());
    EXPECT_EQ(client.auth.APPID(), "APP-ID");
    EXPECT_EQ(client.masterData.LoginId, "erin");
    e2e.releaseReplies();
    ASSERT_TRUE(runUntil([&] { return current() == kChoiceServer; }));
    const auto values = sent("LoginVX").at(0).values;
    EXPECT_EQ(values[0], "erin");
    EXPECT_EQ(values[1], "pw");
    EXPECT_EQ(values[5], "APP-ID");
    EXPECT_EQ(values[6], "5");
    // A login with a typed password has no access token, so the block that would carry it is
    // empty.
    EXPECT_EQ(values[7], "");
    EXPECT_EQ(client.platformInfo.userId, "erin");
    EXPECT_TRUE(client.platformInfo.authToken);
}

TEST_F(LoginSceneTest, WhatTheGameOpensWithDecodesAheadWhileTheLoginIsOnItsWay) {
    enter(Login::kSceneName);
    type(login().idField(), "erin");
    type(login().passwordField(), "pw");
    // Holding the reply keeps the scene from moving on, so the pictures must have been requested
    // by the tap itself and not by the scenes that follow.
    e2e.holdReply("LoginVX");
    tapArea(login().layout().loginArea);
    for (const std::string& picture : ui::hudOpeningPictures(client))
        EXPECT_TRUE(e2e.platform().images.isPrefetched(picture)) << picture;
}

TEST_F(LoginSceneTest, ARefusedLoginShowsItsTextAndTheFieldsComeBackWhenTheBoxCloses) {
    storeAccountLogin("erin", "pw");
    enter(Login::kSceneName);
    type(login().idField(), "erin");
    type(login().passwordField(), "wrong");
    tapArea(login().layout().loginArea);
    ASSERT_TRUE(runUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], client.text.getDesc("ERROR_AUTH", -1001));
    EXPECT_FALSE(login().idField()->isVisible());
    // acceptsLogin is true again while the error box is still open, although the fields stay
    // hidden until the box closes.
    EXPECT_TRUE(login().acceptsLogin());
    closeErrorBox(0);
    EXPECT_TRUE(login().idField()->isVisible());
    EXPECT_EQ(login().idField()->text(), "erin");

    // The fault applies to one reply only. The fields still hold their text, so a tap is enough to
    // send the second login.
    e2e.server().faults().set("LoginVX", standin::FaultKind::NotJson, 1);
    tapArea(login().layout().loginArea);
    ASSERT_TRUE(runUntil([&] { return errors.size() == 2; }));
    EXPECT_EQ(errors[1], client.text.getName("UI", "TEXT_LOGIN_FAIL"));
    EXPECT_EQ(sent("LoginVX").size(), 2u);  // the unreadable reply is not sent again by the scene
}

TEST_F(LoginSceneTest, SignUpOpensThePlatformPageAndItsCloseBringsTheFieldsBack) {
    enter(Login::kSceneName);
    type(login().idField(), "kept");
    tapArea(login().layout().signUpArea);
    advance(300);
    EXPECT_EQ(current(), ui::popup::TolvarWebView::kSceneName);
    EXPECT_EQ(client.platformInfo.requestType, ui::var::TolvarPlatformInfo::kRequestSignUp);
    EXPECT_FALSE(login().idField()->isVisible());
    auto* page =
        dynamic_cast<ui::popup::TolvarWebView*>(scenes().scene(ui::popup::TolvarWebView::kSceneName));
    const platform::Rect close = page->frame()->layout().closeArea;
    tapAt(close.x + close.width / 2, close.y + 10);
    advance(600);
    EXPECT_EQ(current(), Login::kSceneName);
    EXPECT_TRUE(login().idField()->isVisible());
    EXPECT_EQ(login().idField()->text(), "kept");
}

TEST_F(LoginSceneTest, TheDevelopmentLoginFillsTheFieldsOnTheSimulatorAndHandsOutTheCookie) {
    e2e.platform().device.setEnvironment("simulator");
    client.application.constant.LOGIN_OPTION = 1;
    enter(Login::kSceneName);
    // The values come from the developmentLogin that the fixture sets on the login road. The
    // simulator environment and the login option have to be set before the scene is entered.
    EXPECT_EQ(login().idField()->text(), "dev-id");
    EXPECT_EQ(login().passwordField()->text(), "dev-pw");
    tapArea(login().layout().loginArea);
    // A new account has no character yet.
    ASSERT_TRUE(runUntil([&] { return current() == kCreateAccount; }));
    // This login uses the command "Login" with just id and password, not the eight values of
    // "LoginVX".
    EXPECT_EQ(sent("Login").at(0).values, (std::vector<std::string>{"dev-id", "dev-pw"}));
    EXPECT_FALSE(client.masterData.Cookie.empty());
    EXPECT_TRUE(client.platformInfo.authToken);
}

TEST_F(LoginSceneTest, EnteringALoginSceneAfterAGameResetsTheClient) {
    int hudRemoved = 0, mapsRemoved = 0, playersRebuilt = 0;
    client.hooks.removeHud = [&] { ++hudRemoved; };
    client.hooks.removeMaps = [&] { ++mapsRemoved; };
    client.hooks.rebuildSoundPlayers = [&] { ++playersRebuilt; };
    for (const char* loginScene : {Login::kSceneName, ui::LoginTalpo::kSceneName}) {
        SCOPED_TRACE(loginScene);
        hudRemoved = mapsRemoved = playersRebuilt = 0;
        // A game: a user record, a schedule, a cookie, a game server, the town and a popup scene.
        client.application.server.url = e2e.server().gameBase(1);
        client.masterData.Cookie = "cookie";
        client.masterData.update({{"Id", 7}, {"Lv", 3}});
        client.masterData.addSchedule("game", [] {});
        enter("ui.Town");
        // Opening the web view on top of the town leaves two scenes for the reset to drop, a
        // normal one and a popup.
        client.myLink.goTolvarWebView();
        advance(300);
        scenes().gotoScene(loginScene);
        advance(300);

        EXPECT_EQ(current(), loginScene);
        EXPECT_EQ(client.application.server.url, client.application.server.loginserver);
        EXPECT_FALSE(client.masterData.hasUser());
        EXPECT_TRUE(client.masterData.Cookie.empty());
        EXPECT_FALSE(client.masterData.hasSchedule("game"));
        EXPECT_EQ(hudRemoved, 1);
        EXPECT_EQ(mapsRemoved, 1);
        EXPECT_EQ(playersRebuilt, 1);
        // A null lookup means the scene was discarded, not merely covered by the login scene.
        EXPECT_EQ(scenes().scene("ui.Town"), nullptr);
        EXPECT_EQ(scenes().scene(ui::popup::TolvarWebView::kSceneName), nullptr);

        // Exactly one schedule timer: a schedule runs once every 10 s.
        int runs = 0;
        // Three periods must give three runs. A timer left over from the earlier game or from the
        // previous round would run the schedule more often.
        client.masterData.addSchedule("count", [&] { ++runs; });
        advance(ui::MasterData::kScheduleMs * 3);
        EXPECT_EQ(runs, 3);
        // The schedule holds a reference to runs, which ends with this round, so it must be
        // removed before the next round moves the clock.
        client.masterData.removeSchedule("count");
    }
}

}  // namespace
