// The enchanting screen: the chained page loads, the pane's materials and rules, the direction question
// and the command.
#include <gtest/gtest.h>

#include "libs/enum/MyColorCode.hpp"
#include "ui/items/ItemsFixture.hpp"
#include "ui/popup/Strengthen.hpp"

namespace {

using itemstest::ItemsFixture;
using nlohmann::json;
using ui::popup::Strengthen;

struct StrengthenScreenTest : ItemsFixture {
    Strengthen* screen = nullptr;

    // The building has to be selected before the screen opens, since its MainLv limits how far an
    // elixir can be enchanted.
    void open(int distilleryLevel) {
        client.masterData.update(user(10, {}));
        client.var.selectedBuilding.data = {{"id", 75}, {"MainLv", distilleryLevel}, {"name", "Distillery"}};
        screen = ItemsFixture::open<Strengthen>(&libs::utils::MyLink::goStrengthen);
        ASSERT_NE(screen, nullptr);
    }
    // Answers both pages of a load.
    void load(const std::vector<json>& equipment, const std::vector<json>& materials) {
        answer("GetInventoryPage", page(equipment));
        // The material page is not requested until this delay has passed. Without the step the
        // second answer would go to the equipment post again.
        loop.advance(Strengthen::kMaterialDelayMs);
        answer("GetInventoryPage", page(materials));
    }
    // Nine of each material covers every recipe the tests using it reach, so nothing but the rule
    // under test can disable the button.
    static std::vector<json> plenty() { return {entry(20, 3001, 9), entry(21, 3002, 9), entry(22, 3003, 9)}; }
    void tapEnchant() { tap(centreOf(*screen->enchantButton())); }
};

// The two pages are chained: the second request waits for the first reply and then for the delay.
// One millisecond short of it there is still a single post, and the screen counts as loading until
// the second reply is in.
TEST_F(StrengthenScreenTest, TheMaterialPageIsAskedForAHundredMillisecondsAfterTheEquipment) {
    open(5);
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,0,0");
    EXPECT_TRUE(screen->loading());
    answer("GetInventoryPage", page({entry(5, 1003)}));
    loop.advance(Strengthen::kMaterialDelayMs - 1);
    EXPECT_EQ(postsOf("GetInventoryPage").size(), 1u);
    loop.advance(1);
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,2,0");
    answer("GetInventoryPage", page(plenty()));
    EXPECT_FALSE(screen->loading());
    ASSERT_EQ(screen->rows().size(), 1u);
    EXPECT_EQ(screen->lastSel(), 5) << "the first row is chosen";
    EXPECT_EQ(screen->subtitle()->text(), client.text.getName("UI", "TEXT_ELIXIR") + " Lv.0->Lv.1");
    EXPECT_FALSE(screen->enchantButton()->getDisabled());
}

// Material 3001 comes in two entries, 9 and then 4. The later one replaces the earlier and they
// are not added up, so the pane reads 4 of the 5 needed and the button is disabled.
TEST_F(StrengthenScreenTest, AShortMaterialReadsInTheErrorColourAndTheLaterEntryCounts) {
    open(5);
    load({entry(5, 1003, 1, 8104)}, {entry(20, 3001, 9), entry(21, 3001, 4), entry(22, 3003, 9)});
    ASSERT_EQ(screen->materials().size(), 2u);
    const auto& ore = screen->materials()[0];
    EXPECT_EQ(ore.amount->text(), "4/5");
    EXPECT_EQ(ore.amount->textObject().color(), cls::utils::colorOf(libs::enum_::MyColorCode::get("error")));
    EXPECT_TRUE(screen->enchantButton()->getDisabled());
}

TEST_F(StrengthenScreenTest, TheBuildingLevelAndTheTablesEndBlockTheButton) {
    struct Case {
        int elixir, distillery;
        bool disabled, bar;
    };
    // The next level must not exceed the building's: 8103 would go to level 4 in a level 3
    // building and is blocked, while 8102 goes to 3 and is allowed. 8105 is the end of its table,
    // so even a level 9 building leaves it blocked.
    for (const Case c : {Case{8103, 3, true, true}, Case{8102, 3, false, false}, Case{8105, 9, true, true}}) {
        SCOPED_TRACE(c.elixir);
        open(c.distillery);
        load({entry(5, 1003, 1, c.elixir)}, plenty());
        EXPECT_EQ(screen->enchantButton()->getDisabled(), c.disabled);
        EXPECT_EQ(screen->requirementShown(), c.bar);
        // Leaves for the town so that the next case opens the screen anew with its own building
        // level.
        client.myLink.goTownFade();
        loop.advance(300);
    }
    EXPECT_NE(screen->subtitle()->text().find("MAX"), std::string::npos);
}

// Sorting puts slot 6 in row 0 and slot 5 in row 1. The direction is set once and survives the
// change of row, so the same "def" raises the question for one item and is sent at once for the
// other.
TEST_F(StrengthenScreenTest, TheDirectionQuestionComesOnlyForAnElixirOfTheOtherFamily) {
    open(5);
    load({entry(5, 1003, 1, 8300), entry(6, 1001, 1, 8301)}, plenty());
    // Equipment order: the head item 1001 first.
    screen->chooseRow(1);
    ASSERT_EQ(screen->lastSel(), 5);
    screen->setDirection("def");
    tapEnchant();
    loop.advance(300);
    ASSERT_NE(topDialog(), nullptr) << "an attack elixir enchanted for defence";
    press(topDialog(), 2);
    EXPECT_TRUE(postsOf("Enchant").empty()) << "a cancelled question sends nothing";
    EXPECT_FALSE(screen->enchantButton()->getDisabled());

    screen->chooseRow(0);
    ASSERT_EQ(screen->lastSel(), 6);
    const std::size_t before = postsOf("Enchant").size();
    tapEnchant();
    EXPECT_EQ(postsOf("Enchant").size(), before + 1) << "a defence elixir enchanted for defence";
    // Inventory slot 6, then 1 for the defence direction; with no direction set the command ends
    // in 0.
    EXPECT_EQ(lastOf("Enchant"), "c=Enchant,6,1");
}

TEST_F(StrengthenScreenTest, AnEnchantReplyShowsTheResultAndReloadsWithTheSameItemChosen) {
    open(5);
    load({entry(4, 1001), entry(5, 1003)}, plenty());
    screen->chooseRow(1);
    tapEnchant();
    EXPECT_EQ(lastOf("Enchant"), "c=Enchant,5,0");
    answer("Enchant", {{"ECode", 0},
                       {"Result", 0},
                       {"ItemId", 1003},
                       {"ElixirId", 8101},
                       {"effValue", 0},
                       {"effValue_now", 2},
                       {"User", user(10, {})}});
    // Counted after the reply and before the delay, so the one extra post is the reload.
    const std::size_t pages = postsOf("GetInventoryPage").size();
    loop.advance(Strengthen::kReloadDelayMs);
    EXPECT_EQ(postsOf("GetInventoryPage").size(), pages + 1);
    // The reload must find the chosen item again by its slot 5, which is row 1. Falling back to
    // the first row, as on a fresh load, would put the player on another item.
    load({entry(4, 1001), entry(5, 1003, 1, 8101)}, plenty());
    ASSERT_TRUE(screen->chosen());
    EXPECT_EQ(*screen->chosen(), 1u);
    EXPECT_EQ(screen->subtitle()->text(), client.text.getName("UI", "TEXT_ELIXIR") + " Lv.1->Lv.2");
}

// Materials alone are not enough: with no row to choose, the pane has no recipe to show, and the
// button must not offer a command without a slot.
TEST_F(StrengthenScreenTest, NoEquipmentLeavesThePaneBlankAndTheButtonDisabled) {
    open(5);
    load({}, plenty());
    EXPECT_FALSE(screen->chosen());
    EXPECT_EQ(screen->subtitle()->text(), "");
    EXPECT_TRUE(screen->materials().empty());
    EXPECT_FALSE(screen->requirementShown());
    EXPECT_TRUE(screen->enchantButton()->getDisabled());
}

}  // namespace
