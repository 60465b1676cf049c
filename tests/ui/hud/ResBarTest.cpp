// The resource bar: what `update` refreshes, the level-cap highlight, and the gated shortcuts.

#include "ui/hud/HudFixture.hpp"

namespace {

using hudtest::json;
using hudtest::userRecord;
using ui::control::ResBar;

// By default there is no town, and dialogs are collected instead of shown. A test that needs the
// town calls townShown() before it taps, and can then count how often the selection is cleared.
struct ResBarTest : hudtest::HudFixture {
    ResBar& bar() { return hud().resBar(); }
    int deselects = 0;
    std::vector<std::shared_ptr<platform::Group>> dialogs;

    ResBarTest() {
        // Keeps a share of each dialog's content, so a test can look into it after the call has
        // returned. The button captions and the callback are dropped, so no answer is given.
        client.hooks.dialog = [this](std::shared_ptr<platform::Group> content, std::vector<std::string>,
                                     std::function<void(int)>) { dialogs.push_back(std::move(content)); };
    }
    void townShown() {
        client.hooks.townExists = [] { return true; };
        client.hooks.townDeselect = [this] { ++deselects; };
    }
};

TEST_F(ResBarTest, UpdateRefreshesTheSlotsGivenAndAlwaysTheLevelAndExperience) {
    enter(userRecord(4));
    const std::string level = client.text.getName("UI", "TEXT_CITY_LEVEL") + " : ";
    // The rows build on one another, so their order matters: a slot without a pair keeps what an
    // earlier row put there. The coin stays at "42" in the third row because the second one set
    // it. Gold is the fifth slot and gems the sixth.
    const struct {
        const char* what;
        ResBar::Pairs pairs;
        double stamina, lumber;
        const char* gold;
        const char* coin;
    } cases[] = {
        {"the record's own pairs", ResBar::pairsOf(userRecord(4)), 50, 500, "1000", "50"},
        {"gems only",
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, ResBar::Pair{42, 0}},
         50,
         500,
         "1000",
         "42"},
        {"stamina and gold",
         {ResBar::Pair{80, 120}, std::nullopt, std::nullopt, std::nullopt, ResBar::Pair{12.5, 0}},
         80,
         500,
         "12.5",
         "42"},
        {"nothing", {}, 80, 500, "12.5", "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json user = userRecord(4);
        user["Exp"] = 25;
        // Written straight into the store instead of through masterData.update, so that the
        // bar().update call below is the only refresh being measured. 25 experience at level 4
        // fills a quarter of the bar.
        client.masterData.User = user;  // the experience comes from the stored record whatever is passed
        bar().update(c.pairs);
        EXPECT_EQ(bar().gauge(ResBar::kStamina).value(), c.stamina);
        EXPECT_EQ(bar().gauge(ResBar::kLumber).value(), c.lumber);
        EXPECT_EQ(bar().label(ResBar::kGold).text(), c.gold);
        EXPECT_EQ(bar().label(ResBar::kCoin).text(), c.coin);
        EXPECT_EQ(bar().levelLabel().text(), level + "4");
        EXPECT_DOUBLE_EQ(bar().experienceBar().width(), 0.25 * ResBar::kExpWidth);
    }
    // The maximum of 120 came with the third row; the empty fourth row must leave it alone, just
    // like the value.
    EXPECT_EQ(bar().gauge(ResBar::kStamina).maxValue(), 120);
}

TEST_F(ResBarTest, AGemPriceTakenOffOnTheClientReachesOnlyTheGemSlot) {
    // Must pass quietly, as the hook can be called before enter() has built the bar.
    client.hooks.resBarShowGems(10);  // no HUD yet: nothing to show it on
    enter(userRecord(4));
    client.hooks.resBarShowGems(38);
    EXPECT_EQ(bar().label(ResBar::kCoin).text(), "38");
    EXPECT_EQ(bar().label(ResBar::kGold).text(), "1000");
    EXPECT_EQ(bar().gauge(ResBar::kLumber).value(), 500);
}

TEST_F(ResBarTest, TheRecordsPairsCutTheFractionsOfTheResourcesButNotOfTheGems) {
    json user = userRecord(1);
    // Resources are cut, not rounded: 1234.9 becomes 1234 and 99.99 becomes 99, so the bar does
    // not show more than the player has. Gems pass through as 7.5.
    user["Res"]["Gold"] = 1234.9;
    user["Res"]["Lumber"] = 99.99;
    user["Coin"] = 7.5;
    const ResBar::Pairs pairs = ResBar::pairsOf(user);
    EXPECT_EQ(pairs[ResBar::kGold]->value, 1234);
    EXPECT_EQ(pairs[ResBar::kLumber]->value, 99);
    EXPECT_EQ(pairs[ResBar::kLumber]->max, 5000);
    EXPECT_EQ(pairs[ResBar::kStamina]->max, 100);
    EXPECT_EQ(pairs[ResBar::kCoin]->value, 7.5);
    EXPECT_EQ(pairs[ResBar::kPoint]->value, 3);
}

TEST_F(ResBarTest, TheLevelCapHighlightStartsOnceAndStopsBelowTheCap) {
    enter(userRecord(4));
    const struct {
        int level;
        // Level 10 comes twice in a row to show that a second record at the cap does not start the
        // blink again.
        bool highlighted;
    } steps[] = {{4, false}, {10, true}, {10, true}, {3, false}};
    const platform::Sprite* sparkle = bar().sparkle();
    ASSERT_NE(sparkle, nullptr) << "the shipped sheet has the level-cap sparkle";
    for (const auto& step : steps) {
        SCOPED_TRACE(step.level);
        // Both values have to be read before the update, which may change them.
        const double alphaBefore = bar().experience().alpha();
        const bool wasHighlighted = bar().highlighted();
        client.masterData.update(userRecord(step.level));
        EXPECT_EQ(bar().highlighted(), step.highlighted);
        EXPECT_EQ(sparkle->isVisible(), step.highlighted);
        if (step.highlighted) {
            EXPECT_EQ(bar().experienceBar().tint(), (platform::Color{255, 0, 0}));
            if (wasHighlighted)
                EXPECT_EQ(bar().experience().alpha(), alphaBefore) << "no second blink";
            else
                EXPECT_EQ(bar().experience().alpha(), 0) << "the blink starts from 0";
            // Carries the blink part of the way up from 0. A restart at the second level 10 would
            // then show as a drop back to 0.
            loop.advance(350);
        } else {
            EXPECT_EQ(bar().experienceBar().tint(), (platform::Color{255, 255, 255}));
            // The blink is stopped midway, so the alpha has to be put back to 1 or the gauge would
            // stay half faded.
            EXPECT_EQ(bar().experience().alpha(), 1);
        }
    }
}

TEST_F(ResBarTest, TheBlinkRunsOnWithoutEnd) {
    enter(userRecord(4));
    client.masterData.update(userRecord(10));
    // Each fade takes 700 ms and the blink starts at 0, so the alpha is 1 after 700 ms, 0 after
    // 1400, and so on for two full rounds. The tolerance leaves room for the frame steps.
    for (const double expected : {1.0, 0.0, 1.0, 0.0}) {
        loop.advance(700);
        EXPECT_NEAR(bar().experience().alpha(), expected, 0.05);
    }
}

TEST_F(ResBarTest, AResourceShortcutBelowItsGateDoesNothingAndAtItOpensGatheringForItsBuilding) {
    registerStubScenes();
    townShown();
    json user = userRecord(1);  // stone gathering opens at 2 ("Mine")
    // The array index is the site, which is why the selection below reports siteId 5 along with
    // the level stored here.
    user["Buildings"][5] = {{"Type", 202}, {"MainLv", 3}, {"Img", 1}};
    enter(user);
    bar().tapResource(ResBar::kStone);
    EXPECT_EQ(settledScene(), "");
    EXPECT_EQ(deselects, 0);
    // A refused tap must leave no trace: besides the scene, the selected building is untouched.
    EXPECT_EQ(client.var.selectedBuilding.data, json::object());

    user["Lv"] = 2;
    client.masterData.update(user);
    // Opens a building's menu first, so that the return to the main menu, reported as -1, is a
    // real change.
    menu().show(libs::enum_::BuildingType::Warehouse);
    loop.advance(1000);
    bar().tapResource(ResBar::kStone);
    EXPECT_EQ(settledScene(), "ui.popup.Gathering");
    const json& selected = client.var.selectedBuilding.data;
    EXPECT_EQ(selected["id"], 202);
    EXPECT_EQ(selected["MainLv"], 3);
    EXPECT_EQ(selected["siteId"], 5);
    EXPECT_EQ(selected["pos"], (json{{"x", 520}, {"y", 240}}));
    EXPECT_EQ(deselects, 1);
    EXPECT_EQ(menu().lastMenu(), -1) << "the town shows the main menu";
}

TEST_F(ResBarTest, AShortcutToABuildingNotBuiltOpensGatheringWithoutLevelOrSite) {
    registerStubScenes();
    enter(userRecord(1));
    bar().tapResource(ResBar::kLumber);
    EXPECT_EQ(settledScene(), "ui.popup.Gathering");
    const json& selected = client.var.selectedBuilding.data;
    EXPECT_EQ(selected["id"], 201);
    // The keys are left out altogether, not set to 0, so a reader of the selection has to test for
    // them.
    EXPECT_FALSE(selected.contains("MainLv"));
    EXPECT_FALSE(selected.contains("siteId"));
    EXPECT_EQ(deselects, 0) << "no town";
}

TEST_F(ResBarTest, TheStaminaAndGemShortcutsOpenTheirScreensAtOnce) {
    registerStubScenes();
    int staminaCharges = 0;
    // The binding replaces the screen with a counter, so the tap is seen at once and no scene has
    // to settle.
    client.myLink.goStaminaCharge.bind([&](auto) { ++staminaCharges; });
    enter(userRecord(1));
    bar().tapStamina();
    EXPECT_EQ(staminaCharges, 1);
    bar().tapGems();
    EXPECT_EQ(settledScene(), "ui.popup.Vip");
}

TEST_F(ResBarTest, TheExperienceGaugeOpensTownInformationOrTellsOfTheCap) {
    registerStubScenes();
    enter(userRecord(1));  // town information opens at 2
    bar().tapExperience();
    EXPECT_EQ(settledScene(), "");
    client.masterData.update(userRecord(2));
    bar().tapExperience();
    EXPECT_EQ(settledScene(), "ui.popup.TownInfo");
    // Checked before the cap is reached, so the single dialog counted below can only come from the
    // tap at level 10.
    EXPECT_TRUE(dialogs.empty());

    client.masterData.update(userRecord(10));
    bar().tapExperience();
    ASSERT_EQ(dialogs.size(), 1u);
    // The cast to a reference throws if the dialog's first child is not a label, which fails the
    // test instead of reading a wrong object.
    const auto& label = dynamic_cast<const cls::utils::Label&>(*dialogs[0]->child(0));
    EXPECT_EQ(label.text(), client.text.getName("UI", "TOWNLEVEL_LIMIT_DESC", {10}));
}

}  // namespace
