#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/ArmyState.hpp"
#include "standin/World.hpp"

// The two gateway ladders: the run counters (-1 while no run is under way) and the price of a hardcore
// battle for a corps.
namespace standin::ladder {

inline constexpr int kNoRun = -1;
inline constexpr int kCorpsMaterial = 3001;
inline constexpr int kCorpsWarPoints = 3;  // as the shipped scalar "BigWarWar"

struct CorpsPrice {
    army::Cost resources;
    std::int64_t materialPieces = 0;
};
CorpsPrice corpsPrice(std::int64_t leadership);
// Takes the price of a battle of the corps: resources, material and war points; refused untouched.
void payCorpsBattle(Character& character, std::int64_t leadership);
// The corps posts of the last hardcore battle, kept with the server state.
void keepCorps(Character& character, const std::vector<std::int64_t>& heroIds);

}  // namespace standin::ladder
