// The expansion chain: its rows by state, where the list opens, the highlight of the row just won, the way to
// the hero list, the announcement of a won region and a chain without stages.
#include <gtest/gtest.h>

#include <optional>

#include "libs/enum/BattleType.hpp"
#include "ui/World.hpp"
#include "ui/maps/MapsFixture.hpp"
#include "ui/popup/Expansion.hpp"
#include "ui/popup/ExpansionHelp.hpp"

namespace {

using mapstest::json;
using ui::popup::ExpansionRow;

// Plays the expansion chain from the stored user record and follows it to the hero list, the world
// map or the town. enter() writes race, region and number of wins into the record and opens the
// screen, which derives row states, list position and texts from them. A return from battle also
// depends on the result in the shared map state, so that is set before the screen is entered. Time
// is moved by hand, and the timing tests count the 250 ms that enter() has already used.
constexpr int kPalestine = 4;  // a chain of five stages

// Fills the place of scenes that the tests only need to arrive at or come from.
class Blank : public platform::Scene {};

struct ExpansionTest : mapstest::MapsFixture {
    ExpansionTest() {
        for (const char* name : {"ui.popup.HerosList", "ui.popup.Battle"})
            loop.scenes().registerScene(name, [] { return std::make_unique<Blank>(); });
    }
    // Stores the chain's state and enters the screen.
    ui::popup::Expansion& enter(int region, int won, int race = 0) {
        json record = user();
        record["RaceId"] = race;
        record["ExpRegionId"] = region;
        record["ExpWarStatus"] = won;
        store(record);
        go(&libs::utils::MyLink::goExpansion, 250);
        auto* screen =
            dynamic_cast<ui::popup::Expansion*>(loop.scenes().scene(ui::popup::Expansion::kSceneName));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Back from a won battle of the chain.
    ui::popup::Expansion& afterWin(int won) {
        loop.scenes().gotoScene("ui.popup.Battle");
        loop.advance(0);
        shared->battleResult = ui::MapShared::kBattleWon;
        return enter(kPalestine, won);
    }
    static std::vector<ExpansionRow::State> states(const ui::popup::Expansion& screen) {
        std::vector<ExpansionRow::State> found;
        for (const auto& row : screen.rows()) found.push_back(row->state());
        return found;
    }
    static double offset(const ui::popup::Expansion& screen) { return screen.list()->contentPosition().y; }
};

struct OpenCase {
    int won;
    double offset;
};

TEST_F(ExpansionTest, TheOpenRowFollowsTheWinsAndTheListOpensAtIt) {
    using S = ExpansionRow::State;
    // The content is five row pitches less the gap after the last row. View height minus content
    // height is the lowest position the list can take.
    const double bottom = ui::popup::Expansion::kListHeight - (5 * ExpansionRow::kPitch - ExpansionRow::kGap);
    // Each win moves the list by one pitch of 147. The fourth row would need -441, but there the
    // list has reached its end, so 3 and 4 wins share the same offset.
    for (const auto& c : std::vector<OpenCase>{{0, 0}, {1, -147}, {2, -294}, {3, bottom}, {4, bottom}}) {
        SCOPED_TRACE(c.won);
        auto& screen = enter(kPalestine, c.won);
        ASSERT_EQ(screen.rows().size(), 5u);
        std::vector<S> expected(5, S::Locked);
        for (int i = 0; i < c.won; ++i) expected[static_cast<std::size_t>(i)] = S::Won;
        expected[static_cast<std::size_t>(c.won)] = S::Open;
        EXPECT_EQ(states(screen), expected);
        EXPECT_DOUBLE_EQ(offset(screen), c.offset);
        // Leaves the chain after each case, so the next pass enters the screen anew and not while
        // it is already shown.
        go(&libs::utils::MyLink::goWorld, 250);
    }
}

TEST_F(ExpansionTest, DraggingTheListTicksOnTheSeventhScrollEvent) {
    EXPECT_EQ(scrollTicksOfADrag(*enter(kPalestine, 0).list()), 1);
}

TEST_F(ExpansionTest, RowsShowTheNpcTheRewardOfTheRaceAndTheGoal) {
    auto& screen = enter(kPalestine, 0, 1);
    EXPECT_EQ(screen.title()->text(), "Palestine expansion");
    EXPECT_EQ(screen.goal()->text(), "Beat Tyrant to make the region yours.");
    EXPECT_EQ(
        mapstest::textOf(*screen.rows()[0]),
        "Bandit Chief(Lv.2,Command 60,Attack 11,Defence 10)Reward : Iron OreBandit Chief of the region.");
    EXPECT_NE(mapstest::textOf(*screen.rows()[3]).find("Reward : None"), std::string::npos);
    // Stage ids run against the row order: the first of five rows has id 4 and the last has id 0.
    // Code that takes an id for a row index would pick the wrong stage.
    EXPECT_EQ(screen.rows()[4]->id(), 0);
    EXPECT_EQ(screen.rows()[0]->id(), 4);
}

TEST_F(ExpansionTest, AfterAWonBattleTheRowJustWonBlinksAndThenTheOpenRowComesUp) {
    auto& screen = afterWin(2);
    EXPECT_DOUBLE_EQ(offset(screen), -147);  // the row just won at the top
    EXPECT_TRUE(screen.highlighting());      // entered 250 ms ago
    loop.advance(450);
    // 250 ms of entry and 450 ms here make 700 ms, the end of the first fade, where the row is at
    // its faintest.
    EXPECT_NEAR(screen.rows()[1]->alpha(), 0.25, 0.05);
    loop.advance(3400);
    // At 4100 ms the sixth fade is still running, as six fades take 4200 ms. The next step goes to
    // 4500 ms, past the end even with late frames.
    EXPECT_TRUE(screen.highlighting());
    loop.advance(400);  // six fades of 700 ms (each may end a frame late), then the scroll
    EXPECT_FALSE(screen.highlighting());
    // The highlight must end at full opacity, or the won row would stay faint in the list.
    EXPECT_EQ(screen.rows()[1]->alpha(), 1);
    loop.advance(ui::popup::Expansion::kScrollMs + 20);
    // The list now moves one more pitch, from the row just won to the open row at index 2.
    EXPECT_DOUBLE_EQ(offset(screen), -294);
}

TEST_F(ExpansionTest, OnlyTheOpenRowLeadsToTheHeroListAndTheLastOneBringsTheHelp) {
    int helps = 0;
    // Replaces the link's target by a counter, so the call for the help is seen without opening
    // it.
    client.myLink.goExpansionHelp.bind([&] { ++helps; });
    auto& screen = enter(kPalestine, 4);
    tapCentre(*screen.rows()[3]);  // won
    EXPECT_EQ(current(), "ui.popup.Expansion");
    tapCentre(*screen.rows()[4]);
    EXPECT_EQ(hud.heroOrigins, std::vector<int>{ui::MapShared::kOriginExpansion});
    EXPECT_EQ(shared->battleType, libs::enum_::BattleType::EXPATION);
    // The hero list is already current at 390 ms and the help still absent; 20 ms later it has
    // come. The help therefore follows the scene change and is not opened over the chain.
    loop.advance(390);
    EXPECT_EQ(current(), "ui.popup.HerosList");
    EXPECT_EQ(helps, 0);
    loop.advance(20);
    EXPECT_EQ(helps, 1);
}

// The chain is first shown with four wins. While the battle scene is up, the record is replaced by
// one that owns regions 3 and 4. No battle result is set here, so the announcement does not depend
// on it.
TEST_F(ExpansionTest, AWonChainAnnouncesTheRegionAndItBlinksGreenOnTheWorldMap) {
    enter(kPalestine, 4);
    loop.scenes().gotoScene("ui.popup.Battle");
    loop.advance(0);
    json record = user((1 << 3) | (1 << kPalestine));
    store(record);
    go(&libs::utils::MyLink::goExpansion, 250);
    ASSERT_EQ(hud.dialogs.size(), 1u);
    EXPECT_EQ(hud.dialogs[0].text, "Palestine is yours now. Its features serve your town from today.");
    // The world map has not been entered yet: the move waits for the button of the dialog.
    EXPECT_FALSE(ui::World::live(loop.scenes()));
    hud.press(1);
    loop.advance(250);
    EXPECT_EQ(current(), "ui.World");
    ui::World* world = ui::World::live(loop.scenes());
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->blinking());
    EXPECT_EQ(world->area(kPalestine)->mapImg().tint(), platform::Color::rgb255(200, 255, 200));
}

TEST_F(ExpansionTest, AChainWithoutStagesExplainsAndClosesToTheWorldMap) {
    // Region 1 has no stages. The goal is then a single space and not an empty text, and the way
    // out is the button of the dialog.
    auto& screen = enter(1, 0);
    EXPECT_TRUE(screen.rows().empty());
    EXPECT_EQ(screen.goal()->text(), " ");
    ASSERT_EQ(hud.dialogs.size(), 1u);
    EXPECT_EQ(hud.dialogs[0].text, "The expansion goals could not be read.");
    hud.press(1);
    loop.advance(250);
    EXPECT_EQ(current(), "ui.World");
}

TEST_F(ExpansionTest, TheTutorialClosesTheShownChainUntilThePopupsArePurged) {
    enter(kPalestine, 0);
    ASSERT_TRUE(client.hooks.tutorial.ExpansionClose);
    client.hooks.tutorial.ExpansionClose();
    loop.advance(250);
    EXPECT_EQ(current(), "ui.World");  // entering it purged the chain's screen
    // The hook is taken away together with the screen, so it cannot close a chain that is gone.
    // Callers have to test it before the call.
    EXPECT_FALSE(client.hooks.tutorial.ExpansionClose);
}

// The key is a race prefix, an underscore and the count padded to two digits: 3 gives 03 and 12
// stays 12. A race without a prefix, such as 7, leaves just "_01".
TEST_F(ExpansionTest, TheHelpKeyNamesTheRaceAndTheCountOfExpansions) {
    using ui::popup::ExpansionHelp;
    EXPECT_EQ(ExpansionHelp::helpKey(1, 3), "ARAB_03");
    EXPECT_EQ(ExpansionHelp::helpKey(0, 12), "EU_12");
    EXPECT_EQ(ExpansionHelp::helpKey(2, 0), "CHINA_00");
    EXPECT_EQ(ExpansionHelp::helpKey(7, 1), "_01");
}

TEST_F(ExpansionTest, EveryHelpOpeningShowsItsOwnCutScene) {
    store(user());
    ui::popup::ExpansionHelp help(client);
    const auto before = loop.stage().root().numChildren();
    help.open();
    help.open();
    // The second opening adds its own frame although the first is still there. The assertion also
    // guards the use of the last child below.
    ASSERT_EQ(loop.stage().root().numChildren(), before + 2);
    const auto& frame = *loop.stage().root().children().back();
    const auto images = mapstest::imagesOf(frame);
    EXPECT_NE(std::find(images.begin(), images.end(), "res/img/cs/cs1.png"), images.end());
    EXPECT_NE(mapstest::textOf(frame).find("The last stand of the region waits."), std::string::npos);
}

TEST_F(ExpansionTest, TheTradeShowBuildEndsTheDemoWithAResetToTheTown) {
    // Set before the screen is entered, because the choice between demo picture and chain is made
    // there.
    client.application.constant.IS_VELMOR = true;
    auto& screen = enter(255, 0);
    EXPECT_TRUE(hud.dialogs.empty());
    const auto& frame = *screen.content();
    const auto images = mapstest::imagesOf(frame);
    EXPECT_EQ(images.back(), ui::popup::Expansion::kDemoEndPicture);
    tap({480, 320});
    EXPECT_EQ(bodies().back(), "c=Reset,");
    answer("Reset", {{"ECode", -1}});
    tap({480, 320});  // the picture stays for another tap
    // The failed reset has released the tap again, so a second request goes out instead of the
    // picture staying dead.
    EXPECT_EQ(postsOf("Reset"), 2u);
    loop.scenes().registerScene("ui.Town", [] { return std::make_unique<Blank>(); });
    // An optional tells a redraw that never happened from one that was given an empty list.
    std::optional<json> redrawn;
    client.hooks.townUpdateBuilding = [&](const json& buildings, int) { redrawn = buildings; };
    json fresh = user();
    fresh["Lv"] = 1;
    fresh["Buildings"] = json::array({{{"Type", 1}}});
    answer("Reset", {{"ECode", 0}, {"User", fresh}});
    EXPECT_EQ(client.masterData.User["Lv"], 1);
    EXPECT_EQ(bodies().back(), "c=GetHeroes,");
    // The buildings of the new record are passed to the town's redraw at once, before the town
    // scene is reached.
    EXPECT_EQ(redrawn, fresh["Buildings"]);
    EXPECT_EQ(hud.tutorialResets, 1);
    // Two scene changes of 250 ms each.
    loop.advance(500);  // through the world map to the town
    EXPECT_EQ(current(), "ui.Town");
}

}  // namespace
