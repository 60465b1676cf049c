// The messenger login scene through the desktop messenger, up to the server choice.
#include "e2e/login/LoginFixture.hpp"
#include "libs/enum/EffectType.hpp"
#include "ui/LoginTalpo.hpp"

namespace {

using logintest::kChoiceServer;
using logintest::LoginRoadTest;
using ui::LoginTalpo;

// The test takes the messenger login from the tap on the login area to the server choice, with the
// client posing as platform code 7. The desktop messenger supplies a fixed id and token, which
// must turn up both in the "LoginVX" request and in platformInfo.
struct LoginTalpoTest : LoginRoadTest {
    LoginTalpoTest() { poseAs(5, 7); }
    LoginTalpo& scene() { return *dynamic_cast<LoginTalpo*>(scenes().scene(LoginTalpo::kSceneName)); }
    void storeSomeLogin() {
        client.auth.setUSERID("someone");
        client.auth.setTALPOID("42");
        client.auth.save();
    }
};

TEST_F(LoginTalpoTest, ATapLogsInThroughTheMessengerAndSendsItsIdAndToken) {
    client.hooks.dialog = nullptr;
    enter(LoginTalpo::kSceneName);
    // The old login is stored after the scene is entered, so its disappearance below belongs to
    // the messenger's answer and not to the entry.
    storeSomeLogin();
    e2e.platform().audio.clearRecords();
    tap(scene().loginArea());
    EXPECT_TRUE(scene().coverUp());
    EXPECT_FALSE(scene().acceptsTaps());
    EXPECT_EQ(e2e.platform().audio.starts().at(0).clip,
              *libs::enum_::EffectType::soundFile(libs::enum_::EffectType::SCROLLVIEW_SEL));
    tap(scene().loginArea());  // ignored while the messenger works
    ASSERT_TRUE(runUntil([&] { return current() == kChoiceServer; }));
    EXPECT_FALSE(client.auth.USERID());  // cleared when the messenger answered
    const auto logins = sent("LoginVX");
    // One request after two taps shows that the second tap started nothing.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].values[0], "1000000000001");
    EXPECT_EQ(logins[0].values[6], "7");
    EXPECT_EQ(client.platformInfo.talpoUserId, "1000000000001");
    EXPECT_EQ(client.platformInfo.talpoAccessToken, "desktop-access-token");
}

}  // namespace
