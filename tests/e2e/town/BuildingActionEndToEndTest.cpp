// The town's building action screens against the stand-in server, each opened from its context-menu button
// over the town with the HUD, and drawn headless into a PNG (into $UI_SCREENSHOT_DIR when set, to be looked
// at): upgrade and construction, gathering, town information, patrol, the religious rite and production.
#include <gtest/gtest.h>

#include "cls/utils/JsonRead.hpp"
#include "e2e/town/TownWorld.hpp"
#include "libs/enum/ButtonData.hpp"
#include "standin/TownRules.hpp"
#include "ui/BuildingActionScenes.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/control/CommUIHost.hpp"
#include "ui/popup/Gathering.hpp"
#include "ui/popup/Patrol.hpp"
#include "ui/popup/Produce.hpp"
#include "ui/popup/Religion.hpp"
#include "ui/popup/TownInfo.hpp"
#include "ui/popup/Upgrade.hpp"

namespace {

using libs::enum_::ButtonData;
using nlohmann::json;

// These tests edit the character on the server, enter the town, open a building's action from its
// context menu and press the screen's main button. Most of the checks come in pairs: the command
// log shows what the client sent, and the client's copy of the user shows that the reply arrived.
// Upgrade is an overlay the fixture holds from registration, while the other screens are scenes
// looked up by name once they are current. Simulated time moves only when a test advances the loop
// or waits on it, so slides, fades and replies need those steps before a check.
struct BuildingActions : towntest::TownWorld {
    std::unique_ptr<ui::control::CommUIHost> frame;
    std::shared_ptr<ui::popup::Upgrade> upgrade;

    // A level-10 town with a church on site 3, a workshop on 4, a level-2 academy on 5 and a level-3 sawmill
    // on 16, 7.6 gather orders and 12 patrol orders, the HUD over it.
    void SetUp() override {
        TownWorld::SetUp();
        upgrade = ui::registerBuildingActionScenes(client);  // the overlay the opener is bound to
        frame = std::make_unique<ui::control::CommUIHost>(client);
        frame->showFrame();
        onServer([](json& user) {
            user["Lv"] = 10;
            user["Buildings"][0]["MainLv"] = 10;
            user["Buildings"][3] = {{"Type", 51}, {"MainLv", 1}, {"Img", 1}};
            user["Buildings"][4] = {{"Type", 72}, {"MainLv", 1}, {"Img", 1}};
            user["Buildings"][5] = {{"Type", 11}, {"MainLv", 2}, {"Img", 1}};
            user["Buildings"][16] = {{"Type", 201}, {"MainLv", 3}, {"Img", 1}};
            for (const char* resource : {"Gold", "Lumber", "Stone", "Iron", "Stamina"})
                user["Res"][resource] = 5000;
            // Twice the 5000 of each resource, so gains have room; the town information test reads
            // both numbers back as 5000/10000.
            user["Res"]["ResCapa"] = 10000;
            // The fraction is deliberate test data: the gathering screen has to show 7 orders, and
            // 4.6 remain after 3 are spent.
            user["Res"]["Gather"] = 7.6;
            user["Res"]["Patrol"] = 12;
            user["Coin"] = 1000;
        });
        enterTown();
        e2e.loop().advance(1000);  // the menu's first set slides in
    }

    // The site tapped, then the menu's button of that id pressed.
    void press(int siteId, ButtonData::Key button) {
        // The town has to be the scene on show, since the site is tapped on its map and the menu
        // belongs to the site tapped last.
        ui::Town& town = *ui::Town::find(e2e.loop().scenes());
        tapOn(town.map()->site(siteId)->hitArea);
        e2e.loop().advance(500);
        // The click is handed to the menu by button id and not by a tap on the button, so its
        // place on the screen plays no part.
        frame->commUI()->onClick(ButtonData::idOf(button));
        e2e.loop().advance(300);
    }
    // Waits for the scene to become current, then lets it fade in. The wait uses EXPECT because
    // ASSERT cannot be used in a function that returns a value; after a failed wait the cast still
    // runs, and it gives null when the scene is not a Screen.
    template <class Screen>
    Screen* shown() {
        EXPECT_TRUE(
            e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == Screen::kSceneName; }));
        e2e.loop().advance(300);
        return dynamic_cast<Screen*>(e2e.loop().scenes().scene(Screen::kSceneName));
    }
    void backToTown() {
        enterTown();
        e2e.loop().advance(300);
    }
    // Reads the client's copy of the user, so waiting on this level also waits for the server's
    // reply to be stored.
    int levelAt(int siteId) {
        return static_cast<int>(cls::utils::jsonInt(
            client.masterData.User["Buildings"][static_cast<std::size_t>(siteId)], "MainLv"));
    }
    // Runs the loop until the button is enabled, for buttons that wait on a reply; false means the
    // wait ran out.
    bool enabled(const ui::control::MyButton* button) {
        return e2e.runUntil([&] { return !button->getDisabled(); });
    }
};

TEST_F(BuildingActions, UpgradeAndConstruction) {
    press(5, ButtonData::UPGRADE);
    // The overlay lies over the town and is no scene of its own, so its activity is checked
    // instead of the current scene's name.
    ASSERT_TRUE(upgrade->activity());
    // Only the part from " Lv." on is compared, which leaves the building's name out of the check.
    // A title without " Lv." makes substr throw and so fails the test.
    EXPECT_EQ(upgrade->titleLabel()->text().substr(upgrade->titleLabel()->text().find(" Lv.")), " Lv.2 -> 3");
    ASSERT_TRUE(enabled(upgrade->actionButton()));
    // The quote for an upgrade is asked by site, here 5; the one for a construction further down
    // is asked by building type, 13.
    EXPECT_EQ(logOf("GetResourceBldgUp").back().values, std::vector<std::string>{"5"});
    screenshot("upgrade");
    tapOn(upgrade->actionButton());
    ASSERT_TRUE(waitFor("Upgrade"));
    EXPECT_TRUE(e2e.runUntil([&] { return levelAt(5) == 3; }));
    // The selection is a separate copy from the user's buildings, so it has to follow the new
    // level as well.
    EXPECT_EQ(client.var.selectedBuilding.data["MainLv"], 3);
    e2e.loop().advance(500);

    // An empty site opens the building list; a choice there opens the construction.
    ui::Town& town = *ui::Town::find(e2e.loop().scenes());
    // Filled by hand in place of a row picked from the building list. With MainLv 0 the same
    // overlay asks for a construction quote and sends Build instead of Upgrade.
    client.var.selectedBuilding.data = {
        {"id", 13},
        {"name", "Stable"},
        {"MainLv", 0},
        {"siteId", 6},
        {"pos", {{"x", town.map()->site(6)->pos().x}, {"y", town.map()->site(6)->pos().y}}}};
    client.myLink.goUpgrade({}, {});
    e2e.loop().advance(300);
    ASSERT_TRUE(enabled(upgrade->actionButton()));
    EXPECT_EQ(logOf("GetResourceBldg").back().values, std::vector<std::string>{"13"});
    screenshot("construction");
    tapOn(upgrade->actionButton());
    ASSERT_TRUE(waitFor("Build"));
    // The site comes first, then the type.
    EXPECT_EQ(logOf("Build").back().values, (std::vector<std::string>{"6", "13"}));
    EXPECT_TRUE(e2e.runUntil([&] { return levelAt(6) == 1; }));
}

TEST_F(BuildingActions, TheTopLevelIsReachedAndAsksForNothingMore) {
    // The sawmill's last level: its requirement is met, and the upgrade goes through.
    press(16, ButtonData::UPGRADE);
    ASSERT_TRUE(upgrade->activity());
    ASSERT_TRUE(enabled(upgrade->actionButton()));
    EXPECT_NE(upgrade->conditionLabel()->text(), "");
    tapOn(upgrade->actionButton());
    ASSERT_TRUE(waitFor("Upgrade"));
    // The sawmill starts at 3, so this one upgrade takes it to the top, which the title below
    // shows as level 4.
    ASSERT_TRUE(e2e.runUntil([&] { return levelAt(16) == standin::players::kBuildingMaxLevel; }));
    backToTown();

    // At the top no level follows: no requirement, no cost, and the server refuses the quote.
    const std::size_t quotes = logOf("GetResourceBldgUp").size();
    press(16, ButtonData::UPGRADE);
    ASSERT_TRUE(upgrade->activity());
    // The first upgrade has already left quotes in the log, so the wait is for one more than were
    // counted before the press.
    ASSERT_TRUE(waitFor("GetResourceBldgUp", quotes + 1));
    // Gives the refusal time to be handled; otherwise the empty texts below could pass merely
    // because nothing had come back yet.
    e2e.loop().advance(300);
    EXPECT_EQ(upgrade->titleLabel()->text().substr(upgrade->titleLabel()->text().find(" Lv.")), " Lv.4 -> 5");
    EXPECT_EQ(upgrade->conditionLabel()->text(), "") << "no requirement the town already meets";
    for (const char* resource : {"Gold", "Lumber", "Stone", "Iron", "Stamina"})
        EXPECT_EQ(upgrade->costs()->amount(resource)->text(), "0")
            << resource << ": no cost of a level to come";
    EXPECT_TRUE(upgrade->actionButton()->getDisabled());
    screenshot("upgrade_top_level");
}

TEST_F(BuildingActions, Gathering) {
    press(16, ButtonData::LOG);
    auto* screen = shown<ui::popup::Gathering>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->calc().maximum(), 3);  // the level caps the 7.6 orders
    EXPECT_NE(screen->ordersLabel()->text().find(" 07/"), std::string::npos);
    // Two steps up bring the amount to the cap of 3, the number the command then carries.
    tapOn(screen->plusButton());
    tapOn(screen->plusButton());
    screenshot("gathering");
    tapOn(screen->executeButton());
    ASSERT_TRUE(waitFor("Gather"));
    EXPECT_EQ(logOf("Gather").back().values, (std::vector<std::string>{"0", "3"}));
    EXPECT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == ui::Town::kSceneName; }));
    // 7.6 less 3 leaves 4.6, which reads as 4 in whole numbers.
    EXPECT_EQ(cls::utils::jsonInt(client.masterData.User["Res"], "Gather"), 4);
    e2e.loop().advance(500);
    screenshot("gathering_gain");
}

TEST_F(BuildingActions, TownInformation) {
    press(0, ButtonData::TOWN_INFO);
    auto* screen = shown<ui::popup::TownInfo>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->valueLabel("UserLumber")->text(), "5000/10000");
    screenshot("town_info");
}

TEST_F(BuildingActions, Patrol) {
    press(0, ButtonData::PATROL);
    auto* screen = shown<ui::popup::Patrol>();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->patrolButton()->getDisabled());
    screenshot("patrol");
    tapOn(screen->patrolButton());
    ASSERT_TRUE(waitFor("Patrol"));
    // One patrol uses one of the 12 orders.
    EXPECT_TRUE(
        e2e.runUntil([&] { return cls::utils::jsonInt(client.masterData.User["Res"], "Patrol") == 11; }));
    e2e.loop().advance(300);
    screenshot("patrol_result");
}

TEST_F(BuildingActions, ReligionRite) {
    press(3, ButtonData::RELIGION_0);
    auto* screen = shown<ui::popup::Religion>();
    ASSERT_NE(screen, nullptr);
    // The rite's cost is asked for first, and the button is waited for only after that request is
    // in the log.
    ASSERT_TRUE(waitFor("GetResourceReligion"));
    ASSERT_TRUE(enabled(screen->riteButton()));
    screenshot("religion");
    tapOn(screen->riteButton());
    ASSERT_TRUE(waitFor("Religion"));
    EXPECT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == ui::Town::kSceneName; }));
}

TEST_F(BuildingActions, SpecialtyProduction) {
    press(4, ButtonData::SPECIALTY_0);
    auto* screen = shown<ui::popup::Produce>();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->executeButton()->getDisabled());
    screenshot("produce");
    tapOn(screen->executeButton());
    ASSERT_TRUE(waitFor("ProduceItem"));
    EXPECT_EQ(logOf("ProduceItem").back().values, std::vector<std::string>{"4"});
    EXPECT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == ui::Town::kSceneName; }));
    e2e.loop().advance(300);

    press(4, ButtonData::SPECIALTY_0);  // cooling down now: the gem reset is offered
    screen = shown<ui::popup::Produce>();
    EXPECT_TRUE(screen->executeButton()->getDisabled());
    EXPECT_FALSE(screen->resetButton()->getDisabled());
    // Matches 59:50 to 59:59, so the few seconds that have run since the production do not break
    // the check.
    EXPECT_NE(screen->countdown()->text().find("59:5"), std::string::npos) << screen->countdown()->text();
    screenshot("produce_cooling");

    tapOn(screen->resetButton());  // the gem reset, confirmed
    std::shared_ptr<ui::control::AlertDialog> confirm;
    // The dialog is found among the direct children of the stage's root; with several there, the
    // last one is taken.
    for (const auto& child : e2e.loop().stage().root().children())
        if (auto dialog = std::dynamic_pointer_cast<ui::control::AlertDialog>(child)) confirm = dialog;
    ASSERT_NE(confirm, nullptr);
    e2e.loop().advance(300);
    screenshot("produce_reset");
    // Answers the dialog directly, as its button 1 would.
    confirm->callback(1);
    ASSERT_TRUE(waitFor("CoinActionPrm"));
    // The second value is 72, the type of the workshop and not its site 4.
    EXPECT_EQ(logOf("CoinActionPrm").back().values, (std::vector<std::string>{"49", "72"}));
    EXPECT_TRUE(e2e.runUntil([&] { return !screen->executeButton()->getDisabled(); }));
}

}  // namespace
