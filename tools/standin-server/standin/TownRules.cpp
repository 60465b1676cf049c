/*
 * Holds the town's formulas and small tables, and the changes to the `Res` block of a user record.
 * Most functions derive their result from a level, turn, kind or id alone. `pay` relies on
 * `canPay` before it subtracts, and `gain` applies the storage limits.
 */
#include "standin/TownRules.hpp"

#include <algorithm>

#include "standin/CommandTable.hpp"
#include "standin/PlayerErrorCode.hpp"

namespace standin::players {
namespace {

// The kinds offered to every race; `catalogue` appends the one that depends on the race.
constexpr std::array kCommonBuildings = {2,  11, 12, 13,  14,  15,  16,  17,  71, 72,
                                         73, 74, 75, 101, 102, 201, 202, 203, 221};
constexpr int kSpecialtyCount = 13;
constexpr int kFirstSpecialty = 100;
constexpr int kSecondSpecialtyShift = 5;

// A missing or non-numeric amount counts as 0, so an absent resource can only cover a cost of 0.
std::int64_t amountOf(const nlohmann::json& res, const char* key) {
    const auto it = res.find(key);
    return it != res.end() && it->is_number() ? it->get<std::int64_t>() : 0;
}

}  // namespace

// `at` throws when the record has no `Res`, while a single missing resource just reads as 0.
bool canPay(const nlohmann::json& user, const Cost& cost) {
    const nlohmann::json& res = user.at("Res");
    return amountOf(res, "Gold") >= cost.gold && amountOf(res, "Lumber") >= cost.lumber &&
           amountOf(res, "Stone") >= cost.stone && amountOf(res, "Iron") >= cost.iron &&
           amountOf(res, "Stamina") >= cost.stamina;
}

void pay(nlohmann::json& user, const Cost& cost) {
    // All five amounts are checked before the first is written, so a refused payment leaves the
    // record untouched.
    if (!canPay(user, cost)) throw CommandError{ecode::players::NotEnoughResources};
    nlohmann::json& res = user["Res"];
    res["Gold"] = amountOf(res, "Gold") - cost.gold;
    res["Lumber"] = amountOf(res, "Lumber") - cost.lumber;
    res["Stone"] = amountOf(res, "Stone") - cost.stone;
    res["Iron"] = amountOf(res, "Iron") - cost.iron;
    res["Stamina"] = amountOf(res, "Stamina") - cost.stamina;
}

// Costs go out as negative changes, each repeated under its `Eff` key: 100 lumber becomes -100 in
// both `Lumber` and `LumberEff`.
nlohmann::json costBlock(const Cost& cost) {
    return {{"Gold", -cost.gold},         {"GoldEff", -cost.gold}, {"Lumber", -cost.lumber},
            {"LumberEff", -cost.lumber},  {"Stone", -cost.stone},  {"StoneEff", -cost.stone},
            {"Iron", -cost.iron},         {"IronEff", -cost.iron}, {"Stamina", -cost.stamina},
            {"StaminaEff", -cost.stamina}};
}

void gain(nlohmann::json& user, const char* resource, std::int64_t amount) {
    nlohmann::json& res = user["Res"];
    std::int64_t total = amountOf(res, resource) + amount;
    const std::string name = resource;
    // Lumber, stone and iron share the limit `ResCapa`: 950 plus 100 with a limit of 1000 stores
    // 1000. A missing limit reads as 0 and empties the stock. Gold has no upper limit.
    if (name == "Lumber" || name == "Stone" || name == "Iron")
        total = std::min(total, amountOf(res, "ResCapa"));
    if (name == "Stamina") total = std::min(total, amountOf(res, "StaminaMax"));
    // A negative amount can lower the stock, but not below 0.
    res[resource] = std::max<std::int64_t>(total, 0);
}

Cost buildingCost(int level) {
    // Level 2 gives 0, 200, 160, 100 and 10, in the field order of `Cost`.
    return Cost{0, 100LL * level, 80LL * level, 50LL * level, 5LL * level};
}

int requiredTownLevel(int level) {
    // Building levels 1, 2, 3 and 4 need town levels 1, 3, 5 and 7.
    return 2 * level - 1;
}

int innerSites(int townLevel) {
    // The build commands compare site ids with this result, so it is the highest open id rather
    // than a count: 8 at town level 1. It stops at the last valid index.
    return std::min(7 + townLevel, kTownSiteCount - 1);
}

int religiousBuilding(int raceId) {
    // Relies on the building types of the races following `kChurch` in the order of the race ids.
    return kChurch + raceId;
}

std::vector<int> catalogue(int raceId) {
    std::vector<int> types(kCommonBuildings.begin(), kCommonBuildings.end());
    types.push_back(religiousBuilding(raceId));
    return types;
}

std::optional<GatherRule> gatherRule(int kind) {
    static constexpr std::array<GatherRule, 4> kRules = {
        GatherRule{kSawmill, "Lumber"}, {kQuarry, "Stone"}, {kFurnace, "Iron"}, {kFarmhouse, "Gold"}};
    // The negative check has to come before the cast, which would turn -1 into a huge index.
    if (kind < 0 || kind >= static_cast<int>(kRules.size())) return std::nullopt;
    return kRules[static_cast<std::size_t>(kind)];
}

std::int64_t gatherYield(int buildingLevel) {
    return 100LL * buildingLevel;
}

double exchangeRate(int buildingLevel) {
    // Each level adds a tenth, and the top level half a step more: a rate stays below one whole.
    static constexpr std::array kRates = {0.7, 0.8, 0.9, 0.95};
    // The clamp reads level 0 as level 1 and anything too high as the top level. `kRates` needs an
    // entry for each level up to `kBuildingMaxLevel`.
    return kRates[static_cast<std::size_t>(std::clamp(buildingLevel, 1, kBuildingMaxLevel) - 1)];
}

const char* exchangeResource(int kind) {
    // Counts from 0, unlike `resourceName`, where the same list starts at 1; callers must expect
    // null outside the range.
    static constexpr std::array kNames = {"Gold", "Lumber", "Stone", "Iron"};
    return kind >= 0 && kind < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(kind)]
                                                               : nullptr;
}

bool isSpecialtyWorkshop(int buildingType) {
    return buildingType >= 71 && buildingType <= 75;
}

// Region 10 gives 110 and, since 15 % 13 is 2, also 102. The shift is no multiple of the count, so
// a region's two goods differ.
std::array<int, 2> regionSpecialties(int regionId) {
    return {kFirstSpecialty + regionId % kSpecialtyCount,
            kFirstSpecialty + (regionId + kSecondSpecialtyShift) % kSpecialtyCount};
}

bool isTradeGood(int itemId) {
    // Covers 100 to 112, the same ids that `regionSpecialties` can return.
    return itemId >= kFirstSpecialty && itemId < kFirstSpecialty + kSpecialtyCount;
}

const char* resourceName(int resourceType) {
    static constexpr std::array kNames = {"Gold", "Lumber", "Stone", "Iron"};
    return resourceType >= 1 && resourceType <= 4 ? kNames[static_cast<std::size_t>(resourceType - 1)]
                                                  : nullptr;
}

Arrangement arrangement(int turn, int warehouseLevel) {
    // The first value cycles through 1 to 4, so turn 5 gives 2; turns must not be negative, or it
    // leaves that range.
    return Arrangement{turn % 4 + 1, 50LL * warehouseLevel};
}

int blessing(int turn) {
    return turn % 3 + 1;
}

Cost donationCost(int buildingLevel) {
    return Cost{100LL * buildingLevel};
}

PatrolResult patrol(int turn) {
    static constexpr std::array<PatrolResult, 3> kResults = {
        PatrolResult{1, 1, 200}, {2, 5, 10}, {3, kPatrolItemReward, 3003}};
    // A negative turn would give a negative remainder and, after the cast, an index far outside
    // the table.
    return kResults[static_cast<std::size_t>(turn % 3)];
}

Cost religionCost(int buildingLevel) {
    return Cost{200LL * buildingLevel};
}

const std::vector<ShopItem>& shopItems() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<ShopItem> kItems = {{9001, 5, 0, 2001},
                                                 {9002, 15, 0, 2002},
                                                 {9003, 30, 0, 1003},
                                                 {9004, 0, 50, 3003},
                                                 {9005, 35, 0, 2004}};
    return kItems;
}

std::optional<ShopItem> shopItem(int shopItemId) {
    for (const ShopItem& item : shopItems())
        if (item.id == shopItemId) return item;
    return std::nullopt;
}

}  // namespace standin::players
