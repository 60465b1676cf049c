/*
 * Exercises the helpers that screens share: level gates, cooldown resets, blinking, repeated
 * calls, the curtain, the banner, group removal and alerts. They run against a real event loop on
 * a manual clock, so effects and timers move only when a test advances time, and against a small
 * database holding the levels and texts they look up. Server actions are captured with their
 * callbacks, and a test plays the server by calling one. Hooks and scenes write to one shared
 * list, which lets a test check the order of effects across helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "core/utils/StaticDataFixture.hpp"
#include "libs/enum/CoinAct.hpp"
#include "libs/utils/BaseFunction.hpp"
#include "libs/utils/VktUtil.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/MasterData.hpp"

namespace {

using libs::service::ServiceCallback;
using libs::service::ServiceValue;
using libs::utils::Activity;
using libs::utils::ClosedTaps;
using nlohmann::json;

class RefreshingScene : public platform::Scene {
  public:
    // Keeps a reference to the fixture's list, so its entries fall in sequence with those of the
    // hooks.
    explicit RefreshingScene(std::vector<std::string>& calls) : calls_(calls) {}
    void willEnter(platform::Group&, const platform::SceneParams&) override { calls_.push_back("willEnter"); }

  private:
    std::vector<std::string>& calls_;
};

struct GlobalFunctionsTest : coretest::StaticDataFixture {
    platform::ManualClock clock;
    // Takes the clock declared just above, which therefore has to be constructed first.
    platform::EventLoop loop{clock, 960, 640};
    ClientHooks hooks;
    platform::FontLibrary fonts;
    cls::utils::MyLabel labels{fonts, 960};
    platform::DeviceInfo device;
    platform::Random random{7};
    std::unique_ptr<ui::MasterData> master;
    std::unique_ptr<libs::utils::BaseFunction> fn;
    std::vector<std::pair<int, ServiceCallback>> coinActions;
    std::vector<std::string> calls;

    void SetUp() override {
        makeDatabase(R"sql(
            INSERT INTO t_SDScalar VALUES ('GR_REGION', 3), ('GR_Arrange', 2);
            INSERT INTO t_SDText VALUES ('ERROR', '-1007', 'x', 'Not enough gems', NULL);
            INSERT INTO t_SDText VALUES ('UI', 'TEXT_RACE_EUROPE', 'Europe', NULL, NULL);
            INSERT INTO t_SDText VALUES ('UI', 'TEXT_RACE_ARAB', 'Arabia', NULL, NULL);
            INSERT INTO t_SDText VALUES ('UI', 'TEXT_RACE_CHINA', 'China', NULL, NULL);
        )sql");
        master = std::make_unique<ui::MasterData>(loop.timers(), clock, hooks);
        // The helpers get the fixture's own hooks, so a test that changes a hook later changes
        // what they call.
        fn = std::make_unique<libs::utils::BaseFunction>(
            libs::utils::BaseFunction::Context{hooks, *text, *master, loop, labels, device, random,
                                               [this](int actionId, ServiceCallback callback) {
                                                   // Nothing is answered here. The callback is kept, so
                                                   // a test can look at the state before the reply and
                                                   // then choose the reply.
                                                   coinActions.emplace_back(actionId, std::move(callback));
                                               }});
        hooks.alert = [this](const std::string& message, std::function<void()> onClose) {
            calls.push_back("alert:" + message);
            // Closes the alert at once, as if the player had dismissed it, so what should follow a
            // close runs within the same call.
            if (onClose) onClose();
        };
        hooks.menuRefresh = [this] { calls.push_back("menu"); };
    }

    // Stores a user record through the same update that server replies go through; the gates read
    // the level from it.
    void setLevel(int level) { master->update({{"Lv", level}, {"Id", 1}}); }

    // Timers alone, at exact times.
    void tick(int64_t ms) {
        // The loop itself is not run, so a recorded time is exactly the clock's value and does not
        // depend on how the loop splits up an advance.
        clock.advance(ms);
        loop.timers().update();
    }

    void tap(double x, double y) {
        loop.postTouch(platform::TouchPhase::Began, 1, x, y);
        loop.postTouch(platform::TouchPhase::Ended, 1, x, y);
        // Posted touches wait in the loop. Advancing by 0 handles them without moving any
        // animation.
        loop.advance(0);
    }
};

TEST_F(GlobalFunctionsTest, FeatureGateOpensAtItsLevel) {
    struct Case {
        int level;
        bool open;
    };
    // GR_REGION is 3 in the database and the gate includes its own level: 2 is closed, while 3 and
    // 4 are open.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{4, true}}) {
        setLevel(c.level);
        auto control = platform::Shape::rect(0, 0, 10, 10);
        Activity mark;
        EXPECT_EQ(fn->checkActivity("REGION", *control, mark), c.open) << c.level;
        EXPECT_EQ(fn->checkActivity("REGION"), c.open);
        EXPECT_EQ(mark.reqLv, 3);
        EXPECT_EQ(mark.isActivity, c.open);
        EXPECT_EQ(control->alpha(), c.open ? 1 : 0);
        // The control is not hit-testable in either state, so by default a closed one, with alpha
        // 0, takes no taps.
        EXPECT_FALSE(control->isHitTestable());
    }
}

TEST_F(GlobalFunctionsTest, FeatureGateWithoutUserOrScalar) {
    // GR_Arrange asks for level 2, which the assumed level 0 does not reach.
    EXPECT_FALSE(fn->checkActivity("Arrange"));  // no user record: level 0
    setLevel(1);
    Activity mark;
    auto control = platform::Shape::rect(0, 0, 10, 10);
    // A feature with no stored level counts as requiring 0, so it is open to everyone instead of
    // locked.
    EXPECT_TRUE(fn->checkActivity("NoSuchFeature", *control, mark));
    EXPECT_EQ(mark.reqLv, 0);
}

TEST_F(GlobalFunctionsTest, AHiddenGatedControlStillTakesTapsOnlyWhenAskedTo) {
    setLevel(1);
    for (const ClosedTaps taps : {ClosedTaps::Received, ClosedTaps::Ignored}) {
        auto control = loop.stage().root().add(platform::Shape::rect(100, 100, 50, 50));
        int tapped = 0;
        // The counter is raised before the comparison, so the listener returns true every time.
        control->addTapListener([&](const platform::TapEvent&) { return ++tapped > 0; });
        Activity mark;
        EXPECT_FALSE(fn->checkActivity("Arrange", *control, mark, taps));
        EXPECT_EQ(control->alpha(), 0);
        tap(120, 120);
        // With Received the control must take the tap although its alpha is 0; with Ignored the
        // tap passes it by.
        EXPECT_EQ(tapped, taps == ClosedTaps::Received ? 1 : 0);
        setLevel(2);  // open now: shown, and no longer hit-testable when hidden by other means
        EXPECT_TRUE(fn->checkActivity("Arrange", *control, mark, taps));
        EXPECT_FALSE(control->isHitTestable());
        // Both rounds use the same spot, so the old control has to go, and the level returns to 1
        // to start the next round closed.
        control->removeSelf();
        setLevel(1);
    }
}

TEST_F(GlobalFunctionsTest, ResetCooltimeStoresRefreshesAndFollowsUpInOrder) {
    loop.scenes().registerScene("ui.popup.Arrange",
                                [this] { return std::make_unique<RefreshingScene>(calls); });
    loop.scenes().gotoScene("ui.popup.Arrange");
    loop.advance(0);
    // The first entry into the scene has already logged a willEnter. Clearing it makes sure that
    // the one found later comes from the refresh.
    calls.clear();
    setLevel(4);

    fn->resetCooltime("ui.popup.Arrange", libs::enum_::CoinAct::CT_ARRANGE,
                      [this] { calls.push_back("then"); });
    ASSERT_EQ(coinActions.size(), 1u);
    EXPECT_EQ(coinActions[0].first, libs::enum_::CoinAct::CT_ARRANGE);
    EXPECT_TRUE(calls.empty());  // nothing before the reply

    coinActions[0].second(ServiceValue(json{{"ECode", 0},
                                            {"User", {{"Lv", 4}, {"Id", 1}, {"Coin", 95}}},
                                            {"Heroes", json::array({{{"Id", 5}, {"Lv", 1}}})}}));
    EXPECT_EQ(master->User["Coin"], 95);
    EXPECT_EQ(master->Heroes.size(), 1u);
    // The open scene is refreshed first, then the caller's function runs, and the menu comes last.
    // The caller thus finds the new record already stored and shown.
    EXPECT_EQ(calls, (std::vector<std::string>{"willEnter", "then", "menu"}));
}

TEST_F(GlobalFunctionsTest, ResetCooltimeErrorOnlyAlerts) {
    setLevel(4);
    fn->resetCooltime("ui.popup.Gone", libs::enum_::CoinAct::CT_DONATE, [this] { calls.push_back("then"); });
    // A bare negative number in place of an object is an error code. Its text is looked up under
    // ERROR, and neither the follow-up nor the menu refresh runs.
    coinActions[0].second(ServiceValue(json(-1007)));
    EXPECT_EQ(calls, (std::vector<std::string>{"alert:Not enough gems"}));
    EXPECT_FALSE(master->User.contains("Coin"));

    // A reply for a screen that is gone still stores the record and follows up.
    fn->resetCooltime("ui.popup.Gone", libs::enum_::CoinAct::CT_DONATE, [this] { calls.push_back("then"); });
    coinActions[1].second(ServiceValue(json{{"ECode", 0}, {"User", {{"Lv", 4}, {"Coin", 1}}}}));
    EXPECT_EQ(calls.back(), "menu");
    EXPECT_EQ(master->User["Coin"], 1);
}

TEST_F(GlobalFunctionsTest, BlinkCountsFadesAndEndsAtFullOpacity) {
    auto object = loop.stage().root().add(platform::Shape::rect(0, 0, 10, 10));
    int done = 0;
    fn->blinkObject(object, 2, [&](platform::DisplayObject& blinked) {
        ++done;
        EXPECT_EQ(&blinked, object.get());
    });
    loop.advance(1010);
    EXPECT_NEAR(object->alpha(), 0.5, 0.02);
    // Two blinks of 2000 ms end at 4000 ms. The checks stand on either side of that, at 3910 and
    // at 4110 ms.
    loop.advance(2900);
    EXPECT_EQ(done, 0);
    loop.advance(200);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(object->alpha(), 1);
    loop.advance(3000);
    // Further time must not run the completion again.
    EXPECT_EQ(done, 1);

    fn->blinkObject(object);  // five blinks of 2000 ms by default
    loop.advance(9900);
    // Five blinks last 10,000 ms, so the object is still fading at 9900 ms and back to full at
    // 10,200 ms.
    EXPECT_LT(object->alpha(), 1);
    loop.advance(300);
    EXPECT_EQ(object->alpha(), 1);
}

TEST_F(GlobalFunctionsTest, StopFadesBackIn100MsAndRunsTheNewCompletion) {
    auto object = loop.stage().root().add(platform::Shape::rect(0, 0, 10, 10));
    std::vector<std::string> ends;
    // The call succeeds even with no blink to stop, but its completion is dropped.
    EXPECT_TRUE(fn->blinkObject(object, libs::utils::stop, [&](auto&) { ends.push_back("idle stop"); }));
    loop.advance(500);
    EXPECT_TRUE(ends.empty());  // nothing was blinking

    fn->blinkObject(object, 10, [&](auto&) { ends.push_back("blink"); });
    loop.advance(500);
    EXPECT_LT(object->alpha(), 0.9);
    // Stopping replaces the completion of the running blink: "blink" is never logged, even after
    // the 3000 ms that follow, and "stopped" is logged once.
    fn->blinkObject(object, libs::utils::stop, [&](auto&) { ends.push_back("stopped"); });
    loop.advance(120);
    EXPECT_EQ(object->alpha(), 1);
    EXPECT_EQ(ends, (std::vector<std::string>{"stopped"}));
    loop.advance(3000);
    EXPECT_EQ(object->alpha(), 1);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(GlobalFunctionsTest, BlinkOfARemovedObjectEndsQuietly) {
    auto object = loop.stage().root().add(platform::Shape::rect(0, 0, 10, 10));
    int done = 0;
    fn->blinkObject(object, 1, [&](auto&) { ++done; });
    loop.advance(300);
    object->removeSelf();
    // Gives up the test's own reference as well, so the blink has to end without relying on the
    // test to keep the object alive.
    object.reset();
    loop.advance(3000);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(loop.transitions().activeCount(), 0u);
}

TEST_F(GlobalFunctionsTest, RecallCallsAtOnceThenEveryIntervalAndEndsAfterTheCount) {
    std::vector<int64_t> at;
    // With no key given, one is generated that starts with "recall", and the caller needs it to
    // ask about the series or stop it.
    const std::string key = fn->recallFunction(
        std::nullopt, [&] { at.push_back(clock.nowMs()); }, 100, 3);
    EXPECT_EQ(key.rfind("recall", 0), 0u);
    for (int i = 0; i < 3; ++i) tick(100);
    // The count includes the immediate call: 3 calls at an interval of 100 fall at 0, 100 and 200.
    EXPECT_EQ(at, (std::vector<int64_t>{0, 100, 200}));
    EXPECT_FALSE(fn->hasRecall(key));
    tick(100);
    EXPECT_EQ(at.size(), 3u);

    // A count of 0 makes no call at all, not even the immediate one, and leaves no series behind.
    fn->recallFunction(
        "none", [&] { at.push_back(-1); }, 100, 0);
    EXPECT_FALSE(fn->hasRecall("none"));
    tick(500);
    EXPECT_EQ(at.size(), 3u);
}

TEST_F(GlobalFunctionsTest, RecallStopAndChangeOfARunningSeries) {
    std::vector<std::string> log;
    fn->recallFunction(
        "count", [&] { log.push_back("a"); }, 100, 5);
    tick(100);
    // To stop a series, the stop mark takes the place of the key and the key moves to second
    // place. The result is the word "stop" and not a key.
    EXPECT_EQ(fn->recallFunction(libs::utils::stop, "count"), "stop");
    tick(500);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
    EXPECT_FALSE(fn->hasRecall("count"));

    log.clear();
    fn->recallFunction(
        "count", [&] { log.push_back("a"); }, 100, 5);
    tick(50);
    // New callback and count, same interval; the waiting series calls again at once.
    fn->recallFunction(
        "count", [&] { log.push_back("b"); }, std::nullopt, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    tick(100);
    tick(100);
    // The new count of 2 starts over at the change and includes the immediate call, so one more
    // "b" follows and the rest of the old five are dropped.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_FALSE(fn->hasRecall("count"));
}

TEST_F(GlobalFunctionsTest, CurtainSwallowsTouchesAndIsReplacedByTheNextOne) {
    auto below = loop.stage().root().add(platform::Shape::rect(0, 0, 960, 640));
    int belowTaps = 0, curtainTaps = 0;
    below->addTapListener([&](const platform::TapEvent&) { return ++belowTaps > 0; });

    // No opacity is given, so the default of 0.3 applies. The curtain covers the stage and takes
    // the tap itself, which is why the shape below counts none.
    auto first = fn->setCurtain(true, [&] { ++curtainTaps; });
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->alpha(), 0.3);
    tap(500, 300);
    EXPECT_EQ(curtainTaps, 1);
    EXPECT_EQ(belowTaps, 0);

    // At most one curtain stands at a time: setting a new one removes the old. An empty tap
    // function is allowed.
    auto second = fn->setCurtain(true, {}, 0.6);
    EXPECT_TRUE(first->isRemoved());
    EXPECT_DOUBLE_EQ(second->alpha(), 0.6);
    // Taking the curtain away returns null, and the shape below receives taps again.
    EXPECT_FALSE(fn->setCurtain(false));
    EXPECT_TRUE(second->isRemoved());
    tap(500, 300);
    EXPECT_EQ(belowTaps, 1);
}

TEST_F(GlobalFunctionsTest, BannerBlocksInputSlidesItsLabelAndRemovesItself) {
    auto below = loop.stage().root().add(platform::Shape::rect(0, 0, 960, 640));
    int belowTaps = 0;
    below->addTapListener([&](const platform::TapEvent&) { return ++belowTaps > 0; });
    const std::size_t before = loop.stage().root().numChildren();

    fn->textAmazingAction("Rebirth complete!", 1000);
    ASSERT_EQ(loop.stage().root().numChildren(), before + 1);
    // The banner is added last and so lies on top of the shape, which lets it be found at the back
    // of the list.
    const auto banner = std::dynamic_pointer_cast<platform::Group>(loop.stage().root().children().back());
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->alpha(), 0);
    const auto label = std::dynamic_pointer_cast<cls::utils::Label>(banner->child(2));
    ASSERT_TRUE(label);
    EXPECT_DOUBLE_EQ(label->contentBounds().x, 0);      // left edge at 0
    // The stage is 640 high, so the band's centre is at 320 and the label sits at 300.
    EXPECT_NEAR(label->contentBounds().y, 300, 0.001);  // 20 above the band's centre
    // The banner is still fully transparent at this moment, yet it must already block the tap.
    tap(500, 300);
    EXPECT_EQ(belowTaps, 0);

    loop.advance(410);
    EXPECT_EQ(banner->alpha(), 1);
    loop.advance(1090);
    // To the centre, then 0.45 of the width further while fading out.
    EXPECT_NEAR(label->x(), 480 + 0.45 * 960, 0.001);
    EXPECT_EQ(label->alpha(), 0);
    EXPECT_FALSE(banner->isRemoved());
    loop.advance(400);
    EXPECT_TRUE(banner->isRemoved());
    EXPECT_EQ(loop.stage().root().numChildren(), before);
    tap(500, 300);
    EXPECT_EQ(belowTaps, 1);
}

TEST_F(GlobalFunctionsTest, RemoveGroupEmptiesNestedGroupsThenCollects) {
    int collections = 0;
    device.addCollectHook([&] { ++collections; });
    auto outer = loop.stage().root().add(platform::Group::create());
    auto inner = outer->add(platform::Group::create());
    auto leaf = inner->add(platform::Shape::rect(0, 0, 1, 1));
    // Removing the outer group alone would leave the inner one still holding its leaf. Emptying
    // goes down through the levels, and the collection runs once at the end, not once per group.
    fn->removeGroup(outer);
    EXPECT_TRUE(outer->isRemoved());
    EXPECT_TRUE(inner->isRemoved());
    EXPECT_TRUE(leaf->isRemoved());
    EXPECT_EQ(inner->numChildren(), 0u);
    EXPECT_EQ(collections, 1);
}

TEST_F(GlobalFunctionsTest, AlertPassesItsCloseFunctionAndIsSafeWithoutAnErrorBox) {
    int closed = 0;
    fn->alert("text", [&] { ++closed; });
    EXPECT_EQ(calls, (std::vector<std::string>{"alert:text"}));
    EXPECT_EQ(closed, 1);
    // With no hook set, the call must do nothing instead of calling an empty function, which would
    // throw.
    hooks.alert = nullptr;
    fn->alert("nobody listens");
}

TEST_F(GlobalFunctionsTest, RaceNames) {
    EXPECT_EQ(libs::utils::VktUtil::convertedRaceName(*text, 0), "Europe");
    EXPECT_EQ(libs::utils::VktUtil::convertedRaceName(*text, 2), "China");
    // An index without a race gives no value rather than an empty name, so callers have to check
    // the result.
    EXPECT_EQ(libs::utils::VktUtil::convertedRaceName(*text, 3), std::nullopt);
}

}  // namespace
