#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "standin/GameState.hpp"
#include "standin/StaticData.hpp"

// What a character's region maps keep, saved with the character's server state: the last reset of each
// region's map and the points beaten since, and who stands on each point.
namespace standin::region {

inline constexpr int kBeaten = 255;
// Beaten NPCs that make the next reset free.
inline constexpr int kBeatenForFreeReset = 5;

// The last reset of the region's map, seconds since the epoch; 0 when it was never reset.
std::int64_t resetAt(Character& character, int regionId);
// Resets the region's map now: new enemies stand on its points and none is beaten.
void reset(Character& character, int regionId, std::int64_t now);
// The points of the region beaten since its last reset, by their index in the map's point list.
nlohmann::json& beatenPoints(Character& character, int regionId);
void markBeaten(Character& character, int regionId, std::int64_t point);
bool isBeaten(Character& character, int regionId, std::int64_t point);
// The NPC on an NPC point of the region's map after the reset at `resetAt`: never one the map draws
// nothing for, which nobody could find or tap there.
int npcAt(const StaticData& data, int regionId, std::size_t point, std::int64_t resetAt);

}  // namespace standin::region
