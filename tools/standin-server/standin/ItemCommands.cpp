// Inventory, equipment and crafting: pages, counts, selling, using, equipping, elixirs, enchanting,
// composition, decomposition and alchemy.

#include "standin/ArmyCommands.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ArmyState.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"

namespace standin {
namespace {

using army::Cost;
using army::Inventory;

constexpr std::int64_t kTakeOff = 255;
constexpr int kStaminaPotion = 2001;
constexpr std::int64_t kPotionStamina = 10;
constexpr int kTreasureChest = 2004;
constexpr int kChestItem = 3001;
constexpr std::int64_t kChestAmount = 2;
constexpr int kCrystal = 3003;
constexpr int kMaxEnchantLevel = 5;
constexpr std::int64_t kEnchantStep = 2;  // effect value per enchanting level
// The elixir an enchantment leaves on an item: level n of the attack family is 8100 + n, of the defence
// family 8300 + n (t_SDElixir).
constexpr int kAttackElixirs = 8100;
constexpr int kDefenceElixirs = 8300;
constexpr int kFamilySize = 200;
// The chance of enchanting to level n (t_SDEnchantRate), in percent.
constexpr int kEnchantChance[kMaxEnchantLevel] = {100, 85, 70, 55, 40};
constexpr std::int64_t kElixirEffect = 5;
const Cost kAlchemyCost{200, 100, 100, 100, 0};

// Item recipes of the shipped data: what composition makes from which materials (t_SDComposition) and what a
// recipe scroll brews (t_SDRecipe).
struct Recipe {
    int product;
    std::vector<std::pair<int, std::int64_t>> materials;
};
const std::vector<Recipe> kCompositions = {
    {1005, {{3001, 3}, {3003, 1}}}, {1006, {{3002, 3}, {3003, 1}}}, {1002, {{3001, 2}}}};
const std::vector<std::pair<int, Recipe>> kElixirRecipes = {{4001, {5001, {{3001, 2}, {3003, 1}}}},
                                                            {8001, {8101, {{100, 2}, {101, 1}}}},
                                                            {8002, {8301, {{102, 2}, {103, 1}}}}};

int itemIdOf(const nlohmann::json& slot) {
    return slot["Data"].value("Id", 0);
}

// The equipment slot an equipment item goes into (its type, 0 to 5).
std::int64_t equipmentSlotOf(int itemId) {
    return (itemId - 1001) % army::kEquipmentSlots;
}

nlohmann::json inventoryPage(CommandContext& ctx) {
    Character& character = ctx.character();
    const std::int64_t category = ctx.integer(0);
    if (category < army::kEquipment || category > army::kElixirs) throw CommandError{ecode::BadValue};
    const Inventory inventory(character);
    const bool firstPage = ctx.integer(1) == 0;
    return {{"ECode", ecode::Ok},
            {"size", army::capacityOf(army::serverState(character), static_cast<int>(category))},
            {"items", firstPage ? inventory.page(static_cast<int>(category)) : nlohmann::json::array()}};
}

nlohmann::json sellUserItem(CommandContext& ctx) {
    Character& character = ctx.character();
    Inventory inventory(character);
    const std::int64_t slotNumber = ctx.integer(1);
    const nlohmann::json& stack = inventory.slot(slotNumber, static_cast<int>(ctx.integer(0)));
    const std::int64_t amount = stack.value("Amount", std::int64_t{0});
    const std::int64_t price = ctx.world.data.sellPrice(itemIdOf(stack));
    inventory.take(slotNumber, amount);
    army::gain(character.user, Cost{price * amount});
    return army::userOnly(character);
}

// "UseItem": hero id, slot. A stamina potion refills stamina; a treasure chest yields materials.
nlohmann::json useItem(CommandContext& ctx) {
    Character& character = ctx.character();
    army::hero(character, ctx.integer(0));
    Inventory inventory(character);
    const std::int64_t slotNumber = ctx.integer(1);
    const int itemId = itemIdOf(inventory.slot(slotNumber, army::kConsumables));
    inventory.take(slotNumber, 1);
    nlohmann::json reply = army::userAndHeroes(character);
    reply["ItemId"] = 0;
    reply["Amount"] = 0;
    if (itemId == kStaminaPotion) army::gain(character.user, Cost{0, 0, 0, 0, kPotionStamina});
    if (itemId == kTreasureChest) {
        inventory.add(kChestItem, kChestAmount);
        reply["ItemId"] = kChestItem;
        reply["Amount"] = kChestAmount;
    }
    reply["User"] = clientUser(character);
    return reply;
}

// "SwapItem": hero id, inventory slot (255 to take off), equipment slot.
nlohmann::json swapItem(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& hero = army::hero(character, ctx.integer(0));
    const std::int64_t slotNumber = ctx.integer(1);
    const std::int64_t equipmentSlot = ctx.integer(2);
    if (equipmentSlot < 0 || equipmentSlot >= army::kEquipmentSlots) throw CommandError{ecode::BadValue};
    Inventory inventory(character);
    nlohmann::json& worn = hero["Items"][static_cast<std::size_t>(equipmentSlot)];
    nlohmann::json putOn = {{"Id", 0}};
    if (slotNumber != kTakeOff) {
        const nlohmann::json& item = inventory.slot(slotNumber, army::kEquipment);
        if (equipmentSlotOf(itemIdOf(item)) != equipmentSlot) throw CommandError{ecode::BadValue};
        putOn = {{"Id", itemIdOf(item)},
                 {"ElixirId", item.value("ElixirId", 0)},
                 {"ElixirEffValue", item.value("ElixirEffValue", 0)}};
        inventory.take(slotNumber, 1);
    } else if (worn.value("Id", 0) == 0) {
        throw CommandError{ecode::army::EmptySlot};
    }
    if (const int wornId = worn.value("Id", 0); wornId != 0) {
        nlohmann::json& back = inventory.add(wornId, 1);
        back["ElixirId"] = worn.value("ElixirId", 0);
        back["ElixirEffValue"] = worn.value("ElixirEffValue", 0);
    }
    worn = putOn;
    return army::userAndHeroes(character);
}

nlohmann::json createElixir(CommandContext& ctx) {
    Character& character = ctx.character();
    Inventory inventory(character);
    const std::int64_t slotNumber = ctx.integer(0);
    const int scroll = itemIdOf(inventory.slot(slotNumber, army::kMaterials));
    const Recipe* recipe = nullptr;
    for (const auto& [id, brew] : kElixirRecipes)
        if (id == scroll) recipe = &brew;
    if (!recipe) throw CommandError{ecode::BadValue};
    for (const auto& [material, amount] : recipe->materials)
        if (inventory.countOf(material) < amount) throw CommandError{ecode::army::NotEnoughItems};
    for (const auto& [material, amount] : recipe->materials) inventory.takeItem(material, amount);
    inventory.take(slotNumber, 1);
    inventory.add(recipe->product, 1);
    nlohmann::json reply = army::userOnly(character);
    reply["ItemId"] = recipe->product;
    reply["Amount"] = 1;
    return reply;
}

// The enchanting level an elixir gives (t_SDElixir): 1 for the elixirs of the first family, n for the n-th
// elixir of the attack and defence families, 0 for none.
int elixirLevel(int elixirId) {
    if (elixirId == 5001 || elixirId == 5002) return 1;
    for (const int family : {kAttackElixirs, kDefenceElixirs})
        if (elixirId > family && elixirId < family + kFamilySize) return elixirId - family;
    return 0;
}

// The character's enchanting dice: splitmix64 over a seed kept with the server state, so the same seed gives
// the same outcomes and a test can set it. Gives 0 to 99.
int rollPercent(Character& character) {
    nlohmann::json& state = army::serverState(character);
    std::uint64_t seed = state.contains("EnchantSeed") && state["EnchantSeed"].is_number_unsigned()
                             ? state["EnchantSeed"].get<std::uint64_t>()
                             : static_cast<std::uint64_t>(character.id);
    seed += 0x9e3779b97f4a7c15ULL;
    state["EnchantSeed"] = seed;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<int>((z ^ (z >> 31)) % 100);
}

// "Enchant": equipment slot, 0 attack or 1 defence. Level n takes n pieces of the kind's material and n
// crystals (t_SDEnchant) and succeeds by its chance; a failure keeps the item's elixir and uses the
// materials.
nlohmann::json enchant(CommandContext& ctx) {
    Character& character = ctx.character();
    Inventory inventory(character);
    const std::int64_t kind = ctx.integer(1);
    if (kind != 0 && kind != 1) throw CommandError{ecode::BadValue};
    nlohmann::json& item = inventory.slot(ctx.integer(0), army::kEquipment);
    const int elixirBefore = item.value("ElixirId", 0);
    const int level = elixirLevel(elixirBefore) + 1;
    if (level > kMaxEnchantLevel) throw CommandError{ecode::army::MaxLevel};
    const int material = kind == 0 ? 3001 : 3002;
    if (inventory.countOf(material) < level || inventory.countOf(kCrystal) < level)
        throw CommandError{ecode::army::NotEnoughItems};
    const std::int64_t before = item.value("ElixirEffValue", std::int64_t{0});
    const bool success = rollPercent(character) < kEnchantChance[level - 1];
    if (success) {
        item["ElixirId"] = (kind == 0 ? kAttackElixirs : kDefenceElixirs) + level;
        item["ElixirEffValue"] = level * kEnchantStep;
    }
    nlohmann::json reply = {
        {"ECode", ecode::Ok},       {"Result", success ? 0 : 1},
        {"ItemId", itemIdOf(item)}, {"ElixirId", item.value("ElixirId", 0)},
        {"effValue", before},       {"effValue_now", item.value("ElixirEffValue", std::int64_t{0})}};
    inventory.takeItem(material, level);
    inventory.takeItem(kCrystal, level);
    reply["User"] = clientUser(character);
    return reply;
}

// "Composition": the item to make, the slots of its materials in recipe order joined with "|".
nlohmann::json composition(CommandContext& ctx) {
    Character& character = ctx.character();
    Inventory inventory(character);
    const std::int64_t product = ctx.integer(0);
    const Recipe* recipe = nullptr;
    for (const Recipe& entry : kCompositions)
        if (entry.product == product) recipe = &entry;
    if (!recipe) throw CommandError{ecode::BadValue};
    std::vector<std::int64_t> slots;
    const std::string text = ctx.text(1);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        const std::string cell = text.substr(start, end - start);
        if (cell.empty() || cell.size() > 9 || cell.find_first_not_of("0123456789") != std::string::npos)
            throw CommandError{ecode::BadValue};
        slots.push_back(std::stoll(cell));
        start = end + 1;
    }
    // One slot names each material; the amount needed may come from several stacks of it.
    if (slots.size() != recipe->materials.size()) throw CommandError{ecode::BadValue};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& [material, needed] = recipe->materials[i];
        if (itemIdOf(inventory.slot(slots[i], army::categoryOf(material))) != material ||
            inventory.countOf(material) < needed)
            throw CommandError{ecode::army::NotEnoughItems};
    }
    for (const auto& [material, needed] : recipe->materials) inventory.takeItem(material, needed);
    inventory.add(recipe->product, 1);
    nlohmann::json reply = army::userOnly(character);
    reply.update(
        {{"Result", 1}, {"ItemId", recipe->product}, {"ElixirId", 0}, {"EffValue", 0}, {"Amount", 1}});
    return reply;
}

// "Decomposition": the equipment goes; what comes back depends on the item: materials (Result 0), a better
// material with the levels it went through (Result 1), another material (Result 2) or nothing (Result 3).
nlohmann::json decomposition(CommandContext& ctx) {
    Character& character = ctx.character();
    Inventory inventory(character);
    const std::int64_t slotNumber = ctx.integer(0);
    const int itemId = itemIdOf(inventory.slot(slotNumber, army::kEquipment));
    inventory.take(slotNumber, 1);
    const int result = static_cast<int>((itemId + slotNumber) % 4);
    nlohmann::json reply = {{"ECode", ecode::Ok}, {"Result", result}, {"ItemId", 0}, {"Amount", 0}};
    if (result == 0) {
        inventory.add(3001, 2);
        reply.update({{"ItemId", 3001}, {"Amount", 2}});
    } else if (result == 1) {
        inventory.add(kCrystal, 1);
        reply.update({{"ItemId", kCrystal}, {"Amount", 1}, {"LvFrom", 1}, {"LvTo", 2}});
    } else if (result == 2) {
        inventory.add(3002, 1);
        reply.update({{"ItemId", 3002}, {"Amount", 1}});
    }
    reply["User"] = clientUser(character);
    return reply;
}

nlohmann::json alchemize(CommandContext& ctx) {
    Character& character = ctx.character();
    army::pay(character.user, kAlchemyCost);
    Inventory(character).add(kCrystal, 1);
    nlohmann::json reply = army::userOnly(character);
    reply.update({{"ItemId", kCrystal}, {"Amount", 1}});
    return reply;
}

// "UseElixir": equipment slot, elixir slot.
nlohmann::json useElixir(CommandContext& ctx) {
    Character& character = ctx.character();
    Inventory inventory(character);
    nlohmann::json& item = inventory.slot(ctx.integer(0), army::kEquipment);
    const std::int64_t elixirSlot = ctx.integer(1);
    const nlohmann::json& elixir = inventory.slot(elixirSlot, army::kElixirs);
    const int elixirId = itemIdOf(elixir);
    const std::int64_t left = elixir.value("Amount", std::int64_t{0}) - 1;
    item["ElixirId"] = elixirId;
    item["ElixirEffValue"] = kElixirEffect;
    nlohmann::json reply = {{"ECode", ecode::Ok},        {"Result", 0},
                            {"ItemId", itemIdOf(item)},  {"ElixirId", elixirId},
                            {"EffValue", kElixirEffect}, {"Amount", left}};
    inventory.take(elixirSlot, 1);
    reply["User"] = clientUser(character);
    return reply;
}

}  // namespace

void registerItemCommands(CommandTable& table) {
    table.add("GetInventoryPage", armyCommand(inventoryPage, true));
    table.add("GetItemAmount", armyCommand(
                                   [](CommandContext& ctx) -> nlohmann::json {
                                       Character& character = ctx.character();
                                       return Inventory(character).countOf(static_cast<int>(ctx.integer(0)));
                                   },
                                   true));
    table.add("SellUserItem", armyCommand(sellUserItem, true));
    table.add("UseItem", armyCommand(useItem, true));
    table.add("SwapItem", armyCommand(swapItem, true));
    table.add("CreateElixir", armyCommand(createElixir, true));
    table.add("Enchant", armyCommand(enchant, true));
    table.add("Composition", armyCommand(composition, true));
    table.add("Decomposition", armyCommand(decomposition, true));
    table.add("GetResourceAlchemy",
              armyCommand(
                  [](CommandContext&) -> nlohmann::json {
                      return {{"ECode", ecode::Ok}, {"Res", army::costBlock(kAlchemyCost)}};
                  },
                  false));
    table.add("Alchemize", armyCommand(alchemize, true));
    table.add("UseElixir", armyCommand(useElixir, true));
}

}  // namespace standin
