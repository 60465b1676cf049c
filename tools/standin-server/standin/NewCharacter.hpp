#pragma once

#include <string>

#include "standin/GameState.hpp"
#include "standin/StaticData.hpp"

namespace standin {

inline constexpr int kTownSites = 23;
inline constexpr int kCooltimeSlots = 11;  // CoolTimeAct entries, slot n at index n - 1

// A new character: level 1, the palace on site 0, the start region of its race and one hero.
// `id` and `heroId` are fresh ids for the character and its hero; `raceId` is 0, 1 or 2.
Character makeCharacter(const StaticData& data, std::int64_t id, std::int64_t heroId, const std::string& guid,
                        const std::string& name, int raceId);

// The start region of a race (0 gives 3, 1 gives 7, 2 gives 16).
int startRegion(int raceId);

}  // namespace standin
