// The messenger login scene against a messenger the test answers, with posts answered by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "libs/enum/EffectType.hpp"
#include "libs/utils/LoginRoad.hpp"
#include "platform/messenger/RecordingMessenger.hpp"
#include "support/FakePoster.hpp"
#include "support/HeadlessPlatform.hpp"
#include "ui/LoginScenes.hpp"
#include "ui/LoginTalpo.hpp"

namespace {

using ui::LoginTalpo;

// A messenger build (platform code 7) on iOS, where the scene talks to the messenger library.
struct LoginTalpoSceneTest : ::testing::Test {
    // The client is built on the platform, the poster and the messenger, so these are declared
    // before it and outlive it.
    testsupport::HeadlessPlatform platform;
    testsupport::FakePoster posts;
    platform::RecordingMessenger messenger;
    // Client and road are pointers because they can only be built once the constructor has set the
    // device name and the platform code.
    std::unique_ptr<Client> client;
    std::unique_ptr<libs::utils::LoginRoad> road;
    // Filled by the client's hooks: one entry for each dialog, and the message of each alert.
    std::vector<std::string> dialogs, errors;

    LoginTalpoSceneTest() {
        // Set before the client is built, so that the client and the scene see an iOS device from
        // the start.
        platform.device.setPlatformName("iPhone OS");
        config::BuildSettings settings = testsupport::developmentSettings();
        settings.platformCode = 7;
        auto& p = platform;
        client = std::make_unique<Client>(
            PlatformContext{p.loop, p.fonts, p.images, p.device, p.directories, posts.poster(), p.fakeHttp,
                            p.services.nativeUi, p.services.notifications, p.services.purchases, p.audio,
                            messenger, nullptr},
            settings);
        // Records the dialog and drops its callback, so no button is ever pressed and whatever
        // hangs on the answer does not run.
        client->hooks.dialog = [this](std::shared_ptr<platform::Group>, std::vector<std::string>,
                                      std::function<void(int)>) { dialogs.emplace_back("dialog"); };
        client->hooks.alert = [this](const std::string& message, std::function<void()>) {
            errors.push_back(message);
        };
        // No development account is given, so a login can only come from the messenger's answers.
        road = std::make_unique<libs::utils::LoginRoad>(*client, std::nullopt);
        ui::registerLoginScenes(*client, *road);
        client->platform.loop.scenes().gotoScene(LoginTalpo::kSceneName);
        platform.loop.advance(50);
    }
    // The road refers to the client and goes first. Both are ended here because dialogs and
    // errors, which the client's hooks write to, are declared later and would otherwise be
    // destroyed before the client.
    ~LoginTalpoSceneTest() override {
        road.reset();
        client.reset();
    }

    // Looks the scene up on each call, so no test holds a pointer across a scene change.
    LoginTalpo& scene() {
        return *dynamic_cast<LoginTalpo*>(platform.loop.scenes().scene(LoginTalpo::kSceneName));
    }
    void tapLogin() {
        const platform::Rect box = scene().loginArea()->contentBounds();
        platform.loop.postTouch(platform::TouchPhase::Began, 1, box.x + box.width / 2,
                                box.y + box.height / 2);
        platform.loop.postTouch(platform::TouchPhase::Ended, 1, box.x + box.width / 2,
                                box.y + box.height / 2);
        platform.loop.advance(16);
    }
    // Gives the tests a stored login to lose; without it, a check that the ids are empty would
    // pass for nothing.
    void storeSomeLogin() {
        client->auth.setUSERID("someone");
        client->auth.setTALPOID("42");
        client->auth.save();
    }
    // The messenger keeps its calls for the whole test, so a test with several cases compares the
    // count before and after.
    std::size_t localUserCalls() const {
        return static_cast<std::size_t>(
            std::count(messenger.calls().begin(), messenger.calls().end(), std::string("talpoLocalUser")));
    }
};

TEST_F(LoginTalpoSceneTest, ATapRaisesTheCoverAndAsksTheMessengerOnce) {
    // Drops the sounds made while the scene opened, so that the first record below belongs to the
    // tap.
    platform.audio.clearRecords();
    tapLogin();
    EXPECT_TRUE(scene().coverUp());
    EXPECT_FALSE(scene().acceptsTaps());
    EXPECT_EQ(platform.audio.starts().at(0).clip,
              *libs::enum_::EffectType::soundFile(libs::enum_::EffectType::SCROLLVIEW_SEL));
    // The second tap comes while the cover is up and must be swallowed: the messenger still has
    // one call in its list.
    tapLogin();
    EXPECT_EQ(messenger.calls(), std::vector<std::string>{"talpoLogin"});
    EXPECT_EQ(messenger.loginFlags(), std::vector<bool>{false});
}

TEST_F(LoginTalpoSceneTest, TheMessengersResultCodeDecidesWhetherTheLocalUserIsAskedFor) {
    // 0 counts as success both as number and as text. -2 also leads to the question for the local
    // user but lowers the cover, so the player can tap again. Other codes show one dialog and ask
    // nothing.
    const struct {
        nlohmann::json code;
        bool loggedIn;
        bool coverUpAfter;
    } cases[] = {
        {0, true, true}, {"0", true, true}, {-2, true, false}, {1, false, false}, {"x", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.dump());
        dialogs.clear();
        const std::size_t asked = localUserCalls();
        // The successful cases leave the cover up, which would swallow the next tap, so the scene
        // is made ready again first.
        scene().enterAgain();
        // Stored after the scene was entered again, so the empty ids below are the work of the tap
        // and the messenger's answer.
        storeSomeLogin();
        tapLogin();
        ASSERT_TRUE(messenger.answerLogin(c.code, "token", "refresh"));
        EXPECT_EQ(scene().coverUp(), c.coverUpAfter);
        EXPECT_FALSE(client->auth.TALPOID());  // cleared as soon as the messenger answered
        EXPECT_FALSE(client->auth.USERID());
        EXPECT_EQ(localUserCalls() - asked, c.loggedIn ? 1u : 0u);
        EXPECT_EQ(dialogs.size(), c.loggedIn ? 0u : 1u);
        EXPECT_EQ(scene().acceptsTaps(), !c.coverUpAfter);
    }
}

TEST_F(LoginTalpoSceneTest, TheLocalUsersAnswerEndsReadyForAnotherTapUnlessItNamesTheUser) {
    // A status of -1 ends quietly. A result that is no JSON, no object, or has a user id that is
    // not a number, like "12x", shows a dialog.
    const struct {
        const char* result;
        bool dialog;
    } cases[] = {{"0", true},
                 {R"({"status":-1,"user_id":5})", false},
                 {"not json", true},
                 {R"({"status":0,"user_id":"12x"})", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        dialogs.clear();
        // The scene is not entered again between the cases: if an answer left the cover up, this
        // tap would do nothing and answerLogin would find no login waiting.
        tapLogin();
        ASSERT_TRUE(messenger.answerLogin(0, "token", ""));
        ASSERT_TRUE(messenger.answerLocalUser(c.result));
        EXPECT_FALSE(scene().coverUp());
        EXPECT_TRUE(scene().acceptsTaps());
        EXPECT_EQ(dialogs.size(), c.dialog ? 1u : 0u);
    }
    // None of these answers names a user, so no login may have been posted.
    EXPECT_TRUE(posts.posts.empty());
}

TEST_F(LoginTalpoSceneTest, TheLocalUserLogsInAndARefusalBringsTheSceneBackReady) {
    tapLogin();
    ASSERT_TRUE(messenger.answerLogin(0, "access", ""));
    // The id is beyond 2^53, so a detour through a double would turn it into 123456789012345680.
    // It has to stay a whole number up to the request.
    ASSERT_TRUE(messenger.answerLocalUser(R"({"status":0,"user_id":123456789012345678})"));
    ASSERT_EQ(posts.posts.size(), 1u);
    // rfind from position 0 giving 0 means that the body starts with this text; the fields after
    // it are left open.
    EXPECT_EQ(posts.posts[0].body.rfind("c=LoginVX,123456789012345678,,", 0), 0u) << posts.posts[0].body;
    EXPECT_EQ(client->platformInfo.talpoUserId, "123456789012345678");
    EXPECT_EQ(client->platformInfo.talpoAccessToken, "access");
    // The cover stays up while the login post is unanswered, so no second login can be started.
    EXPECT_TRUE(scene().coverUp());

    posts.answer(0, R"({"ECode":-1002})");
    // Time for the refusal to show its message and bring the login scene back.
    platform.loop.advance(50);
    EXPECT_EQ(errors, std::vector<std::string>{client->text.getDesc("ERROR_AUTH", -1002)});
    EXPECT_EQ(platform.loop.scenes().currentSceneName(), LoginTalpo::kSceneName);
    EXPECT_FALSE(scene().coverUp());
    EXPECT_TRUE(scene().acceptsTaps());
}

TEST(TalpoLoginButton, TheAspectRatioChoosesTheReferenceScreen) {
    const platform::Size logical{960, 640};
    // Rows at their edges: 1.72 takes the 800×480 row, 1.55 and 1.4 the 960×640 row. Letterbox margins count.
    const struct {
        platform::Size output;
        platform::Rect expected;
    } cases[] = {
        {{960, 640}, {174, 402, 610, 100}},
        {{1800, 1000}, {139.8, 398.222, 680.4, 112}},
        {{1720, 1000}, {69.952, 394.667, 820.096, 114.667}},
        {{1600, 1000}, {177.6, 398.4, 604.8, 100.8}},
        {{1550, 1000}, {163.8, 402, 630.333, 100}},
        {{1400, 1000}, {174, 407.857, 610, 107.143}},
        {{1300, 1000}, {125.625, 377.692, 708.75, 121.154}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.output.width << "x" << c.output.height);
        const platform::Rect r = ui::talpoLoginButton(c.output, logical);
        // The expected values are rounded to three decimals, so they are compared with a small
        // tolerance.
        EXPECT_NEAR(r.x, c.expected.x, 0.01);
        EXPECT_NEAR(r.y, c.expected.y, 0.01);
        EXPECT_NEAR(r.width, c.expected.width, 0.01);
        EXPECT_NEAR(r.height, c.expected.height, 0.01);
    }
}

}  // namespace
