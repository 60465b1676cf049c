// The item screens against the stand-in server: the equipment screen sells a stack and wears an item, the
// enchanting screen enchants by the server's seeded dice, the composition screen uses up its materials; the
// equipment screen with a tooltip and the enchanting screen are drawn headless into PNGs (into
// $UI_SCREENSHOT_DIR when set, to be looked at).
#include <gtest/gtest.h>

#include "cls/utils/JsonRead.hpp"
#include "e2e/town/TownWorld.hpp"
#include "support/TempDir.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/popup/Composition.hpp"
#include "ui/popup/HeroItem.hpp"
#include "ui/popup/Strengthen.hpp"

namespace {

using nlohmann::json;

// Each test opens one item screen from the town, acts on it by taps or a direct selection, and
// checks the result against the server's inventory. SetUp places the buildings and copies the
// heroes to the client before entering the town. Stock counts are taken before an action and
// compared afterwards, so the checks are about differences. A logged request proves only that it
// was sent, so the tests go on polling the server or the screen until the effect appears.
struct ItemScreens : towntest::TownWorld {
    testsupport::TempDir dir;

    void SetUp() override {
        TownWorld::SetUp();
        onServer([](json& user) {
            // Type 75 at level 3 agrees with the building that the enchanting test selects by
            // hand.
            user["Buildings"][5] = {{"Type", 75}, {"MainLv", 3}, {"Img", 1}};
            user["Buildings"][6] = {{"Type", 15}, {"MainLv", 2}, {"Img", 1}};
        });
        const json heroes = e2e.server().withWorld(
            [](standin::World& world) { return world.state.characterByName(1, kName)->heroes; });
        client.masterData.updateHeroes(heroes);
        enterTown();
    }
    // The server's inventory slots of the character.
    json inventory() {
        // Hands back a copy, so each call is a fresh snapshot; polling loops have to call it again
        // rather than keep an earlier result.
        return e2e.server().withWorld([](standin::World& world) {
            return world.state.characterByName(1, kName)->user["ServerState"]["Inventory"];
        });
    }
    // Adds up the amounts over all slots with this item, as one item may fill several: stacks of 3
    // and 2 give 5. An item that is not in the inventory gives 0, and so does one that has been
    // put on.
    std::int64_t held(int itemId) {
        std::int64_t count = 0;
        for (const json& slot : inventory())
            if (slot["Data"].value("Id", 0) == itemId) count += slot.value("Amount", std::int64_t{0});
        return count;
    }
    json slotOf(int itemId) {
        for (const json& slot : inventory())
            if (slot["Data"].value("Id", 0) == itemId) return slot;
        return json();
    }
    void screenshot(const std::string& name) { e2e.screenshot(dir.path(), name + ".png"); }
    // Runs the given navigation, waits through enter, and returns the scene as its own type, or
    // null if it is something else.
    template <class Screen>
    Screen* shown(const std::function<void()>& go) {
        enter(Screen::kSceneName, go);
        return dynamic_cast<Screen*>(e2e.loop().scenes().scene(Screen::kSceneName));
    }
};

TEST_F(ItemScreens, TheEquipmentScreenSellsAStackAndWearsAnItem) {
    client.var.selectedMilPopup.popupList = 1;
    auto* screen = shown<ui::popup::HeroItem>([&] { client.myLink.goHeroItem(); });
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(e2e.runUntil([&] { return screen->invenSlots().size() == 2; }));  // 1001 and 1003
    tapOn(&*screen->invenSlots()[0]);
    ASSERT_NE(screen->tooltip().live(), nullptr);
    screenshot("hero-item");
    tapOn(&*screen->tooltip().live()->btnPutOn());
    ASSERT_TRUE(waitFor("SwapItem"));
    // The item leaves the list only once the swap has taken effect, so this wait comes before the
    // server and equipment checks.
    ASSERT_TRUE(e2e.runUntil([&] { return screen->invenSlots().size() == 1; }));
    EXPECT_EQ(held(1001), 0) << "the head item is worn";
    EXPECT_EQ((*screen->equipmentSlot(0)->getItem())["Id"], 1001);

    tapOn(&*screen->categoryButton(1));
    // The category number alone is not enough: the slots must be filled and the label must begin
    // with "2/". The search is pinned to position 0, so "2/50" passes and "12/50" does not.
    ASSERT_TRUE(e2e.runUntil([&] {
        return screen->category() == 1 && !screen->invenSlots().empty() &&
               screen->countLabel()->text().rfind("2/", 0) == 0;
    }));
    // Taken before the sale as the base for the expected gain of 3 times 10.
    const double gold = cls::utils::jsonNumber(client.masterData.User["Res"], "Gold");
    // Consumables in material order: the potions (2001) first.
    tapOn(&*screen->invenSlots()[0]);
    tapOn(&*screen->tooltip().live()->btnSell());
    e2e.loop().advance(300);
    ASSERT_TRUE(e2e.runUntil([&] { return e2e.loop().stage().root().numChildren() > 0; }));
    ui::control::AlertDialog* dialog = nullptr;
    // The loop does not stop at a match, so the last dialog on the stage, the newest, is the one
    // used. The cast passes over children of other types.
    for (const auto& child : e2e.loop().stage().root().children())
        if (auto* d = dynamic_cast<ui::control::AlertDialog*>(child.get())) dialog = d;
    ASSERT_NE(dialog, nullptr);
    tapOn(&*dialog->btn(1));
    ASSERT_TRUE(waitFor("SellUserItem"));
    EXPECT_TRUE(e2e.runUntil([&] { return held(2001) == 0; })) << "the whole stack of 3 goes";
    EXPECT_TRUE(e2e.runUntil([&] {
        return cls::utils::jsonNumber(client.masterData.User["Res"], "Gold") == gold + 30;  // 3 at 10
    }));
}

TEST_F(ItemScreens, EnchantingFollowsTheServersDiceAndUsesTheMaterials) {
    // The screen's building is chosen by hand here, before the screen opens, as no building is
    // tapped in this test.
    client.var.selectedBuilding.data = {{"id", 75}, {"MainLv", 3}, {"name", "Distillery"}};
    auto* screen = shown<ui::popup::Strengthen>([&] { client.myLink.goStrengthen(); });
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(e2e.runUntil([&] { return !screen->rows().empty() && !screen->loading(); }));
    ASSERT_TRUE(e2e.runUntil([&] { return !screen->enchantButton()->getDisabled(); }));
    screenshot("strengthen");
    // The slot number is kept because the list is reloaded after the enchantment, and the same
    // slot must still be selected at the end.
    const int slot = screen->lastSel();
    const std::int64_t ore = held(3001), crystals = held(3003);
    tapOn(&*screen->enchantButton());
    ASSERT_TRUE(waitFor("Enchant"));
    // Level 1 always succeeds.
    ASSERT_TRUE(e2e.runUntil([&] {
        // The slot is found by its "Slot" value, not by its place in the array. An entry without
        // an "ElixirId" reads as 0, so it cannot pass for the enchanted one.
        for (const json& s : inventory())
            if (s.value("Slot", -1) == slot) return s.value("ElixirId", 0) == 8101;
        return false;
    }));
    EXPECT_EQ(held(3001), ore - 1);
    EXPECT_EQ(held(3003), crystals - 1);
    // The screen reloads its list only after this delay, so the loop is moved on by that much
    // before waiting for the two rows.
    e2e.loop().advance(ui::popup::Strengthen::kReloadDelayMs);
    ASSERT_TRUE(e2e.runUntil([&] { return !screen->loading() && screen->rows().size() == 2; }));
    EXPECT_EQ(screen->lastSel(), slot);
}

TEST_F(ItemScreens, CompositionUsesUpItsMaterials) {
    auto* screen = shown<ui::popup::Composition>([&] { client.myLink.goComposition(); });
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(e2e.runUntil([&] { return !screen->entries().empty(); }));
    // Starts at the list's size to mean "not found"; the check after the loop then stops the test
    // before an invalid index is selected.
    std::size_t ring = screen->entries().size();
    for (std::size_t i = 0; i < screen->entries().size(); ++i)
        if (screen->entries()[i].itemId == 1005) ring = i;
    ASSERT_LT(ring, screen->entries().size());
    screen->select(ring);
    ASSERT_FALSE(screen->executeButton()->getDisabled());
    // Counted before the button is tapped; the recipe takes three of 3001 and one of 3003, so a
    // stock of 10 and 5 would end at 7 and 4.
    const std::int64_t ore = held(3001), crystals = held(3003);
    tapOn(&*screen->executeButton());
    ASSERT_TRUE(waitFor("Composition"));
    // The materials are compared only once the ring is in the inventory, when the server has
    // carried out the composition.
    EXPECT_TRUE(e2e.runUntil([&] { return held(1005) == 1; }));
    EXPECT_EQ(held(3001), ore - 3);
    EXPECT_EQ(held(3003), crystals - 1);
}

}  // namespace
