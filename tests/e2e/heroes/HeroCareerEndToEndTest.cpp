// Hiring and dispatch against the stand-in server over real HTTP: a visitor is hired for 100 gold per hero
// owned, and a hero is dispatched, finished once its time is up on the server, and called home.
#include <gtest/gtest.h>

#include "e2e/maps/MapsWorld.hpp"
#include "support/VisibleButtons.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/popup/Dispatch.hpp"
#include "ui/popup/HeroDispatch.hpp"
#include "ui/popup/HeroHireList.hpp"

namespace {

using nlohmann::json;
using ui::popup::HeroDispatch;

// Each test logs a character in, rewrites its server record through onCharacter, then taps through
// a screen and checks the client's records. The client works from its own copy, so a server-side
// change counts only once that helper has reloaded the user record and the heroes. Taps only start
// work: the tests wait for a logged request or a screen state before reading results. The dispatch
// test walks one screen through NoDispatch, Running, TimeUp and Ended back to NoDispatch, and each
// step needs the one before it.
struct HeroCareerEndToEnd : mapstest::MapsWorld {
    void SetUp() override {
        MapsWorld::SetUp();
        play("ann", kName);
    }
    // Changes the character on the server, then reloads its record and heroes as the client does.
    void onCharacter(const std::function<void(standin::Character&)>& change) {
        e2e.server().withWorld([&](standin::World& world) {
            change(*world.state.characterByName(1, kName));
            return 0;
        });
        const json info = await([&](auto cb) { main.loadUserInfo(cb); }).value();
        client.masterData.update(info["User"]);
        // A reply without "Heroes" is passed on as an empty array, so the update is still made.
        client.masterData.updateHeroes(info.value("Heroes", json::array()));
    }
    // The confirm button of the newest two-button dialog.
    void confirmDialog() {
        std::vector<ui::control::MyButton*> found;
        testsupport::collectVisibleButtons(e2e.loop().stage().root(), found);
        ASSERT_GE(found.size(), 2u);
        // Buttons are picked by position from the end of the list: with 7 found, index 5 is
        // tapped. The size check above keeps the unsigned subtraction from wrapping round.
        tapCentre(found[found.size() - 2]);
        e2e.loop().advance(300);
    }
    template <class Screen>
    Screen* screen() {
        // The cast gives null when the scene has another type, so callers assert on the result
        // before using it.
        return dynamic_cast<Screen*>(e2e.loop().scenes().scene(Screen::kSceneName));
    }
};

TEST_F(HeroCareerEndToEnd, AVisitorIsHiredForAHundredGoldPerHeroOwned) {
    onCharacter([](standin::Character& character) { character.user["Res"]["Gold"] = 1000; });
    // Read before the hire, because both the price and the expected counts follow from it: owning
    // 2 heroes makes the price 200 and leaves 800 of the 1000 gold.
    const int64_t owned = client.masterData.User.value("HeroCnt", 0);
    enter(ui::popup::HeroHireList::kSceneName, [&] { client.myLink.goHeroHireList(); });
    auto* hiring = screen<ui::popup::HeroHireList>();
    ASSERT_NE(hiring, nullptr);
    ASSERT_TRUE(e2e.runUntil([&] { return hiring->carousel() && hiring->carousel()->count() > 0; }));
    ASSERT_FALSE(hiring->hireButton()->getDisabled());
    tapCentre(hiring->hireButton());
    confirmDialog();
    // The first request belongs to opening the screen; only the second shows that the hire went
    // through and the list was fetched again.
    ASSERT_TRUE(waitFor("GetVisitHeroes", 2)) << "the list again after the hire";
    settle();
    EXPECT_EQ(client.masterData.User.value("HeroCnt", 0), owned + 1);
    EXPECT_EQ(client.masterData.User["Res"].value("Gold", 0), 1000 - 100 * owned);
    EXPECT_EQ(client.masterData.Heroes.size(), static_cast<std::size_t>(owned + 1));
}

TEST_F(HeroCareerEndToEnd, AHeroIsDispatchedFinishedWhenItsTimeIsUpAndCalledHome) {
    onCharacter([](standin::Character& character) {
        // The OR sets bit 0 and keeps the others, so a value of 8 becomes 9.
        character.user["Regions"] = character.user.value("Regions", 0) | 1;
        character.user["Res"]["Gold"] = 1000;
        character.user["DefHeroId"] = 0;
    });
    enter(ui::popup::Dispatch::kSceneName, [&] { client.myLink.goDispatch(); });
    auto* overview = screen<ui::popup::Dispatch>();
    ASSERT_NE(overview, nullptr);
    ASSERT_EQ(overview->rowGroups().size(), 1u) << "region 0 only: race 0 starts in region 3";
    tapCentre(overview->rowGroups()[0]);
    ASSERT_TRUE(e2e.runUntil([&] { return current() == HeroDispatch::kSceneName; }));
    e2e.loop().advance(300);
    auto* dispatch = screen<HeroDispatch>();
    ASSERT_NE(dispatch, nullptr);
    ASSERT_EQ(dispatch->state(), HeroDispatch::State::NoDispatch);
    tapCentre(dispatch->startButton());
    e2e.loop().advance(300);
    std::vector<ui::control::MyButton*> found;
    testsupport::collectVisibleButtons(e2e.loop().stage().root(), found);
    // Five buttons are needed for the index below: with 12 found, index 7 is the plain option, 8
    // to 10 are the paid ones and 11 is the close.
    ASSERT_GE(found.size(), 5u);
    tapCentre(found[found.size() - 5]);  // the plain option, before the three paid ones and the close
    confirmDialog();
    ASSERT_TRUE(e2e.runUntil([&] { return dispatch->state() == HeroDispatch::State::Running; }))
        << (hud.alerts.empty() ? "" : hud.alerts.back());
    EXPECT_EQ(logOf("DispatchStart").size(), 1u);
    EXPECT_EQ(client.masterData.HeroesDispatched.size(), 1u);

    onCharacter([](standin::Character& character) {
        character.user["Dispatches"][0][0]["EndsAt"] = 0;  // its time ran out on the server
    });
    // The screen is told to work its state out again from the reloaded record; the next line
    // checks it at once, without running the loop.
    dispatch->updateView();
    ASSERT_EQ(dispatch->state(), HeroDispatch::State::TimeUp);
    tapCentre(dispatch->endButton());
    ASSERT_TRUE(e2e.runUntil([&] { return dispatch->state() == HeroDispatch::State::Ended; }));
    tapCentre(dispatch->backButton());
    ASSERT_TRUE(e2e.runUntil([&] { return dispatch->state() == HeroDispatch::State::NoDispatch; }));
    EXPECT_EQ(dispatch->selectedHours(), 8);
    EXPECT_TRUE(client.masterData.HeroesDispatched.empty());
}

}  // namespace
