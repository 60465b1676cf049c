/*
 * Keeps the level fields of a user's JSON record in step while experience is added or the cap
 * rises. Experience passes through `gainTownExp`, which calls `setTownLevel` when the level
 * changes, and `raiseLevelCap` ends in the same path.
 */
#include "standin/TownLevel.hpp"

#include <algorithm>

#include "standin/TownRules.hpp"

namespace standin::players {
namespace {

constexpr std::int64_t kExpPerLevel = 50;
constexpr int kDefaultLevelCap = 10;
constexpr double kDefaultCapStep = 5;
constexpr double kDefaultTopCap = 20;

// A missing key or a value that is no integer, such as a string or a fraction, gives the fallback.
std::int64_t integer(const nlohmann::json& user, const char* key, std::int64_t fallback) {
    const auto it = user.find(key);
    return it != user.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

}  // namespace

std::int64_t expToNextLevel(int level) {
    // Level 1 needs 100 and level 4 needs 250; a level below 1 counts as 1.
    return kExpPerLevel * (std::max(level, 1) + 1);
}

void setTownLevel(nlohmann::json& user, int level) {
    user["Lv"] = level;
    user["InnerBldgMax"] = innerSites(level);
    const auto buildings = user.find("Buildings");
    if (buildings == user.end() || !buildings->is_array()) return;
    for (nlohmann::json& building : *buildings)
        if (building.is_object() && building.value("Type", 0) == kPalace) {
            building["MainLv"] = level;
            building["Img"] = level;
        }
}

void gainTownExp(nlohmann::json& user, std::int64_t exp) {
    int level = static_cast<int>(integer(user, "Lv", 1));
    const int cap = static_cast<int>(integer(user, "LvMax", kDefaultLevelCap));
    std::int64_t total = std::max<std::int64_t>(integer(user, "Exp", 0), 0) + std::max<std::int64_t>(exp, 0);
    std::int64_t gauge = expToNextLevel(level);
    const int before = level;
    // At level 1 with 80 stored, a gain of 150 makes 230: 100 go to reach level 2, and the
    // remaining 130 stay below its gauge of 150.
    while (level < cap && total >= gauge) {
        total -= gauge;
        ++level;
        gauge = expToNextLevel(level);
    }
    if (level >= cap) total = std::min(total, gauge);
    if (level != before) setTownLevel(user, level);
    user["Exp"] = total;
    user["ExpMax"] = gauge;
}

void raiseLevelCap(nlohmann::json& user, const StaticData& data) {
    const std::int64_t expansions = integer(user, "ExpCnt", 0) + 1;
    const double cap =
        data.scalar("TOWN_LV_MAX_INIT").value_or(kDefaultLevelCap) +
        data.scalar("TOWN_LV_MAX_EXP").value_or(kDefaultCapStep) * static_cast<double>(expansions);
    user["ExpCnt"] = expansions;
    user["LvMax"] = static_cast<int>(std::min(cap, data.scalar("TOWN_LV_MAX").value_or(kDefaultTopCap)));
    // Must follow the write of `LvMax`: adding 0 reruns the level loop against the new cap, so a
    // full gauge turns into a level.
    gainTownExp(user, 0);
}

}  // namespace standin::players
