/*
 * Stores each region's last reset and beaten points in the character's server state, keyed by the
 * region id as text, and works out which NPC stands on a point. Reads go through objectOf() too,
 * which can create or replace an entry, so even they need a mutable Character.
 */
#include "standin/RegionState.hpp"

#include <algorithm>
#include <string>

#include "standin/ArmyState.hpp"
#include "standin/TownRules.hpp"

namespace standin::region {
namespace {

constexpr const char* kResets = "RegionResets";
constexpr const char* kBeatenPoints = "BeatenPoints";

// The object of the server state under `key`, made when missing or of another shape.
nlohmann::json& objectOf(Character& character, const char* key) {
    nlohmann::json& entry = army::serverState(character)[key];
    if (!entry.is_object()) entry = nlohmann::json::object();
    return entry;
}

}  // namespace

std::int64_t resetAt(Character& character, int regionId) {
    const nlohmann::json& resets = objectOf(character, kResets);
    const auto it = resets.find(std::to_string(regionId));
    return it != resets.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

void reset(Character& character, int regionId, std::int64_t now) {
    objectOf(character, kResets)[std::to_string(regionId)] = now;
    beatenPoints(character, regionId) = nlohmann::json::array();
}

nlohmann::json& beatenPoints(Character& character, int regionId) {
    // The caller gets the stored list itself, so a push_back or an assignment on it changes the
    // character.
    nlohmann::json& points = objectOf(character, kBeatenPoints)[std::to_string(regionId)];
    if (!points.is_array()) points = nlohmann::json::array();
    return points;
}

bool isBeaten(Character& character, int regionId, std::int64_t point) {
    const nlohmann::json& points = beatenPoints(character, regionId);
    return std::find(points.begin(), points.end(), point) != points.end();
}

void markBeaten(Character& character, int regionId, std::int64_t point) {
    if (!isBeaten(character, regionId, point)) beatenPoints(character, regionId).push_back(point);
}

int npcAt(const StaticData& data, int regionId, std::size_t point, std::int64_t resetAt) {
    // The NPC is computed, not stored: the same region, point and reset time lead to the same one.
    // Region 2, point 3 and reset 0 make 5, so with more than five NPCs id 6 is tried first, then
    // the next ids, wrapping round to 1, until one is on the map or has no row.
    const std::int64_t first = regionId + static_cast<std::int64_t>(point) + resetAt;
    const auto idAt = [first](int step) { return static_cast<int>((first + step) % players::kNpcCount) + 1; };
    for (int step = 0; step < players::kNpcCount; ++step) {
        const auto row = data.npc(idAt(step));
        if (!row || row->onMap) return idAt(step);
    }
    return idAt(0);
}

}  // namespace standin::region
