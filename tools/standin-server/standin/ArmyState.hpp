#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "standin/GameState.hpp"
#include "standin/StaticData.hpp"

// What the hero, item, research and battle commands share: heroes, troop types, costs, and the part of a
// character that only the server reads.
namespace standin::army {

// Hero states the client tests.
inline constexpr int kHeroIdle = 0;
inline constexpr int kHeroInRaceWar = 2;
inline constexpr int kHeroInArena = 3;
inline constexpr int kHeroDispatched = 5;

inline constexpr int kFormationCells = 9;
inline constexpr int kEquipmentSlots = 6;

// What only the server reads of a character (inventory, visitors, registrations, battle count). Kept in the
// user record under "ServerState", so that it is saved with it; the client ignores the field.
nlohmann::json& serverState(Character& character);

// The hero of that id, or CommandError(NoSuchHero).
nlohmann::json& hero(Character& character, std::int64_t heroId);
// CommandError(HeroBusy) unless the hero is idle.
void requireIdle(const nlohmann::json& hero);
// A new hero of the record's shape: level 1, empty equipment and formation.
nlohmann::json makeHero(std::int64_t id, const std::string& name, int classId, int faceId);
// A hero's attack and defence: its stats with the item and bonus stats added.
std::int64_t heroStat(const nlohmann::json& hero, std::size_t index);
// Adds experience; each full ExpMax raises the level.
void addHeroExp(nlohmann::json& hero, std::int64_t exp);

// The leadership one man of a troop type takes; nothing for an unknown type (0 is the empty cell).
std::optional<int> popuValue(int troopType);
// The user level from which a troop type can be drafted.
int draftLevel(int troopType);
// Every troop type, in id order.
const std::vector<int>& troopTypes();

// The soldiers the player owns of a troop type (`Mil` of the user record, {Id, Count}); `addStock` adds
// (negative: takes, down to 0) and keeps one entry per type.
std::int64_t stockOf(const nlohmann::json& user, int troopType);
void addStock(nlohmann::json& user, int troopType, std::int64_t men);
// The soldiers each formed cell of a hero takes from the stock, as the client shows them: a cell holds a
// fifth of the hero's leadership; cells draw on their type's stock in slot order, and a cell counts as full
// while the stock left plus one soldier's leadership covers it.
std::vector<std::int64_t> cellMen(const nlohmann::json& user, const nlohmann::json& hero);
// Writes `cellMen` into the `Count` of the hero's cells.
void manFormation(const nlohmann::json& user, nlohmann::json& hero);
// The soldiers a cell of that type holds when full.
std::int64_t fullCell(const nlohmann::json& hero, int troopType);

// Resource amounts of a cost (positive numbers: what is taken).
struct Cost {
    std::int64_t gold = 0, lumber = 0, stone = 0, iron = 0, stamina = 0;
};
bool canPay(const nlohmann::json& user, const Cost& cost);
// Takes the cost from the user's `Res`, or CommandError(NotEnoughResources) leaving it untouched.
void pay(nlohmann::json& user, const Cost& cost);
// Adds resources (negative amounts take them, down to 0).
void gain(nlohmann::json& user, const Cost& amounts);
// The `Res` block of a cost quote: negative amounts with their `...Eff` values.
nlohmann::json costBlock(const Cost& cost);

// Takes the gem price of a gem-paid action (its coin row; free without one) from `Coin`, or
// CommandError(NotEnoughGems) leaving it untouched.
void chargeAction(nlohmann::json& user, const StaticData& data, int actionId);

// Entry `index` of a numeric list field of the user record (ResearchLv, TrainingLv), grown as needed.
nlohmann::json& listEntry(nlohmann::json& user, const char* key, std::size_t index);

// {ECode 0, User, Heroes}.
nlohmann::json userAndHeroes(const Character& character);
// {ECode 0, User}.
nlohmann::json userOnly(const Character& character);

}  // namespace standin::army
