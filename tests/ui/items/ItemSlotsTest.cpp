// The two inventory orders and the equipment and inventory slot widgets.
#include <gtest/gtest.h>

#include "support/TestClient.hpp"
#include "ui/control/SlotHero.hpp"
#include "ui/control/SlotInven.hpp"
#include "ui/control/Sort.hpp"

namespace {

using nlohmann::json;
namespace Sort = ui::control::Sort;

// The item id sits under the capital "Data", as in an inventory reply. The equipment order adds
// its own lower-case "data" with the looked-up row, so the two keys must not be mixed up.
json entry(int slot, int itemId) {
    return {{"Slot", slot}, {"Data", {{"Id", itemId}}}, {"Amount", 1}};
}

// Item id to {type, lv}.
std::optional<platform::Row> row(int id) {
    // Ids outside this table, such as 99, give nullopt and so stand for items the client has no
    // row for.
    static const std::map<int, std::pair<int, int>> rows = {
        {1, {0, 1}}, {2, {1, 50}}, {10, {2, 10}}, {12, {2, 12}}, {5, {5, 3}}};
    const auto it = rows.find(id);
    if (it == rows.end()) return std::nullopt;
    return json{{"id", id}, {"type", it->second.first}, {"lv", it->second.second}};
}

std::vector<int> slotsOf(const std::vector<json>& list) {
    std::vector<int> slots;
    for (const json& e : list) slots.push_back(e["Slot"].get<int>());
    return slots;
}

TEST(ItemOrders, EquipmentGoesByTypeThenLevelDownwardWithOneIdTogether) {
    struct Case {
        const char* name;
        std::vector<json> input;
        std::vector<int> slots;
    };
    // In the third case item 12 has level 12 and goes before the level 10 items, so slot 2 leads;
    // the three entries of item 10 then keep their input order 1, 3, 4. In the second case item 1
    // wins in spite of its level 1 against 50, since type 0 comes before type 1.
    const std::vector<Case> cases = {
        {"empty", {}, {}},
        {"type before level", {entry(1, 2), entry(2, 1)}, {2, 1}},
        {"level inside a type, one id together in input order",
         {entry(1, 10), entry(2, 12), entry(3, 10), entry(4, 10)},
         {2, 1, 3, 4}},
        {"belonging last, unknown ids after every type", {entry(1, 99), entry(2, 5), entry(3, 1)}, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sorted = Sort::sortEquipment(c.input, row);
        EXPECT_EQ(slotsOf(sorted), c.slots);
        // The key is present even for id 99, which has no row, so a reader may test its content
        // without first testing for the key.
        for (const json& e : sorted) EXPECT_TRUE(e.contains("data"));
    }
    EXPECT_EQ(Sort::sortEquipment({entry(1, 12)}, row)[0]["data"]["lv"], 12);
}

// Unlike the equipment order this one rearranges the caller's own vector and returns a reference
// to it. Ids 100, 200 and 300 bring the slots into the order 2, 3, 1.
TEST(ItemOrders, MaterialsGoByIdInPlace) {
    std::vector<json> list = {entry(1, 300), entry(2, 100), entry(3, 200)};
    std::vector<json>& sorted = Sort::sortMaterial(list);
    EXPECT_EQ(&sorted, &list);
    EXPECT_EQ(slotsOf(list), (std::vector<int>{2, 3, 1}));
    std::vector<json> empty;
    EXPECT_TRUE(Sort::sortMaterial(empty).empty());
}

// The reference points into t, so t has to stay declared before it.
struct ItemSlotsTest : ::testing::Test {
    testsupport::TestClient t;
    Client& client = t.client();
};

// An entry with Id 0 and no entry at all are different states: the first keeps an icon at reduced
// alpha and can be read back, the second has neither icon nor item.
TEST_F(ItemSlotsTest, AnEquipmentSlotShowsAFaintPlaceholderForAnEmptyEntryAndNothingWithout) {
    auto slot = ui::control::SlotHero::create(client.images);
    EXPECT_TRUE(slot->overlayShown());
    slot->setItem(json{{"Id", 0}});
    ASSERT_NE(slot->icon(), nullptr);
    EXPECT_DOUBLE_EQ(slot->icon()->alpha(), ui::control::SlotHero::kEmptyAlpha);
    EXPECT_EQ((*slot->getItem())["Id"], 0);
    EXPECT_FALSE(slot->overlayShown());
    slot->setItem(json{{"Id", 1003}});
    EXPECT_DOUBLE_EQ(slot->icon()->alpha(), 1);
    slot->setItem(std::nullopt);
    EXPECT_EQ(slot->icon(), nullptr);
    EXPECT_FALSE(slot->getItem());
    slot->isSelected(true);
    EXPECT_TRUE(slot->overlayShown());
}

// The badge stays empty for a single piece and appears from an amount of 2.
TEST_F(ItemSlotsTest, AnInventorySlotBadgesAmountsAboveOneAndSelectsOnlyWithAnEntry) {
    auto one = ui::control::SlotInven::create(client.controls, client.images, entry(1, 3001));
    EXPECT_EQ(one->badgeText(), "");
    json two = entry(2, 3001);
    two["Amount"] = 2;
    one->setItem(two);
    EXPECT_EQ(one->badgeText(), "2");
    one->isSelect(true);
    EXPECT_TRUE(one->isSelected());
    // A new entry clears the selection, so the mark cannot pass from one item to the next when a
    // slot is reused.
    one->setItem(entry(3, 3002));
    EXPECT_FALSE(one->isSelected());

    auto empty = ui::control::SlotInven::create(client.controls, client.images);
    empty->setItem(std::nullopt);
    // Without an entry the request to select is ignored.
    empty->isSelect(true);
    EXPECT_FALSE(empty->isSelected());
    EXPECT_FALSE(empty->hasSelection());
}

}  // namespace
