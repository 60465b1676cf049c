// The dispatch screens: the overview's rows (owned regions but the start region, outputs raised by a running
// dispatch), the hero dispatch screen's four states, its refusals, the confirmation's VIP gates and the
// command it sends, and the call-back that selects the 8-hour duration again.
#include <gtest/gtest.h>

#include <cmath>

#include "cls/utils/JsonRead.hpp"
#include "libs/service/DispatchService.hpp"
#include "ui/herocareer/HeroCareerFixture.hpp"
#include "ui/popup/Dispatch.hpp"
#include "ui/popup/HeroDispatch.hpp"

namespace {

using herocareertest::json;
using ui::popup::HeroDispatch;
using State = HeroDispatch::State;

// Checks dispatches from the plain state rule up to the screens: `stateOf` is tried on bare
// entries, the overview's rows are computed from the stored record, and the hero screen is driven
// by taps. A dispatch lives in the user record under its region, so a test stores a record, opens
// the region and looks at which buttons work. Start, end and call-back each send a command, and
// the screen moves to its next state from the user record in the reply.
TEST(HeroDispatchRules, TheFourStatesOfARegionsDispatch) {
    struct Case {
        const char* name;
        // No value means the region has no dispatch; an empty object is still a dispatch, one
        // whose "Run" is missing.
        std::optional<json> entry;
        int64_t left;
        State state;
    };
    // Time left is tried at 1, 0 and below zero, where 0 already counts as up. With the time up, a
    // missing "Run" counts as still running, while false and the number 0 both mean ended.
    const Case cases[] = {
        {"no entry", std::nullopt, 0, State::NoDispatch},
        {"time left", json{{"Run", true}}, 1, State::Running},
        {"time up, not finished", json{{"Run", true}}, 0, State::TimeUp},
        {"time up, no Run", json::object(), -5, State::TimeUp},
        {"ended", json{{"Run", false}}, 0, State::Ended},
        {"ended, Run as a number", json{{"Run", 0}}, -1, State::Ended},
    };
    for (const Case& c : cases) EXPECT_EQ(HeroDispatch::stateOf(c.entry, c.left), c.state) << c.name;
}

struct DispatchTest : herocareertest::HeroCareerFixture {
    libs::service::DispatchService dispatches{libs::model::ModelContext::of(client)};

    DispatchTest() {
        json record = user(json::array(), {{"Gold", 1000}});
        // One bit for each owned region: 32 + 8 + 1 = 41 stands for regions 5, 3 and 0. Region 3
        // is left out of the overview as the start region, which leaves two rows.
        record["Regions"] = (1 << 5) | (1 << 3) | (1 << 0);  // race 0 starts in region 3
        record["Coin"] = 100;
        // Hero 1 defends, which is what the refusal test relies on.
        record["DefHeroId"] = 1;
        store(record);
        storeHeroes(json::array({hero(1, 100, 1, 10), hero(2, 100, 1, 10), hero(3, 100, 1, 10)}));
    }
    // Puts one entry under the region and stores the record. "Dispatches" is indexed by region id,
    // so lower regions get empty lists: region 5 needs six lists with the entry in the last. The
    // whole array is replaced, so an earlier dispatch does not stay.
    void dispatchTo(int region, const json& entry) {
        json record = client.masterData.User;
        json all = json::array();
        for (int id = 0; id <= region; ++id) all.push_back(json::array());
        all[static_cast<std::size_t>(region)] = json::array({entry});
        record["Dispatches"] = all;
        store(record);
    }
    HeroDispatch* openRegion(int region) {
        // The link is given no region; the screen takes it from the selected world, so both values
        // are set before it opens.
        client.var.selectedWorld().D_selMapId = region;
        client.var.selectedWorld().D_previousScene = "Dispatch";
        return open<HeroDispatch>(&libs::utils::MyLink::goHeroDispatch);
    }
};

TEST_F(DispatchTest, TheOverviewListsOwnedRegionsButTheStartRegionWithRaisedOutputs) {
    json dispatched = hero(9, 100, 1, 5);
    dispatchTo(5, {{"HeroNew", dispatched}, {"Remain", 600}, {"Run", true}});
    const auto rows = ui::popup::Dispatch::rows(client, dispatches);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].regionId, 0);
    EXPECT_EQ(rows[1].regionId, 5);
    const double rate = cls::utils::jsonNumber(*dispatches.getRate(5), "dispatchers");
    const double base = cls::utils::jsonNumber(*dispatches.getRes(5), "lumber");
    // The raise is applied before rounding down: a base of 10 at a rate of 0.25 would give 12.5
    // and show 12.
    EXPECT_EQ(rows[1].lumber, static_cast<int64_t>(std::floor(base * (1 + rate))));
    EXPECT_EQ(rows[0].lumber, static_cast<int64_t>(cls::utils::jsonNumber(*dispatches.getRes(0), "lumber")));
    // "Run" stays true and only the time is gone, so the remaining time alone ends the raise.
    dispatchTo(5, {{"HeroNew", dispatched}, {"Remain", 0}, {"Run", true}});
    EXPECT_EQ(ui::popup::Dispatch::rows(client, dispatches)[1].lumber, static_cast<int64_t>(base))
        << "no raise once the time is up";
}

TEST_F(DispatchTest, ARowOpensTheHeroDispatchForItsRegion) {
    auto* overview = open<ui::popup::Dispatch>(&libs::utils::MyLink::goDispatch);
    ASSERT_NE(overview, nullptr);
    ASSERT_EQ(overview->rowGroups().size(), 2u);
    // Row 1 is region 5, in the same order as `rows` gives them.
    tapCentre(*overview->rowGroups()[1]);
    loop.advance(500);
    EXPECT_EQ(client.var.selectedWorld().D_selMapId, 5);
    EXPECT_EQ(client.var.selectedWorld().D_previousScene, "Dispatch");
    EXPECT_EQ(loop.scenes().currentSceneName(), HeroDispatch::kSceneName);
}

TEST_F(DispatchTest, TheScreensButtonsFollowTheState) {
    // Hero 9 is not among the stored heroes 1 to 3, so the carousel must take it from the entry's
    // "HeroNew".
    dispatchTo(5, {{"HeroNew", hero(9)}, {"Remain", 600}, {"Run", true}});
    HeroDispatch* screen = openRegion(5);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->state(), State::Running);
    EXPECT_FALSE(screen->startButton()->isVisible());
    EXPECT_TRUE(screen->endButton()->isVisible());
    EXPECT_TRUE(screen->backButton()->getDisabled());
    EXPECT_TRUE(screen->durationButton(0)->getDisabled());
    EXPECT_EQ(screen->carousel()->count(), 1) << "only the dispatched hero";

    tapCentre(*screen->endButton());
    answerDialog(1);  // the cancel question, cancelled
    EXPECT_EQ(postsOf("DispatchEnd"), 0u);
    // Cancelling must give the button back, or the second tap below would do nothing.
    EXPECT_FALSE(screen->endButton()->getDisabled());
    tapCentre(*screen->endButton());
    answerDialog(0);
    EXPECT_EQ(lastBodyOf("DispatchEnd"), "c=DispatchEnd,9,5");
    // A changed copy serves as the reply's user record. The client's own record still says
    // running, so the new state can only come from the reply.
    json record = client.masterData.User;
    record["Dispatches"][5][0]["Run"] = false;
    record["Dispatches"][5][0]["Remain"] = 0;
    answer("DispatchEnd", {{"ECode", 0}, {"User", record}});
    EXPECT_EQ(screen->state(), State::Ended);
    EXPECT_TRUE(screen->startButton()->isVisible());
    EXPECT_FALSE(screen->endButton()->isVisible());
    EXPECT_FALSE(screen->backButton()->getDisabled());
}

TEST_F(DispatchTest, TheDefenceHeroAndCorpsHeroesAreRefusedWithTheirTexts) {
    HeroDispatch* screen = openRegion(5);
    ASSERT_EQ(screen->state(), State::NoDispatch);
    // Nothing has been selected yet, so the carousel stands on its first hero, the defender.
    tapCentre(*screen->startButton());
    EXPECT_TRUE(shows(client.text.getDesc("UI", "TEXT_DEFIMPOSSIBLE")));
    // Closes the refusal; its button is the last one found, since it stands on top.
    tapCentre(*buttons().back());
    loop.advance(300);

    // Set with the screen already open, so the refusal follows the present corps and not the one
    // at opening.
    client.var.selectedMilPopup.popupList = ui::var::ORIGIN_HARDCORE_CORPS;
    client.var.selectedCorps.heroes = json::array({hero(2)});
    // Positions count from 1, so 2 is hero 2, as the command in the confirmation test also shows.
    screen->carousel()->changeSelection(2);
    loop.advance(300);
    tapCentre(*screen->startButton());
    EXPECT_TRUE(shows("대회전에 참가중인 영웅은 파견할 수 없습니다."));
    EXPECT_FALSE(client.myLink.goDispatchAlert.isBound() && postsOf("DispatchStart") > 0);
}

TEST_F(DispatchTest, TheConfirmationSendsHeroRegionHoursAndTheOptionTheVipGradeOpens) {
    json record = client.masterData.User;
    record["Vip"] = 2;  // opens options 1 and 2, not 3
    store(record);
    HeroDispatch* screen = openRegion(5);
    screen->carousel()->changeSelection(2);
    loop.advance(300);
    // Duration buttons count from 0: index 2 is 24 hours and index 4 is 72.
    tapCentre(*screen->durationButton(2));
    EXPECT_EQ(screen->selectedHours(), 24);
    tapCentre(*screen->startButton());
    loop.advance(300);
    const auto found = buttons();
    // Must stop the test when there are fewer than five buttons, because `found.end() - 5` would
    // then point before the start.
    ASSERT_GE(found.size(), 5u);
    // The four options, then the dialog's close button on top.
    const std::vector<ui::control::MyButton*> options(found.end() - 5, found.end() - 1);
    // The position in `options` is the option's number; index 2, tapped below, is sent as the last
    // value of the command.
    EXPECT_FALSE(options[1]->getDisabled());
    EXPECT_FALSE(options[2]->getDisabled());
    EXPECT_TRUE(options[3]->getDisabled()) << "VIP 3 and above";
    tapCentre(*options[2]);
    answerDialog(0);
    EXPECT_EQ(lastBodyOf("DispatchStart"), "c=DispatchStart,2,5,24,2");
    // The reply puts the dispatch in the sixth list, which is region 5, with 24 hours as 24 * 3600
    // = 86400 seconds.
    json started = client.masterData.User;
    started["Dispatches"] =
        json::array({json::array(), json::array(), json::array(), json::array(), json::array(),
                     json::array({{{"HeroNew", hero(2)}, {"Remain", 86400}, {"Run", true}}})});
    json away = hero(2);
    away["State"] = 5;
    answer("DispatchStart",
           {{"ECode", 0}, {"User", started}, {"Heroes", json::array({hero(1), away, hero(3)})}});
    EXPECT_EQ(screen->state(), State::Running);
}

TEST_F(DispatchTest, ACallBackSelectsTheEightHourDurationAgain) {
    dispatchTo(5, {{"HeroNew", hero(9)}, {"Remain", 0}, {"Run", false}});
    HeroDispatch* screen = openRegion(5);
    ASSERT_EQ(screen->state(), State::Ended);
    // Chooses 72 hours first, so that the 8 at the end proves a reset.
    tapCentre(*screen->durationButton(4));
    EXPECT_EQ(screen->selectedHours(), 72);
    tapCentre(*screen->backButton());
    tapCentre(*screen->backButton());
    EXPECT_EQ(postsOf("DispatchReturn"), 1u) << "disabled while in flight";
    EXPECT_EQ(lastBodyOf("DispatchReturn"), "c=DispatchReturn,9,5");
    json record = client.masterData.User;
    // An emptied list for the region means no dispatch, which takes the screen from ended back to
    // its start state.
    record["Dispatches"][5] = json::array();
    answer("DispatchReturn", {{"ECode", 0}, {"User", record}, {"Heroes", json::array({hero(1), hero(9)})}});
    EXPECT_EQ(screen->selectedHours(), 8);
    EXPECT_EQ(screen->state(), State::NoDispatch);
}

}  // namespace
