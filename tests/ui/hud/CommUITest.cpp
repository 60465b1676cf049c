// The HUD frame: its record callbacks, the "updateResource" extrapolation, the gated map buttons and the
// HUD's own buttons.

#include "ui/hud/HudFixture.hpp"

namespace {

using hudtest::json;
using hudtest::userRecord;
using ui::control::CommUI;
using ui::control::ResBar;
using B = libs::enum_::ButtonData;

// Each test shows the HUD frame, stores a user record in client.masterData and reads the widgets
// back, so the record's callbacks are tested along with what they draw. Time moves just when a
// test advances the loop, which also runs the store's schedule and the scene changes. Taps are
// posted as touches at screen positions and so pass through hit testing. Tests that follow a
// button to a screen register the stub scenes first, because a go-function needs a scene to arrive
// at.
struct CommUITest : hudtest::HudFixture {
    // Lumber 100, stone 103 and iron 105 of 105 at 360 an hour, gold 104 at 360 an hour, stamina 99 of 100 at
    // 360 an hour.
    static json growingRecord() {
        // Each value starts at or close below its limit, so a few runs are enough to show both the
        // growth and the cut.
        json user = userRecord(3);
        user["Res"]["Lumber"] = 100;
        user["Res"]["Stone"] = 103;
        user["Res"]["Iron"] = 105;
        user["Res"]["Gold"] = 104;
        user["Res"]["Stamina"] = 99;
        user["Res"]["ResCapa"] = 105;
        // 360 an hour is 0.1 a second, so a run every 10 s adds exactly 1. With all rates equal,
        // the order of the rates in the record does not matter here.
        for (auto& rate : user["Res"]["ResPerHour"]) rate["Value"] = 360;
        return user;
    }
    void tapOn(const platform::DisplayObject& object) {
        // The touch goes to the centre of the object's screen rectangle. Another object lying over
        // that point would take it, so the target has to be visible and uncovered.
        const platform::Rect r = object.contentBounds();
        loop.postTouch(platform::TouchPhase::Began, 1, r.x + r.width / 2, r.y + r.height / 2);
        loop.postTouch(platform::TouchPhase::Ended, 1, r.x + r.width / 2, r.y + r.height / 2);
        // One frame is advanced so that the posted touches are handled before the caller checks
        // anything.
        loop.advance(16);
    }
};

TEST_F(CommUITest, TheScheduleExtrapolatesFromTheHourlyRatesWithTheirCaps) {
    enter(growingRecord());  // stored at 0 s; the store's schedule runs every 10 s
    const ResBar& bar = hud().resBar();
    const struct {
        int64_t untilMs;
        double lumber, stone, iron, gold, stamina;
        const char* goldShown;
    } steps[] = {{10'000, 101, 104, 105, 105, 100, "105"},
                 {20'000, 102, 105, 105, 106, 100, "106"},
                 {60'000, 105, 105, 105, 110, 100, "110"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.untilMs);
        // untilMs counts from the start of the loop, not from the step before. enter() has already
        // used 1000 ms, so the first step advances 9000 ms and lands on the first run.
        loop.advance(step.untilMs - loop.nowMs());
        const json& res = client.masterData.User["Res"];
        EXPECT_DOUBLE_EQ(res["Lumber"].get<double>(), step.lumber);
        // Stone goes from 103 to 104 and 105 and then stays at ResCapa. After six runs it would be
        // 109 without the cut.
        EXPECT_DOUBLE_EQ(res["Stone"].get<double>(), step.stone);
        EXPECT_DOUBLE_EQ(res["Iron"].get<double>(), step.iron);
        EXPECT_DOUBLE_EQ(res["Gold"].get<double>(), step.gold) << "gold has no cap";
        // Stamina stops at its own StaminaMax of 100, not at the 105 of ResCapa.
        EXPECT_DOUBLE_EQ(res["Stamina"].get<double>(), step.stamina);
        // The stored record and the bar are both checked at each step, because a run has to write
        // the new values and redraw them.
        EXPECT_EQ(bar.gauge(ResBar::kLumber).value(), step.lumber);
        EXPECT_EQ(bar.label(ResBar::kGold).text(), step.goldShown);
    }
}

TEST_F(CommUITest, ARecordAboveTheCapacityIsShownAsReceivedAndCutByTheNextRun) {
    json user = growingRecord();
    user["Res"]["Lumber"] = 130.7;
    enter(user);
    // Only 1 s has passed, so no run has touched the record yet: 130.7 is shown with its fraction
    // dropped and without the cut to 105.
    EXPECT_EQ(hud().resBar().gauge(ResBar::kLumber).value(), 130);
    // With the 1000 ms of enter() this reaches 10 s, the first run, which brings the stored value
    // down to the capacity instead of adding to it.
    loop.advance(9'000);
    EXPECT_DOUBLE_EQ(client.masterData.User["Res"]["Lumber"].get<double>(), 105);
    EXPECT_EQ(hud().resBar().gauge(ResBar::kLumber).value(), 105);
}

TEST_F(CommUITest, TheMapButtonsOpenWithTheirFeatureLevels) {
    const struct {
        int level;
        bool region, world;
    } cases[] = {{1, false, false}, {2, true, false}, {3, true, true}};
    // enter() is not used here, because it would store a record before the state of the bare frame
    // could be checked.
    main.showFrame();
    EXPECT_EQ(hud().btnRegion().alpha(), 0) << "invisible until the first record";
    EXPECT_FALSE(hud().btnTown().isVisible());
    // The same frame takes the rising levels one after the other, so each update has to work out
    // the gates again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        client.masterData.update(userRecord(c.level));
        EXPECT_EQ(hud().btnRegion().isActivity(), c.region);
        EXPECT_EQ(hud().btnRegion().alpha(), c.region ? 1 : 0);
        EXPECT_EQ(hud().btnWorld().isActivity(), c.world);
        EXPECT_EQ(hud().btnWorld().alpha(), c.world ? 1 : 0);
    }
}

TEST_F(CommUITest, AnInactiveMapButtonIgnoresTapsAndTheRegionButtonGoesToTheRegionMap) {
    registerStubScenes();
    // Level 3 opens both map gates, which leaves setMapButtonsActive() as the one thing that can
    // stop the tap.
    enter(userRecord(3));
    hud().setMapButtonsActive(false);
    EXPECT_EQ(hud().btnRegion().alpha(), 0.5);
    tapOn(hud().btnRegion());
    // No scene has been entered since the start, so the name is still empty. With lastClicked
    // unset as well, the tap did not get as far as the menu.
    EXPECT_EQ(settledScene(), "");
    EXPECT_FALSE(menu().lastClicked);

    hud().setMapButtonsActive(true);
    tapOn(hud().btnRegion());
    EXPECT_EQ(settledScene(), "ui.Region");
    EXPECT_EQ(client.currentMap, 2);
    EXPECT_TRUE(hud().btnTown().isVisible());
    // The world button is tapped from the region map, so its own hiding is checked after a second
    // map change.
    tapOn(hud().btnWorld());
    EXPECT_EQ(settledScene(), "ui.World");
    EXPECT_FALSE(hud().btnWorld().isVisible());
}

TEST_F(CommUITest, TheMapsPlaceTheirMapButtons) {
    enter(userRecord(3));
    // The button of the map on show is hidden, and the other two take the heights 70 and 185 in
    // the order town, region, world. On map 2 the town button stands at 70 and the world button at
    // 185.
    const struct {
        int map;
        std::optional<double> town, region, world;  // y, or hidden
    } cases[] = {{1, {}, 70, 185}, {2, 70, {}, 185}, {3, 70, 185, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        client.hooks.placeMapButtons(c.map);
        const std::pair<const ui::control::MenuButton*, std::optional<double>> buttons[] = {
            {&hud().btnTown(), c.town}, {&hud().btnRegion(), c.region}, {&hud().btnWorld(), c.world}};
        for (const auto& [button, y] : buttons) {
            EXPECT_EQ(button->isVisible(), y.has_value()) << button->id();
            // The height is compared just for a visible button; where a hidden one stands is left
            // open.
            if (y) {
                EXPECT_EQ(button->y(), *y) << button->id();
            }
        }
    }
}

TEST_F(CommUITest, PendingFriendRequestsAddTheBadgeOnce) {
    json user = userRecord(1);
    enter(user);
    EXPECT_FALSE(hud().btnFriend().getHaveNotice());
    // The fourth count is the one this badge shows. The first three belong to the mail badge of
    // the menu's news button.
    user["NewsCnt"] = {0, 0, 0, 2};
    client.masterData.update(user);
    ASSERT_TRUE(hud().btnFriend().getHaveNotice());
    EXPECT_EQ(hud().btnFriend().noticeText()->text(), "2");
    // The count rises from 2 to 5 and the text stays "2": a later record does not rewrite a badge
    // that is already there.
    user["NewsCnt"] = {0, 0, 0, 5};
    client.masterData.update(user);
    EXPECT_EQ(hud().btnFriend().noticeText()->text(), "2");
}

TEST_F(CommUITest, TheQuestButtonSparklesWhileAQuestCanBeClaimed) {
    json user = userRecord(1);
    enter(user);
    const platform::Sprite* sparkle = hud().btnQuest().effect();
    ASSERT_NE(sparkle, nullptr) << "the shipped sheet has the quest sparkle";
    // The steps build on each other. The second record has no QProgress and must leave the sparkle
    // as the first one set it, so the order matters.
    const struct {
        json progress;  // null: the record has none
        bool shown;
    } steps[] = {{{{"QValues", {{{"Id", 1}}}}, {"Completed", {true}}}, true},
                 {nullptr, true},
                 {{{"QValues", {{{"Id", 1}}}}, {"Completed", {false}}}, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.progress.dump());
        // The key is erased rather than set to null, so the update gets a record that really lacks
        // it.
        if (step.progress.is_null())
            user.erase("QProgress");
        else
            user["QProgress"] = step.progress;
        client.masterData.update(user);
        EXPECT_EQ(sparkle->isVisible(), step.shown);
    }
}

TEST_F(CommUITest, TheQuestButtonInTheTownClearsTheSelectionAndOpensTheQuestList) {
    registerStubScenes();
    int deselects = 0;
    client.hooks.townExists = [] { return true; };
    client.hooks.townDeselect = [&] { ++deselects; };
    enter(userRecord(1));
    // The menu is moved off the main set first. Otherwise the -1 at the end would hold even if the
    // tap changed nothing.
    menu().show(libs::enum_::BuildingType::Wall);
    loop.advance(1000);
    tapOn(hud().btnQuest());
    EXPECT_EQ(deselects, 1);
    EXPECT_EQ(settledScene(), "ui.popup.QuestList");
    EXPECT_EQ(menu().lastClicked, B::idOf(B::QUEST));
    loop.advance(1000);
    EXPECT_EQ(menu().lastMenu(), -1);
}

TEST_F(CommUITest, ThePlatformAndEventButtonsAskForTheirPages) {
    registerStubScenes();
    enter(userRecord(1));
    EXPECT_FALSE(hud().btnEvent().isVisible());
    hud().btnEvent().setVisible(true);  // nothing shows it in the game; the friends button stands over it
    hud().btnFriend().setVisible(false);
    tapOn(hud().btnEvent());
    const auto& urls = client.application.server.noticeUrlBtn;
    // The target counts from 1 and the list of addresses from 0, so target 1 takes the first
    // entry.
    EXPECT_EQ(client.platformInfo.requestUrl, urls[static_cast<std::size_t>(client.application.target - 1)]);
    EXPECT_EQ(client.platformInfo.webViewType, 2);
    EXPECT_EQ(settledScene(), "ui.popup.TolvarWebView");
}

TEST_F(CommUITest, ThePlatformButtonAndTheTutorialsStartButtonCanEachBeTapped) {
    registerStubScenes();
    enter(userRecord(1));
    int topicLists = 0;
    client.myLink.goTutorialList.bind([&] { ++topicLists; });
    main.tutorial().setStartBtn();
    ASSERT_NE(main.tutorial().startBtn(), nullptr);

    // The two taps check both directions: this one must leave the platform request empty, and the
    // later one must leave the count of topic lists at 1.
    tapOn(*main.tutorial().startBtn());
    EXPECT_EQ(topicLists, 1);
    EXPECT_FALSE(client.platformInfo.requestType) << "the start button lies over no HUD button";

    tapOn(hud().btnZEB());
    EXPECT_EQ(topicLists, 1);
    EXPECT_EQ(client.platformInfo.requestType, std::optional<int>{1});
    EXPECT_EQ(client.platformInfo.webViewType, 1);
}

TEST_F(CommUITest, TheTradeShowBuildHidesTheFriendsPlatformAndEventButtons) {
    // The flag is set before enter(), so it is in force both when the frame is built and when the
    // record arrives.
    client.application.constant.IS_VELMOR = true;
    enter(userRecord(1));
    EXPECT_FALSE(hud().btnFriend().isVisible());
    EXPECT_FALSE(hud().btnZEB().isVisible());
    EXPECT_FALSE(hud().btnEvent().isVisible());
}

TEST_F(CommUITest, TheEntryIntoTheGameAndTheTutorialReachTheHudThroughTheirHooks) {
    EXPECT_EQ(main.hud().commUI(), nullptr);
    client.hooks.menuSetLastClicked(105);  // no HUD yet: nothing to mark
    // The frame is made through the hook here, without enter(). The same menuSetLastClicked call
    // that was ignored before now has to reach the menu.
    client.hooks.showFrame();
    ASSERT_NE(main.hud().commUI(), nullptr);
    client.hooks.menuSetLastClicked(105);
    EXPECT_EQ(menu().lastClicked, 105);
    client.hooks.heroPopupOrigin(2);
    EXPECT_EQ(main.hud().selections().heroPopupOrigin, 2);
    EXPECT_EQ(client.var.selectedMilPopup.popupList, 2) << "the hero screens read it there";
}

TEST_F(CommUITest, ASecondFrameReplacesTheFirstAndLogoutRemovesIt) {
    enter(userRecord(1));
    // From here hud() means the new frame, and the record that follows has to reach that one.
    main.showFrame();
    client.masterData.update(userRecord(2));
    std::size_t frames = 0;
    // The comparison adds 0 or 1 for each child, so 1 in the end means that the first frame has
    // left the stage.
    for (const auto& child : loop.stage().root().children()) frames += child->name() == "commUI";
    EXPECT_EQ(frames, 1u);
    EXPECT_TRUE(hud().btnRegion().isActivity()) << "the new frame's map buttons are gated";
    EXPECT_EQ(hud().resBar().levelLabel().text(), client.text.getName("UI", "TEXT_CITY_LEVEL") + " : 2");

    // After this neither hud() nor menu() may be called, since both go through the pointer that is
    // now null.
    client.hooks.removeHud();
    EXPECT_EQ(main.hud().commUI(), nullptr);
    EXPECT_FALSE(client.masterData.hasSchedule(CommUI::kResourceSchedule));
    EXPECT_FALSE(client.hooks.menuExists());
    client.masterData.update(userRecord(3));  // nothing of the HUD is left to call
}

}  // namespace
