#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

// The stand-in's rules for buildings, building actions, the shop and the regions. They follow the shipped
// static data, which the tools tests check against them.
namespace standin::players {

inline constexpr int kPalace = 1;
inline constexpr int kMarketPlace = 16;
inline constexpr int kChurch = 51;  // the mosque and the temple follow for races 1 and 2
inline constexpr int kWarehouse = 101;
inline constexpr int kFarmhouse = 102;
inline constexpr int kSawmill = 201;
inline constexpr int kQuarry = 202;
inline constexpr int kFurnace = 203;
inline constexpr int kTownSiteCount = 23;

// Every building but the palace goes up to this level; the palace to the town's level cap.
inline constexpr int kBuildingMaxLevel = 4;

// Resource amounts of a cost (positive numbers: what is taken).
struct Cost {
    std::int64_t gold = 0, lumber = 0, stone = 0, iron = 0, stamina = 0;
};
bool canPay(const nlohmann::json& user, const Cost& cost);
// Takes the cost from the user's `Res`, or CommandError(NotEnoughResources) leaving it untouched.
void pay(nlohmann::json& user, const Cost& cost);
// The `Res` block of a cost quote: negative amounts, each with its `...Eff` beside it.
nlohmann::json costBlock(const Cost& cost);
// Adds an amount to a resource of `Res` ("Gold", "Lumber", ...); lumber, stone and iron stop at `ResCapa`.
void gain(nlohmann::json& user, const char* resource, std::int64_t amount);

// What building a level of any building costs (the level-1 cost is the construction).
Cost buildingCost(int level);
// The town level a level of a building other than the palace needs.
int requiredTownLevel(int level);
// The highest inner building site open at a town level.
int innerSites(int townLevel);
// The buildings a race can build.
std::vector<int> catalogue(int raceId);
int religiousBuilding(int raceId);

// Gathering: the building of a resource kind (0 lumber, 1 stone, 2 iron, 3 gold), the resource's name, and
// the yield of one order at a building level.
struct GatherRule {
    int building;
    const char* resource;
};
std::optional<GatherRule> gatherRule(int kind);
std::int64_t gatherYield(int buildingLevel);

// The market's exchange rate at a building level, and the resource names of the exchange (0 gold to 3 iron).
double exchangeRate(int buildingLevel);
const char* exchangeResource(int kind);

// Specialty workshops (71 to 75) make the first regional specialty of the player's lowest owned region, as
// many pieces as their level.
bool isSpecialtyWorkshop(int buildingType);
// The two specialties (trade goods 100 to 112) of a region.
std::array<int, 2> regionSpecialties(int regionId);
bool isTradeGood(int itemId);

// The warehouse arrangement finds one resource, in turn gold, lumber, stone, iron.
struct Arrangement {
    int resourceType;  // RType 1 gold .. 4 iron
    std::int64_t amount;
};
Arrangement arrangement(int turn, int warehouseLevel);
const char* resourceName(int resourceType);

// The donation's blessing (t_SDBless ids 1 to 3, in turn) and its gold cost.
int blessing(int turn);
Cost donationCost(int buildingLevel);

// A patrol's outcome (t_SDPatrol ids 1 to 3, in turn): 1 gold, 5 stamina, 8 an item.
struct PatrolResult {
    int id;
    int rewardType;
    std::int64_t reward;  // the amount, or the item id
};
PatrolResult patrol(int turn);
inline constexpr int kPatrolItemReward = 8;

// The rite's cost, and the town effect it brings ("EFFECT" id) with its length in seconds.
Cost religionCost(int buildingLevel);
inline constexpr int kBlessingEffect = 9;
inline constexpr std::int64_t kBlessingSeconds = 3600;

// The shop's items on sale: the price in gems or, when that is 0, in honour points, and the item bought.
struct ShopItem {
    int id;
    std::int64_t coin;
    std::int64_t point;
    int item;
};
std::optional<ShopItem> shopItem(int shopItemId);
const std::vector<ShopItem>& shopItems();

// The map points of every region: their kinds in the order of the region's map rows.
inline constexpr std::array<int, 6> kRegionMapLayout = {1000, 1000, 10, 1000, 10, 1000};
inline constexpr int kPlayerPoint = 10;
inline constexpr int kNpcCount = 6;  // NPC ids 1 to 6
inline constexpr int kRegionCount = 17;
inline constexpr std::int64_t kRegionResetSeconds = 3600;

}  // namespace standin::players
