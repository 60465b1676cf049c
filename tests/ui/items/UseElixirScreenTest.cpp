// The elixir application screen: the two panels and their strip, the rules that refuse an elixir, and
// "UseElixir" with what its reply leaves chosen.
#include <gtest/gtest.h>

#include "ui/items/ItemsFixture.hpp"
#include "ui/popup/UseElixir.hpp"

namespace {

using itemstest::ItemsFixture;
using nlohmann::json;
using ui::popup::UseElixir;

struct UseElixirScreenTest : ItemsFixture {
    UseElixir* screen = nullptr;

    // The building is level 3 for all tests here, and its name is used in the text that refuses an
    // elixir above that level.
    void open() {
        client.masterData.update(user(10, {}));
        client.var.selectedBuilding.data = {{"id", 75}, {"MainLv", 3}, {"name", "Distillery"}};
        screen = ItemsFixture::open<UseElixir>(&libs::utils::MyLink::goUseElixir);
        ASSERT_NE(screen, nullptr);
    }
    void load(const std::vector<json>& equipment, const std::vector<json>& elixirs) {
        answer("GetInventoryPage", page(equipment));
        // The elixir page, category 3, is requested as soon as the equipment reply is handled,
        // with no delay to step through. The check also ensures that the next answer goes to this
        // second post.
        EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,3,0");
        answer("GetInventoryPage", page(elixirs));
    }
    // Chooses the first equipment and the first elixir.
    void choose() {
        // The slot index refers to the strip of the active panel, so the same index 0 means
        // equipment before the switch to panel 2 and an elixir after it.
        screen->tapSlot(0);
        screen->tap(2);
        screen->tapSlot(0);
    }
};

TEST_F(UseElixirScreenTest, BeforeAnyChoiceBothPromptsShowAndTheButtonIsDisabled) {
    open();
    load({entry(5, 1003)}, {entry(30, 8101)});
    EXPECT_TRUE(screen->panelPrompt(1)->isVisible());
    EXPECT_TRUE(screen->panelPrompt(2)->isVisible());
    EXPECT_EQ(screen->requirementLine()->text(), "");
    EXPECT_TRUE(screen->useButton()->getDisabled());
}

TEST_F(UseElixirScreenTest, TheRulesDecideInOrder) {
    struct Case {
        const char* name;
        int carried, elixir;
        std::string line;  // empty: allowed
    };
    // The building is level 3, so 8104 is refused for its level 4. Against a carried elixir, a
    // lower level is refused and so is the very same id, but 8302 may replace 8102 because it is a
    // different elixir of equal level. A carried 0 means none, so there is nothing to compare.
    const std::vector<Case> cases = {
        {"above the building", 8103, 8104, "building"},
        {"weaker than the one carried", 8103, 8102, client.text.getName("UI", "TEXT_ELIXIRUSE_LOWLEVEL")},
        {"the same elixir again", 8102, 8102, client.text.getName("UI", "TEXT_ELIXIRUSE_SAMELEVEL")},
        {"another elixir of the same level", 8102, 8302, ""},
        {"nothing carried", 0, 8101, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        load({entry(5, 1003, 1, c.carried)}, {entry(30, c.elixir)});
        choose();
        // "building" is a marker, not a text: the real line needs the building's name filled in.
        const std::string line =
            c.line == "building" ? client.text.getDesc("UI", "TEXT_LOW_BUILDING_LV", {"Distillery"}) : c.line;
        EXPECT_EQ(screen->requirementLine()->text(), line);
        EXPECT_EQ(screen->requirementShown(), !line.empty());
        EXPECT_EQ(screen->useButton()->getDisabled(), !line.empty());
        // Returning to the town lets each case start from a newly opened screen.
        client.myLink.goTownFade();
        loop.advance(300);
    }
}

// The reply leaves one of the two elixirs, yet the elixir choice is dropped, so a second use needs
// a new choice. The equipment stays chosen and takes its ElixirId from the reply, before the
// reloaded page has been answered.
TEST_F(UseElixirScreenTest, ASuccessKeepsTheEquipmentWithItsNewElixirAndDropsTheElixir) {
    open();
    load({entry(5, 1003)}, {entry(30, 8101, 2)});
    choose();
    tap(centreOf(*screen->useButton()));
    // Both numbers are inventory slots, the equipment's first and the elixir's second.
    EXPECT_EQ(lastOf("UseElixir"), "c=UseElixir,5,30");
    answer("UseElixir", {{"ECode", 0},
                         {"Result", 0},
                         {"ItemId", 1003},
                         {"ElixirId", 8101},
                         {"EffValue", 5},
                         {"Amount", 1},
                         {"User", user(10, {})}});
    ASSERT_TRUE(screen->chosenEquipment());
    EXPECT_EQ((*screen->chosenEquipment())["ElixirId"], 8101);
    EXPECT_FALSE(screen->chosenElixir());
    EXPECT_TRUE(screen->useButton()->getDisabled());
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,0,0");
}

// The equipment carried 8101 when 8102 was tried. The reply's ElixirId 0 overwrites it, so the
// panel must fall to level 0 instead of keeping the old elixir.
TEST_F(UseElixirScreenTest, AFailureWithoutEffectLeavesTheEquipmentWithoutElixir) {
    open();
    load({entry(5, 1003, 1, 8101)}, {entry(30, 8102)});
    choose();
    tap(centreOf(*screen->useButton()));
    answer("UseElixir", {{"ECode", 0},
                         {"Result", 1},
                         {"ItemId", 1003},
                         {"ElixirId", 0},
                         {"EffValue", 0},
                         {"Amount", 0},
                         {"User", user(10, {})}});
    ASSERT_TRUE(screen->chosenEquipment());
    EXPECT_EQ((*screen->chosenEquipment())["ElixirId"], 0);
    EXPECT_NE(screen->panelLines(1)->text().find(client.text.getName("UI", "TEXT_ENCHANT") + " : Lv.0"),
              std::string::npos)
        << screen->panelLines(1)->text();
}

// The slot number alone does not prove that the earlier choice still stands. Slot 5 held 1003 when
// it was chosen and holds 1001 after reopening, so the choice is given up and the prompt returns.
TEST_F(UseElixirScreenTest, TheEquipmentChoiceIsDroppedWhenItsSlotNowHoldsAnotherItem) {
    open();
    load({entry(5, 1003)}, {entry(30, 8101)});
    screen->tapSlot(0);
    client.myLink.goTownFade();
    loop.advance(300);
    open();
    load({entry(5, 1001)}, {entry(30, 8101)});
    EXPECT_FALSE(screen->chosenEquipment());
    EXPECT_TRUE(screen->panelPrompt(1)->isVisible());
}

// The selection mark belongs to the strip, which now lists the other panel's items, while the
// chosen equipment is kept apart from it and survives the switch.
TEST_F(UseElixirScreenTest, SwitchingPanelsKeepsTheChoicesAndHidesTheSelection) {
    open();
    load({entry(5, 1003)}, {entry(30, 8101)});
    screen->tapSlot(0);
    EXPECT_TRUE(screen->selectionShown());
    screen->tap(2);
    EXPECT_FALSE(screen->selectionShown());
    EXPECT_TRUE(screen->chosenEquipment());
    EXPECT_EQ(screen->activePanel(), 2);
}

}  // namespace
