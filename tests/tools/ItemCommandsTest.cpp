// The stand-in's item commands keep the inventory consistent: the enchanting dice come from a seed kept with
// the server state, a sale pays the item's price for the whole stack, an extension raises a bag's size and a
// composition takes its materials from every stack.
#include <gtest/gtest.h>

#include "StandinFixture.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ErrorCode.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

constexpr const char* kName = "Ivo";

// Commands go through the client, while the helpers read and change the inventory in the server's
// state directly. A test can therefore set exact amounts and then check what a command really left
// behind, apart from what its reply says.
class ItemCommands : public StandinTest {
  protected:
    void SetUp() override {
        StandinTest::SetUp();
        cookie_ = enterGame(1, "ivo", kName);
        send("GetInventoryPage", {"0", "0"});  // fills the new character's inventory
    }
    Reply send(const std::string& command, const std::vector<std::string>& values = {}) {
        return post(1, command, values, cookie_);
    }
    // Passes f the character's ServerState by reference, so changes made in f stay. The result
    // comes back by value and remains usable after withWorld has returned.
    template <class F>
    auto onState(F&& f) {
        return server().withWorld(
            [&](World& world) { return f(world.state.characterByName(1, kName)->user["ServerState"]); });
    }
    // A copy: changing it does not touch the server.
    json slots() {
        return onState([](json& state) { return state["Inventory"]; });
    }
    // Adds up all stacks of the item, so an item spread over several slots is counted in full and
    // a missing one gives 0.
    std::int64_t held(int itemId) {
        std::int64_t count = 0;
        for (const json& slot : slots())
            if (slot["Data"].value("Id", 0) == itemId) count += slot.value("Amount", std::int64_t{0});
        return count;
    }
    // The first slot that holds the item, or an empty string when none does.
    std::string slotOf(int itemId) {
        for (const json& slot : slots())
            if (slot["Data"].value("Id", 0) == itemId) return std::to_string(slot.value("Slot", 0));
        return "";
    }
    // The equipment item 1003 carrying that elixir, with 9 of every enchanting material, and the dice seed.
    std::string prepare(int elixirId, std::uint64_t seed) {
        // Runs before every attempt, because an attempt uses up materials and may change the
        // elixir. Setting the seed here as well is what makes an attempt repeatable.
        onState([&](json& state) {
            for (json& slot : state["Inventory"]) {
                const int id = slot["Data"].value("Id", 0);
                if (id == 1003) slot["ElixirId"] = elixirId;
                if (id == 3001 || id == 3002 || id == 3003) slot["Amount"] = 9;
            }
            state["EnchantSeed"] = seed;
            return 0;
        });
        return slotOf(1003);
    }
    // Returns -1 for a slot that is gone, which stays apart from 0 for an item without an elixir.
    int elixirOf(const std::string& slot) {
        for (const json& s : slots())
            if (std::to_string(s.value("Slot", 0)) == slot) return s.value("ElixirId", 0);
        return -1;
    }
    std::string cookie_;
};

// Tries 20 seeds on the same starting item. A failed attempt is still an accepted command with
// ECode 0; it differs by a Result of 1 and an unchanged elixir.
TEST_F(ItemCommands, EnchantingFollowsTheSeededDiceAndAlwaysUsesTheMaterials) {
    int successes = 0, failures = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const std::string slot = prepare(8304, seed);  // level 4: level 5 comes with a chance of 40%
        const json reply = send("Enchant", {slot, "1"}).json;
        ASSERT_EQ(reply.value("ECode", -1), 0);
        // Five of the nine are used whether or not the attempt succeeds, hence the check before
        // the branch.
        EXPECT_EQ(held(3002), 4);
        EXPECT_EQ(held(3003), 4);
        if (reply.value("Result", -1) == 0) {
            ++successes;
            EXPECT_EQ(elixirOf(slot), 8305);
        } else {
            ++failures;
            EXPECT_EQ(reply.value("Result", -1), 1);
            EXPECT_EQ(elixirOf(slot), 8304);
        }
        // The elixir in the reply has to match the one stored in the inventory.
        EXPECT_EQ(reply.value("ElixirId", 0), elixirOf(slot));
        // The same seed gives the same outcome.
        prepare(8304, seed);
        EXPECT_EQ(send("Enchant", {slot, "1"}).json.value("Result", -1), reply.value("Result", -1));
    }
    // Both outcomes must turn up among the 20 seeds, or one of the branches above was never
    // checked. As the dice are seeded, the split is the same on every run.
    EXPECT_GT(successes, 0);
    EXPECT_GT(failures, 0);
    const std::string slot = prepare(8105, 1);
    EXPECT_EQ(send("Enchant", {slot, "0"}).json.value("ECode", 0), ecode::army::MaxLevel)
        << "past the last level";
}

TEST_F(ItemCommands, ASaleRemovesTheStackAndPaysItsPrice) {
    // The gold is read first because only the gain is known: 3 * 10 = 30.
    const int gold = send("GetUserInfo").json["User"]["Res"].value("Gold", 0);
    const json reply = send("SellUserItem", {"1", slotOf(2001)}).json;  // 3 potions at 10
    ASSERT_EQ(reply.value("ECode", -1), 0);
    EXPECT_EQ(held(2001), 0);
    EXPECT_EQ(reply["User"]["Res"].value("Gold", 0), gold + 30);
}

TEST_F(ItemCommands, AnExtensionRaisesTheSizeOfItsBagOnly) {
    server().withWorld(
        [](World& world) { return world.state.characterByName(1, kName)->user["Coin"] = 100; });
    ASSERT_EQ(send("CoinAction", {"44"}).json.value("ECode", -1), 0);
    // Bag 2 has grown to 25 places while bag 0 still reports 20.
    EXPECT_EQ(send("GetInventoryPage", {"2", "0"}).json.value("size", 0), 25);
    EXPECT_EQ(send("GetInventoryPage", {"0", "0"}).json.value("size", 0), 20);
}

TEST_F(ItemCommands, ACompositionTakesItsMaterialsFromEveryStack) {
    onState([](json& state) {
        // Two stacks of 2 make 4. The composition takes 3, more than either stack holds, so it can
        // succeed only by drawing on both.
        for (json& slot : state["Inventory"])
            if (slot["Data"].value("Id", 0) == 3001) slot["Amount"] = 2;
        state["Inventory"].push_back(
            {{"Slot", 99}, {"Category", 2}, {"Data", {{"Id", 3001}}}, {"Amount", 2}, {"ElixirId", 0}});
        return 0;
    });
    // Of item 3001 only the stack in slot 99 is named, yet the other stack is used too.
    const json reply = send("Composition", {"1005", "99|" + slotOf(3003)}).json;
    ASSERT_EQ(reply.value("ECode", -1), 0);
    EXPECT_EQ(reply.value("Result", 0), 1);
    EXPECT_EQ(held(3001), 1);
    EXPECT_EQ(held(1005), 1);
    // One piece of 3001 is left where 3 are needed, so the same command is now refused.
    EXPECT_EQ(send("Composition", {"1005", "99|" + slotOf(3003)}).json.value("ECode", 0),
              ecode::army::NotEnoughItems);
}

}  // namespace
}  // namespace standin::test
