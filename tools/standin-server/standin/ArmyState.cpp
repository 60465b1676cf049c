/*
 * Reads and edits the user and hero JSON records in place for the hero, item, research and battle
 * commands. Lookups hand back references into the character, so a command's writes land directly
 * in its record. Failed checks throw CommandError before anything is written, and replies are
 * snapshots, so they are built after the last change. The troop functions share one static table:
 * leadership per man sets a cell's size, and the user's stock, walked cell by cell, sets how many
 * men it shows.
 */
#include "standin/ArmyState.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "standin/ArmyErrorCode.hpp"
#include "standin/CommandTable.hpp"
#include "standin/ErrorCode.hpp"

namespace standin::army {
namespace {

// popuValue must be positive: the cell functions divide by it and treat 0 like an unknown type.
struct TroopType {
    int popuValue;
    int draftLevel;
};

// The troop types of the shipped static data (t_SDMilitary) with the user level that opens each.
const std::map<int, TroopType>& troopTable() {
    static const std::map<int, TroopType> table = {
        {1, {1, 1}},   {11, {1, 1}},  {12, {1, 2}},  {101, {2, 3}}, {102, {2, 3}},
        {111, {1, 5}}, {112, {1, 5}}, {113, {1, 5}}, {121, {3, 7}},
    };
    return table;
}

// Same order as the values from amounts(), since the resource loops pair the two by index.
constexpr std::array kResourceKeys = {"Gold", "Lumber", "Stone", "Iron", "Stamina"};

std::array<std::int64_t, 5> amounts(const Cost& cost) {
    return {cost.gold, cost.lumber, cost.stone, cost.iron, cost.stamina};
}

}  // namespace

// Creates the object on first use and replaces a value of another type, so callers can index it at
// once.
nlohmann::json& serverState(Character& character) {
    nlohmann::json& state = character.user["ServerState"];
    if (!state.is_object()) state = nlohmann::json::object();
    return state;
}

// The reference points into character.heroes, so adding or removing heroes can invalidate it.
nlohmann::json& hero(Character& character, std::int64_t heroId) {
    for (auto& entry : character.heroes) {
        if (entry.value("Id", std::int64_t{0}) == heroId) return entry;
    }
    throw CommandError{ecode::army::NoSuchHero};
}

// A record without "State" counts as idle.
void requireIdle(const nlohmann::json& hero) {
    if (hero.value("State", kHeroIdle) != kHeroIdle) throw CommandError{ecode::army::HeroBusy};
}

nlohmann::json makeHero(std::int64_t id, const std::string& name, int classId, int faceId) {
    nlohmann::json items = nlohmann::json::array();
    for (int slot = 0; slot < kEquipmentSlots; ++slot) items.push_back({{"Id", 0}});
    nlohmann::json formation = nlohmann::json::array();
    for (int cell = 0; cell < kFormationCells; ++cell) formation.push_back({{"Id", 0}, {"Count", 0}});
    return {{"Id", id},
            {"NamedId", 0},
            {"Name", name},
            {"ClassId", classId},
            {"FaceId", faceId},
            {"Lv", 1},
            {"Exp", 0},
            {"ExpMax", 100},
            {"Stat", {10 + classId, 10 + classId}},
            {"StatItem", {0, 0}},
            {"StatBonus", {0, 0}},
            {"LeadershipMax", 100},
            {"LeadershipMaxItem", 0},
            {"SkillSlot", {{"Id", 0}}},
            {"Items", items},
            {"MilFormed", formation},
            {"State", kHeroIdle},
            {"Rebirth", 0}};
}

// Index 0 is attack and 1 is defence. A part that is missing, too short or not a number adds 0.
std::int64_t heroStat(const nlohmann::json& hero, std::size_t index) {
    std::int64_t total = 0;
    for (const char* key : {"Stat", "StatItem", "StatBonus"}) {
        const auto it = hero.find(key);
        if (it != hero.end() && it->is_array() && index < it->size() && (*it)[index].is_number())
            total += (*it)[index].get<std::int64_t>();
    }
    return total;
}

void addHeroExp(nlohmann::json& hero, std::int64_t exp) {
    std::int64_t total = hero.value("Exp", std::int64_t{0}) + exp;
    // At least 1, because a threshold of 0 would never end the loop below.
    std::int64_t expMax = std::max<std::int64_t>(1, hero.value("ExpMax", std::int64_t{100}));
    // One gain can raise several levels, each needing half as much again. For a new hero, 260
    // experience takes 100 (level 2, next 150), then 150 (level 3, next 225), leaving 10 and a
    // LeadershipMax of 120.
    while (total >= expMax) {
        total -= expMax;
        hero["Lv"] = hero.value("Lv", 1) + 1;
        hero["LeadershipMax"] = hero.value("LeadershipMax", 100) + 10;
        expMax += expMax / 2;
    }
    hero["Exp"] = total;
    hero["ExpMax"] = expMax;
}

std::optional<int> popuValue(int troopType) {
    const auto it = troopTable().find(troopType);
    if (it == troopTable().end()) return std::nullopt;
    return it->second.popuValue;
}

// An unknown type gives 0, below every level in the table, so a level check alone lets it pass;
// popuValue tells whether the type exists.
int draftLevel(int troopType) {
    const auto it = troopTable().find(troopType);
    return it == troopTable().end() ? 0 : it->second.draftLevel;
}

const std::vector<int>& troopTypes() {
    static const std::vector<int> types = [] {
        std::vector<int> ids;
        for (const auto& [id, type] : troopTable()) ids.push_back(id);
        return ids;
    }();
    return types;
}

std::int64_t stockOf(const nlohmann::json& user, int troopType) {
    const auto it = user.find("Mil");
    if (it == user.end() || !it->is_array()) return 0;
    std::int64_t men = 0;
    for (const auto& entry : *it)
        if (entry.is_object() && entry.value("Id", 0) == troopType)
            men += entry.value("Count", std::int64_t{0});
    return men;
}

// Sums all entries of the type, drops them and appends one with the new total, so duplicates merge
// and a type with no men left has no entry.
void addStock(nlohmann::json& user, int troopType, std::int64_t men) {
    nlohmann::json& mil = user["Mil"];
    if (!mil.is_array()) mil = nlohmann::json::array();
    const std::int64_t total = std::max<std::int64_t>(0, stockOf(user, troopType) + men);
    nlohmann::json kept = nlohmann::json::array();
    for (auto& entry : mil)
        if (!entry.is_object() || entry.value("Id", 0) != troopType) kept.push_back(std::move(entry));
    if (total > 0) kept.push_back({{"Id", troopType}, {"Count", total}});
    mil = std::move(kept);
}

namespace {

double cellShare(const nlohmann::json& hero) {
    return static_cast<double>(hero.value("LeadershipMax", std::int64_t{0})) / 5.0;
}

}  // namespace

// Rounds up: with leadership 100 a cell's share is 20, which makes 7 men at 3 leadership each.
// Unknown types give 0.
std::int64_t fullCell(const nlohmann::json& hero, int troopType) {
    const int p = popuValue(troopType).value_or(0);
    return p > 0 ? static_cast<std::int64_t>(std::ceil(cellShare(hero) / p)) : 0;
}

std::vector<std::int64_t> cellMen(const nlohmann::json& user, const nlohmann::json& hero) {
    std::vector<std::int64_t> men(kFormationCells, 0);
    const auto cells = hero.find("MilFormed");
    if (cells == hero.end() || !cells->is_array()) return men;
    std::map<int, double> left;
    const double share = cellShare(hero);
    // With a share of 20 and 45 men of a type taking 1 leadership, three cells get 20, 20 and 5,
    // and a fourth gets 0.
    for (std::size_t cell = 0; cell < kFormationCells && cell < cells->size(); ++cell) {
        const int type = (*cells)[cell].value("Id", 0);
        const int p = type ? popuValue(type).value_or(0) : 0;
        if (p <= 0) continue;
        // Each type's stock is loaded once, at its first cell, so later cells of that type see
        // only what is left.
        if (!left.count(type)) left[type] = static_cast<double>(stockOf(user, type));
        const double s = std::max(0.0, left[type]);
        if ((s + p) * p >= share) {
            men[cell] = fullCell(hero, type);
            // Subtracts the unrounded share, not the rounded men, and may go below zero, which the
            // clamp above turns into an empty stock.
            left[type] -= share / p;
        } else {
            men[cell] = static_cast<std::int64_t>(std::ceil(s));
            left[type] = 0;
        }
    }
    return men;
}

// Takes nothing from "Mil", so two heroes can be manned from the same soldiers. The result depends
// on cell types, not old counts, so it can be run again after any stock change.
void manFormation(const nlohmann::json& user, nlohmann::json& hero) {
    const std::vector<std::int64_t> men = cellMen(user, hero);
    nlohmann::json& cells = hero["MilFormed"];
    for (std::size_t cell = 0; cell < men.size() && cell < cells.size(); ++cell)
        cells[cell]["Count"] = men[cell];
}

bool canPay(const nlohmann::json& user, const Cost& cost) {
    // Without "Res" every resource counts as 0, so only a cost of nothing can be paid.
    const nlohmann::json& res = user.contains("Res") ? user["Res"] : nlohmann::json::object();
    const auto needed = amounts(cost);
    for (std::size_t i = 0; i < kResourceKeys.size(); ++i) {
        if (res.value(kResourceKeys[i], std::int64_t{0}) < needed[i]) return false;
    }
    return true;
}

void pay(nlohmann::json& user, const Cost& cost) {
    // All five resources are checked before the first is taken, so a shortage of one never leaves
    // a partial payment.
    if (!canPay(user, cost)) throw CommandError{ecode::army::NotEnoughResources};
    const auto needed = amounts(cost);
    nlohmann::json& res = user["Res"];
    for (std::size_t i = 0; i < kResourceKeys.size(); ++i)
        res[kResourceKeys[i]] = res.value(kResourceKeys[i], std::int64_t{0}) - needed[i];
}

void gain(nlohmann::json& user, const Cost& gained) {
    const auto added = amounts(gained);
    nlohmann::json& res = user["Res"];
    for (std::size_t i = 0; i < kResourceKeys.size(); ++i)
        res[kResourceKeys[i]] =
            std::max<std::int64_t>(0, res.value(kResourceKeys[i], std::int64_t{0}) + added[i]);
}

nlohmann::json costBlock(const Cost& cost) {
    nlohmann::json block = nlohmann::json::object();
    const auto needed = amounts(cost);
    for (std::size_t i = 0; i < kResourceKeys.size(); ++i) {
        block[kResourceKeys[i]] = -needed[i];
        // A cost of 250 gold gives "Gold" -250 and "GoldEff" 0.
        block[std::string(kResourceKeys[i]) + "Eff"] = 0;
    }
    return block;
}

// Index 3 of a missing list creates four zeros and returns the last. Growing the list again can
// invalidate the reference.
nlohmann::json& listEntry(nlohmann::json& user, const char* key, std::size_t index) {
    nlohmann::json& list = user[key];
    if (!list.is_array()) list = nlohmann::json::array();
    while (list.size() <= index) list.push_back(0);
    return list[index];
}

// Later changes to the character do not reach this reply; the battle commands set "User" again
// after theirs.
nlohmann::json userAndHeroes(const Character& character) {
    return {{"ECode", ecode::Ok}, {"User", clientUser(character)}, {"Heroes", character.heroes}};
}

nlohmann::json userOnly(const Character& character) {
    return {{"ECode", ecode::Ok}, {"User", clientUser(character)}};
}

void chargeAction(nlohmann::json& user, const StaticData& data, int actionId) {
    const auto price = data.coin(actionId);
    const std::int64_t coin = user.value("Coin", std::int64_t{0});
    // An action without a coin row costs 0, so it passes even when the user has no "Coin" field.
    const std::int64_t cost = price ? price->coin : 0;
    if (coin < cost) throw CommandError{ecode::NotEnoughGems};
    user["Coin"] = coin - cost;
}

}  // namespace standin::army
