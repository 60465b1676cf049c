// The town against the stand-in server over real HTTP: what it draws for a character, the site taps and the
// building list, the cool-time icons and their commands, and the warehouse, donation and exchange screens.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/town/TownWorld.hpp"
#include "libs/enum/MagicGemType.hpp"
#include "ui/popup/Arrange.hpp"
#include "ui/popup/BuildingList.hpp"
#include "ui/popup/Donate.hpp"
#include "ui/popup/Exchange.hpp"

namespace {

using nlohmann::json;
using towntest::TownWorld;

using TownEndToEnd = TownWorld;

// These tests change the character on the server, enter the town, and then follow one tap or link
// through to the command sent, the reply stored in the client and what is drawn. Calls the town
// makes on the HUD, such as menus, alerts, gem entries and blessings, are read from records kept
// in hud. Server edits come before a scene is entered, and a test that edits again goes back
// through the town first. This helper finds a scene by its name and needs it to be registered
// already with the type asked for.
template <class Scene>
Scene& sceneOf(platform::SceneManager& scenes) {
    return *dynamic_cast<Scene*>(scenes.scene(Scene::kSceneName));
}

TEST_F(TownEndToEnd, TheTownOfAGradeWithFiveInnerSitesDrawsThoseAndStacksByClass) {
    // Set before the town is entered, so the map is laid out for five inner sites.
    client.masterData.setGradeReader([](int) { return std::optional<json>(json{{"innerbldgmax", 5}}); });
    build(2, 101);
    build(4, 51);
    build(7, 11);  // beyond the grade's inner sites
    build(16, 2);
    ui::Town& town = enterTown();
    for (int site = 0; site < 23; ++site) {
        // Sites 0 to 5 and 16 to 21 are expected; 6 to 15 and 22 are not. The building put on site
        // 7 therefore has no site on the map.
        const bool expected = site <= 5 || (site >= 16 && site <= 21);
        EXPECT_EQ(town.map()->site(site) != nullptr, expected) << site;
    }
    const ui::TownMap& map = *town.map();
    // A lower index in the group is drawn earlier and so lies underneath. The order expected is
    // type 101 on site 2, then the wall on 16, then type 51 on 4, which shows that the type
    // decides and not the site number.
    EXPECT_LT(indexIn(*map.site(2)->img), indexIn(*map.site(16)->img));  // above 100 under the wall
    EXPECT_LT(indexIn(*map.site(16)->img), indexIn(*map.site(4)->img));  // the wall under the rest
    // The file name is made of the type and the level: type 51 at level 1 gives b51_lv1.
    EXPECT_EQ(map.site(4)->img->path(), "res/img/town/r0/b51_lv1.png");
    EXPECT_EQ(map.palace()->path(), "res/img/town/r0/b1_lv1.png");
}

TEST_F(TownEndToEnd, ABuiltSiteShowsItsMenuAndAnEmptyOneListsWhatCanBeBuilt) {
    build(1, 101);
    build(3, 11);
    ui::Town& town = enterTown();
    tapOn(town.map()->site(1)->hitArea);
    EXPECT_EQ(client.var.selectedBuilding.data["id"], 101);
    EXPECT_EQ(client.var.selectedBuilding.data["name"], "Warehouse");
    EXPECT_EQ(client.var.selectedBuilding.data["siteId"], 1);
    EXPECT_EQ(hud.menuSets, std::vector<int>{101});

    e2e.loop().advance(300);
    tapOn(town.map()->site(2)->hitArea);
    // The selection is replaced and not merged: the id and name of the warehouse tapped before
    // must be gone, or the empty site would pass for a built one.
    EXPECT_EQ(client.var.selectedBuilding.data.size(), 2u);  // {pos, siteId}
    // The HUD is given the building's type for a built site and -1 for an empty one.
    EXPECT_EQ(hud.menuSets.back(), -1);
    ASSERT_TRUE(waitFor("GetBuildable"));
    EXPECT_EQ(logOf("GetBuildable")[0].values, std::vector<std::string>{"2"});
    auto& list = sceneOf<ui::popup::BuildingList>(e2e.loop().scenes());
    // Three things have to happen before a row can be tapped: the reply fills the rows, the list
    // becomes the current scene, and its fade ends.
    ASSERT_TRUE(e2e.runUntil([&] { return !list.rows().empty(); }));
    ASSERT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == list.kSceneName; }));
    e2e.loop().advance(250);  // faded in

    // Those built already come last, in the server's order, greyed and padlocked.
    const auto& rows = list.rows();
    ASSERT_EQ(rows.size(), 20u);
    // 18 of the 20 rows can be built. The other two are the types standing on sites 3 and 1,
    // listed as 11 and then 101.
    EXPECT_TRUE(std::all_of(rows.begin(), rows.end() - 2, [](const auto& r) { return r.buildable; }));
    EXPECT_EQ(rows[18].entry["id"], 11);
    EXPECT_EQ(rows[19].entry["id"], 101);
    for (std::size_t r : {18u, 19u}) {
        EXPECT_FALSE(rows[r].buildable);
        const auto& children = rows[r].group->children();
        // The padlock is looked for among all the row's children, so its place in the drawing
        // order does not matter.
        EXPECT_TRUE(std::any_of(children.begin(), children.end(), [](const auto& c) {
            auto* image = dynamic_cast<platform::Image*>(c.get());
            return image && image->path() == ui::popup::BuildingList::kPadlockImage;
        }));
    }
    EXPECT_EQ(rows[0].entry["id"], 2);
    EXPECT_DOUBLE_EQ(rows[1].group->y(), 147 + 14);

    // A row, even a locked one, opens the construction overlay for its type on the site.
    int upgrades = 0;
    // Takes the place of the overlay's opener, so the test counts the calls and nothing opens over
    // the list.
    client.myLink.goUpgrade.bind([&](std::function<void()>, std::function<void()>) { ++upgrades; });
    // The last row has to be scrolled into view before it can be tapped.
    list.list()->scrollToBottom();
    tapOn(rows[19].group->child(0));
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(client.var.selectedBuilding.data["id"], 101);
    // Level 0 and site 2 describe the new construction, even though a building of type 101 already
    // stands on site 1.
    EXPECT_EQ(client.var.selectedBuilding.data["MainLv"], 0);
    EXPECT_EQ(client.var.selectedBuilding.data["siteId"], 2);
    EXPECT_DOUBLE_EQ(list.selectionFrame()->y(), rows[19].group->y());
}

TEST_F(TownEndToEnd, TheTenSecondPassShowsTheIconsAndATapSendsItsCommand) {
    onServer([](json& user) {
        user["Lv"] = 2;  // the arrangement opens at level 2
        user["Buildings"][1] = {{"Type", 101}, {"MainLv", 1}, {"Img", 1}};
        user["Buildings"][2] = {{"Type", 51}, {"MainLv", 1}, {"Img", 1}};
        // Only this cool time runs out during the test; the next one, at 600 seconds, must not
        // bring up a second icon.
        user["CoolTimeAct"][0]["Remain"] = 5;
        user["CoolTimeAct"][1]["Remain"] = 600;
    });
    ui::Town& town = enterTown();
    const auto& icons = town.cooltime()->cooltimeIcones();
    EXPECT_TRUE(icons.empty());

    // The cool time ends at 5 seconds and passes are 10 seconds apart, so 20 seconds are sure to
    // hold a pass after the end.
    e2e.loop().advance(20'000);  // a pass of the 10-second schedule after the 5 seconds
    // Icons are kept by site number, hence at(1) for the warehouse.
    ASSERT_EQ(icons.size(), 1u);
    const platform::Image& icon = *icons.at(1).get();
    const ui::TownSite& warehouse = *town.map()->site(1);
    EXPECT_EQ(icon.path(), "res/image/ui/common/cooltime.png");
    EXPECT_DOUBLE_EQ(icon.x(), warehouse.pos().x - 50);
    EXPECT_DOUBLE_EQ(icon.y(), warehouse.pos().y - 100);
    EXPECT_EQ(icon.parent(), town.map()->group().get());

    // Copied before the tap, since the tap takes the icon away and the reference must not be used
    // after that.
    const platform::Point at{icon.x(), icon.y()};
    const double goldBefore = client.masterData.User["Res"]["Gold"].get<double>();
    tapOn(&icon);
    EXPECT_TRUE(icons.empty());  // gone before the reply
    ASSERT_TRUE(waitFor("ArrangeWarehouse"));
    ASSERT_TRUE(
        e2e.runUntil([&] { return client.masterData.User["Res"]["Gold"].get<double>() > goldBefore; }));
    // The gain (the first find is gold) floats up from the icon's point.
    const auto& children = town.map()->group()->children();
    // The gain is recognised as a group whose first child is the gold picture; groups without
    // children are passed over.
    const auto gain = std::find_if(children.begin(), children.end(), [](const auto& c) {
        auto* group = dynamic_cast<platform::Group*>(c.get());
        auto* image =
            group && group->numChildren() ? dynamic_cast<platform::Image*>(group->child(0).get()) : nullptr;
        return image && image->path() == "res/image/ui/ingame/ingame_icon_gold.png";
    });
    ASSERT_NE(gain, children.end());
    EXPECT_DOUBLE_EQ((*gain)->x(), at.x);
    // It is already rising when it is found, so a range is checked: no more than 80 below the
    // icon's point and not yet level with it.
    EXPECT_LE((*gain)->y(), at.y + 80);
    EXPECT_GT((*gain)->y(), at.y);
    // One tap sends one command.
    EXPECT_EQ(logOf("ArrangeWarehouse").size(), 1u);
}

TEST_F(TownEndToEnd, TheWarehouseChecksHoldingsCountsDownAndResetsForGems) {
    onServer([](json& user) {
        user["Buildings"][1] = {{"Type", 101}, {"MainLv", 1}, {"Img", 1}};
        user["Res"]["Gold"] = 29;
    });
    enterTown();
    enter(ui::popup::Arrange::kSceneName, [&] { client.myLink.goArrange(); });
    auto& arrange = sceneOf<ui::popup::Arrange>(e2e.loop().scenes());
    // With 29 gold the arrangement cannot be started.
    EXPECT_TRUE(arrange.executeButton()->getDisabled());
    EXPECT_FALSE(arrange.resetButton()->getDisabled());
    EXPECT_EQ(arrange.rewardLine()->text(), "-Gain 50 to 150 of a resource.");

    onServer([](json& user) {
        user["Res"]["Gold"] = 1000;
        user["CoolTimeAct"][0]["Remain"] = 3;
        user["CoolTimeAct"][0]["Count"] = 5;
    });
    // The screen is left and entered again so that it opens on the edited character. The reference
    // taken above stays in use, as the scene object is the same.
    enter(ui::Town::kSceneName, [&] { client.myLink.goTownFade(); });
    enter(ui::popup::Arrange::kSceneName, [&] { client.myLink.goArrange(); });
    EXPECT_TRUE(arrange.executeButton()->getDisabled());
    // 5 of 20 are used, so the shade covers the other 15: 362 / 20 * 15 = 271.5.
    EXPECT_DOUBLE_EQ(arrange.gaugeShade()->width(), 362.0 / 20 * 15);
    // Longer than the 3 seconds left. The buttons change places by the screen's own countdown,
    // without entering it again.
    e2e.loop().advance(4000);
    EXPECT_FALSE(arrange.executeButton()->getDisabled());
    EXPECT_TRUE(arrange.resetButton()->getDisabled());

    onServer([](json& user) { user["CoolTimeAct"][0]["Remain"] = 600; });
    enter(ui::Town::kSceneName, [&] { client.myLink.goTownFade(); });
    enter(ui::popup::Arrange::kSceneName, [&] { client.myLink.goArrange(); });
    tapOn(arrange.resetButton());
    EXPECT_EQ(hud.gemEntries, std::vector<int>{libs::enum_::MagicGemType::ARRANGE});
    ASSERT_TRUE(waitFor("CoinAction"));
    // The value is the index of the cool time: 0 for the arrangement here, 1 for the donation in
    // its own test.
    EXPECT_EQ(logOf("CoinAction")[0].values, std::vector<std::string>{"0"});
    ASSERT_TRUE(e2e.runUntil([&] { return !arrange.executeButton()->getDisabled(); }));
    EXPECT_EQ(client.masterData.User["CoolTimeAct"][0]["Remain"], 0);
}

TEST_F(TownEndToEnd, AnArrangementClosesTheScreenAndFloatsTheRewardOverTheWarehouse) {
    build(1, 101);
    ui::Town& town = enterTown();
    const platform::Point site = town.map()->site(1)->pos();
    // Counts the two-part groups in the warehouse's column, 50 left of its point and at least 40
    // above it, so a gain floating anywhere else is not counted.
    const auto gainsOver = [&] {
        int count = 0;
        for (const auto& child : town.map()->group()->children()) {
            auto* group = dynamic_cast<platform::Group*>(child.get());
            if (group && group->numChildren() == 2 && group->x() == site.x - 50 && group->y() <= site.y - 40)
                ++count;
        }
        return count;
    };
    // Run once with nothing selected and once with the warehouse tapped: the reward has to float
    // over the warehouse both times.
    for (const bool selected : {false, true}) {
        if (selected) tapOn(town.map()->site(1)->hitArea);
        enter(ui::popup::Arrange::kSceneName, [&] { client.myLink.goArrange(); });
        auto& arrange = sceneOf<ui::popup::Arrange>(e2e.loop().scenes());
        tapOn(arrange.executeButton());
        ASSERT_TRUE(
            e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == ui::Town::kSceneName; }));
        // The first gain is still on the map when the second appears, so the count goes from 1 to
        // 2.
        EXPECT_EQ(gainsOver(), selected ? 2 : 1) << selected;
    }
    EXPECT_EQ(logOf("ArrangeWarehouse").size(), 2u);
}

TEST_F(TownEndToEnd, AFailedArrangementShowsItsErrorText) {
    // No warehouse on the server: the command is refused.
    enterTown();
    enter(ui::popup::Arrange::kSceneName, [&] { client.myLink.goArrange(); });
    auto& arrange = sceneOf<ui::popup::Arrange>(e2e.loop().scenes());
    // The client offers the arrangement here, so the refusal can only come from the server.
    ASSERT_FALSE(arrange.executeButton()->getDisabled());
    tapOn(arrange.executeButton());
    EXPECT_TRUE(arrange.executeButton()->getDisabled());  // while the command is on its way
    ASSERT_TRUE(e2e.runUntil([&] { return !hud.alerts.empty(); }));
    EXPECT_EQ(hud.alerts[0], client.text.getErrorMsg(-7056));
    // A refusal does not enable the button again, and the screen stays open.
    EXPECT_TRUE(arrange.executeButton()->getDisabled());
    EXPECT_EQ(e2e.loop().scenes().currentSceneName(), ui::popup::Arrange::kSceneName);
}

TEST_F(TownEndToEnd, ADonationClosesTheScreenAndOpensTheBlessingPanel) {
    build(2, 51);
    enterTown();
    enter(ui::popup::Donate::kSceneName, [&] { client.myLink.goDonate(); });
    auto& donate = sceneOf<ui::popup::Donate>(e2e.loop().scenes());
    ASSERT_FALSE(donate.executeButton()->getDisabled());
    tapOn(donate.executeButton());
    ASSERT_TRUE(waitFor("Donate"));
    // The panel opens from the donation's reply, so it is waited for separately from the command.
    ASSERT_TRUE(e2e.runUntil([&] { return !hud.blessings.empty(); }));
    EXPECT_TRUE(hud.blessings[0].contains("Id"));
    EXPECT_TRUE(hud.blessings[0].contains("V1"));
    ASSERT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == ui::Town::kSceneName; }));

    // A running cool time is what the reset is for; the 600 seconds keep it from ending by itself
    // during the test.
    onServer([](json& user) { user["CoolTimeAct"][1]["Remain"] = 600; });
    enter(ui::popup::Donate::kSceneName, [&] { client.myLink.goDonate(); });
    tapOn(donate.resetButton());
    ASSERT_TRUE(waitFor("CoinAction"));
    EXPECT_EQ(logOf("CoinAction")[0].values, std::vector<std::string>{"1"});
}

TEST_F(TownEndToEnd, TheExchangeSendsTheAmountTheSliderSpans) {
    onServer([](json& user) {
        user["Buildings"][1] = {{"Type", 16}, {"MainLv", 1}, {"Img", 1}};
        // 250 gold gives 200 to exchange. At 70% that is 140 lumber, and 1000 + 140 = 1140 stays
        // under the capacity of 1200.
        user["Res"]["Gold"] = 250;
        user["Res"]["Lumber"] = 1000;
        user["Res"]["ResCapa"] = 1200;
    });
    enterTown();
    enter(ui::popup::Exchange::kSceneName, [&] { client.myLink.goExchange(); });
    auto& exchange = sceneOf<ui::popup::Exchange>(e2e.loop().scenes());
    EXPECT_EQ(exchange.rateLabel()->text(), "X 70%");
    EXPECT_TRUE(exchange.confirmButton()->getDisabled());

    // The slider dragged to its end: all 200 whole gold, which the lumber's room takes.
    const auto& frame = exchange.content()->getPos();
    // A tap at the right end of the slider's track, measured from the content's corner, has the
    // effect of a drag to the end.
    tap({frame.x + 94 + 286.9, frame.y + 365 + 16});
    EXPECT_EQ(exchange.slider()->value(), 100);
    EXPECT_EQ(exchange.calc().amount(), 200);
    EXPECT_EQ(exchange.goldLabel()->text(), "250(-200)");
    EXPECT_EQ(exchange.rowLabel(1)->text(), "1140");
    // At the end already: the 50 gold left is too little for a further step, so the amount stays
    // at 200.
    tapOn(exchange.plusButton());
    EXPECT_EQ(exchange.calc().amount(), 200);  // 50 gold left

    tapOn(exchange.confirmButton());
    EXPECT_TRUE(exchange.confirmButton()->getDisabled());
    // The button was disabled by the first tap, so this one must not send a second exchange; the
    // log is checked for exactly one.
    tapOn(exchange.confirmButton());  // in flight: nothing more
    ASSERT_TRUE(waitFor("Exchange"));
    ASSERT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == ui::Town::kSceneName; }));
    ASSERT_EQ(logOf("Exchange").size(), 1u);
    // The middle value is the gold given, 200, and not the 140 lumber received.
    EXPECT_EQ(logOf("Exchange")[0].values, (std::vector<std::string>{"0", "200", "1"}));
    // 250 - 200 = 50, read from the client's copy after the reply.
    EXPECT_EQ(client.masterData.User["Res"]["Gold"], 50);
}

}  // namespace
