/*
 * Follows a request from a BaseModel through the RequestLayer to a fake poster and back to its
 * completion. The fake keeps the posts by index, and a test decides when and in what order they
 * are answered or fail. On the way back the body is decoded, user and hero records go into the
 * master data, and the completion runs if its model, screen and account are still there. Service
 * shaping then turns the reply into a value, a code or nothing, and AppLifecycle uses the same
 * layer to reload the user on a resume.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config.hpp"
#include "libs/model/AppLifecycle.hpp"
#include "libs/service/Service.hpp"
#include "platform/time/Clock.hpp"
#include "support/FakePoster.hpp"
#include "support/TempDir.hpp"
#include "ui/MasterData.hpp"

namespace {

using libs::model::BaseModel;
using libs::model::CustomEvent;
using libs::service::ServiceValue;
using libs::service::ValueKind;
using nlohmann::json;

// The using declaration makes request callable from the tests without a concrete service.
struct TestService : libs::service::Service {
    using Service::request;
};

// Members are built in the order written, and the layer is built from those above it, so app,
// masterData, hooks, fake and lifetimes must stay before layer, and layer and db before model.
struct RequestLayerTest : ::testing::Test {
    platform::ManualClock clock;
    platform::Timers timers{clock};
    ClientHooks hooks;
    config::Application app;
    ui::MasterData masterData{timers, clock, hooks};
    testsupport::FakePoster fake;
    testsupport::TempDir dir;
    libs::model::StaticDatabase db{dir.path()};
    platform::LifeScopes lifetimes;
    libs::model::RequestLayer layer{app, masterData, hooks, fake.poster(), &lifetimes};
    BaseModel model{layer, db};
    std::function<void()> retry;
    std::vector<std::string> dialog;

    void SetUp() override {
        app.server.url = "http://login.test/";
        hooks.serverConnect = [this](bool connected, std::function<void()> again) {
            dialog.push_back(connected ? "connected" : "failed");
            // Kept on a failure only, so that a later connected call does not overwrite the retry.
            if (!connected) retry = std::move(again);
        };
    }
};

TEST_F(RequestLayerTest, EndpointsCookieAndTimeout) {
    model.call("GetServerList", {}, [](const CustomEvent&) {});
    ASSERT_EQ(fake.posts.size(), 1u);
    EXPECT_EQ(fake.posts[0].url, "http://login.test/Gateway.ashx");
    // The body is c=, the command, a comma and the arguments; the comma stays when there are none.
    EXPECT_EQ(fake.posts[0].body, "c=GetServerList,");
    EXPECT_TRUE(fake.posts[0].headers.empty());
    EXPECT_EQ(fake.posts[0].timeoutMs, 5000);

    masterData.Cookie = "abc";
    // The server address is read at each send, so the change works on the same layer. The page at
    // the end of it depends on the command.
    app.server.url = "http://game.test/";
    model.call("SendMsg", {"x"}, [](const CustomEvent&) {});
    EXPECT_EQ(fake.posts[1].url, "http://game.test/Msg.ashx");
    ASSERT_EQ(fake.posts[1].headers.size(), 1u);
    EXPECT_EQ(fake.posts[1].headers[0], (std::pair<std::string, std::string>{"Cookie", "vkt=abc"}));
}

TEST_F(RequestLayerTest, RepliesDecodeAnyValueAndBadBodiesAreAbsent) {
    std::vector<std::optional<json>> seen;
    for (int i = 0; i < 4; ++i) model.call("Q", {}, [&](const CustomEvent& e) { seen.push_back(e.data); });
    // 0 is valid JSON and arrives as a value, while an empty body and one that is not JSON arrive
    // as absent data. The completion runs for each of them.
    fake.answer(0, "0");
    fake.answer(1, "");
    fake.answer(2, "<html>oops");
    // The status 500 does not matter: a body that decodes is delivered.
    fake.answer(3, R"({"ECode":0,"Data":[1]})", 500);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], json(0));
    EXPECT_FALSE(seen[1]);
    EXPECT_FALSE(seen[2]);
    EXPECT_EQ((*seen[3])["Data"], json::array({1}));
    EXPECT_EQ(model.data, seen[3]);
}

TEST_F(RequestLayerTest, TransportFailureRetriesTheSameCommandToTheSameCompletion) {
    int completions = 0;
    model.call("Upgrade", {7}, [&](const CustomEvent& e) {
        ++completions;
        EXPECT_EQ((*e.data)["ECode"], 0);
    });
    // A transport failure raises the dialog and leaves the completion waiting, so that the retried
    // post can still run it, once.
    fake.fail(0);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(retry);
    masterData.Cookie = "later";  // the retry takes the cookie afresh
    retry();
    ASSERT_EQ(fake.posts.size(), 2u);
    EXPECT_EQ(fake.posts[1].body, "c=Upgrade,7");
    EXPECT_EQ(fake.posts[1].headers[0].second, "vkt=later");
    fake.answer(1, R"({"ECode":0})");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(dialog, (std::vector<std::string>{"failed", "connected"}));
}

TEST_F(RequestLayerTest, RepliesAfterTheModelIsGoneAreDropped) {
    auto shortLived = std::make_unique<BaseModel>(layer, db);
    bool called = false;
    shortLived->call("Q", {}, [&](const CustomEvent&) { called = true; });
    // The post is still open when its model dies; the answer then must not run the completion.
    shortLived.reset();
    fake.answer(0, "{}");
    EXPECT_FALSE(called);
}

TEST_F(RequestLayerTest, EachRequestKeepsItsOwnCallbackAndShaping) {
    std::vector<std::string> got;
    TestService::request(model, "BuyItem", {1}, ValueKind::UserOrCode, [&](const ServiceValue& v) {
        got.push_back("buy:" + (v.isCode() ? std::to_string(v.code()) : v.value().dump()));
    });
    TestService::request(model, "GetList", {}, ValueKind::AsItCame,
                         [&](const ServiceValue& v) { got.push_back("list:" + v.value().dump()); });
    // Answered in reverse order, which shows that a reply finds its own callback and shaping and
    // not those of the latest request.
    fake.answer(1, R"([1,2])");
    fake.answer(0, R"({"ECode":0,"User":{"Lv":2}})");
    EXPECT_EQ(got, (std::vector<std::string>{"list:[1,2]", R"(buy:{"Lv":2})"}));
}

TEST(ServiceValueKinds, ShapeEveryKind) {
    using libs::service::shapeReply;
    const json ok = {{"ECode", 0}, {"User", {{"Lv", 1}}}, {"Data", 5}};
    const json bad = {{"ECode", -1007}};
    // On a const json, r["Data"] requires the key to exist, so the shaper must not run for a
    // refused reply such as bad.
    const auto shaper = [](const json& r) { return json{{"d", r["Data"]}}; };
    EXPECT_EQ(shapeReply(ValueKind::ReplyOrCode, ok).value(), ok);
    EXPECT_EQ(shapeReply(ValueKind::ReplyOrCode, bad).code(), -1007);
    EXPECT_EQ(shapeReply(ValueKind::UserOrCode, ok).value(), ok["User"]);
    EXPECT_EQ(shapeReply(ValueKind::ShapedOrCode, ok, shaper).value(), json({{"d", 5}}));
    EXPECT_TRUE(shapeReply(ValueKind::ShapedOrCode, bad, shaper).isCode());
    // This kind passes a refused reply through whole, ECode included, yet a bare number counts as
    // a code.
    EXPECT_EQ(shapeReply(ValueKind::AsItCame, bad).value(), bad);
    EXPECT_TRUE(shapeReply(ValueKind::AsItCame, std::nullopt).isAbsent());
    EXPECT_TRUE(shapeReply(ValueKind::AsItCame, json(0)).isCode());
    EXPECT_EQ(shapeReply(ValueKind::CodeOnly, ok).code(), 0);
    EXPECT_TRUE(shapeReply(ValueKind::Nothing, ok).isAbsent());
    // A reply that did not decode, or carries no ECode, still reaches the screen as a code.
    for (const auto kind :
         {ValueKind::ReplyOrCode, ValueKind::UserOrCode, ValueKind::ShapedOrCode, ValueKind::CodeOnly}) {
        EXPECT_EQ(shapeReply(kind, std::nullopt).code(), libs::service::kNoReplyCode);
        EXPECT_EQ(shapeReply(kind, json::array()).code(), libs::service::kNoReplyCode);
    }
}

TEST_F(RequestLayerTest, LifecycleReloadsTheUserOnlyAfterAGameServerWasEntered) {
    std::vector<std::string> calls;
    hooks.pushAlertSetting = [&] { calls.push_back("plan"); };
    hooks.pushAlertAllCancel = [&] { calls.push_back("cancelPlan"); };
    hooks.notificationAllCancel = [&] { calls.push_back("cancelAll"); };
    libs::model::AppLifecycle lifecycle(layer, db, app, masterData, hooks);
    lifecycle.onSystemEvent(platform::SystemEventType::Start);
    lifecycle.onSystemEvent(platform::SystemEventType::Suspend);
    lifecycle.onSystemEvent(platform::SystemEventType::Resume);
    // Until IS_APPLICATION_RESUME is set, a resume posts nothing.
    EXPECT_TRUE(fake.posts.empty());

    app.constant.IS_APPLICATION_RESUME = true;
    lifecycle.onSystemEvent(platform::SystemEventType::Resume);
    ASSERT_EQ(fake.posts.size(), 1u);
    EXPECT_EQ(fake.posts[0].body, "c=GetUserInfo,");
    fake.answer(0, R"({"ECode":0,"User":{"Lv":4}})");
    EXPECT_EQ(masterData.userLevel(), 4);
    lifecycle.onSystemEvent(platform::SystemEventType::Resume);
    fake.answer(1, R"({"ECode":-1})");
    lifecycle.onSystemEvent(platform::SystemEventType::Exit);
    // Three resumes leave a single cancelPlan, and the refused reload does not add another.
    EXPECT_EQ(calls, (std::vector<std::string>{"cancelAll", "plan", "cancelPlan", "plan"}));
}

TEST_F(RequestLayerTest, ResumeReplyWithoutAUserRecordKeepsTheStoredOne) {
    std::vector<std::string> calls;
    hooks.pushAlertAllCancel = [&] { calls.push_back("cancelPlan"); };
    masterData.update(json{{"Lv", 4}, {"Name", "alice"}});
    app.constant.IS_APPLICATION_RESUME = true;
    libs::model::AppLifecycle lifecycle(layer, db, app, masterData, hooks);
    // Each reports success but carries no user object: the key is missing, null or an array. None
    // may replace the stored record or cancel the planned alerts.
    const char* replies[] = {R"({"ECode":0})", R"({"ECode":0,"User":null})", R"({"ECode":0,"User":[1]})"};
    for (std::size_t i = 0; i < std::size(replies); ++i) {
        SCOPED_TRACE(replies[i]);
        lifecycle.onSystemEvent(platform::SystemEventType::Resume);
        // Each resume adds one post, so i is the index of the reply and of its post alike.
        fake.answer(i, replies[i]);
        EXPECT_EQ(masterData.userLevel(), 4);
        EXPECT_EQ(masterData.User.value("Name", ""), "alice");
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(RequestLayerTest, AReplyRunsUnderTheLifeItWasSentFromAndOnlyItsRecordsOutliveThatLife) {
    masterData.update(json{{"Id", 1}, {"Name", "alice"}, {"Lv", 3}});
    platform::Lifetime screen;
    screen.begin();
    int completions = 0;
    bool ranUnderScreen = false;
    // Requests sent inside runUnder carry the screen's life. Two are sent, so that one can be
    // answered before the screen ends and one after.
    lifetimes.runUnder(screen.watch(), [&] {
        for (int i = 0; i < 2; ++i)
            model.call("Q", {}, [&](const CustomEvent&) {
                ++completions;
                // Read while the completion runs, long after runUnder has returned, so the layer
                // has to put the sending life back in place for that time.
                ranUnderScreen = !lifetimes.current().ended() && lifetimes.current().bound();
            });
    });
    fake.answer(0, R"({"ECode":0})");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(ranUnderScreen) << "what the completion sends carries the screen's life too";

    screen.end();
    // The completion goes with the screen, but the user and hero records in the reply are stored
    // regardless.
    fake.answer(1, R"({"ECode":0,"User":{"Id":1,"Name":"alice","Lv":4},"Heroes":[{"Id":7,"Lv":1}]})");
    EXPECT_EQ(completions, 1) << "the screen has gone";
    EXPECT_EQ(masterData.userLevel(), 4) << "the record the server sent is stored all the same";
    ASSERT_EQ(masterData.Heroes.size(), 1u);
    EXPECT_EQ(masterData.Heroes[0].value("Id", 0), 7);
}

TEST_F(RequestLayerTest, AReplyForAnAccountThatLoggedOutIsDroppedWhole) {
    masterData.update(json{{"Id", 1}, {"Name", "alice"}, {"Lv", 3}});
    int completions = 0;
    model.call("Q", {}, [&](const CustomEvent&) { ++completions; });
    model.call("Q", {}, [&](const CustomEvent&) { ++completions; });
    // From here on neither a record, a completion nor a retry dialog may come of the two open
    // posts. Leaving the account does not itself clear the stored user, so the check below finds
    // the old record.
    masterData.leaveAccount();
    fake.answer(0, R"({"ECode":0,"User":{"Id":2,"Name":"bob","Lv":9}})");
    fake.fail(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(masterData.User.value("Name", ""), "alice");
    EXPECT_TRUE(dialog.empty()) << "no retry offered for the account that left";
}

TEST_F(RequestLayerTest, ASuccessWithoutARecordKeepsTheStoredOne) {
    masterData.update(json{{"Id", 1}, {"Name", "alice"}, {"Lv", 3}});
    masterData.updateHeroes(json::array({json{{"Id", 7}}}));
    for (const char* reply : {R"({"ECode":0})", R"({"ECode":0,"User":{}})", R"({"ECode":0,"Heroes":null})"}) {
        SCOPED_TRACE(reply);
        const json parsed = json::parse(reply);
        // value gives an empty object when User is missing, so update gets {} for all three
        // replies and has to leave the record alone.
        masterData.update(parsed.value("User", json::object()));
        // Heroes is missing from the first two replies and null in the third; neither may be taken
        // for an empty list.
        masterData.updateHeroesFrom(parsed);
        EXPECT_EQ(masterData.User.value("Name", ""), "alice");
        EXPECT_EQ(masterData.Heroes.size(), 1u);
    }
}

}  // namespace
