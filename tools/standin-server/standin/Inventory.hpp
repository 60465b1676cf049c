#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "standin/GameState.hpp"

// A character's inventory: numbered slots of {Slot, Category, Data {Id}, Amount, ElixirId, ElixirEffValue},
// kept with the server's own state. A new inventory holds a few items of every category.
namespace standin::army {

// Inventory categories; equipment does not stack, the other categories do.
inline constexpr int kEquipment = 0;
inline constexpr int kConsumables = 1;
inline constexpr int kMaterials = 2;
inline constexpr int kElixirs = 3;
// How many slots each category has before any extension, and how many one extension adds.
inline constexpr int kCategorySlots = 20;
inline constexpr int kExtensionSlots = 5;

// The capacity of a category, from the server state of a user record.
int capacityOf(const nlohmann::json& serverState, int category);
// One paid extension of a category's capacity, written into the server state of a user record.
void extendCapacity(nlohmann::json& serverState, int category);

// The category of an item id (ids as in the shipped item table).
int categoryOf(int itemId);

class Inventory {
  public:
    explicit Inventory(Character& character);

    // The slots of a category, for "GetInventoryPage".
    nlohmann::json page(int category) const;
    // The slot of that number in that category, or CommandError(EmptySlot).
    nlohmann::json& slot(std::int64_t slot, int category);
    std::int64_t countOf(int itemId) const;
    // Adds items: a new slot for equipment, else onto the item's stack.
    nlohmann::json& add(int itemId, std::int64_t amount);
    // Takes `amount` from a slot (the slot goes when empty), or CommandError(NotEnoughItems).
    void take(std::int64_t slot, std::int64_t amount);
    // Takes `amount` of an item from whichever slots hold it, or CommandError(NotEnoughItems).
    void takeItem(int itemId, std::int64_t amount);

  private:
    nlohmann::json& slots_;
    nlohmann::json& state_;
};

}  // namespace standin::army
